#pragma once
// The battle's pick-up sounds and its floating texts (skill, condition and potion names) over the
// fighters, placed on the interface layer through the world and interface cameras.

#include <cstdint>
#include <string>
#include <vector>

#include "core/audio/SoundPlayer.h"
#include "engine/EngineFwd.h"
#include "engine/Vector3.h"

class EffectManager_GamePlay : public SoundPlayer<EffectManager_GamePlay> {
 public:
  // Scene data.
  engine::ClipList SFX_GETITEM;
  std::vector<std::string> Effect_GUI_Text;  // floating text templates by kind
  engine::Handle<engine::Camera> Worldcam, UIcam;
  engine::Vector3 UPPOS_RANDOM;

  const engine::MethodTable* Methods() const override;

  void AudioPlay_GetItem(std::int32_t n) { Play(SFX_GETITEM, n); }
  // A floating text of kind k at a world position, moved by a small random offset.
  void Make_HUD_TEXT(std::int32_t k, const std::string& text, float x, float y, float z);
  // The interface position of a world position.
  engine::Vector3 Get_Pos_HUD(float x, float y, float z) const;
};
