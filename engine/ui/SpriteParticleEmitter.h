#pragma once
// A particle emitter whose particles take the shape of a sprite (the weapon glow). It keeps
// which sprite and which particle system it was given and whether it emits; changes go to the
// event log (kind "effect").

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteParticleEmitter : public Component {
 public:
  void SetSprite(Sprite* sprite);
  Sprite* GetSprite() const { return sprite_.Get(); }
  void SetParticleSystem(SceneObject* system);
  SceneObject* ParticleSystem() const { return system_.Get(); }
  void Play();
  void Stop();
  // Playing, with a particle system that is shown.
  bool Emitting() const;

 private:
  Handle<Sprite> sprite_;
  Handle<SceneObject> system_;
  bool playing_ = true;
};

}  // namespace engine
