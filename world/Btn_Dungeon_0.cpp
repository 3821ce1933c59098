/*
 * Fills a stage panel from its RefStage row and opens or locks it by saved progress. SetUI copies
 * the row into the fields, looks up rarity and ownership for the drops, then writes the labels,
 * pictures and tints from those fields. It finishes with SetUI_CheckBtn, which is also in the
 * method table by itself and passes the stage number to the enter button when the stage is open.
 */
#include "world/Btn_Dungeon_0.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "core/tables/TableOf.h"
#include "data/Ref13Jewel.h"
#include "data/RefStage.h"
#include "engine/MethodTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

void Btn_Dungeon_0::SetUI() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  DB_Equipment_Manager& equipment = RequiredService<DB_Equipment_Manager>();
  const DataTables& tables = RulesTables::Get();
  const auto& row = TableOf<RefStage>(tables)[stage];

  enemy_index = row.BOSS_INDEX;
  enemy_lv = row.BOSS_LV;
  map_index = row.BG_INDEX;
  stage_string = RequiredService<DB_Dungeon_Manager>().Get_String_Mode_Name(0, stage, true, 0);
  mapui::Text(Label_Lv.Get(), "LV." + std::to_string(enemy_lv));
  mapui::Picture(Sprite_Map.Get(), "MAP_" + std::to_string(map_index));
  mapui::Picture(Sprite_Boss.Get(), "m_" + std::to_string(enemy_index));

  drop_index = row.MATERIAL_INDEX;
  drop_index_2 = row.EQ_1_INDEX;
  drop_index_3 = row.EQ_2_INDEX;
  // The third drop is of type 13 throughout: here, in the Ref13Jewel lookup and in the eq_13_
  // picture name. The second drop takes its type from the row instead.
  drop_3_have = equipment.Get_Equipment_Bool(13, drop_index_3, false);
  drop_2_type = row.EQ_1_TYPE;
  drop_2_rare = equipment.Get_Rare_Equipments(drop_2_type, drop_index_2);
  drop_3_rare = TableOf<Ref13Jewel>(tables)[drop_index_3].ITEM_RARE;

  mapui::Picture(Sprite_Material.Get(), "m" + std::to_string(drop_index));
  for (int32_t i = 0; i < Sprite_Flame_Mat.Length(); i++)
    mapui::Tint(Sprite_Flame_Mat[i], rules.Get_Color_Material(drop_index));
  mapui::Text(Label_No[0], "no." + std::to_string(drop_index));

  // The equipment frame in the item's own rarity colour, as the chapter panel shows it.
  mapui::Picture(Sprite_Material_2.Get(), "eq_" + std::to_string(drop_2_type) + "_" + std::to_string(drop_index_2));
  for (int32_t i = 0; i < Sprite_Flame_Mat_2.Length(); i++)
    mapui::Tint(Sprite_Flame_Mat_2[i], rules.Get_Color_Star(drop_2_rare));
  mapui::Text(Label_No[1], "no." + std::to_string(drop_index_2));

  mapui::Picture(Sprite_Material_3.Get(), "eq_13_" + std::to_string(drop_index_3));
  for (int32_t i = 0; i < Sprite_Flame_Mat_3.Length(); i++)
    mapui::Tint(Sprite_Flame_Mat_3[i], rules.Get_Color_Star(drop_3_rare));
  mapui::Text(Label_No[2], "no." + std::to_string(drop_index_3));
  // Hidden first so that a mark left by an earlier run does not stay when the charm is not owned.
  mapui::Show(UI_GETED_ARTIPACT.Get(), false);
  if (drop_3_have) {
    // Grey has to come after the rarity tint above, which would otherwise paint over it on the
    // frames.
    mapui::Tint(Sprite_Material_3.Get(), mapui::kGrey);
    for (int32_t i = 0; i < Sprite_Flame_Mat_3.Length(); i++) mapui::Tint(Sprite_Flame_Mat_3[i], mapui::kGrey);
    mapui::Show(UI_GETED_ARTIPACT.Get(), true);
  }

  mapui::Text(Label_Stage.Get(), stage_string);
  SetUI_CheckBtn();
}

void Btn_Dungeon_0::SetUI_CheckBtn() {
  const int32_t m = RulesRecord::Get().Max_stageclear[0];
  // With 4 as the highest cleared stage, 5 < 5 is false and stage 5 is open, while 5 < 6 locks
  // stage 6. Cleared stages stay open.
  const bool locked = m + 1 < stage;
  mapui::Show(BTN_ENTER.Get(), !locked);
  mapui::Show(BTN_LOCKED.Get(), locked);
  if (!locked && BTN_ENTER) BTN_ENTER->SendMessage("GetNumb_", engine::Arg(stage), engine::Receiver::Optional);
}

const engine::MethodTable* Btn_Dungeon_0::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Dungeon_0>({
      {"SetUI", &Btn_Dungeon_0::SetUI},
      {"SetUI_CheckBtn", &Btn_Dungeon_0::SetUI_CheckBtn},
  });
  return &table;
}
