// The world map's ways into a stage (the stage hand-over, then the battle's loading scene) and
// its sweeps, which pay a cleared stage's reward at once without a fight.

#include "world/Select_Map.h"

#include <string>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

namespace {
// A mode's go and sweep buttons stay, dimmed, once its tickets are used up: a tap says so.
bool TicketOrRefuse(bool hasTicket) {
  // Passing the flag straight through lets a caller use this as the last term of its guard: the
  // tap is answered with the message and the same expression then ends the method.
  if (!hasTicket) engine::Input::Refuse("no tickets left for this mode");
  return hasTicket;
}
}  // namespace

// All the entering methods end here. The battle learns what to run only from these settings, so
// they have to be written before the scene load is requested. When stageType is null the
// STAGE_TYPE key is left alone and keeps whatever value an earlier entry stored.
void Select_Map::Handoff(int32_t mode, int32_t stage, const int32_t* stageType) {
  engine::Settings::SetInt("MODE", mode);
  engine::Settings::SetInt("STAGE", stage);
  if (stageType) engine::Settings::SetInt("STAGE_TYPE", *stageType);
  mapui::Click();
  engine::Scenes::Load("5_Loading_togame");
}

// Mode 0 asks for no ticket; open input is its only condition, and the stage number is handed on
// as given.
void Select_Map::togo_mode_0(int32_t numb_) {
  if (!State_Manager::InputOpen()) return;
  Handoff(0, numb_);
}

void Select_Map::togo_mode_1(int32_t stage_) {
  // Modes 1 and 2 read their ticket count from the record, while modes 3 to 8 ask Check_Mode_On.
  // Input is tested first, so a tap made while input is closed shows no ticket message. The ticket
  // is only checked here, and nothing in this method takes it.
  if (!State_Manager::InputOpen() || !TicketOrRefuse(RulesRecord::Get().Now_Ticket[1] > 0)) return;
  Handoff(1, stage_);
}

void Select_Map::togo_mode_2(int32_t stage_) {
  if (!State_Manager::InputOpen() || !TicketOrRefuse(RulesRecord::Get().Now_Ticket[2] > 0)) return;
  Handoff(2, stage_);
}

void Select_Map::togo_mode_3() {
  if (!State_Manager::InputOpen() || !TicketOrRefuse(RequiredService<DB_Dungeon_Manager>().Check_Mode_On(3))) return;
  // There is no stage to choose in mode 3, so the hand-over carries stage 1 each time.
  Handoff(3, 1);
}

// The tower and mode 5 are entered at their next floor; past the last floor, or with today's
// entries used up, there is nothing to enter (their go buttons are hidden then).
void Select_Map::togo_mode_4() {
  if (!State_Manager::InputOpen() || !TicketOrRefuse(RequiredService<DB_Dungeon_Manager>().Check_Mode_On(4))) return;
  // The floor comes from the record and not from the button. With a best floor of 12 this enters
  // 13; if the last floor is 12, then 13 exceeds it and the tap ends silently on the next line.
  const int32_t next = RulesRecord::Get().Max_stageclear[4] + 1;
  if (next > RequiredService<DataBaseScript>().MAX_MODE_4_NAZARIC) return;
  Handoff(4, next);
}

void Select_Map::togo_mode_5() {
  if (!State_Manager::InputOpen() || !TicketOrRefuse(RequiredService<DB_Dungeon_Manager>().Check_Mode_On(5))) return;
  // Same derivation as mode 4, with its own best floor and its own limit: a best floor of 0 enters
  // floor 1.
  const int32_t next = RulesRecord::Get().Max_stageclear[5] + 1;
  if (next > RequiredService<DataBaseScript>().MAX_MODE_5) return;
  Handoff(5, next);
}

void Select_Map::togo_mode_6() {
  if (!State_Manager::InputOpen() || !TicketOrRefuse(RequiredService<DB_Dungeon_Manager>().Check_Mode_On(6))) return;
  // The stage is the one the steppers left in State_Mode_6. It is not compared with the best
  // cleared stage here, so the steppers have to keep it in range.
  Handoff(6, State_Mode_6);
}

void Select_Map::togo_mode_7() {
  if (!State_Manager::InputOpen() || !TicketOrRefuse(RequiredService<DB_Dungeon_Manager>().Check_Mode_On(7))) return;
  Handoff(7, State_Mode_7);
}

void Select_Map::togo_mode_8() {
  if (!State_Manager::InputOpen() || !TicketOrRefuse(RequiredService<DB_Dungeon_Manager>().Check_Mode_On(8))) return;
  // Mode 8 takes its stage from its stepper as the trials do, but it has no sweep method beside
  // it.
  Handoff(8, State_Mode_8);
}

void Select_Map::togo_mode_9() {
  if (!State_Manager::InputOpen()) return;
  Handoff(9, 1);
}

void Select_Map::togo_mode_dungeon(int32_t mode_, int32_t stage_, int32_t stage_etc_) {
  // Running out of tickets ends this quietly, unlike the modes that go through TicketOrRefuse.
  if (!State_Manager::InputOpen() || RequiredService<DB_Dungeon_Manager>().Now_Dungeon_Ticekt(mode_) <= 0) return;
  // This is the one entry that sets STAGE_TYPE. Passing the address of a parameter works because
  // Handoff reads it before returning.
  Handoff(mode_, stage_, &stage_etc_);
}

// ---- Sweeps ----

bool Select_Map::StageCleared(int32_t mode, int32_t stage) const {
  // With a best stage of 5, stages 1 to 5 pass while 0 and 6 are refused, so a mode with nothing
  // cleared has no stage to sweep. The mode indexes the array directly and must be a valid index.
  if (stage >= 1 && stage <= RulesRecord::Get().Max_stageclear[mode]) return true;
  // The refusal goes to the developer log only; the player gets no message from here.
  engine::Log::Dev("Select_Map: no sweep of mode " + std::to_string(mode) + " stage " + std::to_string(stage) +
                   ", which is not cleared");
  return false;
}

// Callers have to finish their checks and use up the ticket or daily entry first, because this
// method tests neither and its save should cover both the cost and the reward.
void Select_Map::GrantSweep(int32_t mode, int32_t stage, int32_t difficult, bool avatar) {
  DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  DataManager& save = *Singleton<DataManager>::Instance();
  // The reward is rolled once and the same values feed both the grants and the popup, so the
  // player sees what was paid. Slots 0 to 2 are one item, 3 and 4 a second, 5 and 6 a third or
  // avatar pieces, and 7 and 8 the equipment.
  const SweepReward r = dungeons.Get_Drop_Item_Dungeon_Final(mode, stage, difficult);
  const int32_t gold = dungeons.Get_Gold_In_Dungeon_Pass(mode, stage);
  save.PLUS_GOLD(gold);
  save.PLUS_ITEM(r[0], r[1], r[2]);
  save.PLUS_ITEM(0, r[3], r[4]);
  // For an avatar sweep slot 5 is the index into Avator_Piece and slot 6 the amount added there;
  // otherwise the same two slots are an ordinary item of kind 0.
  if (avatar)
    RulesRecord::Get().Avator_Piece[r[5]] = amounts::Grow(RulesRecord::Get().Avator_Piece[r[5]], r[6]);
  else
    save.PLUS_ITEM(0, r[5], r[6]);
  // This has to run before the save below so that a change it makes to the record is included. Its
  // nonzero result only marks the equipment as new in the popup.
  const bool isNew = RequiredService<DB_Equipment_Manager>().Get_Equipment_Get(r[7], r[8]) != 0;
  SaveData_SelectMap();
  // The popup is optional: without an EffectManager in the scene the reward is already granted and
  // saved, and only the display is skipped.
  EffectManager* effects = SceneService<EffectManager>();
  if (!effects) return;
  if (avatar)
    effects->Make_Popup_Items_4_Avator(r[7], r[8], isNew, r[5], r[6], r[0], r[1], r[2], 0, r[3], r[4], gold);
  else
    effects->Make_Popup_Items_4(r[7], r[8], isNew, r[0], r[1], r[2], 0, r[3], r[4], 0, r[5], r[6], gold);
}

void Select_Map::togo_mode_dungeon_pass(int32_t mode_, int32_t stage_, int32_t stage_etc_) {
  (void)stage_etc_;
  DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  // Each condition is tested before anything changes, so a refused sweep costs no ticket.
  if (!State_Manager::InputOpen() || dungeons.Now_Dungeon_Ticekt(mode_) <= 0 || !StageCleared(mode_, stage_)) return;
  mapui::Click();
  // The ticket is used before GrantSweep because that call ends with the save.
  dungeons.touse_Dungeon_Ticekt(mode_);
  // The difficulty is fixed at 0 here, which is why stage_etc_ is ignored; the mode 9 sweep is the
  // one that passes it on.
  GrantSweep(mode_, stage_, 0, false);
}

void Select_Map::togo_mode_dungeon_pass_m9(int32_t stage_, int32_t stage_etc_) {
  DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  if (!State_Manager::InputOpen() || dungeons.Now_Dungeon_Ticekt(9) <= 0 || !StageCleared(9, stage_)) return;
  mapui::Click();
  dungeons.touse_Dungeon_Ticekt(9);
  // Here stage_etc_ becomes the difficulty of the roll, and the avatar flag turns the third reward
  // into avatar pieces.
  GrantSweep(9, stage_, stage_etc_, true);
}

void Select_Map::TrialPass(int32_t mode) {
  // Only 6 and 7 are meaningful arguments, since any other mode would read the stage of mode 7.
  // The stage swept is the one the stepper shows.
  const int32_t stage = mode == 6 ? State_Mode_6 : State_Mode_7;
  if (!State_Manager::InputOpen() || !TicketOrRefuse(RequiredService<DB_Dungeon_Manager>().Check_Mode_On(mode)) ||
      !StageCleared(mode, stage))
    return;
  // Trials count entries used today instead of taking a ticket from a stock, so the count goes up
  // by one, before GrantSweep saves it.
  RulesRecord::Get().TICKET_DAILY_USED[mode] = amounts::Grow(RulesRecord::Get().TICKET_DAILY_USED[mode], 1);
  GrantSweep(mode, stage, 0, false);
}

void Select_Map::togo_mode_3_pass() {
  GameData& r = RulesRecord::Get();
  // A player with no result yet in mode 3 is turned away before the ticket check, so no ticket
  // message appears in that case.
  if (!State_Manager::InputOpen() || r.Max_stageclear[3] <= 0 ||
      !TicketOrRefuse(RequiredService<DB_Dungeon_Manager>().Check_Mode_On(3)))
    return;
  mapui::Click();
  r.TICKET_DAILY_USED[3] = amounts::Grow(r.TICKET_DAILY_USED[3], 1);
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  // The payout is computed from the best result kept in Max_stageclear[3], so it needs no stage
  // argument and no random roll, and GrantSweep is not involved.
  const int32_t gold = rules.Get_Gold_Mimic_Damage_pass(r.Max_stageclear[3]);
  Singleton<DataManager>::Instance()->PLUS_GOLD(gold);
  // The used entry and the gold are both in the record by now, so one save stores them together.
  SaveData_SelectMap();
  if (EffectManager* effects = SceneService<EffectManager>())
    effects->SystemMessage_Gold("+" + rules.Get_String_Number_Gold(gold), 0);
}

const engine::MethodTable* Select_Map::Methods() const {
  // The table is built on the first call and shared by all instances. It ties each name to its
  // method as text, so renaming a method does not rename its entry. WorldOfMode and the private
  // helpers are not in it.
  static const auto table = engine::MethodTable::Of<Select_Map>({
      {"toselect_chapter", &Select_Map::toselect_chapter},
      {"toselect_bossraid", &Select_Map::toselect_bossraid},
      {"toselect_beastforest", &Select_Map::toselect_beastforest},
      {"toselect_treasure", &Select_Map::toselect_treasure},
      {"toselect_4_nazaric", &Select_Map::toselect_4_nazaric},
      {"toselect_5", &Select_Map::toselect_5},
      {"toselect_6", &Select_Map::toselect_6},
      {"toselect_7", &Select_Map::toselect_7},
      {"toselect_8", &Select_Map::toselect_8},
      {"toselect_9", &Select_Map::toselect_9},
      {"toselect_10", &Select_Map::toselect_10},
      {"toselect_11", &Select_Map::toselect_11},
      {"toticketshop", &Select_Map::toticketshop},
      {"CloseUI_ticketshop", &Select_Map::CloseUI_ticketshop},
      {"CloseUI", &Select_Map::CloseUI},
      {"toback", &Select_Map::toback},
      {"totap_world", &Select_Map::totap_world},
      {"toleft_world", &Select_Map::toleft_world},
      {"toright_world", &Select_Map::toright_world},
      {"toworld_sp_dungeon", &Select_Map::toworld_sp_dungeon},
      {"toworld_world_dungeon", &Select_Map::toworld_world_dungeon},
      {"totap_mode_1", &Select_Map::totap_mode_1},
      {"totap_mode_2", &Select_Map::totap_mode_2},
      {"toleft_mode_6", &Select_Map::toleft_mode_6},
      {"toright_mode_6", &Select_Map::toright_mode_6},
      {"toleft_mode_6_10", &Select_Map::toleft_mode_6_10},
      {"toright_mode_6_10", &Select_Map::toright_mode_6_10},
      {"toleft_mode_7", &Select_Map::toleft_mode_7},
      {"toright_mode_7", &Select_Map::toright_mode_7},
      {"toleft_mode_7_10", &Select_Map::toleft_mode_7_10},
      {"toright_mode_7_10", &Select_Map::toright_mode_7_10},
      {"toleft_mode_8", &Select_Map::toleft_mode_8},
      {"toright_mode_8", &Select_Map::toright_mode_8},
      {"toleft_mode_8_10", &Select_Map::toleft_mode_8_10},
      {"toright_mode_8_10", &Select_Map::toright_mode_8_10},
      {"togo_mode_0", &Select_Map::togo_mode_0},
      {"togo_mode_1", &Select_Map::togo_mode_1},
      {"togo_mode_2", &Select_Map::togo_mode_2},
      {"togo_mode_3", &Select_Map::togo_mode_3},
      {"togo_mode_4", &Select_Map::togo_mode_4},
      {"togo_mode_5", &Select_Map::togo_mode_5},
      {"togo_mode_6", &Select_Map::togo_mode_6},
      {"togo_mode_7", &Select_Map::togo_mode_7},
      {"togo_mode_8", &Select_Map::togo_mode_8},
      {"togo_mode_9", &Select_Map::togo_mode_9},
      {"togo_mode_dungeon", &Select_Map::togo_mode_dungeon},
      {"togo_mode_3_pass", &Select_Map::togo_mode_3_pass},
      {"togo_mode_6_pass", &Select_Map::togo_mode_6_pass},
      {"togo_mode_7_pass", &Select_Map::togo_mode_7_pass},
      {"togo_mode_dungeon_pass", &Select_Map::togo_mode_dungeon_pass},
      {"togo_mode_dungeon_pass_m9", &Select_Map::togo_mode_dungeon_pass_m9},
      {"tobuy_ticket", &Select_Map::tobuy_ticket},
      {"reward_star_10", &Select_Map::reward_star_10},
      {"reward_star_20", &Select_Map::reward_star_20},
      {"reward_star_30", &Select_Map::reward_star_30},
      {"SetUI", &Select_Map::SetUI},
      {"SetUI_Modes", &Select_Map::SetUI_Modes},
      {"SetUI_Mode_6_7_8", &Select_Map::SetUI_Mode_6_7_8},
      {"SetUI_GetReward", &Select_Map::SetUI_GetReward},
      {"SaveData_SelectMap", &Select_Map::SaveData_SelectMap},
      {"Stream_UI_Ticket", &Select_Map::Stream_UI_Ticket},
      {"Set_Start_Stage", &Select_Map::Set_Start_Stage},
      {"Start_Dungeon_Open", &Select_Map::Start_Dungeon_Open},
      {"Check_BackBtn", &Select_Map::Check_BackBtn},
  });
  return &table;
}
