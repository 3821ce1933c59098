// The idle gold mine and its panel.

#include "lobby/Time_Lobby.h"

#include <cmath>
#include <string>

#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/services/AdService.h"
#include "core/services/StoredMoment.h"
#include "core/services/Time_Manager_Main.h"
#include "core/social/SocialManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

Time_Lobby* Time_Lobby::instance = nullptr;

const engine::MethodTable* Time_Lobby::Methods() const {
  static const auto table = engine::MethodTable::Of<Time_Lobby>({
      {"Check_Gold_Max", &Time_Lobby::Check_Gold_Max},
      {"Start_Mine", &Time_Lobby::Start_Mine},
      {"Start_Mine_ExitGame", &Time_Lobby::Start_Mine_ExitGame},
      {"Get_Offline_Reward", &Time_Lobby::Get_Offline_Reward},
      {"View_Video_2x", &Time_Lobby::View_Video_2x},
      {"Reward_2x_End", &Time_Lobby::Reward_2x_End},
      {"Wait_Check", &Time_Lobby::Wait_Check},
  });
  return &table;
}

void Time_Lobby::OnCreate() {
  Reward_Min_Time = RequiredService<DataBaseScript>().Get_Mine_Min_Time();
  // The doubled collection that a watched video pays.
  rewardLeases_ += AdRewards::Reward_2x_End.Hold(this, [this](std::int32_t, std::int32_t) { Reward_2x_End(); });
  HideRedDot();
}

void Time_Lobby::OnFirstFrame() { StartRoutine(Wait_Check(), "Wait_Check"); }

engine::Routine Time_Lobby::Wait_Check() {
  co_await engine::Wait(1.0f);
  Check_Gold_Max();
}

std::int64_t Time_Lobby::AskClock() {
  Time_Manager_Main* clock = SceneService<Time_Manager_Main>();
  clockUtc_ = clock ? clock->GetNetworkTimeUtc() : engine::DateTime{};
  const engine::DateTime local = engine::Clock::ToLocal(clockUtc_);
  clockTicks_ = clock && local.Year() >= 2000 ? local.ticks : 0;
  clockReal_ = engine::Time::RealSinceStartPrecise();
  RestartFutureClock();
  return clockTicks_;
}

// Left in the future, the mark would hold the mine at no gold and no button for as long as the
// clock had run ahead (a week, for a clock a week ahead when the mine started).
void Time_Lobby::RestartFutureClock() {
  GameData& record = RulesRecord::Get();
  if (clockTicks_ == 0 || record.Saved_Time_Offline == 0 || SecondsAt(clockUtc_) >= 0) return;
  engine::Log::Dev("Time_Lobby: the mine's clock lay " + std::to_string(engine::TruncToInt(-SecondsAt(clockUtc_))) +
                   " s in the future; restarted now");
  KeepMineClock(clockTicks_);
}

void Time_Lobby::KeepMineClock(std::int64_t ticks) {
  RulesRecord::Get().Saved_Time_Offline = ticks;
  StoredMoment::KeepTicks(StoredMoment::MineZone, ticks, clockUtc_);
}

// The mine's clock is kept as local ticks, with the zone it was set in beside it; the span is
// measured in UTC, so that neither a summer-time change nor a new zone pays an hour of gold too
// many or too few.
double Time_Lobby::SecondsAt(engine::DateTime utc) const {
  return utc.SecondsSince(StoredMoment::UtcOfTicks(StoredMoment::MineZone, RulesRecord::Get().Saved_Time_Offline));
}

double Time_Lobby::GoldAt(engine::DateTime utc) const {
  if (clockTicks_ == 0 || RulesRecord::Get().Saved_Time_Offline == 0) return 0;
  return RequiredService<DataBaseScript>().Get_Gold_With_Time_Mine(SecondsAt(utc));
}

// A mine never started has no clock to measure: no need to ask the network for it.
double Time_Lobby::Now_Get_Gold() {
  if (RulesRecord::Get().Saved_Time_Offline == 0) return Get_Gold = 0;
  AskClock();
  Get_Gold = GoldAt(clockUtc_);
  return Get_Gold;
}

double Time_Lobby::GoldNowWithoutAsking() const {
  const double since = engine::Time::RealSinceStartPrecise() - clockReal_;
  return GoldAt(clockUtc_.AddSeconds(since));
}

bool Time_Lobby::Can_Get_Gold() {
  if (RulesRecord::Get().Saved_Time_Offline == 0) return false;
  AskClock();
  return CanGetGoldAtLastTime();
}

bool Time_Lobby::CanGetGoldAtLastTime() const {
  if (clockTicks_ == 0 || RulesRecord::Get().Saved_Time_Offline == 0) return false;
  return SecondsAt(clockUtc_) >= Reward_Min_Time;
}

void Time_Lobby::Check_Gold_Max() {
  if (Now_Get_Gold() < RequiredService<DataBaseScript>().Get_Mine_Max_Gold()) return;
  if (engine::SceneObject* dot = OB_MINE_REDON.Get()) dot->SetActive(true);
}

void Time_Lobby::HideRedDot() {
  if (engine::SceneObject* dot = OB_MINE_REDON.Get()) dot->SetActive(false);
}

bool Time_Lobby::SetMineClock() {
  const std::int64_t now = AskClock();
  if (now == 0) return false;
  GameData& record = RulesRecord::Get();
  KeepMineClock(now);
  record.Offline_Working = true;
  if (Lobby_Wallet* lobby = SceneService<Lobby_Wallet>()) lobby->SAVE_DATA(false);
  return true;
}

void Time_Lobby::Start_Mine_ExitGame() { SetMineClock(); }

// Starting again while the mine runs restarts its clock.
void Time_Lobby::Start_Mine() {
  if (!SetMineClock()) return;
  if (Btn_Frame_Mine* panel = Frame_UI_Mine.Get()) panel->SetUI();
  if (EffectManager_Click* sounds = SceneService<EffectManager_Click>()) sounds->AudioPlay_Upgrade(0);
}

void Time_Lobby::Get_Offline_Reward() {
  SocialManager* social = SceneService<SocialManager>();
  if (!social || !social->IsLgoined_Activity()) {
    if (EffectManager* effects = SceneService<EffectManager>()) effects->SYS_MSG_NEED_LOGIN();
    if (social) social->Login_Go();
    return;
  }
  DataManager* data = Singleton<DataManager>::Instance();
  if (!data || !data->Check_Can_Get_Mine()) {
    if (EffectManager* effects = SceneService<EffectManager>()) effects->SYS_MSG_NEED_WAIT();
    if (Btn_Frame_Mine* panel = Frame_UI_Mine.Get()) panel->SETUI_LOCK();
    HideRedDot();
    return;
  }
  const std::int64_t now = AskClock();
  GameData& record = RulesRecord::Get();
  if (now == 0 || record.Saved_Time_Offline == 0) return;
  // Before the minimum time a collection pays nothing and only restarts the clock.
  const double elapsed = SecondsAt(clockUtc_);
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (elapsed >= Reward_Min_Time) {
    Get_Gold = GoldAt(clockUtc_);
    if (lobby) lobby->Plus_Gold(Get_Gold);
    if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage_GET_OfflineReward(Get_Gold);
  }
  KeepMineClock(now);
  record.Delay_Stream_Mine = 0;
  if (lobby) lobby->SAVE_DATA(false);
  if (Btn_Frame_Mine* panel = Frame_UI_Mine.Get()) panel->SetUI();
  HideRedDot();
}

// The video that doubles a collection: the amount is kept now, paid when the video is watched.
void Time_Lobby::View_Video_2x(double get_g_) {
  Get_Gold = get_g_;
  GetGoldDouble = get_g_;
  // The advertisement entry calls Reward_2x_End once the video has been watched.
  if (AdService* ads = AdService::instance) {
    ads->Show_Video_Ads_Admob(static_cast<std::int32_t>(AdRewardType::AD_OFFLINE_X2), 0);
  } else {
    engine::Log::Error("Time_Lobby::View_Video_2x: no advertisement entry in this scene");
  }
}

void Time_Lobby::Reward_2x_End() {
  const double gold = GetGoldDouble;
  if (gold <= 0) return;
  GetGoldDouble = 0;
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (lobby) {
    lobby->Plus_Gold(gold);
    lobby->SAVE_DATA(false);
  }
  if (EffectManager* effects = SceneService<EffectManager>())
    effects->SystemMessage_Gold(
        "+" + RequiredService<DataBaseScript>().Get_String_Number_Gold(engine::TruncToInt<std::int64_t>(gold * 2)), 0);
}

// ---- The mine panel ----

const engine::MethodTable* Btn_Frame_Mine::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Frame_Mine>({
      {"SetUI", &Btn_Frame_Mine::SetUI},
      {"Update_Gold_Check", &Btn_Frame_Mine::Update_Gold_Check},
      {"SETUI_LOCK", &Btn_Frame_Mine::SETUI_LOCK},
  });
  return &table;
}

void Btn_Frame_Mine::OnFirstFrame() {
  SetUI();
  StartBool = true;
}

void Btn_Frame_Mine::OnEnable() {
  if (StartBool) SetUI();
}

void Btn_Frame_Mine::SetUI() {
  Time_Lobby* mine = Time_Lobby::instance;
  Now_Get_Gold = mine ? engine::TruncToInt<std::int32_t>(mine->Now_Get_Gold()) : 0;
  Max_Get_Gold = RequiredService<DataBaseScript>().Get_Mine_Max_Gold();
  if (engine::SceneObject* o = OB_WORKING_ON.Get()) o->SetActive(false);
  // One question to the network clock for the figure and the buttons both.
  const bool can = mine && mine->CanGetGoldAtLastTime();
  const bool working = RulesRecord::Get().Offline_Working;
  auto show = [](const engine::Handle<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* object = o.Get()) object->SetActive(shown);
  };
  show(OB_START, !working);
  show(OB_WAIT, working && !can);
  show(OB_GET, working && can);
  show(OB_WORKING_ON, working);
  ShowWaitText(false);
  ShowGold();
  if (engine::Label* l = Label_Max_Gold.Get())
    l->SetText("Max : " + RequiredService<DataBaseScript>().Get_String_Number_Gold(Max_Get_Gold));
}

void Btn_Frame_Mine::SETUI_LOCK() {
  auto show = [](const engine::Handle<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* object = o.Get()) object->SetActive(shown);
  };
  show(OB_START, false);
  show(OB_WAIT, true);
  show(OB_GET, false);
  ShowWaitText(true);
}

void Btn_Frame_Mine::ShowWaitText(bool refused) {
  engine::SceneObject* wait = OB_WAIT.Get();
  engine::Label* label = wait ? wait->GetComponent<engine::Label>() : nullptr;
  if (!label) return;
  if (!waitTextKept_) {
    waitText_ = label->Text();
    waitTextKept_ = true;
  }
  label->SetText(refused && !Text_Wait_Refused.empty() ? Text_Wait_Refused : waitText_);
}

// Every frame: the gold at the current time, without asking the network.
void Btn_Frame_Mine::Update_Gold_Check() {
  const Time_Lobby* mine = Time_Lobby::instance;
  Now_Get_Gold = mine ? engine::TruncToInt<std::int32_t>(mine->GoldNowWithoutAsking()) : 0;
  ShowGold();
}

void Btn_Frame_Mine::ShowGold() {
  const std::string gold = RequiredService<DataBaseScript>().Get_String_Number_Gold(Now_Get_Gold);
  if (engine::Label* l = Label_GetGold.Get()) l->SetText(gold);
  if (engine::Label* l = Label_GetGold_in_btn.Get()) l->SetText(gold);
}

SW_SCENE_SERVICE(Time_Lobby);
