// The seven-day check-in on an injected clock: one reward per local calendar day, the daily
// reset with every claim, the play-time gate, the weapon day, and the coupon's claim.

#include <gtest/gtest.h>

#include <string>

#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "core/social/SocialManager.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Settings.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Label.h"
#include "lobby/Lobby_Wallet.h"
#include "shop/Check_7.h"
#include "shop/Shop_Script.h"
#include "tests/support/HarnessSetup.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

constexpr double kDay = 86400;

class CheckInTest : public LobbyTest {
 protected:
  void Configure(HarnessSetup& setup) override {
    // 09:00 local time (UTC+9), so "a day later" is another calendar day in local time only.
    setup.clockStart = engine::DateTime::FromCivil(2026, 6, 15, 0, 0, 0);
    setup.utcOffsetSeconds = 9 * 3600;
  }
  void SetUp() override {
    LobbyTest::SetUp();
    SocialManager::instance->Bool_Login_Activity = true;
    Record().playerLevel = 10;  // the event page opens at level 10
  }
  // Enters the lobby and opens the event page, whose first tab is the check-in.
  Check_7& Open() {
    Enter();
    EXPECT_TRUE(Tap("Canvas/Bottom/Events"));
    Frames(1);
    EXPECT_NE(Check_7::instance, nullptr);
    return *Check_7::instance;
  }
  // A later session: the clock moves on and the lobby is entered again.
  Check_7& Later(double seconds) {
    Clock().Advance(seconds);
    return Open();
  }
  void Claim() {
    Record().Delay_Stream_7Day = 101;  // enough play since the last reward
    EXPECT_TRUE(Tap(kClaim));
  }
  std::string Message() const {
    engine::SceneObject* popup = EffectManager::instance->UI_ON_EXIST_TEXT.Get();
    auto* label = popup ? popup->GetComponent<engine::Label>() : nullptr;
    return label ? label->Text() : "";
  }
  static constexpr const char* kClaim = "Canvas/All/Page/Pages/Page10/EventTabs/Panels/Panel0/CheckIn/Claim";
};

TEST_F(CheckInTest, SevenClaimsOverSevenDaysPayTheRowAndStartItAgain) {
  Check_7* check = &Open();
  EXPECT_TRUE(check->Ready_Get_Reward);
  EXPECT_EQ(check->Label_LastTime->Text(), "");
  const int gems = Lobby_Wallet::instance->Now_Gem();
  Claim();
  EXPECT_EQ(Stored().Now_Day, 1);
  EXPECT_TRUE(Stored().Get_Reward_7_Day[0]);
  EXPECT_EQ(Lobby_Wallet::instance->Now_Gem(), gems + 100);
  EXPECT_FALSE(Shown(kClaim));
  EXPECT_TRUE(Shown("Canvas/All/Page/Pages/Page10/EventTabs/Panels/Panel0/CheckIn/Taken"));

  struct Day {
    int material;
    double gained;
  } days[] = {{0, 0}, {14, 10}, {2, 11} /* boxes */, {15, 3}, {20, 3}, {10, 20}};
  for (int d = 0; d < 6; d++) {
    SCOPED_TRACE(d + 2);
    check = &Later(kDay);
    ASSERT_TRUE(check->Ready_Get_Reward);
    const Day& day = days[d];
    const double before =
        d == 2 ? Lobby_Wallet::instance->Now_Box(2) : Lobby_Wallet::instance->Now_Material(day.material);
    Claim();
    const double after =
        d == 2 ? Lobby_Wallet::instance->Now_Box(2) : Lobby_Wallet::instance->Now_Material(day.material);
    if (day.material) {
      EXPECT_EQ(after - before, day.gained);
    }
    EXPECT_EQ(Stored().Now_Day, (d + 2) % 7);
  }
  // After the seventh day the row starts again with every mark hidden.
  for (int i = 0; i < 7; i++) EXPECT_FALSE(Stored().Get_Reward_7_Day[i]) << i;
  EXPECT_EQ(Stored().DAY7_GET_NUM, 7);
  EXPECT_FALSE(Shown("Canvas/All/Page/Pages/Page10/EventTabs/Panels/Panel0/CheckIn/Days/Day1/Taken"));
}

// Days away are not skipped nor made up: three days after the first claim one claim is ready, and
// it pays the row's second day.
TEST_F(CheckInTest, DaysAwayGiveOneClaimOfTheNextDayOfTheRow) {
  Open();
  Claim();
  Check_7& check = Later(3 * kDay);
  ASSERT_TRUE(check.Ready_Get_Reward);
  Claim();
  EXPECT_EQ(Stored().Now_Day, 2);
  EXPECT_TRUE(Stored().Get_Reward_7_Day[1]);
  EXPECT_FALSE(Stored().Get_Reward_7_Day[2]);
  EXPECT_FALSE(Later(60).Ready_Get_Reward) << "one claim for the days away";
}

TEST_F(CheckInTest, OneClaimADayAndTheCountdownShowsWhatIsLeft) {
  Open();
  Claim();
  // Two hours, ten minutes and five seconds later, the same day.
  Check_7& check = Later(2 * 3600 + 10 * 60 + 5);
  EXPECT_FALSE(check.Ready_Get_Reward);
  EXPECT_EQ(check.Label_LastTime->Text(), "21:50:55");
  EXPECT_FALSE(Shown(kClaim));
  // A call all the same claims nothing: this date holds a claim.
  Record().Delay_Stream_7Day = 500;
  check.GetReward();
  EXPECT_EQ(Stored().Now_Day, 1);
  EXPECT_EQ(Stored().DAY7_GET_NUM, 1);
  EXPECT_FALSE(Shown(kClaim));
  // The next day, a claim after too little play is refused by the play-time gate: the day is
  // used up, nothing else moves, and the player reads why and when he may claim again.
  Check_7& next = Later(kDay);
  Record().Delay_Stream_7Day = 50;
  next.GetReward();
  EXPECT_EQ(Stored().Now_Day, 1);
  EXPECT_EQ(Stored().DAY7_GET_NUM, 1);
  EXPECT_EQ(Message(),
            "No reward today: less than 100 seconds of play since your last check-in. Check in again "
            "tomorrow; the daily quests and shop reset then.");
}

TEST_F(CheckInTest, ADateChangeWithoutAClaimResetsNothing) {
  Open();
  Claim();
  Record().INAPP[5] = 1;
  Record().Oneday_Shop_Buyed[3] = true;
  Lobby_Wallet::instance->SAVE_DATA(false);
  Check_7& check = Later(kDay);
  EXPECT_TRUE(check.Ready_Get_Reward);
  EXPECT_EQ(Stored().INAPP[5], 1);
  EXPECT_TRUE(Stored().Oneday_Shop_Buyed[3]);
  // The claim is the daily reset.
  Claim();
  EXPECT_EQ(Stored().INAPP[5], 0);
  EXPECT_FALSE(Stored().Oneday_Shop_Buyed[3]);
}

TEST_F(CheckInTest, TheWeaponDayWithAFullListIsRefusedBeforeAnythingChanges) {
  Open();
  Claim();
  Record().Inven_Weapon_Index[99] = 1;  // the list is full
  Check_7& check = Later(kDay);
  Record().Delay_Stream_7Day = 101;
  check.GetReward();
  EXPECT_EQ(Stored().Now_Day, 1);
  EXPECT_EQ(Stored().DAY7_GET_NUM, 1);
  EXPECT_TRUE(check.Ready_Get_Reward);
  EXPECT_FLOAT_EQ(Record().Delay_Stream_7Day, 101);
  EXPECT_EQ(Message(), "The inventory is full.");  // text 214
}

TEST_F(CheckInTest, WithoutSignInTheClaimAsksForItAndChangesNothing) {
  Open();
  SocialManager::instance->Bool_Login_Activity = false;
  engine::GameServices::SignOut();
  ASSERT_FALSE(SocialManager::instance->IsLgoined_Activity());
  Record().Delay_Stream_7Day = 101;
  Check_7::instance->GetReward();
  EXPECT_TRUE(Check_7::instance->Ready_Get_Reward);
  EXPECT_EQ(Record().Now_Day, 0);
  EXPECT_NE(Message(), "");  // text 923: sign in first
}

TEST_F(CheckInTest, TheCouponClaimBeforeThePanelWasShownKeepsTheRowAndPaysTheNextDay) {
  // A row in the middle: day 4 next, claimed yesterday.
  Record().Now_Day = 3;
  for (int i = 0; i < 3; i++) Record().Get_Reward_7_Day[i] = true;
  Record().Saved_7_Day_Time_long = engine::Clock::LocalNow().AddSeconds(-kDay).ticks;
  Record().First_7Day = true;
  Enter();  // the event page stays closed: the panel has had no first frame
  ASSERT_NE(Shop_Script::instance, nullptr);
  const int boxes = Lobby_Wallet::instance->Now_Box(2);
  Shop_Script::instance->Coupon_Fix_Time();
  EXPECT_EQ(Lobby_Wallet::instance->Now_Box(2), boxes + 11);
  EXPECT_EQ(Stored().Now_Day, 4);
  for (int i = 0; i < 4; i++) EXPECT_TRUE(Stored().Get_Reward_7_Day[i]) << i;
  EXPECT_EQ(Stored().Saved_7_Day_Time_long, engine::Clock::LocalNow().ticks);
  // Every shop timer runs for 20 seconds.
  for (int t = 0; t < ShopTimer::Count; t++) {
    EXPECT_TRUE(DataStreamManager::instance->BuffBool[t]) << t;
    EXPECT_FLOAT_EQ(DataStreamManager::instance->TimeBuff[t], 20) << t;
  }
  // Taken today already: the coupon pays the next day all the same.
  Shop_Script::instance->Coupon_Fix_Time();
  EXPECT_EQ(Stored().Now_Day, 5);
}

// Entered at 23:59, claimed at 00:01: the claim belongs to the new date, so the next lobby entry
// offers none (two claims and two daily resets on one date, before).
TEST_F(CheckInTest, AClaimAfterMidnightIsStampedWithTheNewDate) {
  Open();
  Claim();                                              // 09:00 on the first day
  Check_7* check = &Later(kDay + 14 * 3600 + 59 * 60);  // 23:59 on the second day
  ASSERT_TRUE(check->Ready_Get_Reward);
  Clock().Advance(120);  // the claim is tapped at 00:01
  Claim();
  EXPECT_EQ(Stored().DAY7_GET_NUM, 2);
  const engine::DateTime stamp{Stored().Saved_7_Day_Time_long};
  EXPECT_EQ(stamp.Day(), 17);
  EXPECT_EQ(stamp.Hour(), 0);
  check = &Later(60);
  EXPECT_FALSE(check->Ready_Get_Reward);
  EXPECT_FALSE(Shown(kClaim));
  Record().Delay_Stream_7Day = 500;
  check->GetReward();  // called all the same: this date holds a claim
  EXPECT_EQ(Stored().DAY7_GET_NUM, 2);
  EXPECT_EQ(Stored().Now_Day, 2);
}

// A lobby left open across midnight offers the new date's claim without being entered again,
// and the dots that lead to it show it at once, whether the event page is open or not (no
// wallet save comes between to redraw them).
TEST_F(CheckInTest, ALobbyLeftOpenAcrossMidnightOffersTheNewDaysClaimAndDotsIt) {
  const char* eventsDot = "Canvas/Bottom/Events/RedDot";
  const char* tabDot = "Canvas/All/Page/Pages/Page10/EventTabs/Tabs/Tab0/RedDot";
  // The level passes have nothing to claim: a dot there is the check-in's.
  for (int pack : {3, 4, 5}) {
    auto& free = pack == 3   ? Record().GOALPACK_3_FREE_END
                 : pack == 4 ? Record().GOALPACK_4_FREE_END
                             : Record().GOALPACK_5_FREE_END;
    for (std::int32_t i = 0; i < free.Length(); i++) free[i] = true;
  }
  Open();
  Claim();                                          // 09:00
  double toLateEvening = 14 * 3600 + 59 * 60 + 30;  // from the last claim to 23:59:30 of its date
  for (const bool pageOpen : {true, false}) {
    SCOPED_TRACE(pageOpen ? "the event page open" : "the event page closed");
    Check_7& check = Later(toLateEvening);
    if (!pageOpen) {
      ASSERT_TRUE(Tap("Canvas/All/Page/Close"));
    }
    EXPECT_FALSE(check.Ready_Get_Reward);
    EXPECT_FALSE(Find(eventsDot)->ActiveSelf());
    EXPECT_FALSE(Find(tabDot)->ActiveSelf());
    Seconds(60);  // the lobby stays open past midnight
    EXPECT_TRUE(check.Ready_Get_Reward);
    EXPECT_TRUE(Find(eventsDot)->ActiveSelf());
    EXPECT_TRUE(Find(tabDot)->ActiveSelf());
    if (!pageOpen) {
      ASSERT_TRUE(Tap("Canvas/Bottom/Events"));
    }
    EXPECT_TRUE(Shown(kClaim));
    Claim();
    EXPECT_FALSE(Find(eventsDot)->ActiveSelf());
    EXPECT_EQ(Stored().DAY7_GET_NUM, pageOpen ? 2 : 3);
    EXPECT_EQ(engine::DateTime{Stored().Saved_7_Day_Time_long}.Day(), pageOpen ? 16 : 17);
    toLateEvening = kDay - 60;  // claimed at 00:00:30
  }
}

// A claim stamped by a clock that ran ahead and was put right counts as today's claim: the next
// one opens tomorrow, not when the wrong date comes round ("180:0:0" after a week).
TEST_F(CheckInTest, AClaimStampedInTheFutureCountsAsTodays) {
  Record().Get_Reward_7_Day[0] = true;
  Record().Now_Day = 1;
  Record().First_7Day = true;
  Record().Saved_7_Day_Time_long = engine::Clock::LocalNow().AddSeconds(7 * kDay).ticks;
  Check_7* check = &Open();  // 09:00
  EXPECT_FALSE(check->Ready_Get_Reward);
  EXPECT_FALSE(Shown(kClaim));
  const std::string left = check->Label_LastTime->Text();
  EXPECT_TRUE(left == "15:0:0" || left.rfind("14:59:", 0) == 0) << left << ": until midnight";
  EXPECT_LE(Record().Saved_7_Day_Time_long, engine::Clock::LocalNow().ticks) << "stamped today";
  check = &Later(kDay);
  EXPECT_TRUE(check->Ready_Get_Reward);
  Claim();
  EXPECT_EQ(Stored().Now_Day, 2);
}

// The last claim's zone is kept beside it: claimed at 23:00 in Berlin, then five minutes later
// in Tokyo (07:05 on the next date there), the claim is today's, not yesterday's.
TEST_F(CheckInTest, AZoneChangedAfterAClaimKeepsItTheSameDay) {
  const auto zone = [&](std::int64_t offset) { Clock().ChangeOffsetAt(engine::DateTime{0}, offset); };
  zone(3600);
  Clock().Advance(21 * 3600);  // 23:00 in Berlin
  Open();
  Claim();
  zone(9 * 3600);
  Check_7& check = Later(300);
  EXPECT_FALSE(check.Ready_Get_Reward);
  EXPECT_EQ(check.Label_LastTime->Text(), "23:55:60");
  // A claim stored by an older game has no zone beside it: read in the zone in force now, it is
  // still today's.
  zone(3600);
  engine::Settings::DeleteKey("Saved_7_Day_Time_long_ZONE");
  EXPECT_FALSE(Later(60).Ready_Get_Reward);
  zone(0);
}

TEST(CheckInClock, CountdownAndCalendarDays) {
  using engine::DateTime;
  const DateTime claim = DateTime::FromCivil(2026, 6, 15, 10, 0, 0);
  const auto after = [&](int h, int m, int s) {
    return Check_7::Countdown(claim.ticks, claim.ticks + (h * 3600 + m * 60 + s) * DateTime::kTicksPerSecond);
  };
  EXPECT_EQ(after(2, 10, 5), "21:50:55");
  EXPECT_EQ(after(0, 0, 0), "23:60:60");
  EXPECT_EQ(after(26, 0, 1), "21:60:59");  // the hours of the span, not its total
  // A claim stamped on a later date than now (a clock that ran ahead and was put right) counts
  // as today's: the next claim opens when tomorrow begins, 2 hours on, not 26 nor "35:70:60".
  EXPECT_EQ(after(-12, 0, 0), "2:0:0");
  EXPECT_EQ(after(-7 * 24, 0, 0), "14:0:0");
  EXPECT_EQ(after(-1, -30, -15), "15:30:15");
  const DateTime late = DateTime::FromCivil(2026, 6, 15, 23, 59, 0);
  EXPECT_EQ(Check_7::CalendarDays(late.ticks, DateTime::FromCivil(2026, 6, 16, 0, 1, 0).ticks), 1);
  EXPECT_EQ(Check_7::CalendarDays(late.ticks, DateTime::FromCivil(2026, 6, 15, 23, 59, 59).ticks), 0);
  EXPECT_EQ(Check_7::CalendarDays(late.ticks, DateTime::FromCivil(2026, 6, 18, 1, 0, 0).ticks), 3);
}

}  // namespace
