// The hero stats screen on the shipped lobby: labels, plus buttons by cap and SP, pages, and
// spending a stat point.

#include <gtest/gtest.h>

#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "engine/EventLog.h"
#include "engine/ui/Label.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "progression/Lobby_1_Hero_Manager.h"
#include "progression/Lobby_Hero.h"
#include "rules/DataBaseScript.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

constexpr const char* kStats = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel0/";

class HeroStatsTest : public LobbyTest {
 protected:
  Lobby_1_Hero_Manager& Hero() { return *Lobby_1_Hero_Manager::instance; }
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(kStats + path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<engine::Label>()->Text() : "";
  }
  // The five buttons of stat i: up, max, second up, second max, second gray.
  std::string Buttons(int i) {
    auto on = [&](const std::string& p) { return Shown((std::string(kStats) + p).c_str()) ? '1' : '0'; };
    static const char* kNames[] = {"STR", "DEX", "INT", "VIT"};
    const std::string a = std::string("StatPages/Page0/") + kNames[i] + "/";
    const std::string b = std::string("StatPages/Page1/") + kNames[i] + "/";
    // Both pages are drawn whatever page shows: read them with their page open.
    Hero().State_Stats = 0;
    Hero().SetUI();
    std::string out{on(a + "Up"), on(a + "Max")};
    Hero().State_Stats = 1;
    Hero().SetUI();
    out += {on(b + "Up"), on(b + "Max"), on(b + "Back")};
    return out;
  }
  // Through the controller: below the hero page's level its button is locked.
  void OpenHeroPage() {
    Lobby_Pages::instance->SelectBot(1);
    Frames(1);
  }
};

TEST_F(HeroStatsTest, PlusButtonsFollowTheCapsAndTheStatPoints) {
  struct Case {
    int first, second, sp;
    const char* buttons;
  } cases[] = {
      {0, 0, 0, "00000"},     // no SP: nothing to press
      {49, 0, 3, "10000"},    // below the cap
      {50, 0, 3, "01101"},    // at the cap: second tier opens, its gray back with it
      {50, 0, 0, "01001"},    // second tier open but no SP
      {50, 99, 1, "01101"},   //
      {50, 100, 1, "01011"},  // both at cap
  };
  for (const Case& c : cases) {
    Record().Staus_Abiliy[0] = c.first;
    Record().Staus_Abiliy[4] = c.second;
    Record().Sp = c.sp;
    Enter();
    OpenHeroPage();
    EXPECT_EQ(Buttons(0), c.buttons) << c.first << "/" << c.second << " sp " << c.sp;
  }
  // VIT's second tier stops at 50.
  Record().Staus_Abiliy[3] = 50;
  Record().Staus_Abiliy[7] = 50;
  Record().Sp = 1;
  Enter();
  OpenHeroPage();
  EXPECT_EQ(Buttons(3), "01011");
}

TEST_F(HeroStatsTest, LabelsShowLevelExperiencePointsAndDerivedValues) {
  Record().playerLevel = 1;
  Record().playerExp = 0;
  Record().Staus_Abiliy[1] = 3;
  Record().Staus_Abiliy[5] = 2;
  Enter();
  OpenHeroPage();
  EXPECT_EQ(Text("Look/Level"), "Lv.1");
  EXPECT_EQ(Text("Look/Exp"), "(0%)");
  const int dex = DataBaseScript::instance->Get_Total_Stat_Status(1);
  EXPECT_EQ(Text("StatPages/Page0/DEX/Points"), "[E5AD7E]" + std::to_string(dex) + "[-][FF00FA](2)[-]");
  EXPECT_EQ(Text("StatPages/Page0/STR/Points"),
            "[E5AD7E]" + std::to_string(DataBaseScript::instance->Get_Total_Stat_Status(0)) + "[-]");
  EXPECT_EQ(Text("StatPages/Page1/DEX/Value"), "+4%");
  EXPECT_EQ(Text("StatPages/Page1/STR/Value"), "+0%");
  auto* gray = Find(std::string(kStats) + "StatPages/Page1/STR/Value")->GetComponent<engine::Label>();
  EXPECT_EQ(gray->GetColor(), DataBaseScript::instance->Get_Color_Gray());

  Record().playerExp = 250;
  Hero().SetUI_Hero();
  EXPECT_EQ(Text("Look/Exp"), "(62.50%)");
}

TEST_F(HeroStatsTest, SpendingAPointPaysSavesWithThePowerPopupAndTurnsThePage) {
  Record().Sp = 3;
  auto& lobby = EnterAs<Lobby_Hero>();
  OpenHeroPage();
  const int saves = Saves();
  const int power = Wallet().NowPower();

  ASSERT_TRUE(Tap(std::string(kStats) + "StatPages/Page0/STR/Up"));
  EXPECT_EQ(Stored().Staus_Abiliy[0], 1);
  EXPECT_EQ(Stored().Sp, 2);
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_NE(Wallet().NowPower(), power);
  EXPECT_EQ(EffectManager::instance->RunningRoutines("Wait_Poup_Lobby_Power_Change"), 1u);
  EXPECT_EQ(Text("Look/SP"), "2") << "the save redraws the screen";

  lobby.sp_up(5);
  EXPECT_EQ(Hero().State_Stats, 1);
  lobby.sp_up(2);
  EXPECT_EQ(Hero().State_Stats, 0);
  EXPECT_EQ(Stored().Sp, 0);
  // No SP left: nothing changes, nothing is saved.
  const int before = Saves();
  lobby.sp_up(0);
  EXPECT_EQ(Record().Staus_Abiliy[0], 1);
  EXPECT_EQ(Record().Sp, 0);
  EXPECT_EQ(Saves(), before);
}

TEST_F(HeroStatsTest, ArrowsStopAtTheEndsAndStillClick) {
  Enter();
  OpenHeroPage();
  auto clicks = [&] { return engine::EventLog::OfKind("sound").size(); };
  EXPECT_FALSE(Shown((std::string(kStats) + "StatTabs/Left").c_str()));
  Hero().toleft_stat();
  EXPECT_EQ(Hero().State_Stats, 0);
  const auto before = clicks();
  ASSERT_TRUE(Tap(std::string(kStats) + "StatTabs/Right"));
  EXPECT_EQ(Hero().State_Stats, 1);
  EXPECT_FALSE(Shown((std::string(kStats) + "StatTabs/Right").c_str()));
  Hero().toright_stat();
  EXPECT_EQ(Hero().State_Stats, 1);
  EXPECT_EQ(clicks(), before + 2);
  EXPECT_TRUE(Shown((std::string(kStats) + "StatPages/Page1").c_str()));
  EXPECT_FALSE(Shown((std::string(kStats) + "StatPages/Page0").c_str()));
  ASSERT_TRUE(Tap(std::string(kStats) + "StatTabs/Tab0"));
  EXPECT_EQ(Hero().State_Stats, 0);
}

}  // namespace
