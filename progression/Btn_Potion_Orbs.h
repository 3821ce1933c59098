#pragma once
// One orb row of a potion panel, priced at the potion's rarity. Its buy button asks the skill
// screen for the orb only when the last redraw found it affordable.

#include <array>
#include <cstdint>

#include "progression/OrbRow.h"

class Btn_Potion_Orbs : public OrbRow {
 public:
  std::int32_t Potion_Index = 0;

  std::array<std::int32_t, 7> Get_Data_Need_Mat_Skill{};
  bool Bool_Can_Upgrade = true;
  bool Bool_On = false;

  void SetUI() override;
  void upgrade_skill_orbs();

  const engine::MethodTable* Methods() const override;
};
