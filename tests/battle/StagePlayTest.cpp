// Whole stages of the shipped content played headless: the real hero and monsters from a new
// game's record. A new hero wins the first chapter stages and loses far above them, and a run is
// decided by its seed alone.

#include <gtest/gtest.h>

#include <string>

#include "battle/GameScript_BKH.h"
#include "battle/Player_Hero.h"
#include "core/save/DataManager.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/EventLog.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "rules/DataBaseScript.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/HarnessSetup.h"

namespace {

constexpr const char* kTutorialOk = "Canvas/Screen/UI_TUTORIAL/Close";

class StagePlayTest : public EngineTest {
 protected:
  GameData& Record() { return Singleton<DataManager>::Instance()->gameData; }

  // Starts a new game, hands stage `stage` of the normal chapters over with "auto_move" on and
  // plays it through the loading scene to its end. The only tap is the new hero's tutorial OK.
  template <class Prepare, class EachFrame = void (*)()>
  BattleState Play(
      int stage, Prepare prepare, double maxSeconds = 400, EachFrame eachFrame = [] {}) {
    LoadScene("0_Logo");
    prepare(Record());
    engine::Settings::SetInt("MODE", 0);
    engine::Settings::SetInt("STAGE", stage);
    engine::Settings::SetInt("STAGE_DIFFICULT", 0);
    engine::Settings::SetInt("auto_move", 1);
    LoadScene("5_Loading_togame");
    for (int frame = 0; frame < maxSeconds * 60; ++frame) {
      Frames(1);
      GameScript_BKH* d = engine::Scenes::Current() == "Gameplay_BKH" ? GameScript_BKH::instance : nullptr;
      if (!d) continue;
      eachFrame();
      if (d->State() == BattleState::ClearEnd || d->State() == BattleState::DefeatEnd) {
        Frames(1);  // the clear screen writes and saves on its first frame
        return d->State();
      }
      if (d->State() == BattleState::Tutorial && WhyNotTappable(kTutorialOk).empty()) Tap(kTutorialOk);
    }
    return GameScript_BKH::instance ? GameScript_BKH::instance->State() : BattleState::Hold;
  }
  BattleState Play(int stage) {
    return Play(stage, [](GameData&) {});
  }

  std::string Text(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    engine::Label* l = o && o->ActiveInHierarchy() ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->Text() : "<hidden>";
  }
  bool Shown(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }

  GameData Stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::SaveKey); }
};

TEST_F(StagePlayTest, NewHeroWinsTheFirstChapterStagesAndLosesFarAbove) {
  struct Case {
    int stage;
    BattleState end;
  };
  for (Case c : {Case{1, BattleState::ClearEnd}, Case{2, BattleState::ClearEnd}, Case{3, BattleState::ClearEnd},
                 Case{10, BattleState::DefeatEnd}, Case{20, BattleState::DefeatEnd}}) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    Start(HarnessSetup{});  // a new player each time
    ASSERT_EQ(Play(c.stage), c.end);
    const GameData stored = Stored();
    ASSERT_EQ(stored.playerLevel, 0);
    if (c.end == BattleState::ClearEnd) {
      EXPECT_GT(Player_Hero::instance->HP, 0.0);
      EXPECT_EQ(stored.Max_stageclear[0], c.stage);
      EXPECT_GE(stored.Star_Dungeon_0_Normal[c.stage], 1);
      EXPECT_GT(stored.gold, 0.0);
      EXPECT_GE(stored.playerExp, 200.0) << "enough for the first level";
    } else {
      EXPECT_EQ(stored.Max_stageclear[0], 0);
      EXPECT_DOUBLE_EQ(stored.gold, 0.0);
      EXPECT_DOUBLE_EQ(stored.playerExp, 0.0);
    }
  }
}

TEST_F(StagePlayTest, AtThePotionLevelAnArrowPointsToTheRedPotionWhileHealthIsAtHalf) {
  const int potionLevel = 2;  // the content's potion level
  struct Seen {
    int shownAtHalf = 0, hiddenAboveHalf = 0, wrong = 0;
  };
  const auto play = [&](int level) {
    Seen seen;
    Start(HarnessSetup{});
    const auto each = [&] {
      const Player_Hero* hero = Player_Hero::instance;
      if (!hero) return;
      const bool shown = Shown("GameScript/HUD/Potions/ArrowToRed");
      if (hero->X_SIZE <= 0.5f && shown)
        seen.shownAtHalf++;
      else if (hero->X_SIZE > 0.5f && !shown)
        seen.hiddenAboveHalf++;
      else
        seen.wrong++;
    };
    EXPECT_EQ(Play(
                  10, [level](GameData& r) { r.playerLevel = level; }, 400, each),
              BattleState::DefeatEnd);
    return seen;
  };
  const Seen atLevel = play(potionLevel);
  EXPECT_GT(atLevel.shownAtHalf, 0);
  EXPECT_GT(atLevel.hiddenAboveHalf, 0);
  EXPECT_LE(atLevel.wrong, 1) << "the arrow follows the health within a frame";
  const Seen above = play(potionLevel + 1);
  EXPECT_EQ(above.shownAtHalf, 0) << "only at the potion level";
}

TEST_F(StagePlayTest, ClearScreenShowsWhatTheHeroAndHisCompanionsGained) {
  // A new hero: level 0, the first level's need (200) passed at once, no companion worn.
  ASSERT_EQ(Play(1), BattleState::ClearEnd);
  const GameScript_BKH& d = *GameScript_BKH::instance;
  const std::string clear = "Canvas/Screen/UI_CLEAR_END/";
  EXPECT_EQ(Text(clear + "Hero/Level"), "Lv.0");
  EXPECT_EQ(Text(clear + "Hero/Gold"), "+" + DataBaseScript::instance->Get_String_Number_Gold(d.GOLD));
  EXPECT_EQ(Text(clear + "Hero/ExpPercent"), "100%");
  EXPECT_TRUE(Shown(clear + "Hero/LevelUp"));
  EXPECT_FALSE(Shown(clear + "Companions/Pet"));
  EXPECT_FALSE(Shown(clear + "Companions/SwordSoul"));

  // A hero at level 45 (a stage 1 clear is a sliver of his next level) with a pet and a sword
  // soul: both companion panels, side by side.
  Start(HarnessSetup{});
  ASSERT_EQ(Play(1,
                 [](GameData& r) {
                   r.playerLevel = 45;
                   r.Max_stageclear[0] = 1;
                   r.Equiped_15_Pet = 1;
                   r.Eq_15_Pet_Level[1] = 2;
                   r.Equiped_17_Swordsoul = 1;
                   r.Eq_17_Soul_Level[1] = 1;
                 }),
            BattleState::ClearEnd);
  EXPECT_EQ(Text(clear + "Hero/Level"), "Lv.45");
  EXPECT_FALSE(Shown(clear + "Hero/LevelUp")) << Text(clear + "Hero/ExpPercent");
  ASSERT_TRUE(Shown(clear + "Companions/Pet"));
  ASSERT_TRUE(Shown(clear + "Companions/SwordSoul"));
  EXPECT_EQ(Text(clear + "Companions/Pet/Level"), "Lv.2");
  EXPECT_EQ(Text(clear + "Companions/SwordSoul/Level"), "Lv.1");
  EXPECT_FLOAT_EQ(Find(clear + "Companions/Pet")->LocalPosition().x, -145.0f);
  EXPECT_FLOAT_EQ(Find(clear + "Companions/SwordSoul")->LocalPosition().x, 145.0f);
}

TEST_F(StagePlayTest, TheSameSeedPlaysTheSameStageAndAnotherSeedAnotherOne) {
  struct Run {
    engine::SettingMap stored;
    std::vector<engine::Event> events;
  };
  auto run = [&](uint64_t seed) {
    HarnessSetup setup;
    setup.seed = seed;
    Start(setup);  // a fresh store: a new player
    EXPECT_EQ(Play(1), BattleState::ClearEnd);
    Seconds(2);
    return Run{Flushed(), Events()};
  };
  const Run first = run(7);
  const Run again = run(7);
  const Run other = run(8);
  EXPECT_TRUE(first.stored == again.stored);
  ASSERT_EQ(first.events.size(), again.events.size());
  for (std::size_t i = 0; i < first.events.size(); ++i) {
    ASSERT_EQ(first.events[i].frame, again.events[i].frame) << i;
    ASSERT_EQ(first.events[i].kind, again.events[i].kind) << i;
    ASSERT_EQ(first.events[i].text, again.events[i].text) << i;
  }
  EXPECT_FALSE(first.stored == other.stored);
}

// A battle handed a stage its table lacks (the grade trials end at 8) is never fought: the player
// is told and lands on the world map, with nothing written.
TEST_F(StagePlayTest, AStageTheTableLacksLandsThePlayerOnTheWorldMap) {
  LoadScene("0_Logo");
  Record().Max_stageclear[8] = 8;
  const GameData before = Record();
  engine::Settings::SetInt("MODE", 8);
  engine::Settings::SetInt("STAGE", 9);
  LoadScene("5_Loading_togame");
  bool told = false;
  for (int frame = 0; frame < 20 * 60 && engine::Scenes::Current() != "7_Select"; ++frame) {
    Frames(1);
    told = told || Ui().find("\"Not available yet.\"") != std::string::npos;
  }
  ASSERT_EQ(engine::Scenes::Current(), "7_Select");
  EXPECT_TRUE(told);
  EXPECT_EQ(Record().Max_stageclear[8], 8);
  EXPECT_DOUBLE_EQ(Record().gold, before.gold);
}

// Skill 5 calls the soul king: he stands beside the hero while its condition lasts and strikes
// with every attack, in a real stage.
TEST_F(StagePlayTest, TheSoulKingSkillBringsTheSoulKingWhoStrikesWithTheHero) {
  int shownFrames = 0, strikes = 0, strikesAlone = 0;
  size_t seen = 0;
  auto watch = [&] {
    const bool shown = Shown("GameScript/Player/SoulKing");
    if (shown) ++shownFrames;
    for (; seen < Events().size(); ++seen) {
      const engine::Event& e = Events()[seen];
      if (e.kind != "template" || e.text.rfind("Bim_SoulKing ", 0) != 0) continue;
      ++strikes;
      if (!shown) ++strikesAlone;
    }
  };
  const BattleState end = Play(
      5,
      [](GameData& r) {
        r.playerLevel = 25;  // all five skills open
        engine::Settings::SetInt("autoskill", 1);
      },
      400, watch);
  EXPECT_NE(end, BattleState::Hold);
  EXPECT_GT(shownFrames, 60);
  EXPECT_GT(strikes, 2);
  EXPECT_EQ(strikesAlone, 0);
}

}  // namespace
