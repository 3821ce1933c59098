/*
 * Runs the dungeon panels: a stage is selected, drawn, then entered or swept through Select_Map.
 * Every change of selection ends in SetUI_Mode, which copies the selection, rereads progress and
 * tickets, and calls virtual hooks for the parts that differ between modes. The hooks run in a
 * fixed order and share fields: DrawLevelAndPictures loads the stage's data, and the name suffix
 * and DrawDrops then use it. The ticket count and last stage that the tap handlers check are those
 * of the latest redraw, so a redraw must come before any tap.
 */
#include "world/Open_Dungeon_Mode.h"

#include <algorithm>
#include <string>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "core/widgets/UI_MOVE.h"
#include "data/StageFiveMonsterRow.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/UI_EQ.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "world/Select_Map.h"

namespace {

DB_Equipment_Manager& Equipment() { return RequiredService<DB_Equipment_Manager>(); }
// Drops the fraction, so 12.9 is written as "12"; the stage data holds its numbers as floats.
std::string Whole(float x) { return std::to_string(engine::TruncToInt(x)); }

}  // namespace

// The panel opens on the next stage to clear, within the mode's stages.
void Open_Dungeon_Mode::OnFirstFrame() {
  // With 7 stages cleared of 50 the panel opens on 8; with all 50 cleared, 51 is cut back to 50
  // two lines below.
  Now_Stage = RulesRecord::Get().Max_stageclear[Game_Mode] + 1;
  if (Now_Stage <= 0) Now_Stage = 1;
  Now_Stage = std::min(Now_Stage, RequiredService<DataBaseScript>().Get_Max_Stage_by_GameMode(Game_Mode));
  SetUI_Mode();
}

// Redraws the whole panel from the current selection. It takes Now_Stage as it stands, so callers
// must bring it into range first.
void Open_Dungeon_Mode::SetUI_Mode() {
  DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  // Copied before any hook runs, because the hooks look up their stage data by MODE_STAGE_NOW.
  MODE_STAGE_NOW = Now_Stage;
  MODE_MAX_CLEARED = RulesRecord::Get().Max_stageclear[Game_Mode];
  MODE_MAX_STAGE = RequiredService<DataBaseScript>().Get_Max_Stage_by_GameMode(Game_Mode);
  Now_Ticket = dungeons.Now_Dungeon_Ticekt(Game_Mode);
  Max_Ticket = dungeons.Max_Dungeon_Ticekt(Game_Mode);

  // Must come before the names are written: in mode 9 it sets Index_Avt, which NameSuffix puts
  // into the stage name.
  DrawLevelAndPictures();
  mapui::Text(Label_Name_Top.Get(), dungeons.Get_String_Mode_Name(Game_Mode, MODE_STAGE_NOW, false, 0));
  mapui::Text(Label_Name_Stage.Get(), dungeons.Get_String_Mode_Name(Game_Mode, MODE_STAGE_NOW, true, 0) + NameSuffix());
  mapui::Text(Label_Stage_Number.Get(), std::to_string(MODE_STAGE_NOW) + " / " + std::to_string(MODE_MAX_STAGE));
  // Both sprites go back to full strength first, since an earlier redraw without tickets may have
  // left them at 0.4.
  mapui::Alpha(Sprite_Alpha_Go_Mode.Get(), 1);
  mapui::Alpha(Sprite_Alpha_Go_Mode_Pass.Get(), 1);

  // Only the stage right after the last cleared one is open: with 7 cleared, stage 8 gives 8 < 8
  // and can be entered, while stage 9 gives 8 < 9 and is locked.
  if (MODE_MAX_CLEARED + 1 < MODE_STAGE_NOW) {
    // Locked: the sweep objects sit inside the enter group, which hides them.
    mapui::Show(BTN_MODE_GO_ALL.Get(), false);
    mapui::Show(BTN_MODE_LOCK.Get(), true);
    mapui::Tint(Sprite_Boss_Icon.Get(), engine::Color::Black());
  } else {
    mapui::Show(BTN_MODE_GO_ALL.Get(), true);
    mapui::Show(BTN_MODE_LOCK.Get(), false);
    if (Now_Ticket <= 0) {
      mapui::Alpha(Sprite_Alpha_Go_Mode.Get(), 0.4f);
      mapui::Alpha(Sprite_Alpha_Go_Mode_Pass.Get(), 0.4f);
    }
    // Sweeping needs the stage itself to be cleared: with 7 cleared, stage 7 offers the sweep,
    // while stage 8 can be entered but shows the sweep's lock.
    const bool cleared = MODE_MAX_CLEARED >= MODE_STAGE_NOW;
    mapui::Show(BTN_MODE_GO_PASS.Get(), cleared);
    mapui::Show(BTN_MODE_GO_PASS_LOCK.Get(), !cleared);
    mapui::Tint(Sprite_Boss_Icon.Get(), engine::Color::White());
  }
  DrawDrops();
  mapui::Show(BTN_LEFT.Get(), Now_Stage > 1);
  mapui::Show(BTN_RIGHT.Get(), Now_Stage < MODE_MAX_STAGE);
  if (ANI_MODE) ANI_MODE->Start_Animation();
  DrawAfterAnimation();
}

// Entry 0 of the stage data is the level, entry 6 the boss picture and entry 7 the background. In
// mode 1, a 3 in entry 6 gives the sprite name "m1_3". The data stays in Get_Map_Data for later
// hooks of the same redraw.
void Open_Dungeon_Mode::DrawLevelAndPictures() {
  Get_Map_Data = RequiredService<DB_Dungeon_Manager>().Get_Dungeon_Csv_Data(Game_Mode, MODE_STAGE_NOW, 0);
  mapui::Text(Label_Lv.Get(), "Lv." + Whole(Get_Map_Data[0]));
  mapui::Picture(Sprite_Boss_Icon.Get(), "m" + std::to_string(Game_Mode) + "_" + Whole(Get_Map_Data[6]));
  mapui::Picture(Sprite_Bg.Get(), "MAP_" + Whole(Get_Map_Data[7]));
}

// Moves the selection by a signed number of stages. With clamp a step that overshoots lands on the
// end stage: from 48 of 50, +5 gives 50, and from 3, -5 gives 1. Without clamp a tap at the end is
// refused and nothing is redrawn; with clamp it is refused too, but the redraw and click sound
// still follow.
void Open_Dungeon_Mode::Step(int32_t by, bool clamp) {
  const int32_t most = MODE_MAX_STAGE;
  // At either end an arrow has nowhere to go: the tap says so.
  const bool atEnd = (by < 0 && Now_Stage <= 1) || (by > 0 && Now_Stage >= most);
  if (atEnd)
    engine::Input::Refuse(by < 0 ? std::string("already at stage 1")
                                 : "already at stage " + std::to_string(most) + ", the last of this mode");
  if (clamp) {
    Now_Stage = by > 0 ? std::min(Now_Stage + by, most) : std::max(Now_Stage + by, 1);
  } else {
    if (atEnd) return;
    // Needs no limit of its own: the single-step callers pass 1 or -1, and both ends have just
    // been ruled out.
    Now_Stage += by;
  }
  SetUI_Mode();
  mapui::Click();
}

void Open_Dungeon_Mode::toright_mode() { Step(1, false); }
void Open_Dungeon_Mode::toleft_mode() { Step(-1, false); }
// The name says 10, but the distance comes from WideStep, so each panel class sets its own.
void Open_Dungeon_Mode::toright_mode_10() { Step(WideStep(), true); }
void Open_Dungeon_Mode::toleft_mode_10() { Step(-WideStep(), true); }

// With no ticket the go and sweep art is dimmed: a tap says why it does nothing.
void Open_Dungeon_Mode::togo_mode() {
  if (Now_Ticket <= 0) return engine::Input::Refuse("no tickets left for this mode");
  Enter();
}

void Open_Dungeon_Mode::togo_mode_pass() {
  if (Now_Ticket <= 0) return engine::Input::Refuse("no tickets left for this mode");
  Sweep();
  // The sweep can change tickets and progress, so the panel is drawn again for the count and
  // buttons to follow the record.
  SetUI_Mode();
}

// The last argument is the monster type, which is 0 for modes without types; mode 9 overrides this
// to pass its own. Without a Select_Map in the scene the tap does nothing.
void Open_Dungeon_Mode::Enter() {
  if (Select_Map* map = SceneService<Select_Map>()) map->togo_mode_dungeon(Game_Mode, Now_Stage, 0);
}

void Open_Dungeon_Mode::Sweep() {
  if (Select_Map* map = SceneService<Select_Map>()) map->togo_mode_dungeon_pass(Game_Mode, Now_Stage, 0);
}

const engine::MethodTable* Open_Dungeon_Mode::Methods() const {
  // Built on the first call and then shared by all instances. The derived panels pass this table
  // on as their base, so a method added here is listed for them as well.
  static const auto table = engine::MethodTable::Of<Open_Dungeon_Mode>({
      {"SetUI_Mode", &Open_Dungeon_Mode::SetUI_Mode},
      {"toright_mode", &Open_Dungeon_Mode::toright_mode},
      {"toleft_mode", &Open_Dungeon_Mode::toleft_mode},
      {"toright_mode_10", &Open_Dungeon_Mode::toright_mode_10},
      {"toleft_mode_10", &Open_Dungeon_Mode::toleft_mode_10},
      {"togo_mode", &Open_Dungeon_Mode::togo_mode},
      {"togo_mode_pass", &Open_Dungeon_Mode::togo_mode_pass},
  });
  return &table;
}

// ---- Modes 10 and 11 ----

void Open_Dungeon_Mode10::DrawLevelAndPictures() {
  Get_Map_Data = RequiredService<DB_Dungeon_Manager>().Get_Dungeon_Csv_Data(Game_Mode, MODE_STAGE_NOW, 0);
  mapui::Text(Label_Lv.Get(), "Lv." + Whole(Get_Map_Data[0]));
  mapui::Picture(Sprite_Bg.Get(), "MAP_" + Whole(Get_Map_Data[7]));
}

// Uses the Get_Map_Data that DrawLevelAndPictures loaded earlier in the same redraw; entries 18
// and 19 are the kind and index of the item shown. The length is tested first because RefList
// throws on an index outside the list, and an inactive cell is skipped.
void Open_Dungeon_Mode10::DrawDrops() {
  if (Drop_Items.Length() > 0)
    if (engine::SceneObject* cell = Drop_Items[0]; cell && cell->ActiveInHierarchy())
      if (UI_EQ* drop = cell->GetComponent<UI_EQ>())
        drop->Set_Eq(engine::TruncToInt(Get_Map_Data[18]), engine::TruncToInt(Get_Map_Data[19]), 0);
  mapui::Text(Label_Ticket.Get(), std::to_string(Now_Ticket) + " / " + std::to_string(Max_Ticket));
}

const engine::MethodTable* Open_Dungeon_Mode10::Methods() const {
  // This panel adds no methods of its own, so its list is empty and the base table supplies them
  // all.
  static const auto table = engine::MethodTable::Of<Open_Dungeon_Mode10>({}, Open_Dungeon_Mode::Methods());
  return &table;
}

// ---- Mode 9, the event dungeon ----

void Open_Dungeon_Mode9::OnFirstFrame() {
  // The type must be set before the base call, which draws at once and reaches this class's hooks
  // through SetUI_Mode.
  MODE_ETC_STAGE = 1;
  Open_Dungeon_Mode::OnFirstFrame();
}

// Two selections meet here: the level comes from the stage's row, the monster from the chosen
// type. Index_Avt and MODE_MAX_ETC_STAGE are set at this point because the name suffix, the drops,
// the type arrows and the tabs read them later in the redraw.
void Open_Dungeon_Mode9::DrawLevelAndPictures() {
  MODE_MAX_ETC_STAGE = RequiredService<DataBaseScript>().MAX_MODE_9_TYPE;
  Stage_Lv = TableOf<RefStage9>(RulesTables::Get())[Now_Stage].STAGE_BOSS_LV;
  Index_Avt = RequiredService<DB_Dungeon_Manager>().Get_Mode_9_Monster_Data(MODE_ETC_STAGE)[0];
  mapui::Text(Label_Lv.Get(), "Lv." + std::to_string(Stage_Lv));
  mapui::Picture(Sprite_Boss_Icon.Get(), Equipment().Get_Sprite_Name_Equipment(16, Index_Avt));
}

// Adds a second line to the stage name, coloured by the label's bracket codes: index 12 reads
// "(no.12)".
std::string Open_Dungeon_Mode9::NameSuffix() const { return "\n[99ff00](no." + std::to_string(Index_Avt) + ")[-]"; }

void Open_Dungeon_Mode9::DrawDrops() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  DB_Equipment_Manager& equipment = Equipment();
  mapui::Text(Label_Ticket.Get(), std::to_string(Now_Ticket) + " / " + std::to_string(Max_Ticket));
  // The row gives the equipment rarity and the material, so those change with the stage; the
  // avatar cells follow Index_Avt and so change with the type.
  const auto& row = TableOf<RefStage9>(RulesTables::Get())[MODE_STAGE_NOW];
  for (int32_t i = 0; i < Sprite_Frame_Mode_Eqs.Length(); i++)
    mapui::Tint(Sprite_Frame_Mode_Eqs[i], rules.Get_Color_By_Star(row.STAGE_DROP_EQ_RARE));
  mapui::Text(Label_no_avator.Get(), "no." + std::to_string(Index_Avt));
  mapui::Picture(Sprite_Icon_Avator.Get(), equipment.Get_Sprite_Name_Equipment(16, Index_Avt));
  for (int32_t i = 0; i < Sprite_Frame_Avator.Length(); i++)
    mapui::Tint(Sprite_Frame_Avator[i], equipment.Get_Color_Equipment(16, Index_Avt));
  mapui::Text(Label_avator_get_numb.Get(), std::to_string(MODE_STAGE_NOW));
  mapui::Picture(Sprite_Icon_Material.Get(), rules.Get_Sprite_Name_Material(row.STAGE_DROP_MAT1_INDEX));
  for (int32_t i = 0; i < Sprite_Frame_Material.Length(); i++)
    mapui::Tint(Sprite_Frame_Material[i], rules.Get_Color_Material(row.STAGE_DROP_MAT1_INDEX));
  // The type arrows vanish at the same limits where toleft_type and toright_type return.
  mapui::Show(BTN_LEFT_TYPE.Get(), MODE_ETC_STAGE > 1);
  mapui::Show(BTN_RIGHT_TYPE.Get(), MODE_ETC_STAGE < MODE_MAX_ETC_STAGE);
}

void Open_Dungeon_Mode9::DrawAfterAnimation() {
  const Database_Etc& etc = RequiredService<Database_Etc>();
  DB_Equipment_Manager& equipment = Equipment();
  DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  // Types count from 1 and tab t stands for type t, so entry 0 of both lists is left alone. Every
  // tab is drawn off first, and the chosen one is switched on after the loop.
  for (int32_t t = 1; t < Sprite_Taps.Length(); t++) {
    mapui::Picture(Sprite_Taps[t], etc.Get_String_Sprite_Btn_ONOFF_Green(false));
    // The avatar list may be shorter than the tab list; without this test RefList would throw and
    // cut the redraw short.
    if (t < Sprite_Taps_Avatar.Length())
      mapui::Picture(Sprite_Taps_Avatar[t],
                     equipment.Get_Sprite_Name_Equipment(16, dungeons.Get_Mode_9_Monster_Data(t)[0]));
  }
  // A type with no tab in the scene lights none, rather than reading past the list.
  if (MODE_ETC_STAGE < Sprite_Taps.Length())
    mapui::Picture(Sprite_Taps[MODE_ETC_STAGE], etc.Get_String_Sprite_Btn_ONOFF_Green(true));
  mapui::Picture(Sprite_Icon_Avt_Piece.Get(), equipment.Get_Sprite_Name_Equipment(16, Index_Avt));
  const int32_t pieces = RulesRecord::Get().Avator_Piece[Index_Avt];
  mapui::Text(Label_Now_Avt_Piece.Get(), RequiredService<DataBaseScript>().Get_String_Number_Gold(pieces));
  mapui::Tint(Label_Now_Avt_Piece.Get(), pieces > 0 ? engine::Color{0, 1, 0, 1} : mapui::kGrey);
}

void Open_Dungeon_Mode9::toright_type() {
  // The limit is the one stored by the last redraw. At the last type the tap ends silently, with
  // no refusal text or click sound, unlike the stage arrows.
  if (MODE_ETC_STAGE >= MODE_MAX_ETC_STAGE) return;
  MODE_ETC_STAGE++;
  SetUI_Mode();
  mapui::Click();
}

void Open_Dungeon_Mode9::toleft_type() {
  if (MODE_ETC_STAGE <= 1) return;
  MODE_ETC_STAGE--;
  SetUI_Mode();
  mapui::Click();
}

void Open_Dungeon_Mode9::totap(int32_t numb_) {
  // A type the rules do not have would show and enter a stage without monsters.
  if (numb_ < 1 || numb_ > RequiredService<DataBaseScript>().MAX_MODE_9_TYPE) {
    engine::Log::Error("Open_Dungeon_Mode9.totap: no monster type " + std::to_string(numb_));
    return;
  }
  // The tab's number is the type itself, so 3 selects type 3. A refused number never gets here and
  // leaves the selection and the drawing as they were.
  MODE_ETC_STAGE = numb_;
  SetUI_Mode();
  mapui::Click();
}

void Open_Dungeon_Mode9::Enter() {
  if (Select_Map* map = SceneService<Select_Map>()) map->togo_mode_dungeon(Game_Mode, Now_Stage, MODE_ETC_STAGE);
}

// The type goes along here as in Enter, but through a sweep call made for mode 9, which takes no
// Game_Mode.
void Open_Dungeon_Mode9::Sweep() {
  if (Select_Map* map = SceneService<Select_Map>()) map->togo_mode_dungeon_pass_m9(Now_Stage, MODE_ETC_STAGE);
}

const engine::MethodTable* Open_Dungeon_Mode9::Methods() const {
  static const auto table = engine::MethodTable::Of<Open_Dungeon_Mode9>(
      {
          {"toright_type", &Open_Dungeon_Mode9::toright_type},
          {"toleft_type", &Open_Dungeon_Mode9::toleft_type},
          {"totap", &Open_Dungeon_Mode9::totap},
      },
      Open_Dungeon_Mode::Methods());
  return &table;
}
