// The hero ability rows and their six purchase handlers on the shipped lobby.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Skills.h"
#include "rules/DataBaseScript.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

// Drives the hero ability rows through a real lobby: a test writes levels and currencies into the
// record, enters, opens the tab holding a row, and then compares labels, marks, the stored save
// and the save count. Purchases go through the Upgrade button, or through the gem handler directly
// where a refusal or a second gem row is tested. The price test skips the screen and asks the
// rules for each level's price. Record values must be set before Enter, or be followed by a
// redraw, for the labels to show them.
constexpr const char* kAbilities = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel3/AbilityTabs/Panels/";

class HeroAbilityTest : public LobbyTest {
 protected:
  // Rows 11 to 19 sit under Panel1 and the others, 20 to 22 included, under Panel0. Row(16) ends
  // in "Panel1/Ability16", Row(20) in "Panel0/Ability20". Open picks its tab by the same range, so
  // the two must change together.
  static std::string Row(int n) {
    return std::string(kAbilities) + ((n >= 11 && n <= 19) ? "Panel1" : "Panel0") + "/Ability" + std::to_string(n);
  }
  // A missing object fails the expectation but still returns "", so the remaining cases go on
  // running.
  std::string Text(int n, const char* label) {
    engine::SceneObject* o = Find(Row(n) + "/" + label);
    EXPECT_NE(o, nullptr) << n << " " << label;
    return o ? o->GetComponent<engine::Label>()->Text() : "";
  }
  bool Shows(int n, const char* part) { return Shown((Row(n) + "/" + part).c_str()); }
  // Opens the ability tab holding row n.
  void Open(int n) {
    // Through the controller: below their levels the hero button and the abilities tab are locked.
    if (!Shown("Canvas/All/Page/Pages/Page1")) Lobby_Pages::instance->SelectBot(1);
    // Index 3 is the Panel3 that kAbilities runs through; a frame passes before the inner tab is
    // tapped.
    Lobby_Hero::instance->select_tap_1(3);
    Frames(1);
    // A failed ASSERT leaves only this helper, not the calling test, which carries on with the
    // wrong tab open.
    ASSERT_TRUE(Tap(std::string("Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel3/AbilityTabs/Tabs/Tab") +
                    ((n >= 11 && n <= 19) ? "1" : "0")));
  }
};

TEST_F(HeroAbilityTest, RowsShowLevelValueAndPriceAsTheRulesGiveThem) {
  struct Case {
    int n, level;
    const char *lv, *value, *price;
    bool max;
  } cases[] = {
      {0, 10, "+10", "+10 -> [99ff00]+11", "250,500", false},
      {4, 10, "+10", "+250 -> [99ff00]+275", "202,500", false},
      {1, 30, "+30", "[99ff00]+30", "27,005,000", true},
      {16, 3, "Lv.3", "+1.5% -> [99ff00]+2%", "4", false},
      {20, 0, "+0", "[99ff00]0", "0", true},
      {8, 0, "+0", "+0 -> [99ff00]+10", "[FF0000]0[-] / 100", false},
  };
  // The cases use different rows, so all levels can be set together and drawn by a single Enter.
  for (const Case& c : cases) Record().Ability_Lv[c.n] = c.level;
  Enter();
  for (const Case& c : cases) {
    Open(c.n);
    EXPECT_EQ(Text(c.n, "Level"), c.lv) << c.n;
    EXPECT_EQ(Text(c.n, "Value"), c.value) << c.n;
    EXPECT_EQ(Text(c.n, "Price"), c.price) << c.n;
    EXPECT_EQ(Shows(c.n, "Upgrade"), !c.max) << c.n;
    EXPECT_EQ(Shows(c.n, "Max"), c.max) << c.n;
  }
  // At the cap only the maximum mark and the value reached.
  Record().Ability_Lv[4] = 100;
  // The record was changed behind the screen's back, so the row must be redrawn by hand. The value
  // grows by 25 a level: 250 at level 10, 2500 at the cap of 100.
  Lobby_Skills::instance->Script_2_Skill_Manager->SetUI_Ability();
  EXPECT_EQ(Text(4, "Value"), "[99ff00]+2500");
  EXPECT_TRUE(Shows(4, "Max"));
  EXPECT_FALSE(Shows(4, "Upgrade"));
  // Unaffordable: the button is dimmed.
  EXPECT_EQ(Find(Row(0) + "/Upgrade")->GetComponent<engine::Sprite>()->GetColor().a, 0.5f);
}

TEST_F(HeroAbilityTest, EachCurrencyPaysFromTheWalletAndRedrawsTheRow) {
  struct Case {
    int n;
    double GameData::*money;  // null: a material
    int material;
    double price;
    int sp;
  } cases[] = {
      {0, &GameData::ruby, 0, 500, 1}, {1, &GameData::gold, 0, 5000, 1}, {3, &GameData::gold, 0, 2500, 0},
      {11, nullptr, 47, 1, 0},         {15, nullptr, 48, 1, 0},          {8, nullptr, 3, 100, 0},
  };
  for (const Case& c : cases) {
    Record().gold = 10000;
    Record().ruby = 1000;
    Record().Material_Have[c.material] = 150;
    Record().Sp = 0;
    // The record outlives each pass of the loop, so levels bought by earlier cases are cleared
    // before the next Enter.
    for (int k = 0; k < 24; k++) Record().Ability_Lv[k] = 0;
    Enter();
    Open(c.n);
    // Counted after entering and opening the tab, so that only saves made by the purchase are
    // compared.
    const int saves = Saves();
    ASSERT_TRUE(Tap(Row(c.n) + "/Upgrade")) << c.n;
    const GameData s = Stored();
    EXPECT_EQ(s.Ability_Lv[c.n], 1) << c.n;
    EXPECT_EQ(s.Sp, c.sp) << c.n;
    if (c.money) {
      // The member pointer also tells which starting sum applies: ability 0 leaves 1000 - 500 =
      // 500 ruby, ability 1 leaves 10000 - 5000 = 5000 gold.
      EXPECT_EQ(s.*c.money, (c.money == &GameData::gold ? 10000 : 1000) - c.price) << c.n;
    } else {
      EXPECT_EQ(s.Material_Have[c.material], 150 - c.price) << c.n;
    }
    EXPECT_EQ(Saves(), saves + 1) << c.n;
    EXPECT_EQ(Text(c.n, "Level"), (c.n >= 11 && c.n <= 19) ? "Lv.1" : "+1") << c.n;
  }
}

TEST_F(HeroAbilityTest, GemsSaveWithoutThePowerPopupAndARefusalDoesNothing) {
  Record().gem = 1500;
  auto& lobby = EnterAs<Lobby_Hero>();
  Open(21);
  const int saves = Saves();
  const int tickets = DataBaseScript::instance->GetData_Total_Max_Key_Mode_1();
  ASSERT_TRUE(Tap(Row(21) + "/Upgrade"));
  EXPECT_EQ(Stored().gem, 500);
  EXPECT_EQ(Stored().Ability_Lv[21], 1);
  EXPECT_EQ(Saves(), saves + 1);
  // This routine must not be running after a gem purchase, although the save itself has happened.
  EXPECT_EQ(EffectManager::instance->RunningRoutines("Wait_Poup_Lobby_Power_Change"), 0u);
  EXPECT_EQ(DataBaseScript::instance->GetData_Total_Max_Key_Mode_1(), tickets + 1);
  // One level is the whole range of ability 21, so the row goes straight from Upgrade to Max.
  EXPECT_FALSE(Shows(21, "Upgrade"));
  EXPECT_TRUE(Shows(21, "Max"));

  // 500 gems left, ability 22 costs 1000: nothing changes.
  lobby.toupgrade_ability_Gem(22);
  EXPECT_EQ(Wallet().Now_Gem(), 500);
  EXPECT_EQ(Record().Ability_Lv[22], 0);
  EXPECT_EQ(Saves(), saves + 1);

  // Gem stat points: ability 2 gives one SP.
  lobby.toupgrade_ability_Gem(2);
  EXPECT_EQ(Stored().Sp, 1);
  EXPECT_EQ(Stored().gem, 400);
}

TEST_F(HeroAbilityTest, WholeRangePricesSumPastTheIntRange) {
  // The sums are wide: ability 4 alone costs more than an int32 holds.
  struct Case {
    int n;
    std::int64_t first, last, total;
  } cases[] = {
      {0, 500, 6097750, 47321250},
      {1, 5000, 24394000, 189375000},
      {2, 100, 42150, 430750},
      {3, 2500, 29414750, 375281250},
      {4, 2500, 194062300, 4900750000},
      {6, 100, 490150, 16427500},
      {11, 1, 300, 45150},
  };
  auto* db = DataBaseScript::instance;
  for (const Case& c : cases) {
    std::int64_t total = 0, first = 0, last = 0;
    const int cap = db->MAXLV_HERO_ABILITY(c.n);
    for (int l = 0; l < cap; l++) {
      // The price lookup takes only the row and reads the level from the record. Level l prices
      // the step to l + 1, so the last paid step is at cap - 1. Ability 1 fits 5000 + 1000 x level
      // cubed: 5,000 at level 0 and 24,394,000 at level 29.
      Record().Ability_Lv[c.n] = l;
      const std::int64_t price = db->GetData_Ability_UpgradePrice(c.n);
      if (l == 0) first = price;
      last = price;
      total += price;
    }
    EXPECT_EQ(first, c.first) << c.n;
    EXPECT_EQ(last, c.last) << c.n;
    EXPECT_EQ(total, c.total) << c.n;
  }
}

}  // namespace
