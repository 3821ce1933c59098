/*
 * Keeps a sprite, a particle system and a playing flag, and logs each change to them. Nothing is
 * pushed to the particle system; Emitting works out the answer from the current state whenever it
 * is asked.
 */
#include "engine/ui/SpriteParticleEmitter.h"

#include "engine/EventLog.h"
#include "engine/SceneObject.h"

namespace engine {

void SpriteParticleEmitter::SetSprite(Sprite* sprite) {
  sprite_ = sprite;
  EventLog::Record("effect", "particles " + Object().Path() + " shape " +
                                 (sprite ? sprite->Object().Path() + " " + sprite->SpriteName() : std::string("none")));
}

void SpriteParticleEmitter::SetParticleSystem(SceneObject* system) {
  system_ = system;
  EventLog::Record("effect", "particles " + Object().Path() + " system " + (system ? system->Path() : "none"));
}

void SpriteParticleEmitter::Play() {
  playing_ = true;
  EventLog::Record("effect", "particles " + Object().Path() + " play");
}

void SpriteParticleEmitter::Stop() {
  playing_ = false;
  EventLog::Record("effect", "particles " + Object().Path() + " stop");
}

bool SpriteParticleEmitter::Emitting() const {
  SceneObject* system = system_.Get();
  // The flag starts true, so Play is not needed first. The sprite is not consulted: an emitter
  // without one can still be emitting.
  return playing_ && ActiveAndEnabled() && system && system->ActiveInHierarchy();
}

}  // namespace engine
