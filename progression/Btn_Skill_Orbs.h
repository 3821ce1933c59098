#pragma once
// One orb row of a skill panel, priced at the skill's rarity. The buy button is bound in the scene
// to the lobby's handler of the row's orb and carries the skill.

#include <array>
#include <cstdint>

#include "progression/OrbRow.h"

class Btn_Skill_Orbs : public OrbRow {
 public:
  std::int32_t Skill_Index = 1;

  std::array<engine::Handle<engine::Sprite>, 3> Sprite_Frame, Sprite_Frame_Bg;

  void SetUI() override;

  const engine::MethodTable* Methods() const override;
};
