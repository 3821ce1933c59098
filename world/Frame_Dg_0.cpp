/*
 * Draws the panel of one chapter from the stage table, the player's record and the rule services.
 * OnEnable takes the difficulty from the settings and todifficult changes it; both then call
 * SetUI, which rebuilds the whole panel. SetUI first walks the ten stages, drawing their drops and
 * adding up their stars, and then uses that sum for the star bar and the three rewards. The
 * difficulty affects the charm column and the lit button, while the stars come from the same
 * record array at each setting.
 */
#include "world/Frame_Dg_0.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "core/tables/TableOf.h"
#include "data/Ref13Jewel.h"
#include "data/RefStage.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

// Reads the setting each time the panel is enabled, so a difficulty changed elsewhere shows up on
// the next opening.
void Frame_Dg_0::OnEnable() {
  Now_Difficult = engine::Settings::GetInt("STAGE_DIFFICULT", 0);
  SetUI();
}

void Frame_Dg_0::todifficult(int32_t numb_) {
  Now_Difficult = numb_;
  // Stored before the redraw, since the setting is what outlives this panel; Now_Difficult is only
  // its working copy.
  engine::Settings::SetInt("STAGE_DIFFICULT", numb_);
  SetUI();
  mapui::Click();
}

void Frame_Dg_0::SetUI() {
  const GameData& r = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  DB_Equipment_Manager& equipment = RequiredService<DB_Equipment_Manager>();
  const DataTables& tables = RulesTables::Get();

  // Starts again from zero because the loop adds to the member; otherwise each redraw would count
  // the stars once more.
  Now_Star = 0;
  mapui::Text(Label_Chapter_Name.Get(), std::to_string(Chapter) + "." + dungeons.Get_String_Chapter_Name(Chapter));
  for (int32_t k = 1; k <= 10; k++) {
    // Stage numbers run on through the chapters: chapter 1 covers 1 to 10, and place 3 of chapter
    // 2 is 10 * 2 - 10 + 3 = 13. The table row and the star record use s, while the widget lists
    // use k.
    const int32_t s = 10 * Chapter - 10 + k;
    const auto& row = TableOf<RefStage>(tables)[s];
    const int32_t t = row.EQ_1_TYPE;
    const int32_t i = row.EQ_1_INDEX;
    const int32_t rare = equipment.Get_Rare_Equipments(t, i);
    const bool owned = equipment.Get_Equipment_Bool(t, i, false);
    // Difficulties 1 and 2 take their charm from the dungeon rules; any other value uses the
    // second drop of the stage row. Charms are equipment type 13, so c also serves as the key into
    // the jewel table.
    const int32_t c = Now_Difficult == 1 || Now_Difficult == 2
                          ? dungeons.Get_Stage_M0_Drop_Charm_Index_by_Csv(s, Now_Difficult)
                          : row.EQ_2_INDEX;
    const bool charmOwned = equipment.Get_Equipment_Bool(13, c, false);
    const int32_t charmRare = TableOf<Ref13Jewel>(tables)[c].ITEM_RARE;

    mapui::Picture(Sprite_Eq[k], equipment.Get_Sprite_Name_Equipment(t, i));
    mapui::Tint(Sprite_Frame_Eq_Bg[k], rules.Get_Color_Star(rare));
    mapui::Tint(Sprite_Frame_Eq_Round[k], rules.Get_Color_Star(rare));
    mapui::Text(Label_No_Equipment[k], "no." + std::to_string(i));
    mapui::Show(UI_GETED_EQ[k], false);
    if (owned) {
      mapui::Tint(Sprite_Eq[k], mapui::kGrey);
      mapui::Alpha(Sprite_Frame_Eq_Bg[k], 0.5f);
      mapui::Show(UI_GETED_EQ[k], true);
    }

    mapui::Picture(Sprite_Artipact[k], equipment.Get_Sprite_Name_Equipment(13, c));
    mapui::Tint(Sprite_Frame_Artipact_Bg[k], rules.Get_Color_Star(charmRare));
    mapui::Tint(Sprite_Frame_Artipact_Round[k], rules.Get_Color_Star(charmRare));
    mapui::Text(Label_No_Artipact[k], "no." + std::to_string(c));
    mapui::Show(UI_GETED_ARTIPACT[k], false);
    // Another difficulty can put a different charm in this place, so the grey of an owned one is
    // cleared before ownership is applied again.
    mapui::Tint(Sprite_Artipact[k], engine::Color::White());
    if (charmOwned) {
      mapui::Tint(Sprite_Artipact[k], mapui::kGrey);
      mapui::Alpha(Sprite_Frame_Artipact_Bg[k], 0.5f);
      mapui::Show(UI_GETED_ARTIPACT[k], true);
    }
    Now_Star += r.Star_Dungeon_0_Normal[s];
  }

  // A sum of 17 gives true, false, false and fills the bar to 17 / 30, about 0.57. The claimed
  // flags are kept per chapter, not per stage.
  actived_reward = {Now_Star >= 10, Now_Star >= 20, Now_Star >= 30};
  getted_reward = {r.Star_Reward_Star_10_Normal[Chapter], r.Star_Reward_Star_20_Normal[Chapter],
                   r.Star_Reward_Star_30_Normal[Chapter]};
  mapui::Bar(Bar_Star.Get(), static_cast<float>(Now_Star) / 30.0f);

  for (int32_t j = 0; j < 3; j++) {
    engine::SceneObject* claim = OB_BTN_GET_REWARD[j];
    mapui::Show(claim, true);
    // Tells the claim button which chapter it stands for; Optional lets the message go without a
    // receiver.
    if (claim) claim->SendMessage("GetNumb_", engine::Arg(Chapter), engine::Receiver::Optional);
    const auto [box, count] = rules.Get_Reward_Star_Clear(Chapter, j);
    mapui::Picture(Sprite_Get_Reward_Box[j], "box_" + std::to_string(box));
    mapui::Text(Label_Get_Reward_Box[j], "x" + std::to_string(count));
    // A reached reward shows either its claim button or its claimed mark, never both. One not yet
    // reached shows neither, and its picture is dimmed to 0.4.
    if (actived_reward[j]) {
      mapui::Alpha(Sprite_GET_REWARD[j], 1);
      mapui::Show(OB_GETED_REWARD[j], getted_reward[j]);
      mapui::Show(claim, !getted_reward[j]);
    } else {
      mapui::Show(OB_GETED_REWARD[j], false);
      mapui::Show(claim, false);
      mapui::Alpha(Sprite_GET_REWARD[j], 0.4f);
    }
  }

  // All buttons are switched off first, so the one lit before needs no remembering. Now_Difficult
  // then serves as an index and must be a valid place in this list.
  for (int32_t d = 0; d < Sprite_Btn_Difficult.Length(); d++)
    mapui::Picture(Sprite_Btn_Difficult[d], rules.Get_String_Sprite_Btn_ONOFF_Orange(false));
  mapui::Picture(Sprite_Btn_Difficult[Now_Difficult], rules.Get_String_Sprite_Btn_ONOFF_Orange(true));
}

const engine::MethodTable* Frame_Dg_0::Methods() const {
  static const auto table = engine::MethodTable::Of<Frame_Dg_0>({
      {"SetUI", &Frame_Dg_0::SetUI},
      {"todifficult", &Frame_Dg_0::todifficult},
  });
  return &table;
}
