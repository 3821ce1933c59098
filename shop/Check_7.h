#pragma once
// The seven-day check-in of the lobby's event page: one reward per calendar day of the network
// clock (local time), the next day of the row each time, back to day 1 after the seventh. Every
// claim also runs the game's daily reset. The rewards themselves are the shop's (Get_Day_7).

#include <array>
#include <cstdint>
#include <string>

#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Check_7 : public engine::Component {
 public:
  static Check_7* instance;
  static constexpr int kDays = 7;
  // The day whose reward is a weapon: it needs room in the weapon list.
  static constexpr int kWeaponDay = 1;
  // What a claim refused by the play-time gate tells the player (language table).
  static constexpr std::int32_t kRefusedText = 1345;
  // The stamp of a claim the play-time gate refused (a plain setting: the stamp's ticks), so that
  // the panel says the day went unpaid for as long as that stamp is the last.
  static constexpr const char* ForfeitedKey = "Saved_7_Day_Time_long_FORFEITED";

  bool Connected_Internet = false;
  bool firstConnect = false;
  std::string Time_Left;
  std::string Saved_Time;
  std::int64_t Nowed_Time_Long = 0;
  std::int64_t GetString_Time_Long = 0;
  std::array<bool, kDays> GetReward_7{};
  std::int32_t Day_7 = 0;
  bool Ready_Get_Reward = false;
  std::array<engine::Handle<engine::SceneObject>, kDays> UI_REWARD_END;
  engine::Handle<engine::SceneObject> BTN_GET;
  engine::Handle<engine::SceneObject> BTN_LOCK;
  // Shown in place of BTN_LOCK when today's claim was refused by the play-time gate: the day is
  // used up, but nothing was paid.
  engine::Handle<engine::SceneObject> BTN_FORFEITED;
  engine::Handle<engine::SceneObject> BTN_NOTCONNECT;
  engine::Handle<engine::Label> Label_LastTime;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  void GetReward();
  // The claim without sign-in and without the play-time gate (the coupon path).
  void GetReward_Coupon();
  // Whether today's reward can be claimed: worked out when asked, so the lobby's badge is right
  // from its first drawing, before the event page has ever been shown.
  bool Check_Bool_Redon_D7();
  void SetUI_CheckIn();
  void LoadData();
  void SaveData();
  void FirstConnect();
  // The date test again when the local date has changed since it ran, with the panel and the
  // lobby's badges redrawn. Every frame of the lobby, whether the event page is shown or not
  // (the shop's frames call it while this panel is hidden).
  void CheckNewDay();

  // The countdown text for the span since the last claim: 23 - hours, 60 - minutes,
  // 60 - seconds of the span's components, plain numbers. A claim stamped after now (a clock
  // that ran ahead) gives no such span and counts as today's: then the time until tomorrow
  // begins, when the next claim opens, as hours, minutes and seconds.
  static std::string Countdown(std::int64_t stampTicks, std::int64_t nowTicks);
  // Whole calendar days from the date of `from` to the date of `to`.
  static std::int64_t CalendarDays(std::int64_t fromTicks, std::int64_t toTicks);

 private:
  // The working copies come from the record once, on whichever path runs first.
  void EnsureStarted();
  // False (with text 214) when the day to claim is the weapon day and the weapon list is full.
  bool DayHasRoom();
  // Steps shared by both claim paths once the claim is allowed.
  void Claim();
  // Asks the network clock; keeps the answer for the frames that follow. Local time.
  engine::DateTime AskClock();
  engine::DateTime LocalNowWithoutAsking() const;
  // The claim's time, taken when it is made: Nowed_Time_Long := now. With `oncePerDay`, false
  // (and the claim hidden) when the date of now holds a claim already; false without a date.
  bool TakeClaimTime(bool oncePerDay);
  // The lobby's badges again, after the claim's state changed without a save (which redraws
  // them itself): the events button and the check-in tab show it at once.
  static void RedrawBadges();
  // The last claim's local time in the zone in force now.
  engine::DateTime StampHere() const;
  // The claim stamp := ticks (local), its zone kept beside it.
  void KeepStamp(std::int64_t ticks);
  // Whether the last stamp is of a claim the play-time gate refused.
  bool StampForfeited() const;

  // The last clock reading (UTC), the real time it was taken at, and the local day tested.
  engine::DateTime clockUtc_;
  double clockReal_ = 0;
  std::int64_t testedDay_ = -1;
  bool loaded_ = false;
  HookLeases leases_;
  engine::InstanceClaim<Check_7> claim_{instance, this, "Check_7"};
};
