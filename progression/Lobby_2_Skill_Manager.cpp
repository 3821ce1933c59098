// The skill screens' manager: for now the redraw of every hero ability row.

#include "progression/Lobby_2_Skill_Manager.h"

#include "engine/MethodTable.h"
#include "progression/Btn_1_Ability.h"

Lobby_2_Skill_Manager* Lobby_2_Skill_Manager::instance = nullptr;

void Lobby_2_Skill_Manager::SetUI_Ability() {
  UI_INVENS_ABILITY_DIVS.Each([](std::int32_t, Btn_1_Ability& row) { row.SetUI(); });
  UI_INVENS_ABILITY_MATERIAL_DIVS.Each([](std::int32_t, Btn_1_Ability_Material& row) { row.SetUI(); });
}

const engine::MethodTable* Lobby_2_Skill_Manager::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_2_Skill_Manager>({
      {"SetUI_Ability", &Lobby_2_Skill_Manager::SetUI_Ability},
  });
  return &table;
}
