#include "shop/Check_7.h"

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/services/StoredMoment.h"
#include "core/services/Time_Manager_Main.h"
#include "core/social/SocialManager.h"
#include "core/text/DateTimeText.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"
#include "shop/Shop_Script.h"

Check_7* Check_7::instance = nullptr;

using engine::widgets::Show;

namespace {

constexpr std::int64_t kDay = engine::DateTime::kTicksPerDay;

}  // namespace

const engine::MethodTable* Check_7::Methods() const {
  static const auto table = engine::MethodTable::Of<Check_7>({
      {"GetReward", &Check_7::GetReward},
      {"GetReward_Coupon", &Check_7::GetReward_Coupon},
      {"SetUI_CheckIn", &Check_7::SetUI_CheckIn},
  });
  return &table;
}

void Check_7::OnCreate() {
  // The lobby's event badge.
  leases_ += LobbyUpHooks::Check_Bool_Redon_D7.Hold(this, [this] { return Check_Bool_Redon_D7(); });
}

void Check_7::OnFirstFrame() {
  EnsureStarted();
  SetUI_CheckIn();
}

void Check_7::OnFrame() { CheckNewDay(); }

bool Check_7::Check_Bool_Redon_D7() {
  EnsureStarted();
  return Connected_Internet && Ready_Get_Reward;
}

void Check_7::EnsureStarted() {
  if (!loaded_) {
    LoadData();
    loaded_ = true;
  }
  if (!firstConnect)
    FirstConnect();
  else
    CheckNewDay();
}

engine::DateTime Check_7::AskClock() {
  Time_Manager_Main* clock = SceneService<Time_Manager_Main>();
  clockUtc_ = clock ? clock->GetNetworkTimeUtc() : engine::Clock::UtcNow();
  clockReal_ = engine::Time::RealSinceStartPrecise();
  return engine::Clock::ToLocal(clockUtc_);
}

// The last reading moved on by the real time since: no question to the network each frame.
engine::DateTime Check_7::LocalNowWithoutAsking() const {
  return engine::Clock::ToLocal(clockUtc_.AddSeconds(engine::Time::RealSinceStartPrecise() - clockReal_));
}

// A lobby left open across midnight: the new day's claim is offered at once, on the panel and
// by the dots that lead to it.
void Check_7::CheckNewDay() {
  if (!firstConnect || !Connected_Internet) return;
  if (LocalNowWithoutAsking().ticks / kDay == testedDay_) return;
  firstConnect = false;
  FirstConnect();
  SetUI_CheckIn();
  RedrawBadges();
}

void Check_7::RedrawBadges() {
  if (Lobby_UI_Script* badges = SceneService<Lobby_UI_Script>()) badges->Check_Red_Icon();
}

engine::DateTime Check_7::StampHere() const {
  return engine::Clock::ToLocal(StoredMoment::UtcOfTicks(StoredMoment::CheckInZone, GetString_Time_Long));
}

void Check_7::KeepStamp(std::int64_t ticks) {
  GetString_Time_Long = ticks;
  // A stamp that is not the last reading (a coupon used without a usable one keeps the older
  // stamp) keeps whatever zone it had.
  if (engine::Clock::ToLocal(clockUtc_).ticks == ticks)
    StoredMoment::KeepTicks(StoredMoment::CheckInZone, ticks, clockUtc_);
}

bool Check_7::StampForfeited() const {
  return GetString_Time_Long != 0 && engine::Settings::GetString(ForfeitedKey) == std::to_string(GetString_Time_Long);
}

void Check_7::LoadData() {
  const GameData& record = RulesRecord::Get();
  for (int i = 0; i < kDays; i++) GetReward_7[static_cast<size_t>(i)] = record.Get_Reward_7_Day[i];
  Day_7 = record.Now_Day;
  GetString_Time_Long = record.Saved_7_Day_Time_long;
}

void Check_7::SaveData() {
  GameData& record = RulesRecord::Get();
  for (int i = 0; i < kDays; i++) record.Get_Reward_7_Day[i] = GetReward_7[static_cast<size_t>(i)];
  record.Now_Day = Day_7;
  record.Saved_7_Day_Time_long = GetString_Time_Long;
}

std::int64_t Check_7::CalendarDays(std::int64_t fromTicks, std::int64_t toTicks) {
  return toTicks / engine::DateTime::kTicksPerDay - fromTicks / engine::DateTime::kTicksPerDay;
}

std::string Check_7::Countdown(std::int64_t stampTicks, std::int64_t nowTicks) {
  const auto text = [](std::int64_t h, std::int64_t m, std::int64_t s) {
    return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
  };
  if (nowTicks < stampTicks) {
    // A claim stamped after now counts as today's: the next claim opens tomorrow.
    const std::int64_t opens = (nowTicks / kDay + 1) * kDay;
    const std::int64_t left = (opens - nowTicks) / engine::DateTime::kTicksPerSecond;
    return text(left / 3600, (left / 60) % 60, left % 60);
  }
  // The span's components, each cut toward zero as a time span gives them.
  const std::int64_t seconds = (nowTicks - stampTicks) / engine::DateTime::kTicksPerSecond;
  const std::int64_t h = (seconds / 3600) % 24, m = (seconds / 60) % 60, s = seconds % 60;
  return text(23 - h, 60 - m, 60 - s);
}

void Check_7::FirstConnect() {
  const engine::DateTime now = AskClock();
  Connected_Internet = true;
  if (now.Year() < 2000) {
    Connected_Internet = false;
    return;
  }
  testedDay_ = now.ticks / kDay;
  if (GetString_Time_Long != 0) {
    // The stamp in the zone in force now, from the zone it was taken in.
    const engine::DateTime stamp = StampHere();
    Time_Left = Countdown(stamp.ticks, now.ticks);
    Saved_Time = DateTimeText(stamp);
    Nowed_Time_Long = now.ticks;
    Ready_Get_Reward = CalendarDays(stamp.ticks, now.ticks) > 0;
    if (stamp > now) {
      // Stamped by a clock that ran ahead and was put right: left so, it would keep every claim
      // away for as long as the clock was ahead. It counts as today's claim; the next save
      // stores it so.
      engine::Log::Dev("Check_7: the last claim lay in the future; counted as today's");
      KeepStamp(now.ticks);
      RulesRecord::Get().Saved_7_Day_Time_long = now.ticks;
    }
  } else {
    Nowed_Time_Long = GetString_Time_Long = now.ticks;
    Day_7 = 0;
    Ready_Get_Reward = true;
  }
  firstConnect = true;
}

bool Check_7::TakeClaimTime(bool oncePerDay) {
  const engine::DateTime now = AskClock();
  if (now.Year() < 2000) return false;
  // (Without a claim stored, the working stamp is only the time of the date test.)
  const bool taken = RulesRecord::Get().Saved_7_Day_Time_long != 0 && CalendarDays(StampHere().ticks, now.ticks) <= 0;
  if (oncePerDay && taken) {
    // This date holds a claim already (made in another lobby, or the panel's date is old).
    Ready_Get_Reward = false;
    Time_Left = Countdown(StampHere().ticks, now.ticks);
    SetUI_CheckIn();
    RedrawBadges();
    return false;
  }
  Nowed_Time_Long = now.ticks;
  testedDay_ = now.ticks / kDay;
  return true;
}

void Check_7::SetUI_CheckIn() {
  for (int i = 0; i < kDays; i++) Show(UI_REWARD_END[static_cast<size_t>(i)], GetReward_7[static_cast<size_t>(i)]);
  Show(BTN_GET, Connected_Internet && Ready_Get_Reward);
  const bool forfeited = Connected_Internet && !Ready_Get_Reward && StampForfeited();
  Show(BTN_LOCK, Connected_Internet && !Ready_Get_Reward && !forfeited);
  Show(BTN_FORFEITED, forfeited);
  Show(BTN_NOTCONNECT, !Connected_Internet);
  if (engine::Label* label = Label_LastTime.Get()) label->SetText(Time_Left);
}

bool Check_7::DayHasRoom() {
  if (Day_7 != kWeaponDay) return true;
  if (DataBaseScript* rules = SceneService<DataBaseScript>(); rules && rules->Check_Can_Weapon()) return true;
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SYS_MSG_FULL_INVEN();
  return false;
}

void Check_7::GetReward() {
  EnsureStarted();
  SocialManager* social = SceneService<SocialManager>();
  if (!social || !social->IsLgoined_Activity()) {
    if (EffectManager* fx = SceneService<EffectManager>()) fx->SYS_MSG_NEED_LOGIN();
    if (social) social->Login_Go();
    return;
  }
  // The weapon day with a full list would use the day up for nothing: refused before anything
  // (the play-time gate included) changes.
  if (!DayHasRoom()) return;
  // The claim is stamped with the time it is made: a lobby entered before midnight claims for
  // the new day after it, once.
  if (!TakeClaimTime(true)) return;
  if (Singleton<DataManager>::Instance()->Check_Can_Get_7day()) {
    Claim();
    return;
  }
  // Refused by the play-time gate: today is used up without a reward, and the daily reset
  // waits for the next claim. The player is told why and when he may claim again.
  KeepStamp(Nowed_Time_Long);
  engine::Settings::SetString(ForfeitedKey, std::to_string(GetString_Time_Long));
  SaveData();
  Ready_Get_Reward = false;
  RulesRecord::Get().Delay_Stream_7Day = 0;
  if (Lobby_Wallet* lobby = SceneService<Lobby_Wallet>()) {
    lobby->SAVE_DATA(false);
    lobby->SetUI_Material();
  }
  SetUI_CheckIn();
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage(RulesText::Ui(kRefusedText), 2);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Error(0);
}

void Check_7::GetReward_Coupon() {
  EnsureStarted();
  if (!DayHasRoom()) return;
  // The coupon pays whatever the date holds; its stamp is the time it is used.
  TakeClaimTime(false);
  Claim();
}

void Check_7::Claim() {
  const std::int32_t index = Day_7;
  if (index < 0 || index >= kDays) {
    // A record from elsewhere: start the row again rather than write past it.
    engine::Log::Error("Check_7: day index " + std::to_string(index) + " out of the row; back to day 1");
    Day_7 = 0;
    return Claim();
  }
  GetReward_7[static_cast<size_t>(index)] = true;
  Day_7++;
  if (Day_7 > kDays - 1) {
    Day_7 = 0;
    GetReward_7.fill(false);
  }
  // Without a usable date (no clock reading) the last stamp stays.
  if (Nowed_Time_Long != 0) KeepStamp(Nowed_Time_Long);
  // Paid: whatever stamp stays, it no longer stands for a day that went unpaid.
  if (engine::Settings::HasKey(ForfeitedKey)) engine::Settings::DeleteKey(ForfeitedKey);
  RulesRecord::Get().DAY7_GET_NUM++;
  // The reset clears what earlier dates left; what the claim's own date took stays taken.
  if (Nowed_Time_Long != 0)
    Singleton<DataManager>::Instance()->Reset_All_Daily_Quest(Nowed_Time_Long / kDay);
  else
    Singleton<DataManager>::Instance()->Reset_All_Daily_Quest();
  SaveData();
  Ready_Get_Reward = false;
  if (Shop_Script::instance)
    Shop_Script::instance->Get_Day_7(index);
  else
    engine::Log::Error("Check-in day " + std::to_string(index + 1) + " not paid: no shop in this scene");
}
