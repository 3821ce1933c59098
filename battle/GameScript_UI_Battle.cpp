// The battle screen: the panels of each battle state, pause and resume, the fight timer, the
// low-health tint, the ways out and the automatic repeats.

#include "battle/GameScript_UI_Battle.h"

#include <cmath>
#include <string>

#include "battle/GameScript_BKH.h"
#include "battle/GameScript_Option_Game.h"
#include "battle/Item_Mat.h"
#include "battle/Player_Hero.h"
#include "battle/TimeScale.h"
#include "battle/UIEF_Battle_Script.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/GameData.h"
#include "core/services/AdService.h"
#include "core/services/CoreUpHooks.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"
#include "rules/Unlock_Lv_Manager.h"

GameScript_UI_Battle* GameScript_UI_Battle::instance = nullptr;

using engine::widgets::Show;
using engine::widgets::Text;

namespace {

bool Unlocked() { return State_Manager::InputOpen(); }

}  // namespace

const engine::MethodTable* GameScript_UI_Battle::Methods() const {
  static const auto table = engine::MethodTable::Of<GameScript_UI_Battle>({
      {"topause", &GameScript_UI_Battle::topause},
      {"topause_ingame", &GameScript_UI_Battle::topause_ingame},
      {"toresume", &GameScript_UI_Battle::toresume},
      {"togiveup", &GameScript_UI_Battle::togiveup},
      {"tolobby_inven", &GameScript_UI_Battle::tolobby_inven},
      {"tolobby_potion", &GameScript_UI_Battle::tolobby_potion},
      {"tolobby_skill", &GameScript_UI_Battle::tolobby_skill},
      {"tolobby_craft", &GameScript_UI_Battle::tolobby_craft},
      {"tolobby_summon", &GameScript_UI_Battle::tolobby_summon},
      {"tonext", &GameScript_UI_Battle::tonext},
      {"torestart", &GameScript_UI_Battle::torestart},
      {"tonext_ticket", &GameScript_UI_Battle::tonext_ticket},
      {"torestart_ticket", &GameScript_UI_Battle::torestart_ticket},
      {"torestart_10x", &GameScript_UI_Battle::torestart_10x},
      {"tostart_auto_10x", &GameScript_UI_Battle::tostart_auto_10x},
      {"StopRepeats", &GameScript_UI_Battle::StopRepeats},
      {"toopen_potion_shop", &GameScript_UI_Battle::toopen_potion_shop},
      {"tobuy_potion_full_gem", &GameScript_UI_Battle::tobuy_potion_full_gem},
      {"tobuy_potion_full_ads", &GameScript_UI_Battle::tobuy_potion_full_ads},
      {"toopen_infor", &GameScript_UI_Battle::toopen_infor},
      {"toopen_wp_pro", &GameScript_UI_Battle::toopen_wp_pro},
      {"toclose_infor", &GameScript_UI_Battle::toclose_infor},
      {"toend_buy_all_potion", &GameScript_UI_Battle::toend_buy_all_potion},
      {"Set_Tutorial", &GameScript_UI_Battle::Set_Tutorial},
      {"Wait_Auto_Potion", &GameScript_UI_Battle::Wait_Auto_Potion},
      {"Wait_Restart_10x", &GameScript_UI_Battle::Wait_Restart_10x},
      {"Wait_View_New_Eq", &GameScript_UI_Battle::Wait_View_New_Eq},
  });
  return &table;
}

// ---- Creation and the first frame

void GameScript_UI_Battle::OnCreate() {
  // The potions that a watched video pays, and the pause screen of a game sent to the background.
  leases_ +=
      AdRewards::toend_buy_all_potion_battle.Hold(this, [this](std::int32_t, std::int32_t) { toend_buy_all_potion(); });
  leases_ += CoreUpHooks::topause_ingame.Hold(this, [this] { topause_ingame(); });
  Now_Star = 0;
  Potion_State = engine::Settings::GetInt("Potion_Shop_ingame");
  Stream_Time_Play = 0;
  Show(OB_BOT_ITEM_DROP, false);
  Show(OB_PAUSE_ITEM_DROP, false);
}

void GameScript_UI_Battle::OnFirstFrame() {
  SetUI_Once_Start();
  Set10x_UI();
  Infor_State = 0;
  SetUIInfor();
}

void GameScript_UI_Battle::SetUI_Once_Start() {
  const std::int32_t mode = engine::Settings::GetInt("MODE");
  const std::int32_t stage = engine::Settings::GetInt("STAGE");
  const std::int32_t difficult = engine::Settings::GetInt("STAGE_DIFFICULT");
  if (DB_Dungeon_Manager* dungeons = SceneService<DB_Dungeon_Manager>()) {
    const std::string title = dungeons->Get_String_Mode_Name(mode, stage, true, difficult);
    for (LabelRef* label : {&Label_Now_Stage_Top, &Label_Now_Stage, &Label_Now_Stage_Over, &Label_Now_Stage_Pause})
      Text(*label, title);
  }
  Show(UI_RUBY, false);
  if (UI_AVATOR) UI_AVATOR->Object().SetActive(false);
  Show(UI_BTN_BOT_RESTART_NEXT, false);
  Show(UI_BTN_BOT_RESTART_NEXT_WITH_TICKET, false);
  Show(UI_ON_TICKET, false);
  Show(UI_ON_NEXT, false);
  Show(UI_ON_RESTART, false);
  Show(UI_BTN_NEXT_MODE_0, true);
  Bool_Ticket_On = Bool_Next_Btn_On = Bool_Restart_Btn_On = Bool_Can_Go_Next_Restart = false;
  if (DataBaseScript* rules = SceneService<DataBaseScript>())
    Max_Stage_This_Mode = rules->Get_Max_Stage_by_GameMode(mode);
  if (DB_Dungeon_Manager* dungeons = SceneService<DB_Dungeon_Manager>())
    Max_Ticket_This_Mode = dungeons->Max_Dungeon_Ticekt(mode);
  Bool_Next_Btn_On = stage < Max_Stage_This_Mode;
  if (mode < 0 || mode > 11) return;
  if (mode == 0) {
    Show(UI_BTN_BOT_RESTART_NEXT, true);
    if (const DataBaseScript* rules = SceneService<DataBaseScript>(); rules && stage >= rules->MAX_MODE_0_MISSION)
      Show(UI_BTN_NEXT_MODE_0, false);
    Bool_Restart_Btn_On = true;
    return;
  }
  Show(UI_BTN_BOT_RESTART_NEXT_WITH_TICKET, true);
  switch (mode) {
    case 3:
      Bool_Ticket_On = true;
      Bool_Next_Btn_On = false;
      Bool_Restart_Btn_On = true;
      break;
    case 4:
      Bool_Restart_Btn_On = false;
      break;
    case 5:
      Bool_Ticket_On = true;
      Bool_Restart_Btn_On = false;
      break;
    case 8:
      Bool_Restart_Btn_On = true;
      break;
    default:  // 1, 2, 6, 7, 9, 10, 11
      Bool_Ticket_On = true;
      Bool_Restart_Btn_On = true;
      break;
  }
}

void GameScript_UI_Battle::Set10x_UI() {
  const std::int32_t n = RequiredService<DataBaseScript>().Get_AutoBattle_Numb();
  Text(Label_AutoBattle_10x_btn, RulesText::UiOrEmpty(34) + " x" + std::to_string(n));
  Show(LOCK_BTN_AUTOBATTLE_10X, RulesRecord::Get().INAPP[4] <= 0);
  const std::int32_t left = engine::Settings::GetInt("play10x");
  const bool repeating = left > 0;
  Show(UI_OB_10X_PLAY, repeating);
  Text(Label_10x, repeating ? std::to_string(left) + " / " + std::to_string(n) : std::string());
  Show(BTNS_CLEAR[0], !repeating);
  Show(BTNS_CLEAR[1], repeating);
}

void GameScript_UI_Battle::SetUIInfor() {
  for (std::int32_t i = 0; i < UI_Infor_OPEN.Length(); ++i) Show(UI_Infor_OPEN[i], i == Infor_State);
  HandWornToCards();
}

// ---- Every frame

void GameScript_UI_Battle::OnFrame() {
  SetUI();
  Update_BackBtn();
  Stream_Time();
  Stream_Check_Hp();
}

void GameScript_UI_Battle::SetUI() {
  GameScript_BKH* d = GameScript_BKH::instance;
  if (!d) return;
  Show(UI_ALWAYS_ON, true);
  ObjectRef* panels[] = {&UI_START,     &UI_GAME,       &UI_GAME_ALWAYS, &UI_PAUSE,
                         &UI_OVER_WAIT, &UI_OVER_END,   &UI_CLEAR_WAIT,  &UI_CLEAR_END,
                         &UI_NEXT,      &UI_NEXT_Black, &UI_TUTORIAL,    &UI_POTION_SHOP};
  auto only = [&](std::initializer_list<ObjectRef*> shown) {
    for (ObjectRef* panel : panels) {
      bool on = false;
      for (ObjectRef* s : shown) on = on || s == panel;
      Show(*panel, on);
    }
  };
  switch (d->State()) {
    case BattleState::Fight:
      only({&UI_GAME, &UI_GAME_ALWAYS});
      break;
    case BattleState::Pause:
      only({&UI_PAUSE});
      break;
    case BattleState::Hold:
      only({});
      break;
    case BattleState::Walk:
      only({&UI_GAME_ALWAYS, &UI_NEXT_Black});
      break;
    case BattleState::Opening:
      only({&UI_START});
      break;
    case BattleState::WaveCleared:
      only({&UI_GAME_ALWAYS, &UI_NEXT});
      if (engine::Settings::GetInt("auto_move") == 1) d->tonext_wave();
      break;
    case BattleState::DefeatWait:
      only({&UI_OVER_WAIT});
      break;
    case BattleState::DefeatEnd:
      only({&UI_OVER_END, &UI_POTION_SHOP});
      if (!Game_End) {
        Game_End = true;
        SetEndButtons(UI_OVER_END);
        SetUIOverEndNext();
        SetUI_Potion_Shop();
      }
      break;
    case BattleState::ClearWait:
      only({&UI_CLEAR_WAIT});
      break;
    case BattleState::ClearEnd:
      only({&UI_CLEAR_END, &UI_POTION_SHOP});
      FinishClear();
      break;
    case BattleState::Tutorial:
      only({&UI_TUTORIAL});
      break;
  }
  // The tutorial page stands over the fight until its OK, as a popup does: it holds input for as
  // long as it is up, its own buttons taken, and the screen says so.
  if (engine::SceneObject* page = UI_TUTORIAL.Get(); page && d->State() == BattleState::Tutorial)
    PopupInputLock::Take(&UI_TUTORIAL, *page, "the tutorial page (OK starts the fight)");
  else
    PopupInputLock::Give(&UI_TUTORIAL);
}

void GameScript_UI_Battle::OnDestroy() { PopupInputLock::Give(&UI_TUTORIAL); }

// The clear screen's one-time work: the result list, the rewards as they were stored, the panels
// that follow them.
void GameScript_UI_Battle::FinishClear() {
  if (Game_End) return;
  Game_End = true;
  SetEndButtons(UI_CLEAR_END);
  SetUI_GetItems();
  // Written when the stage was won; a clear screen reached another way writes it now.
  Set_Save_Data_Clear();
  ShowClearResults();
  SetUIInforClear();
  SetUI_Potion_Shop();
}

void GameScript_UI_Battle::Update_BackBtn() {
  if (!engine::Input::BackPressed() || !GameScript_BKH::instance) return;
  const BattleState state = GameScript_BKH::instance->State();
  if (state == BattleState::Fight)
    topause();
  else if (state == BattleState::Pause)
    toresume();
}

void GameScript_UI_Battle::Stream_Time() {
  if (GameScript_BKH::instance && GameScript_BKH::instance->InFight()) Stream_Time_Play += engine::Time::DeltaTime();
}

void GameScript_UI_Battle::Stream_Check_Hp() {
  if (GameScript_BKH::instance && GameScript_BKH::instance->InFight() && Player_Hero::instance)
    Show(UI_RED_BG, Player_Hero::instance->X_SIZE <= 0.15f);
}

// ---- Pause and resume

void GameScript_UI_Battle::topause() {
  GameScript_BKH* d = GameScript_BKH::instance;
  if (!d || (Player_Hero::instance && Player_Hero::instance->IsSkilling)) return;
  const BattleState state = d->State();
  if (state != BattleState::Fight && state != BattleState::WaveCleared) return;
  IsWalking = state == BattleState::WaveCleared;
  d->UI_STATE = static_cast<std::int32_t>(BattleState::Pause);
  TimeScale::Set(0.0f, "GameScript_UI_Battle::topause");
  if (EffectManager* fx = SceneService<EffectManager>()) fx->AudioPlay_Click(0);
}

void GameScript_UI_Battle::topause_ingame() {
  if (!Unlocked() || !GameScript_BKH::instance || !GameScript_BKH::instance->InFight()) return;
  topause();
}

void GameScript_UI_Battle::toresume() {
  GameScript_BKH* d = GameScript_BKH::instance;
  if (!d || d->State() != BattleState::Pause) return;
  const float fight = GameScript_Option_Game::instance ? GameScript_Option_Game::instance->Time_Scale_Game : 1.0f;
  TimeScale::Set(fight, "GameScript_UI_Battle::toresume");
  d->UI_STATE = static_cast<std::int32_t>(IsWalking ? BattleState::WaveCleared : BattleState::Fight);
  EffectManager_Click::Click();
}

void GameScript_UI_Battle::Set_Tutorial(std::int32_t lv) {
  for (std::int32_t i = 0; i < UI_TUTORIAL_DETAIL.Length(); ++i) Show(UI_TUTORIAL_DETAIL[i], false);
  if (lv >= 0 && lv < UI_TUTORIAL_DETAIL.Length()) Show(UI_TUTORIAL_DETAIL[lv], true);
}

// ---- Ways out

void GameScript_UI_Battle::LeaveTo(const char* scene, bool nextStage) {
  engine::Settings::SetInt("play10x", 0);
  TimeScale::Set(1.0f, "GameScript_UI_Battle::leave");
  EffectManager_Click::Click();
  if (nextStage) engine::Settings::SetInt("STAGE", engine::Settings::GetInt("STAGE") + 1);
  engine::Scenes::Load(scene);
}

void GameScript_UI_Battle::SetEndButtons(ObjectRef& panel) {
  if (!panel) return;
  for (ObjectRef& group : UI_END_BUTTONS)
    if (group && group->Parent() != panel.Get()) group->SetParent(panel.Get());
}

bool GameScript_UI_Battle::NextStageOpen() const {
  GameScript_BKH* d = GameScript_BKH::instance;
  if (!d || !Bool_Next_Btn_On || d->MODE < 0 || d->MODE > 11) return false;
  // The world map lets the player into the stages he has cleared and the one after his best.
  if (d->STAGE > RulesRecord::Get().Max_stageclear[d->MODE]) return false;
  StageHandoff next = *d;
  next.STAGE += 1;
  return next.Fault().empty();
}

void GameScript_UI_Battle::togiveup() {
  if (!Unlocked()) return;
  LeaveTo("6_Loading_tolobby", false);
}

namespace {
void ToLobbyPage(GameScript_UI_Battle& screen, std::int32_t page) {
  // The page is stored only on the way out: while the input lock holds the battle is not left, and
  // a page stored then would open at a later, unrelated "Lobby".
  if (!Unlocked()) return;
  // A page the hero's level keeps locked answers as the lobby's own button for it does, and the
  // battle is not left: the lobby would not open it.
  const Unlock_Lv_Manager* unlock = SceneService<Unlock_Lv_Manager>();
  const std::int32_t level = unlock ? unlock->LobbyInvenLevel(page) : 0;
  if (RulesRecord::Get().playerLevel < level) {
    if (EffectManager* effects = SceneService<EffectManager>())
      effects->POPUP_MSG_LOCKED(Unlock_Lv_Manager::LockedText(level));
    if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Error(0);
    return;
  }
  EffectManager_Click::Click();
  engine::Settings::SetInt("LOBBY_INVEN", page);
  screen.togiveup();
}
}  // namespace

void GameScript_UI_Battle::tolobby_inven() { ToLobbyPage(*this, 1); }
void GameScript_UI_Battle::tolobby_potion() { ToLobbyPage(*this, 2); }
void GameScript_UI_Battle::tolobby_skill() { ToLobbyPage(*this, 3); }
void GameScript_UI_Battle::tolobby_craft() { ToLobbyPage(*this, 4); }
void GameScript_UI_Battle::tolobby_summon() { ToLobbyPage(*this, 5); }

void GameScript_UI_Battle::tonext() {
  if (!Unlocked()) return;
  if (!NextStageOpen()) {
    engine::Log::Dev("GameScript_UI_Battle: no next stage after this one");
    return;
  }
  LeaveTo("5_Loading_togame", true);
}

void GameScript_UI_Battle::torestart() {
  if (!Unlocked()) return;
  LeaveTo("5_Loading_togame", false);
}

// With no ticket left the two buttons stay, dimmed: a tap says why it stays.
void GameScript_UI_Battle::tonext_ticket() {
  if (!Bool_Can_Go_Next_Restart) return engine::Input::Refuse("no tickets left for this mode");
  tonext();
}

void GameScript_UI_Battle::torestart_ticket() {
  if (!Bool_Can_Go_Next_Restart) return engine::Input::Refuse("no tickets left for this mode");
  torestart();
}

// ---- Repeats

namespace {
// The player's moment after a clear, before the next repeat starts.
constexpr float kRestartSeconds = 5.0f;

// A ticket mode with no ticket left cannot pay for another battle (modes without tickets always
// have some).
bool NoTicketLeft() {
  const std::int32_t mode = engine::Settings::GetInt("MODE");
  DB_Dungeon_Manager* dungeons = SceneService<DB_Dungeon_Manager>();
  return dungeons && dungeons->Now_Dungeon_Ticekt(mode) <= 0;
}
}  // namespace

void GameScript_UI_Battle::torestart_10x() {
  if (!Unlocked()) return;
  // The repeats start with a battle of their own: like the ticket buttons, none without a ticket.
  if (NoTicketLeft()) {
    engine::Log::Dev("GameScript_UI_Battle: no ticket left for the repeats");
    return engine::Input::Refuse("no tickets left for this mode");
  }
  EffectManager_Click::Click();
  engine::Settings::SetInt("auto_move", 1);
  const std::int32_t n = RequiredService<DataBaseScript>().Get_AutoBattle_Numb();
  engine::Settings::SetInt("play10x", n);
  engine::Scenes::Load("5_Loading_togame");
}

// Whatever stands over the clear screen: a popup or a wait that holds input (a new piece's card
// and the wait that brings it, which hand the hold from one to the other), or a video watched
// from the ending, which pays in this battle.
bool GameScript_UI_Battle::ClearScreenCovered() const {
  const bool held = State_Manager::instance && !State_Manager::instance->UI_ACTIVE;
  return held || AdService::VideoOpen();
}

// The five seconds after a clear are the player's moment to stop the repeats or to leave, so they
// count only while nothing covers the clear screen, and the screen counts them down: a card or a
// video holds them, and they go on once it is gone.
engine::Routine GameScript_UI_Battle::Wait_Restart_10x() {
  float left = kRestartSeconds;
  for (;;) {
    const bool covered = ClearScreenCovered();
    if (!covered && left <= 0.0f) break;
    Text(Label_Restart_10x,
         covered ? std::string() : "Next battle in " + engine::IntToText(engine::TruncToInt(std::ceil(left))) + " s");
    co_await engine::NextFrame();
    if (!ClearScreenCovered()) left -= engine::Time::DeltaTime();
  }
  Text(Label_Restart_10x, std::string());
  tostart_auto_10x();
}

void GameScript_UI_Battle::tostart_auto_10x() {
  if (engine::Settings::GetInt("play10x") <= 0) return;
  // A ticket mode stops repeating once the tickets are spent: the next battle could not pay.
  if (NoTicketLeft()) {
    engine::Settings::SetInt("play10x", 0);
    Set10x_UI();
    return;
  }
  // Input opens with the next scene, which starts with no holds (core/popups/PopupInputLock.h).
  engine::Settings::SetInt("play10x", engine::Settings::GetInt("play10x") - 1);
  if (EffectManager* fx = SceneService<EffectManager>()) fx->AudioPlay(0);
  engine::Scenes::Load("5_Loading_togame");
}

// Stop leaves no scene and spends nothing, so it needs no open input: it is taken while a new
// piece's card is on its way too. The plain buttons come back, and the player leaves by one of
// them once the card has been closed.
void GameScript_UI_Battle::StopRepeats() {
  if (engine::Settings::GetInt("play10x") <= 0) return;
  engine::Settings::SetInt("play10x", 0);
  StopRoutine("Wait_Restart_10x");
  Text(Label_Restart_10x, std::string());
  Set10x_UI();
  EffectManager_Click::Click();
}

// ---- Information panels

void GameScript_UI_Battle::toopen_infor() {
  Infor_State = 1;
  SetUIInfor();
  EffectManager_Click::Click();
}

void GameScript_UI_Battle::toopen_wp_pro() {
  Infor_State = 2;
  SetUIInfor();
  EffectManager_Click::Click();
}

void GameScript_UI_Battle::toclose_infor() {
  Infor_State = 0;
  SetUIInfor();
  EffectManager_Click::Click();
}

// ---- The prize preview of the normal chapters

void GameScript_UI_Battle::SetUI_Start_Bot_Drop_Item_MODE_0() {
  GameScript_BKH* d = GameScript_BKH::instance;
  if (!d) return;
  Show(OB_BOT_ITEM_DROP, true);
  Show(OB_PAUSE_ITEM_DROP, true);
  for (std::int32_t card = 0; card < 2 && card < static_cast<std::int32_t>(d->PrizePreview.size()); ++card) {
    const GameScript_BKH::PrizeCard& c = d->PrizePreview[static_cast<std::size_t>(card)];
    for (SpriteRef* icon : {&Sprite_Bot_Drop_Icon[card], &Sprite_Pause_Drop_Icon[card]}) {
      if (!*icon) continue;
      (*icon)->SetSpriteName(c.icon);
      (*icon)->SetColor(c.tint);
    }
    Text(Label_Bot_Drop_No[card], c.label);
    Text(Label_Pause_Drop_No[card], c.label);
    Show(OB_Bot_Drop_Owned[card], c.owned);
    Show(OB_Pause_Drop_Owned[card], c.owned);
    if (Label_Pause_Drop_Persent[card]) {
      Label_Pause_Drop_Persent[card]->SetText(c.chanceText);
      Label_Pause_Drop_Persent[card]->SetColor(c.chanceColor);
    }
  }
}
