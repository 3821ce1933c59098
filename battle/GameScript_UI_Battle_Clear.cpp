// The clear: the result list, the rewards written into the save record in one pass and one save,
// the companions' level-ups, the ticket buttons after the clear, and the new-equipment notice.

#include "battle/GameScript_UI_Battle.h"

#include <optional>
#include <string>

#include "battle/GameScript_BKH.h"
#include "battle/IMasteryCard.h"
#include "battle/Item_Mat.h"
#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/popups/EffectManager.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/DataManager.h"
#include "core/services/TrackingManager.h"
#include "core/social/SocialManager.h"
#include "core/social/Usage_Analy.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"
#include "rules/Vocabulary.h"

using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// How a clear of each mode counts: its ticket, its progress and its leaderboard.
enum class Ticket { None, Saved, Daily };
struct ModeClear {
  Ticket ticket;
  std::int32_t board;      // -1: none
  std::int32_t usageHook;  // -1: none
};
constexpr ModeClear kModeClear[12] = {
    {Ticket::None, 0, 0},    // 0 normal chapters (board by difficulty)
    {Ticket::Saved, 1, 1},   // 1 boss raid
    {Ticket::Saved, 2, 2},   // 2 beast dungeon
    {Ticket::Daily, 4, -1},  // 3 treasure mimic (score, not stage)
    {Ticket::Daily, 5, -1},  {Ticket::Daily, 6, -1},  {Ticket::Daily, 8, -1},
    {Ticket::Daily, 9, -1},  {Ticket::None, 11, -1},  // 8 adventurer
    {Ticket::Daily, 14, -1}, {Ticket::Daily, 15, -1}, {Ticket::Daily, 16, -1},
};

void Rank(std::int32_t board, std::int64_t score) {
  if (SocialManager* social = SceneService<SocialManager>()) social->RankEnd(board, score);
}

}  // namespace

// ---- The result list

void GameScript_UI_Battle::SetUI_GetItems() {
  GameScript_BKH* d = GameScript_BKH::instance;
  if (!d) return;
  for (std::int32_t i = 0; i < UI_GET_ITEMS.Length(); ++i) Show(UI_GET_ITEMS[i], false);
  Show(UI_GET_ITEMS_1_Equipment, false);
  Show(UI_GET_ITEMS_2_Artipact, false);
  if (d->RUBY > 0) Show(UI_RUBY, true);
  for (std::int32_t i = 0; i < d->max_getitem_numb_ && i < UI_GET_ITEMS.Length(); ++i) {
    if (!UI_GET_ITEMS[i]) continue;
    UI_GET_ITEMS[i]->SetActive(true);
    UI_GET_ITEMS[i]->SendMessage("SetUI_Mat", engine::IntPair{d->GET_ITEM_INDEX[i], d->GET_ITEM_GETNUMB[i]},
                                 engine::Receiver::Required);
  }
  if (d->GET_ITEM_EQ_BOOL && UI_GET_ITEMS_1_Equipment) {
    UI_GET_ITEMS_1_Equipment->SetActive(true);
    UI_GET_ITEMS_1_Equipment->SendMessage("SetUI_Equipment", engine::IntPair{d->GET_ITEM_EQ_INDEX, d->GET_ITEM_EQ_TYPE},
                                          engine::Receiver::Required);
  }
  if (d->GET_ITEM_CHARM_BOOL && UI_GET_ITEMS_2_Artipact) {
    UI_GET_ITEMS_2_Artipact->SetActive(true);
    UI_GET_ITEMS_2_Artipact->SendMessage("SetUI_Equipment", engine::IntPair{d->GET_ITEM_CHARM_INDEX, 13},
                                         engine::Receiver::Required);
  }
  if (d->GET_ITEM_ADV_BOOL && UI_GET_ITEMS_2_Artipact) {
    UI_GET_ITEMS_2_Artipact->SetActive(true);
    UI_GET_ITEMS_2_Artipact->SendMessage("SetUI_Equipment", engine::IntPair{d->GET_ITEM_ADV_INDEX, 19},
                                         engine::Receiver::Required);
  }
  if (d->GET_ITEM_AVATOR_BOOL && UI_AVATOR) {
    UI_AVATOR->Object().SetActive(true);
    UI_AVATOR->SetUI_Avator(d->GET_ITEM_AVATOR_INDEX, d->GET_ITEM_AVATOR_NUMB);
  }
  // The mastery cards of the main and support weapon, the shield and the skin worn.
  const GameData& record = RulesRecord::Get();
  wornCards_ = {record.Inven_Weapon_Index[0], record.Inven_Weapon_Index[1], record.Inven_Shield_Index[0],
                record.Equiped_Skin};
  wornKnown_ = true;
  HandWornToCards();
}

// The cards sit in the proficiency panel, hidden until it is opened: each takes its number when
// it is shown (a hidden object takes no call by name).
void GameScript_UI_Battle::HandWornToCards() {
  if (!wornKnown_) return;
  for (std::int32_t i = 0; i < UI_PRO_CARDS.Length(); ++i) {
    engine::SceneObject* card = UI_PRO_CARDS[i].Get();
    if (!card || !card->ActiveInHierarchy()) continue;
    if (IMasteryCard* mastery = card->GetComponent<IMasteryCard>())
      mastery->Change_Wp_Index(wornCards_[static_cast<std::size_t>(i)]);
    else
      engine::Log::Error("GameScript_UI_Battle: " + card->Path() + " is no mastery card");
  }
}

// The information panel: what the clear was and what it brought, after the rewards are written.
void GameScript_UI_Battle::SetUIInforClear() {
  GameScript_BKH* d = GameScript_BKH::instance;
  DataBaseScript* db = SceneService<DataBaseScript>();
  if (!d || !db) return;
  // The stage's name from the top title: the clear's own title may have become the chest's damage.
  Text(Infor_Clear.Stage, Label_Now_Stage_Top ? "Stage: " + Label_Now_Stage_Top->Text() : std::string());
  Text(Infor_Clear.Time,
       "Fight time: " + db->SecondToTime_2_Min_Sec(engine::TruncToInt<std::int32_t>(Stream_Time_Play)));
  Text(Infor_Clear.Stars, "Stars: " + std::to_string(Now_Star) + " / 3");
  std::string kills = "Monsters defeated: " + std::to_string(d->KILL_ENEMY + d->KILL_ENEMY_BOSS);
  if (d->KILL_ENEMY_BOSS > 0) kills += " (boss " + std::to_string(d->KILL_ENEMY_BOSS) + ")";
  Text(Infor_Clear.Kills, kills);
  Text(Infor_Clear.Gold, "Gold: +" + db->Get_String_Number_Gold(d->GOLD));
  Text(Infor_Clear.Exp, "Experience: +" + db->Get_String_Number_Gold(d->GETEXP));
  std::int64_t materials = 0;
  for (std::int32_t i = 0; i < d->max_getitem_numb_ && i < DropPlan::kSlots; ++i)
    if (d->GET_ITEM_INDEX[i] != 0) materials += d->GET_ITEM_GETNUMB[i];
  Text(Infor_Clear.Materials, "Materials: " + std::to_string(materials));
}

// ---- The clear routine

// What the clear brings, written into the record in one pass and stored with one save, once: the
// director calls it the moment the stage is won (the last foe fallen, the hero alive), and the
// clear screen finds it done. Only the record changes here; ShowClearResults draws it.
void GameScript_UI_Battle::Set_Save_Data_Clear() {
  GameScript_BKH* d = GameScript_BKH::instance;
  if (!d || ClearSaved) return;
  ClearSaved = true;
  const std::int32_t mode = d->MODE;
  const std::int32_t stage = d->STAGE;

  // 1. Stars.
  Now_Star = 1;
  if (d->f_bar_player > 0.8f) ++Now_Star;
  if (Stream_Time_Play <= 120.0f) ++Now_Star;

  // 3. Materials.
  for (std::int32_t i = 0; i < d->max_getitem_numb_ && i < DropPlan::kSlots; ++i) {
    const std::int32_t index = d->GET_ITEM_INDEX[i];
    if (index == 0) continue;
    double& have = RulesRecord::Get().Material_Have[index];
    have = amounts::Grow(have, d->GET_ITEM_GETNUMB[i]);
  }

  // 4. Equipment.
  DataManager* data = Singleton<DataManager>::Instance();
  NewEquipmentWon = false;
  if (d->GET_ITEM_EQ_BOOL && SceneService<DB_Equipment_Manager>()) {
    const std::int32_t type = d->GET_ITEM_EQ_TYPE;
    if (RequiredService<DB_Equipment_Manager>().Get_Equipment_Get(type, d->GET_ITEM_EQ_INDEX)) {
      if (data) data->to_RedOn_Equipments(type, true);
      NewEquipmentWon = true;
    }
  }

  // 5. Charm.
  NewCharmWon = false;
  if (d->GET_ITEM_CHARM_BOOL && SceneService<DB_Equipment_Manager>()) {
    DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
    if (!eq.Get_Equipment_Bool(13, d->GET_ITEM_CHARM_INDEX, false)) {
      eq.Get_Equipment_Bool(13, d->GET_ITEM_CHARM_INDEX, true);
      if (data) data->to_RedOn_Equipments(13, true);
      NewCharmWon = true;
    }
  }

  // 6. Progress and tickets of the mode; its leaderboard score goes once the record is stored.
  const ClearScore score = ClearModeProgress();

  GameData& record = RulesRecord::Get();
  DataBaseScript* db = SceneService<DataBaseScript>();
  // 7. Potions left after the fight, and the refill of the automatic charge bought in the shop
  // (stored with the clear; its routine on the clear screen finds them full).
  for (std::int32_t k = 0; k < 4; ++k) record.Potion_Have[k] = d->POTION[k];
  if (record.INAPP[4] > 0) full_charge_potion();
  // 8. Experience.
  record.playerExp = amounts::Grow(record.playerExp, d->GETEXP);
  // 9, 10. The companions.
  const std::int32_t pet = record.Equiped_15_Pet;
  if (pet > 0 && db && !db->Check_Bool_Max_Lv_Pet(pet)) {
    record.Eq_15_Pet_Exp[pet] = amounts::Grow(record.Eq_15_Pet_Exp[pet], d->GETEXP_PET);
    Check_Pet_Lvup();
  }
  const std::int32_t soul = RulesRecord::Get().Equiped_17_Swordsoul;
  if (soul > 0 && db && !db->Check_Bool_Max_Lv_Soul(soul)) {
    std::int32_t& soul_exp = RulesRecord::Get().Eq_17_Soul_Exp[soul];
    soul_exp = amounts::Grow(soul_exp, d->GETEXP_PET);
    Check_Soul_Lvup();
  }
  GameData& r = RulesRecord::Get();
  // 11. Gold, with the passive bonus worked out in single precision as the game always has.
  const float bonus = d->Get_Gold_Passive_Persent * static_cast<float>(d->GOLD) * 0.01f;
  d->Get_Gold_Passive_Plus = engine::TruncToInt<std::int32_t>(bonus);
  if (d->Get_Gold_Passive_Plus >= 1) d->GOLD = amounts::Grow(d->GOLD, d->Get_Gold_Passive_Plus);
  r.gold = amounts::Grow(r.gold, d->GOLD);
  // 12, 13. Rubies and avatar pieces.
  r.ruby = amounts::Grow(r.ruby, d->RUBY);
  if (d->GET_ITEM_AVATOR_BOOL) {
    std::int32_t& pieces = r.Avator_Piece[d->GET_ITEM_AVATOR_INDEX];
    pieces = amounts::Grow(pieces, d->GET_ITEM_AVATOR_NUMB);
  }
  // 14. Kills.
  for (std::int32_t k = 1; k < 500; ++k) r.KILL_MON[k] = amounts::Grow(r.KILL_MON[k], d->KILL_MONSTER_INDEX[k]);
  // 15. Proficiency.
  for (std::int32_t k = 1; k < 200; ++k) {
    if (d->WP_PRO_EXP[k] >= 1) r.Weapon_Pro_Exp[k] += static_cast<float>(d->WP_PRO_EXP[k]);
    if (d->SD_PRO_EXP[k] >= 1) r.Shield_Pro_Exp[k] += static_cast<float>(d->SD_PRO_EXP[k]);
  }
  r.Skin_Pro_Exp[r.Equiped_Skin] += 1;
  // 16. Counters.
  if (TrackingManager* tracking = SceneService<TrackingManager>()) {
    tracking->TRK_KILL_ENEMY(d->KILL_ENEMY);
    tracking->TRK_KILL_ENEMY_BOSS(d->KILL_ENEMY_BOSS);
    tracking->TRK_CLEAR_STAGE(mode, stage);
  }
  // 17. Save; then the score, a call to the game services that must not stand before it.
  RulesRecord::Save();
  if (score.board >= 0) Rank(score.board, score.score);
}

// The clear screen's share of the clear routine, once the record holds it: the stars, the NEW
// badges and the new piece's card, the mimic's figure, the level display, the routines that
// follow a clear and the ticket buttons.
void GameScript_UI_Battle::ShowClearResults() {
  GameScript_BKH* d = GameScript_BKH::instance;
  if (!d) return;
  // 1. Stars.
  for (std::int32_t i = 0; i < OBSTAR_CLEAR.Length(); ++i) Show(OBSTAR_CLEAR[i], i <= Now_Star);
  // 2, 4, 5. Badges, and the card of a piece the player did not have.
  Show(UI_GET_ITEMS_1_Equipment_NEW, NewEquipmentWon);
  Show(UI_GET_ITEMS_2_Artipact_NEW, NewCharmWon);
  if (NewEquipmentWon) New_Get_Eq(d->GET_ITEM_EQ_TYPE, d->GET_ITEM_EQ_INDEX);
  // 6. The mimic's chest names the damage dealt.
  if (d->MODE == 3 && Label_Now_Stage && SceneService<DataBaseScript>())
    Label_Now_Stage->SetText("[00ff00]" + RulesText::UiOrEmpty(15) + " : " +
                             RequiredService<DataBaseScript>().Get_String_Number_Gold(d->Score_Mimic) + "[-]");
  // 18. Level display.
  d->SetUI_End_Level();
  // 19. The automatic potion refill and the next repeat.
  StartRoutine(Wait_Auto_Potion(), "Wait_Auto_Potion");
  if (engine::Settings::GetInt("play10x") >= 1) StartRoutine(Wait_Restart_10x(), "Wait_Restart_10x");
  // 20. The ticket buttons.
  SetUI_Save_End_Next();
}

GameScript_UI_Battle::ClearScore GameScript_UI_Battle::ClearModeProgress() {
  GameScript_BKH* d = GameScript_BKH::instance;
  const std::int32_t mode = d->MODE;
  const std::int32_t stage = d->STAGE;
  if (mode < 0 || mode > 11) return {};
  GameData& r = RulesRecord::Get();
  const ModeClear& how = kModeClear[mode];

  if (mode == 3) {
    if (r.Max_stageclear[3] < d->Score_Mimic) r.Max_stageclear[3] = d->Score_Mimic;
    r.TICKET_DAILY_USED[3] = amounts::Grow(r.TICKET_DAILY_USED[3], 1);
    return {how.board, d->Score_Mimic};
  }

  bool raised = false;
  if (r.Max_stageclear[mode] < stage) {
    r.Max_stageclear[mode] = stage;
    raised = true;
  }
  Usage_Analy* usage = raised && how.usageHook >= 0 ? SceneService<Usage_Analy>() : nullptr;
  if (usage) {
    if (how.usageHook == 0) usage->Mode_0_Clear_Event(stage);
    if (how.usageHook == 1) usage->Mode_1_Clear_Event(stage);
    if (how.usageHook == 2) usage->Mode_2_Clear_Event(stage);
  }
  if (how.ticket == Ticket::Saved) r.Now_Ticket[mode] = amounts::Pay(r.Now_Ticket[mode], 1);
  if (how.ticket == Ticket::Daily) r.TICKET_DAILY_USED[mode] = amounts::Grow(r.TICKET_DAILY_USED[mode], 1);
  if (TrackingManager* tracking = SceneService<TrackingManager>()) {
    if (mode == 1) tracking->TRK_CLEAR_BOSSRAID();
    if (mode == 2) tracking->TRK_CLEAR_BEASTDUNGEON();
  }

  if (mode == 0) {
    if (r.Star_Dungeon_0_Normal[stage] < Now_Star) r.Star_Dungeon_0_Normal[stage] = Now_Star;
    constexpr std::int32_t kBoardByDifficulty[3] = {0, 12, 13};
    const std::int32_t difficult = d->STAGE_DIFFICULT;
    if (difficult >= 0 && difficult <= 2) return {kBoardByDifficulty[difficult], stage};
    return {};
  }
  if (mode == 8) r.Bool_Advanturer[stage] = true;
  return {how.board, stage};
}

void GameScript_UI_Battle::Check_Pet_Lvup() {
  Bool_Pet_Lvup = false;
  GameData& r = RulesRecord::Get();
  const std::int32_t pet = r.Equiped_15_Pet;
  if (DataBaseScript* rules = SceneService<DataBaseScript>(); rules && rules->Check_Lvup_Pet_by_Index(pet)) {
    r.Eq_15_Pet_Level[pet] = amounts::Grow(r.Eq_15_Pet_Level[pet], 1);
    r.Eq_15_Pet_Exp[pet] = 0;
    Bool_Pet_Lvup = true;
  }
}

void GameScript_UI_Battle::Check_Soul_Lvup() {
  Bool_Soul_Lvup = false;
  GameData& r = RulesRecord::Get();
  const std::int32_t soul = r.Equiped_17_Swordsoul;
  if (DataBaseScript* rules = SceneService<DataBaseScript>(); rules && rules->Check_Lvup_Soul_by_Index(soul)) {
    r.Eq_17_Soul_Level[soul] = amounts::Grow(r.Eq_17_Soul_Level[soul], 1);
    r.Eq_17_Soul_Exp[soul] = 0;
    Bool_Soul_Lvup = true;
  }
}

// ---- After the save

void GameScript_UI_Battle::SetUI_Save_End_Next() {
  const std::int32_t mode = engine::Settings::GetInt("MODE");
  if (DB_Dungeon_Manager* dungeons = SceneService<DB_Dungeon_Manager>())
    Now_Ticket_This_Mode = dungeons->Now_Dungeon_Ticekt(mode);
  const bool none = Now_Ticket_This_Mode <= 0;
  for (std::int32_t i = 0; i < Sprite_Btn_Next_Restart_Alpha.Length(); ++i)
    if (Sprite_Btn_Next_Restart_Alpha[i]) Sprite_Btn_Next_Restart_Alpha[i]->SetAlpha(none ? 0.35f : 1.0f);
  // The repeats refuse too without a ticket to start them.
  if (Sprite_Btn_Repeat_Alpha) Sprite_Btn_Repeat_Alpha->SetAlpha(none ? 0.35f : 1.0f);
  if (!none) Bool_Can_Go_Next_Restart = true;
  if (Sprite_Bot_Ticket) Sprite_Bot_Ticket->SetSpriteName("Icon_key_" + std::to_string(mode));
  if (Label_Bot_Ticket) {
    const std::string text = std::to_string(Now_Ticket_This_Mode) + " / " + std::to_string(Max_Ticket_This_Mode);
    Label_Bot_Ticket->SetText(none ? "[ff0000]" + text + "[-]" : text);
  }
  Show(UI_ON_TICKET, Bool_Ticket_On);
  Show(UI_ON_NEXT, Bool_Next_Btn_On);
  Show(UI_ON_RESTART, Bool_Restart_Btn_On);
}

// The ways out after a defeat are those a clear of the same stage gives, but for Next: a defeat
// clears nothing, so Next is there only when the world map would let the player into the next
// stage. No ticket is spent, so the ticket buttons test the tickets as they stand.
void GameScript_UI_Battle::SetUIOverEndNext() {
  if (!NextStageOpen()) {
    Bool_Next_Btn_On = false;
    Show(UI_BTN_NEXT_MODE_0, false);
  }
  SetUI_Save_End_Next();
}

void GameScript_UI_Battle::New_Get_Eq(std::int32_t type, std::int32_t index) {
  StartRoutine(Wait_View_New_Eq(type, index), "Wait_View_New_Eq");
}

// The wait holds input through its own hold (the screen counts down what is left of it) and hands
// it to the card it makes, whose buttons are taken at once, until the card has taken its own at
// its first frame; the card gives it back when closed. With no card to make the hold simply ends
// with the wait. The routine runs on until the card is closed: the repeats wait for it before the
// next battle, as for a video.
engine::Routine GameScript_UI_Battle::Wait_View_New_Eq(std::int32_t type, std::int32_t index) {
  const std::int32_t slots = GameScript_BKH::instance ? GameScript_BKH::instance->max_getitem_numb_ : 0;
  const float seconds = 4.0f + 0.2f * static_cast<float>(slots);
  // Stop asks no lock: it stays numbered, and taken, through the wait.
  std::optional<InputHold> hold(std::in_place, "the new equipment's card", seconds, BTNS_CLEAR[1].Get());
  co_await engine::Wait(seconds);
  engine::Handle<engine::SceneObject> card;
  if (EffectManager* fx = SceneService<EffectManager>()) card = fx->SystemMessage_GETEQ_INGAME(type, index);
  if (engine::SceneObject* shown = card.Get()) hold->Show(*shown);
  co_await engine::NextFrame();
  hold.reset();
  auto closed = [card] { return !card; };
  co_await engine::Until(closed);
}
