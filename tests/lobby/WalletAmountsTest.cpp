// Every amount a player can grow, driven through the operation that grows it, at 0, at its
// maximum and one step past it: it stops at its bound, never wraps, and a payment never makes it
// negative.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "core/Amounts.h"
#include "core/save/DataManager.h"
#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "core/services/TrackingManager.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Skills.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "world/Select_Map.h"

namespace {

// Every 32-bit integer fits a double exactly, so this bound and the value one below it compare
// without rounding.
constexpr double kInt = std::numeric_limits<std::int32_t>::max();
// The bound of the amounts stored as doubles. The test steps by 1 around it, so it must not exceed
// 2^53 (9007199254740992), beyond which a double can no longer tell neighbouring whole numbers
// apart.
constexpr double kCount = amounts::kMaxCount;

// One row of the table below. The test calls store, then grant, read and, where there is one, pay,
// so a new amount needs only a new row.
struct Amount {
  const char* name;
  double max;
  // Puts a value into the save record (the wallet cache is loaded from it afterwards).
  std::function<void(GameData&, double)> store;
  // Must go through the game's own operation and not write the field, since the bound under test
  // is applied there.
  std::function<void(std::int32_t)> grant;
  std::function<void(std::int32_t)> pay;  // empty: the amount is never paid
  // Returns a double so that integer and fractional amounts share one type. Rows with a wallet
  // getter ignore the record and read the wallet; the others read the saved field itself.
  std::function<double(GameData&)> read;
  // The scene whose operation grows it; the lobby when empty.
  const char* scene = nullptr;
};

// The value must lie in the int32 range, as a cast from outside it is undefined; the test passes 0
// and the maximum less one.
std::int32_t Int(double v) { return static_cast<std::int32_t>(v); }
Lobby_Wallet& Lobby() { return *Lobby_Wallet::instance; }
Lobby_Hero& Hero() { return *Lobby_Hero::instance; }
Lobby_Skills& Skills() { return *Lobby_Skills::instance; }
Select_Map& Map() { return *Select_Map::instance; }
GameData& Saved() { return DataManager::Instance()->gameData; }
// Each of `n` steps by the operation `once`.
std::function<void(std::int32_t)> Times(std::function<void()> once) {
  // Captures a copy of the operation, because the parameter is gone by the time the returned
  // function runs.
  return [once](std::int32_t n) {
    for (std::int32_t i = 0; i < n; i++) once();
  };
}

// The lambdas look up the scene singletons when called, not when the table is built, which happens
// before any scene exists. Rows that share a scene stand together, so the scene changes only once
// in the run.
const Amount kAmounts[] = {
    {"gems", kInt, [](GameData& g, double v) { g.gem = Int(v); }, [](std::int32_t n) { Lobby().Plus_Gem(n); },
     [](std::int32_t n) { Lobby().Minus_Gem(n); }, [](GameData&) { return Lobby().Now_Gem(); }},
    {"gold", kCount, [](GameData& g, double v) { g.gold = v; }, [](std::int32_t n) { Lobby().Plus_Gold(n); },
     [](std::int32_t n) { Lobby().Minus_Gold(n); }, [](GameData&) { return Lobby().Now_Gold(); }},
    {"rubies", kCount, [](GameData& g, double v) { g.ruby = v; }, [](std::int32_t n) { Lobby().Plus_Ruby(n); },
     [](std::int32_t n) { Lobby().Minus_Ruby(n); }, [](GameData&) { return Lobby().Now_Ruby(); }},
    {"stat points", kInt, [](GameData& g, double v) { g.Sp = Int(v); }, [](std::int32_t n) { Lobby().Plus_Sp(n); },
     [](std::int32_t n) { Lobby().Minus_Sp(n); }, [](GameData&) { return Lobby().Now_Sp(); }},
    {"material", kCount, [](GameData& g, double v) { g.Material_Have[7] = v; },
     [](std::int32_t n) { Lobby().Plus_Material(7, n); }, [](std::int32_t n) { Lobby().Minus_Material(7, n); },
     [](GameData&) { return Lobby().Now_Material(7); }},
    {"boss coins", kCount, [](GameData& g, double v) { g.Material_Have[99] = v; },
     [](std::int32_t n) { Lobby().Plus_Bosscoin(n); }, [](std::int32_t n) { Lobby().Minus_Bosscoin(n); },
     [](GameData&) { return Lobby().Now_Bosscoin(); }},
    {"boxes", kInt, [](GameData& g, double v) { g.Box_Have[4] = Int(v); },
     [](std::int32_t n) { Lobby().Plus_Box(4, n); }, [](std::int32_t n) { Lobby().Minus_Box(4, n); },
     [](GameData&) { return Lobby().Now_Box(4); }},
    {"mileage", kCount, [](GameData& g, double v) { g.mileage = v; }, [](std::int32_t n) { Lobby().Plus_Mileage(n); },
     [](std::int32_t n) { Lobby().Minus_Mileage(n); }, [](GameData&) { return Lobby().Now_Mileage(); }},
    {"magic stones", kCount, [](GameData& g, double v) { g.magic_stone = v; },
     [](std::int32_t n) { Lobby().Plus_Magicstone(n); }, [](std::int32_t n) { Lobby().Minus_Magicstone(n); },
     [](GameData&) { return Lobby().Now_Magicstone(); }},
    {"weapon pieces", kCount, [](GameData& g, double v) { g.Wp_Break_Soul[12] = v; },
     [](std::int32_t n) { Lobby().Item_Plus(6, 12, n); }, [](std::int32_t n) { Lobby().Item_Minus(6, 12, n); },
     [](GameData& g) { return g.Wp_Break_Soul[12]; }},
    {"avatar pieces", kInt, [](GameData& g, double v) { g.Avator_Piece[3] = Int(v); },
     [](std::int32_t n) { Lobby().Item_Plus(8, 3, n); }, [](std::int32_t n) { Lobby().Item_Minus(8, 3, n); },
     [](GameData& g) { return g.Avator_Piece[3]; }},
    {"VIP points", kInt, [](GameData& g, double v) { g.VIP_IAP = Int(v); },
     [](std::int32_t n) { Lobby().Plus_Vip_IAP(n); }, nullptr, [](GameData& g) { return g.VIP_IAP; }},
    {"tickets", kInt, [](GameData& g, double v) { g.Now_Ticket[1] = Int(v); },
     [](std::int32_t n) { DataStreamManager::instance->Plus_Ticket(1, n); }, nullptr,
     [](GameData& g) { return g.Now_Ticket[1]; }},
    {"kill counter", kInt, [](GameData& g, double v) { g.Infor_KillMonster = Int(v); },
     [](std::int32_t n) { TrackingManager::instance->TRK_KILL_ENEMY(n); }, nullptr,
     [](GameData& g) { return g.Infor_KillMonster; }},
    {"daily quest counter", kInt, [](GameData& g, double v) { g.Quest_Daily_Value[DailyUpgrade] = Int(v); },
     [](std::int32_t n) {
       // This operation takes no count, so n steps are n calls.
       for (std::int32_t i = 0; i < n; i++) TrackingManager::instance->TRK_UPGRADE();
     },
     nullptr, [](GameData& g) { return g.Quest_Daily_Value[DailyUpgrade]; }},
    // Raised by their own screens, which test only what pays for them.
    {"hero stat", kInt,
     [](GameData& g, double v) {
       g.Staus_Abiliy[0] = Int(v);
       // Points to spend, refilled by each store, so that a step refused at the maximum is refused
       // by the bound and not for want of points.
       g.Sp = 10;
     },
     Times([] { Hero().sp_up(0); }), nullptr, [](GameData& g) { return g.Staus_Abiliy[0]; }},
    {"fixed-price ability level", kInt,
     [](GameData& g, double v) {
       g.Ability_Lv[21] = Int(v);
       g.gem = 10000;
     },
     Times([] { Hero().toupgrade_ability_Gem(21); }), nullptr, [](GameData& g) { return g.Ability_Lv[21]; }},
    {"skill level", kInt,
     [](GameData& g, double v) {
       g.Skill_Lv[1] = Int(v);
       g.gold = 1e9;
       // Fills every material, so the row need not know which ones the upgrade takes.
       g.Material_Have.Fill(1e6);
     },
     Times([] { Skills().upgrade_skill_orbs_1(1); }), nullptr, [](GameData& g) { return g.Skill_Lv[1]; }},
    {"potion level", kInt,
     [](GameData& g, double v) {
       g.Potion_Lv[0] = Int(v);
       g.gold = 1e9;
       g.Material_Have.Fill(1e6);
     },
     Times([] { Lobby_2_Skill_Manager::instance->toupgrade_orbs(0, 1); }), nullptr,
     [](GameData& g) { return g.Potion_Lv[0]; }},
    {"tickets bought with gems", kInt,
     [](GameData& g, double v) {
       g.Now_Ticket[1] = Int(v);
       // Same counter as the "tickets" row, but grown through the purchase, which needs gems in
       // hand.
       g.gem = 1000;
     },
     Times([] { Map().tobuy_ticket(1); }), nullptr, [](GameData& g) { return g.Now_Ticket[1]; }, "7_Select"},
    {"star reward boxes", kInt,
     [](GameData& g, double v) {
       g.Box_Have[1] = Int(v);
       // Three stars in each of ten entries, 30 in all, to meet the reward's star condition.
       for (std::int32_t s = 1; s <= 10; s++) g.Star_Dungeon_0_Normal[s] = 3;
     },
     Times([] {
       // Clears the claimed mark before each claim; otherwise the second claim could be turned
       // down as already taken and the bound would go untested.
       Saved().Star_Reward_Star_10_Normal[1] = false;
       Map().reward_star_10(1);
     }),
     nullptr, [](GameData& g) { return g.Box_Have[1]; }, "7_Select"},
};

TEST_F(LobbyTest, EveryAmountStopsAtItsBoundAndNoPaymentMakesItNegative) {
  Enter();
  ASSERT_TRUE(DataStreamManager::instance && TrackingManager::instance);
  // The scene now loaded, so that one is loaded only when a row needs another.
  const char* here = "4_Lobby";
  auto start = [&](const Amount& a, double v) {
    const char* scene = a.scene ? a.scene : "4_Lobby";
    // Compares the text, since equal literals may have different addresses.
    if (std::string_view(scene) != here) {
      LoadScene(scene);
      here = scene;
    }
    ASSERT_TRUE(a.scene ? Select_Map::instance != nullptr : Lobby_Wallet::instance != nullptr) << scene;
    a.store(Record(), v);
    // Refreshes the wallet cache from the record just written; without it the getters would still
    // give the previous row's or pass's value.
    if (!a.scene) Lobby().LOAD_DATA();
  };
  for (const Amount& a : kAmounts) {
    SCOPED_TRACE(a.name);
    start(a, 0);
    a.grant(1);
    EXPECT_EQ(a.read(Record()), 1);
    if (a.pay) {
      // Asks for 3 with 1 held: the result must be 0, not -2.
      a.pay(3);
      EXPECT_EQ(a.read(Record()), 0) << "a payment past the holdings";
    }
    // For gems this starts at 2147483646: the first grant reaches 2147483647, and the second would
    // wrap to -2147483648 if nothing stopped it.
    start(a, a.max - 1);
    a.grant(1);
    EXPECT_EQ(a.read(Record()), a.max) << "up to the maximum";
    a.grant(1);
    EXPECT_EQ(a.read(Record()), a.max) << "one step past it";
    if (a.pay) {
      // An amount resting on its bound must still be spendable by the exact price.
      a.pay(1);
      EXPECT_EQ(a.read(Record()), a.max - 1) << "paid from the maximum";
    }
  }
}

// The reported case: a coupon of the whole int range, then a product's gems.
TEST_F(LobbyTest, GemsGrantedPastTheTopStayThereAndStaySpendable) {
  auto& lobby = EnterAs<Lobby_Wallet>();
  // Reaches the top whatever non-negative number of gems the record starts with.
  lobby.Plus_Gem(std::numeric_limits<std::int32_t>::max());
  // Unbounded 32-bit addition would give -2147481049 here.
  lobby.Plus_Gem(2600);
  EXPECT_EQ(lobby.Now_Gem(), std::numeric_limits<std::int32_t>::max());
  // Now_Gem reads the wallet and Stored the saved record, so the bound is checked on both sides of
  // a save.
  lobby.SAVE_DATA(false);
  EXPECT_EQ(Stored().gem, std::numeric_limits<std::int32_t>::max());
  lobby.Minus_Gem(3000);
  EXPECT_EQ(lobby.Now_Gem(), std::numeric_limits<std::int32_t>::max() - 3000);
}

}  // namespace
