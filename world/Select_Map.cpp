/*
 * Runs the map page, where the player picks a world, a chapter or a dungeon mode, buys tickets and
 * claims star rewards. The page is described by a few numbers: State_UI_All chooses the view (0
 * the map, 1 an opened chapter or mode, 2 the ticket shop), and the other State fields choose what
 * is shown within it. A tap changes one of these numbers and then calls a redraw, which rebuilds
 * the widgets from the numbers, the rules and the player's record. Purchases and rewards change
 * the record first, then save and redraw. Ticket counts are refreshed every frame instead.
 */
#include "world/Select_Map.h"

#include <algorithm>
#include <string>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/services/DataStreamManager.h"
#include "core/tables/TableOf.h"
#include "core/widgets/UI_MOVE.h"
#include "data/StageFiveMonsterRow.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "rules/Unlock_Lv_Manager.h"
#include "world/Open_Dungeon_Mode.h"
#include "world/Top_Infor_Data.h"
#include "world/Unlock_Map_Select.h"

Select_Map* Select_Map::instance = nullptr;

namespace {

Unlock_Lv_Manager& Levels() { return RequiredService<Unlock_Lv_Manager>(); }
std::string MapUiText(int id) { return RulesText::Ui(id); }
const engine::Color kWhite = engine::Color::White();

}  // namespace

// The order matters: Set_Start_Stage must give the trial modes a valid stage before SetUI draws
// them, since those stages index the stage tables. Start_Dungeon_Open comes last because it
// overrides the state reset here and redraws by itself.
void Select_Map::OnFirstFrame() {
  State_UI_All = 0;
  State_UI_World = 0;
  State_UI_Mode = 0;
  State_UI_Chapter = 1;
  Set_Start_Stage();
  SetUI();
  SetUI_Modes();
  Start_Dungeon_Open();
}

void Select_Map::OnFrame() {
  // toback does not test for open input itself, so the test is made here.
  if (State_Manager::InputOpen() && engine::Input::BackPressed()) toback();
  Stream_UI_Ticket();
}

void Select_Map::Set_Start_Stage() {
  const GameData& r = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  State_Mode_1 = State_Mode_2 = 0;
  // Each trial mode starts on the stage after the last one cleared, held between 1 and the mode's
  // last stage. With nothing cleared that is 1; with all 50 of 50 cleared it stays 50, not 51,
  // which would have no stage to show.
  State_Mode_6 = std::min(std::max(r.Max_stageclear[6] + 1, 1), rules.MAX_MODE_6);
  State_Mode_7 = std::min(std::max(r.Max_stageclear[7] + 1, 1), rules.MAX_MODE_7);
  State_Mode_8 = std::min(std::max(r.Max_stageclear[8] + 1, 1), rules.MAX_MODE_8);
}

// The lobby asks for a dungeon mode: its Dungeons button for mode 8, each row of its dungeon board
// for the row's mode. The map opens on the world page that holds the mode's button and, once the
// hero has reached the mode's level, on the mode's panel.
void Select_Map::Start_Dungeon_Open() {
  LOBBY_DUNGEON_OPEN = engine::Settings::GetInt("LOBBY_MODE_SELECT", 0);
  // The default of 0, or anything else outside 1 to 11, means no request, and the page keeps the
  // map view drawn just before.
  if (LOBBY_DUNGEON_OPEN >= 1 && LOBBY_DUNGEON_OPEN <= 11) {
    State_UI_World = WorldOfMode(LOBBY_DUNGEON_OPEN);
    if (RulesRecord::Get().playerLevel >= Unlock_Map_Select::UnlockLevel(Levels(), LOBBY_DUNGEON_OPEN)) {
      State_UI_All = 1;
      State_UI_Mode = LOBBY_DUNGEON_OPEN;
    }
    SetUI();
  }
  // Cleared even when nothing was opened, so a request is used once and the next visit starts on
  // the map.
  engine::Settings::SetInt("LOBBY_MODE_SELECT", 0);
}

int32_t Select_Map::WorldOfMode(int32_t mode) const {
  const engine::SceneObject* button =
      Unlock_Map_Select::instance ? Unlock_Map_Select::instance->Mode_Buttons.at(mode).OB_LOCK_BTN.Get() : nullptr;
  // Climbs from the mode's button through its parents until one of them is a world page, so moving
  // a button to another page in the scene needs no change here. Without a button, or with one
  // outside every page, the current world is kept.
  for (int32_t w = 0; w < UI_WORLD.Length(); w++)
    for (const engine::SceneObject* o = button; o; o = o->Parent())
      if (o == UI_WORLD[w]) return w;
  return State_UI_World;
}

// ---- Views ----

void Select_Map::toselect_chapter(int32_t chapter_) {
  // Opens only from the map view, so a second tap while a panel is open changes nothing.
  if (State_UI_All != 0) return;
  // SetUI shows one entry of UI_MODE and one of UI_CHAPTER whatever was opened, so the mode left
  // by an earlier OpenMode has to be reset here.
  State_UI_Mode = 0;
  State_UI_All = 1;
  State_UI_Chapter = chapter_;
  SetUI();
  mapui::Click();
}

void Select_Map::OpenMode(int32_t mode) {
  if (State_UI_All != 0) return;
  State_UI_All = 1;
  State_UI_Mode = mode;
  SetUI();
  mapui::Click();
}

void Select_Map::toticketshop() {
  State_UI_All = 2;
  SetUI();
  mapui::Click();
}

void Select_Map::CloseUI_ticketshop() {
  // Returns to view 1 without touching the mode or chapter, so the panel that was open before the
  // shop shows again.
  State_UI_All = 1;
  SetUI();
  mapui::Click();
}

void Select_Map::CloseUI() {
  if (!State_Manager::InputOpen()) return;
  State_UI_All = 0;
  SetUI();
  mapui::Click();
}

void Select_Map::toback() {
  mapui::Click();
  // Goes back one level at a time: an opened panel closes to the map, and only from the map does
  // the page load the scene that leads to the lobby.
  if (State_UI_All == 0) {
    engine::Scenes::Load("9_Loading_tolobby");
  } else if (State_UI_All == 1) {
    State_UI_All = 0;
    SetUI();
  }
  // In the ticket shop the back key stays there.
}

void Select_Map::Check_BackBtn() {
  if (engine::Input::BackPressed()) toback();
}

void Select_Map::totap_world(int32_t numb_) {
  // SetUI uses this number as an index into UI_WORLD, so it must name an existing page. The two
  // arrows below keep to that range by stopping at either end; with three worlds they move between
  // 0 and 2.
  State_UI_World = numb_;
  SetUI();
  mapui::Click();
}

void Select_Map::toleft_world() {
  if (State_UI_World <= 0) return;
  State_UI_World--;
  SetUI();
  mapui::Click();
}

void Select_Map::toright_world() {
  if (State_UI_World >= UI_WORLD.Length() - 1) return;
  State_UI_World++;
  SetUI();
  mapui::Click();
}

void Select_Map::toworld_sp_dungeon() { totap_world(2); }
void Select_Map::toworld_world_dungeon() { totap_world(0); }

void Select_Map::totap_mode_1(int32_t numb_) {
  State_Mode_1 = numb_;
  // SetUI_Modes is enough here, because SetUI does not draw the tabs of modes 1 and 2.
  SetUI_Modes();
  mapui::Click();
}

void Select_Map::totap_mode_2(int32_t numb_) {
  State_Mode_2 = numb_;
  SetUI_Modes();
  mapui::Click();
}

// Moves the chosen stage of mode 6, 7 or 8. With clamp a large step stops at the end: from 95 of
// 100, a step of 10 gives 100, and from 4 a step of -10 gives 1. Without clamp only a stage
// already at the end is refused, so steps larger than one need clamp.
void Select_Map::StepTrial(int32_t mode, int32_t step, bool clamp) {
  if (!State_Manager::InputOpen()) return;
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  // A reference, so the changes below are written straight to the mode's State field.
  int32_t& s = mode == 6 ? State_Mode_6 : mode == 7 ? State_Mode_7 : State_Mode_8;
  const int32_t most = mode == 6 ? rules.MAX_MODE_6 : mode == 7 ? rules.MAX_MODE_7 : rules.MAX_MODE_8;
  // At either end an arrow has nowhere to go: the tap says so.
  const bool atEnd = (step > 0 && s >= most) || (step < 0 && s < 2);
  if (atEnd)
    engine::Input::Refuse(step < 0 ? std::string("already at stage 1")
                                   : "already at stage " + std::to_string(most) + ", the last of this mode");
  if (clamp) {
    s = step > 0 ? std::min(s + step, most) : std::max(s + step, 1);
  } else if (atEnd) {
    // An unclamped tap at the end stops here with the error sound. A clamped one goes on, keeps
    // its stage and still redraws.
    mapui::ErrorSound();
    return;
  } else {
    s += step;
  }
  SetUI_Mode_6_7_8();
  mapui::Click();
}

// ---- Redraws ----

void Select_Map::SetUI() {
  const GameData& r = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();

  // Chapters open one per ten stages cleared, at least the first, at most the last.
  const int32_t open = std::min(std::max(1, r.Max_stageclear[0] / 10 + 1), rules.MAX_CHAPTER);
  // All chapters are locked first and the open ones unlocked after, so each redraw starts from the
  // same state. With 25 stages cleared, 25 / 10 + 1 opens chapters 1 to 3. Entry 0 of these lists
  // is not used for a chapter.
  for (int32_t i = 1; i < Sprite_Chapter_Map.Length(); i++) {
    // Chapter i opens once the last stage of the chapter before it is cleared.
    mapui::TapArea(Collider_Chapter_Map[i], false,
                   "is locked: clear stage " + std::to_string(i - 1) + "-10 to open it");
    mapui::Tint(Sprite_Chapter_Map[i], mapui::kGrey);
    mapui::Show(OB_LOCKIMG_Chapter[i], true);
  }
  // Also bounded by the list's length, in case the rules allow more chapters than the scene has
  // pictures for.
  for (int32_t i = 1; i <= open && i < Sprite_Chapter_Map.Length(); i++) {
    mapui::TapArea(Collider_Chapter_Map[i], true, {});
    mapui::Tint(Sprite_Chapter_Map[i], kWhite);
    mapui::Show(OB_LOCKIMG_Chapter[i], false);
  }

  // Everything in a list is hidden before the chosen entry is shown, so one view, world, mode and
  // chapter remain. Showing the chosen one first would let the loop hide it again.
  for (int32_t i = 0; i < UI_ALL.Length(); i++) mapui::Show(UI_ALL[i], false);
  mapui::Show(UI_ALL[State_UI_All], true);
  for (int32_t i = 0; i < UI_WORLD.Length(); i++) {
    mapui::Show(UI_WORLD[i], false);
    // The tab lists may be shorter than the list of worlds, so their lengths are tested
    // separately.
    if (i < Label_World_Tap_Top.Length()) mapui::Tint(Label_World_Tap_Top[i], mapui::kGrey);
    if (i < Sprite_World_Tap_Top.Length()) mapui::Tint(Sprite_World_Tap_Top[i], mapui::kGrey);
  }
  mapui::Show(UI_WORLD[State_UI_World], true);
  if (State_UI_World < Label_World_Tap_Top.Length()) mapui::Tint(Label_World_Tap_Top[State_UI_World], mapui::kYellow);
  if (State_UI_World < Sprite_World_Tap_Top.Length()) mapui::Tint(Sprite_World_Tap_Top[State_UI_World], mapui::kYellow);
  const engine::Color worldColor = rules.Get_Color_Wolrd(State_UI_World);
  mapui::Text(Label_Wolrd.Get(), rules.Get_String_Wolrd_Name(State_UI_World));
  mapui::Tint(Label_Wolrd.Get(), worldColor);
  mapui::Tint(Sprite_World_Color.Get(), worldColor);
  for (int32_t i = 0; i < UI_MODE.Length(); i++) mapui::Show(UI_MODE[i], false);
  mapui::Show(UI_MODE[State_UI_Mode], true);
  for (int32_t i = 0; i < UI_CHAPTER.Length(); i++) mapui::Show(UI_CHAPTER[i], false);
  mapui::Show(UI_CHAPTER[State_UI_Chapter], true);

  // Mode 3, the treasure chest: the best score, dimmed without an entry today.
  mapui::Text(Label_Mode_3_Score.Get(), MapUiText(997) + " : " + rules.Get_String_Number_Gold(r.Max_stageclear[3]));
  mapui::Show(BTN_MODE_3_GO.Get(), true);
  mapui::Show(BTN_MODE_3_LOCK.Get(), false);
  const float alpha3 = dungeons.Check_Mode_On(3) ? 1.0f : 0.5f;
  // An unavailable mode 3 keeps its go button at half strength, whereas modes 4 and 5 swap theirs
  // for the lock.
  for (int32_t i = 0; i < Sprite_Mode_3_Go.Length(); i++) mapui::Alpha(Sprite_Mode_3_Go[i], alpha3);

  // Mode 4, the tower: its next floor until the last is cleared.
  const int32_t c4 = r.Max_stageclear[4] + 1;
  mapui::Text(Label_Mode_4_Stage.Get(), MapUiText(535) + " - " + std::to_string(c4) + "F");
  mapui::Text(Label_Mode_4_Now_Stage_Max.Get(), std::to_string(c4) + " / " + std::to_string(rules.MAX_MODE_4_NAZARIC));
  // The next floor passes the maximum just when the last one has been cleared. The two conditions
  // are opposites, so either the go button or the lock shows.
  mapui::Show(BTN_MODE_4_GO.Get(), c4 <= rules.MAX_MODE_4_NAZARIC);
  mapui::Show(BTN_MODE_4_LOCK.Get(), c4 > rules.MAX_MODE_4_NAZARIC);

  // Mode 5: its next stage while stages and today's entries are left.
  const int32_t c5 = r.Max_stageclear[5] + 1;
  mapui::Text(Label_Mode_5_Stage.Get(), MapUiText(998) + " - " + std::to_string(c5));
  mapui::Text(Label_Mode_5_Now_Stage_Max.Get(), std::to_string(c5) + " / " + std::to_string(rules.MAX_MODE_5));
  const bool go5 = c5 <= rules.MAX_MODE_5 && dungeons.Check_Mode_On(5);
  mapui::Show(BTN_MODE_5_GO.Get(), go5);
  mapui::Show(BTN_MODE_5_LOCK.Get(), !go5);

  SetUI_Mode_6_7_8();

  // The price drawn and the limit for dimming must stay equal to the 100 gems that tobuy_ticket
  // tests and takes.
  for (int32_t k = 1; k <= 2; k++) {
    if (k < Label_Buy_Price_Ticket.Length()) mapui::Text(Label_Buy_Price_Ticket[k], "100");
    if (k < Sprite_Buy_Btn_Ticket.Length()) mapui::Alpha(Sprite_Buy_Btn_Ticket[k], r.gem >= 100 ? 1.0f : 0.5f);
  }

  if (TOP_INFOR_DATA) TOP_INFOR_DATA->SetUI_Enable();
}

void Select_Map::SetUI_Modes() {
  const engine::Color orange = RequiredService<DataBaseScript>().Get_Color_Orange();
  const auto draw = [&](RefList<engine::SceneObject>& pages, RefList<engine::Sprite>& tabs, int32_t chosen) {
    for (int32_t i = 0; i < pages.Length(); i++) mapui::Show(pages[i], false);
    for (int32_t i = 0; i < tabs.Length(); i++) mapui::Tint(tabs[i], mapui::kGrey);
    // An empty list is skipped, so a scene may leave out the pages or the tabs. Otherwise chosen
    // must be a valid index in both.
    if (pages.Length() > 0) mapui::Show(pages[chosen], true);
    if (tabs.Length() > 0) mapui::Tint(tabs[chosen], orange);
  };
  draw(INVEN_MODE_1, Sprite_Tap_Mode_1, State_Mode_1);
  draw(INVEN_MODE_2, Sprite_Tap_Mode_2, State_Mode_2);
}

// Draws the panel of mode 6 or 7; any other number is treated as 7. Here s is the stage chosen
// with the arrows and m the highest one cleared.
void Select_Map::SetUITrial(int32_t mode) {
  const GameData& r = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  TrialPanel& p = mode == 6 ? Mode_6 : Mode_7;
  const int32_t s = mode == 6 ? State_Mode_6 : State_Mode_7;
  const int32_t most = mode == 6 ? rules.MAX_MODE_6 : rules.MAX_MODE_7;
  const int32_t m = r.Max_stageclear[mode];

  mapui::Text(p.Label_Stage.Get(), dungeons.Get_String_Mode_Name(mode, s, true, 0));
  mapui::Text(p.Label_Now_Stage_Max.Get(), std::to_string(s) + " / " + std::to_string(most));
  // Full strength is restored first, because an earlier redraw may have dimmed these sprites.
  mapui::Alpha(p.Sprite_Alpha_Go.Get(), 1);
  mapui::Alpha(p.Sprite_Alpha_Go_Pass.Get(), 1);
  // With m at 12, stage 14 locks both buttons, stage 13 can be entered but not passed, and stage
  // 12 allows both. The pass is thus kept for stages already cleared.
  if (s > m + 1) {
    mapui::Show(p.BTN_GO.Get(), false);
    mapui::Show(p.BTN_LOCK.Get(), true);
    mapui::Show(p.BTN_GO_PASS.Get(), false);
    mapui::Show(p.BTN_GO_PASS_LOCK.Get(), true);
  } else {
    mapui::Show(p.BTN_GO.Get(), true);
    mapui::Show(p.BTN_LOCK.Get(), false);
    // Without an entry left the buttons are only dimmed; which of them show still depends on the
    // stage alone.
    if (!dungeons.Check_Mode_On(mode)) {
      mapui::Alpha(p.Sprite_Alpha_Go.Get(), 0.4f);
      mapui::Alpha(p.Sprite_Alpha_Go_Pass.Get(), 0.4f);
    }
    mapui::Show(p.BTN_GO_PASS.Get(), s <= m);
    mapui::Show(p.BTN_GO_PASS_LOCK.Get(), s > m);
  }
  const DataTables& tables = RulesTables::Get();
  // Each mode has its own stage table, and s picks the row, which is why the chosen stage must
  // stay within the mode's range. The row's rarity gives the frames their colour.
  const int32_t rare =
      mode == 6 ? TableOf<RefStage6>(tables)[s].STAGE_DROP_EQ_RARE : TableOf<RefStage7>(tables)[s].STAGE_DROP_EQ_RARE;
  for (int32_t i = 0; i < p.Sprite_Frame_Eqs.Length(); i++)
    mapui::Tint(p.Sprite_Frame_Eqs[i], rules.Get_Color_By_Star(rare));
  if (p.ANI) p.ANI->Start_Animation();
}

void Select_Map::SetUI_Mode_6_7_8() {
  SetUITrial(6);
  SetUITrial(7);

  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const int32_t g = State_Mode_8;
  const engine::Color gradeColor = rules.Get_Color_Advanturer_Grade(g);
  mapui::Text(Label_Mode_8_Stage.Get(), std::to_string(g) + "." + rules.Get_String_Advanturer_Grade(g));
  mapui::Tint(Label_Mode_8_Stage.Get(), gradeColor);
  mapui::Text(Label_Mode_8_Now_Stage_Max.Get(), std::to_string(g) + " / " + std::to_string(rules.MAX_MODE_8));
  const std::string icon = RequiredService<DB_Equipment_Manager>().Get_Sprite_Name_Equipment(19, g);
  mapui::Picture(Sprite_Mode_9_Now_Stage_Adv.Get(), icon);
  mapui::Picture(Sprite_Icon_Mode_8_Eqs.Get(), icon);
  mapui::Text(Label_no_Mode_8_Eqs.Get(), "no." + std::to_string(g));
  for (int32_t i = 0; i < Sprite_Frame_Mode_8_Eqs.Length(); i++) mapui::Tint(Sprite_Frame_Mode_8_Eqs[i], gradeColor);
  mapui::Alpha(Sprite_Alpha_Go_Mode_8.Get(), 1);
  // With grade 3 cleared, grades 1 to 4 show the go button and grade 5 shows the lock.
  const bool locked = g > RulesRecord::Get().Max_stageclear[8] + 1;
  mapui::Show(BTN_MODE_8_GO.Get(), !locked);
  mapui::Show(BTN_MODE_8_LOCK.Get(), locked);
  if (ANI_MODE_8) ANI_MODE_8->Start_Animation();
}

void Select_Map::SetUI_GetReward() {
  // The chapters are redrawn by a message instead of a typed call, so this class need not know
  // theirs; one without a receiver is accepted.
  for (int32_t i = 0; i < UI_CHAPTER.Length(); i++)
    if (engine::SceneObject* chapter = UI_CHAPTER[i]) chapter->SendMessage("SetUI", {}, engine::Receiver::Optional);
}

void Select_Map::SaveData_SelectMap() {
  // Saved before the redraws. The lock display and the two mode panels are optional, hence the
  // null tests.
  Singleton<DataManager>::Instance()->SaveData();
  SetUI();
  if (Unlock_Map_Select* locks = Unlock_Map_Select::instance) locks->Check_Unlock();
  if (Mode_1) Mode_1->SetUI_Mode();
  if (Mode_2) Mode_2->SetUI_Mode();
}

void Select_Map::Stream_UI_Ticket() {
  const GameData& r = RulesRecord::Get();
  DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  for (int32_t k = 0; k < 10; k++) {
    // Fills all ten kinds from the stored counts; the last loop of this method then replaces kinds
    // 3, 5, 6 and 7, which are counted differently.
    now_ticket[k] = r.Now_Ticket[k];
    max_ticket[k] = dungeons.Max_Dungeon_Ticekt(k);
    // Emptied every frame, so a kind that has just filled up loses its countdown.
    ticket_time_ramain[k].clear();
    if (now_ticket[k] < max_ticket[k]) {
      const DataStreamManager* stream = SceneService<DataStreamManager>();
      const float left = stream ? stream->Time_Ticket_T[k] : 0.0f;
      // Fractions are cut off, so 59.9 seconds left reads as 59. Without the stream service the
      // countdown shows zero.
      ticket_time_ramain[k] = " (" + rules.SecondToTime(engine::TruncToInt(left)) + ")";
    }
  }
  for (int32_t k : {1, 2}) {
    const std::string count = std::to_string(now_ticket[k]) + " / " + std::to_string(max_ticket[k]);
    if (k < Label_Ticket.Length()) mapui::Text(Label_Ticket[k], count + ticket_time_ramain[k]);
    // The shop's label shows the count alone, without the countdown.
    if (k < Label_Ticket_inshop.Length()) mapui::Text(Label_Ticket_inshop[k], count);
  }
  for (int32_t k : {3, 5, 6, 7}) {
    // These kinds store the entries used today, not the ones left: a maximum of 3 with 1 used
    // shows 2 / 3.
    now_ticket[k] = max_ticket[k] - r.TICKET_DAILY_USED[k];
    if (k < Label_Ticket.Length())
      mapui::Text(Label_Ticket[k], std::to_string(now_ticket[k]) + " / " + std::to_string(max_ticket[k]));
  }
}

// ---- Ticket shop and star rewards ----

void Select_Map::tobuy_ticket(int32_t index_) {
  GameData& r = RulesRecord::Get();
  // Checked before the gems go: a bad kind from the scene must not cost the player anything.
  if (index_ < 0 || index_ >= static_cast<int32_t>(r.Now_Ticket.size())) {
    engine::Log::Error("Select_Map.tobuy_ticket: no ticket kind " + std::to_string(index_));
    return;
  }
  // Exactly 100 gems is enough; 99 is refused before anything changes.
  if (r.gem < 100) return engine::Input::RefuseShort("gems for a ticket", r.gem, 100);
  r.gem = amounts::Pay(r.gem, 100);
  // The maximum is not tested here, so buying at 5 / 5 gives 6 / 5, and Stream_UI_Ticket then
  // shows no countdown.
  r.Now_Ticket[index_] = amounts::Grow(r.Now_Ticket[index_], 1);
  SaveData_SelectMap();
  mapui::SuccessSound();
  if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage(MapUiText(595), 1);
}

void Select_Map::RewardStar(int32_t chapter, int32_t k) {
  if (!State_Manager::InputOpen()) return;
  GameData& r = RulesRecord::Get();
  // Each of the three star goals has its own list of claimed chapters, and k picks it: 0 for 10
  // stars, 1 for 20, 2 for 30.
  auto& claimed = k == 0   ? r.Star_Reward_Star_10_Normal
                  : k == 1 ? r.Star_Reward_Star_20_Normal
                           : r.Star_Reward_Star_30_Normal;
  if (claimed[chapter]) return;
  int32_t stars = 0;
  // A chapter covers ten stages counted from 1, so chapter 2 adds up the stars of stages 11 to 20.
  for (int32_t s = 10 * chapter - 9; s <= 10 * chapter; s++) stars += r.Star_Dungeon_0_Normal[s];
  if (stars < 10 * (k + 1)) return;
  const auto [box, count] = RequiredService<DataBaseScript>().Get_Reward_Star_Clear(chapter, k);
  // The mark and the boxes are both written before the save, so a reloaded game cannot hold one
  // without the other.
  claimed[chapter] = true;
  r.Box_Have[box] = amounts::Grow(r.Box_Have[box], count);
  Singleton<DataManager>::Instance()->SaveData();
  if (EffectManager* effects = SceneService<EffectManager>())
    effects->SystemMessage_Box(box, "x" + std::to_string(count));
  // Comes after the mark is set, so the chapter pages draw this reward as claimed.
  SetUI_GetReward();
  mapui::SuccessSound();
}

SW_SCENE_SERVICE(Select_Map);
