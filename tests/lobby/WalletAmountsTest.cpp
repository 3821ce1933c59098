// Every amount a player can grow, driven through the operation that grows it, at 0, at its
// maximum and one step past it: it stops at its bound, never wraps, and a payment never makes it
// negative.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "core/Amounts.h"
#include "core/DataStreamManager.h"
#include "core/TrackingManager.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

constexpr double kInt = std::numeric_limits<std::int32_t>::max();
constexpr double kCount = amounts::kMaxCount;

struct Amount {
  const char* name;
  double max;
  // Puts a value into the save record (the wallet cache is loaded from it afterwards).
  std::function<void(GameData&, double)> store;
  std::function<void(Lobby_Main&, std::int32_t)> grant;
  std::function<void(Lobby_Main&, std::int32_t)> pay;  // empty: the amount is never paid
  std::function<double(Lobby_Main&, GameData&)> read;
};

std::int32_t Int(double v) { return static_cast<std::int32_t>(v); }

const Amount kAmounts[] = {
    {"gems", kInt, [](GameData& g, double v) { g.gem = Int(v); }, [](Lobby_Main& l, std::int32_t n) { l.Plus_Gem(n); },
     [](Lobby_Main& l, std::int32_t n) { l.Minus_Gem(n); }, [](Lobby_Main& l, GameData&) { return l.Now_Gem(); }},
    {"gold", kCount, [](GameData& g, double v) { g.gold = v; }, [](Lobby_Main& l, std::int32_t n) { l.Plus_Gold(n); },
     [](Lobby_Main& l, std::int32_t n) { l.Minus_Gold(n); }, [](Lobby_Main& l, GameData&) { return l.Now_Gold(); }},
    {"rubies", kCount, [](GameData& g, double v) { g.ruby = v; }, [](Lobby_Main& l, std::int32_t n) { l.Plus_Ruby(n); },
     [](Lobby_Main& l, std::int32_t n) { l.Minus_Ruby(n); }, [](Lobby_Main& l, GameData&) { return l.Now_Ruby(); }},
    {"stat points", kInt, [](GameData& g, double v) { g.Sp = Int(v); },
     [](Lobby_Main& l, std::int32_t n) { l.Plus_Sp(n); }, [](Lobby_Main& l, std::int32_t n) { l.Minus_Sp(n); },
     [](Lobby_Main& l, GameData&) { return l.Now_Sp(); }},
    {"material", kCount, [](GameData& g, double v) { g.Material_Have[7] = v; },
     [](Lobby_Main& l, std::int32_t n) { l.Plus_Material(7, n); },
     [](Lobby_Main& l, std::int32_t n) { l.Minus_Material(7, n); },
     [](Lobby_Main& l, GameData&) { return l.Now_Material(7); }},
    {"boss coins", kCount, [](GameData& g, double v) { g.Material_Have[99] = v; },
     [](Lobby_Main& l, std::int32_t n) { l.Plus_Bosscoin(n); },
     [](Lobby_Main& l, std::int32_t n) { l.Minus_Bosscoin(n); },
     [](Lobby_Main& l, GameData&) { return l.Now_Bosscoin(); }},
    {"boxes", kInt, [](GameData& g, double v) { g.Box_Have[4] = Int(v); },
     [](Lobby_Main& l, std::int32_t n) { l.Plus_Box(4, n); }, [](Lobby_Main& l, std::int32_t n) { l.Minus_Box(4, n); },
     [](Lobby_Main& l, GameData&) { return l.Now_Box(4); }},
    {"mileage", kCount, [](GameData& g, double v) { g.mileage = v; },
     [](Lobby_Main& l, std::int32_t n) { l.Plus_Mileage(n); },
     [](Lobby_Main& l, std::int32_t n) { l.Minus_Mileage(n); },
     [](Lobby_Main& l, GameData&) { return l.Now_Mileage(); }},
    {"magic stones", kCount, [](GameData& g, double v) { g.magic_stone = v; },
     [](Lobby_Main& l, std::int32_t n) { l.Plus_Magicstone(n); },
     [](Lobby_Main& l, std::int32_t n) { l.Minus_Magicstone(n); },
     [](Lobby_Main& l, GameData&) { return l.Now_Magicstone(); }},
    {"weapon pieces", kCount, [](GameData& g, double v) { g.Wp_Break_Soul[12] = v; },
     [](Lobby_Main& l, std::int32_t n) { l.Item_Plus(6, 12, n); },
     [](Lobby_Main& l, std::int32_t n) { l.Item_Minus(6, 12, n); },
     [](Lobby_Main&, GameData& g) { return g.Wp_Break_Soul[12]; }},
    {"avatar pieces", kInt, [](GameData& g, double v) { g.Avator_Piece[3] = Int(v); },
     [](Lobby_Main& l, std::int32_t n) { l.Item_Plus(8, 3, n); },
     [](Lobby_Main& l, std::int32_t n) { l.Item_Minus(8, 3, n); },
     [](Lobby_Main&, GameData& g) { return g.Avator_Piece[3]; }},
    {"VIP points", kInt, [](GameData& g, double v) { g.VIP_IAP = Int(v); },
     [](Lobby_Main& l, std::int32_t n) { l.Plus_Vip_IAP(n); }, nullptr,
     [](Lobby_Main&, GameData& g) { return g.VIP_IAP; }},
    {"tickets", kInt, [](GameData& g, double v) { g.Now_Ticket[1] = Int(v); },
     [](Lobby_Main&, std::int32_t n) { DataStreamManager::instance->Plus_Ticket(1, n); }, nullptr,
     [](Lobby_Main&, GameData& g) { return g.Now_Ticket[1]; }},
    {"kill counter", kInt, [](GameData& g, double v) { g.Infor_KillMonster = Int(v); },
     [](Lobby_Main&, std::int32_t n) { TrackingManager::instance->TRK_KILL_ENEMY(n); }, nullptr,
     [](Lobby_Main&, GameData& g) { return g.Infor_KillMonster; }},
    {"daily quest counter", kInt, [](GameData& g, double v) { g.Quest_Daily_Value[Daily_Upgrade] = Int(v); },
     [](Lobby_Main&, std::int32_t n) {
       for (std::int32_t i = 0; i < n; i++) TrackingManager::instance->TRK_UPGRADE();
     },
     nullptr, [](Lobby_Main&, GameData& g) { return g.Quest_Daily_Value[Daily_Upgrade]; }},
};

TEST_F(LobbyTest, EveryAmountStopsAtItsBoundAndNoPaymentMakesItNegative) {
  Lobby_Main& lobby = Enter();
  ASSERT_TRUE(DataStreamManager::instance && TrackingManager::instance);
  auto start = [&](const Amount& a, double v) {
    a.store(Record(), v);
    lobby.LOAD_DATA();
  };
  for (const Amount& a : kAmounts) {
    SCOPED_TRACE(a.name);
    start(a, 0);
    a.grant(lobby, 1);
    EXPECT_EQ(a.read(lobby, Record()), 1);
    if (a.pay) {
      a.pay(lobby, 3);
      EXPECT_EQ(a.read(lobby, Record()), 0) << "a payment past the holdings";
    }
    start(a, a.max - 1);
    a.grant(lobby, 1);
    EXPECT_EQ(a.read(lobby, Record()), a.max) << "up to the maximum";
    a.grant(lobby, 1);
    EXPECT_EQ(a.read(lobby, Record()), a.max) << "one step past it";
    if (a.pay) {
      a.pay(lobby, 1);
      EXPECT_EQ(a.read(lobby, Record()), a.max - 1) << "paid from the maximum";
    }
  }
}

// The reported case: a coupon of the whole int range, then a product's gems.
TEST_F(LobbyTest, GemsGrantedPastTheTopStayThereAndStaySpendable) {
  Lobby_Main& lobby = Enter();
  lobby.Plus_Gem(std::numeric_limits<std::int32_t>::max());
  lobby.Plus_Gem(2600);
  EXPECT_EQ(lobby.Now_Gem(), std::numeric_limits<std::int32_t>::max());
  lobby.SAVE_DATA(false);
  EXPECT_EQ(Stored().gem, std::numeric_limits<std::int32_t>::max());
  lobby.Minus_Gem(3000);
  EXPECT_EQ(lobby.Now_Gem(), std::numeric_limits<std::int32_t>::max() - 3000);
}

}  // namespace
