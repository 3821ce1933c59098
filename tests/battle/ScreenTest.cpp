// The battle screen: the clear routine against a fixture record, the stars, pause and the back
// key, the endings reached by the stage itself, and the repeats.

#include <string>
#include <vector>

#include "battle/GameScript_BKH.h"
#include "battle/GameScript_Option_Game.h"
#include "battle/GameScript_UI_Battle.h"
#include "core/popups/EffectManager.h"
#include "core/services/AdService.h"
#include "core/services/CoreUpHooks.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/EventLog.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/platform/Ads.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {
namespace {

class ScreenTest : public BattleTest {
 protected:
  GameScript_UI_Battle& Screen() {
    if (!GameScript_UI_Battle::instance) throw std::logic_error("no battle screen in the scene");
    return *GameScript_UI_Battle::instance;
  }

  // Plays the stage with the director's entry points for the hero and the monsters: every Fight
  // ends in a kill (or, with `lose`, in the hero's death); WaveCleared is left by "auto_move".
  BattleState Play(bool lose = false, double maxSeconds = 120) {
    for (std::int64_t frame = 0; frame < static_cast<std::int64_t>(maxSeconds * 60); ++frame) {
      GameScript_BKH& d = Director();
      if (d.State() == BattleState::ClearEnd || d.State() == BattleState::DefeatEnd) return d.State();
      if (d.State() == BattleState::Fight) {
        const bool boss = StandInMonster::LastIsBoss();
        if (lose)
          d.Player_Die();
        else if (boss)
          d.Enemy_Die_Boss();
        else
          d.Enemy_Die();
      }
      Frames(1);
    }
    return Director().State();
  }

  // The card of a new piece, once its wait after the clear screen has brought it, closed as a
  // player closes it; false when none came within ten seconds.
  bool CloseNewPieceCard() {
    const char* close = "Canvas/Popups/SMSG_GETEQ_INGAME/Result/Close";
    for (int frame = 0; frame < 10 * 60; ++frame) {
      if (engine::SceneObject* o = engine::FindObject(close); o && o->ActiveInHierarchy()) return Tap(close);
      Frames(1);
    }
    return false;
  }
};

TEST_F(ScreenTest, ClearRoutineWritesTheFixtureRecordOnceAndSavesOnce) {
  Record().Max_stageclear[0] = 9;  // a better stage already cleared: no raise
  Record().Star_Dungeon_0_Normal[1] = 1;
  Record().gold = 500;
  Record().ruby = 3;
  Record().playerExp = 40;
  Record().Potion_Have[0] = 50;
  Record().Potion_Have[3] = 2;
  Record().Material_Have[3] = 1;
  Record().Equiped_15_Pet = 1;
  Record().Eq_15_Pet_Level[1] = 1;
  Record().Eq_15_Pet_Exp[1] = 7;
  Record().Equiped_17_Swordsoul = 2;
  Record().Eq_17_Soul_Level[2] = 1;
  Record().Eq_17_Soul_Exp[2] = 5;
  Record().Weapon_Pro_Exp[3] = 1.5f;
  Record().Shield_Pro_Exp[4] = 2;
  Record().KILL_MON[7] = 10;
  Record().Equiped_Skin = 1;
  Record().Eq_13_Charm_Bool[4] = true;  // the charm prize is owned already
  LoadBattle(0, kStage4WavesBoss);
  const int savesBefore = record.Saves();

  GameScript_BKH& d = Director();
  d.max_getitem_numb_ = 3;
  d.GET_ITEM_INDEX[0] = 3, d.GET_ITEM_GETNUMB[0] = 2;
  d.GET_ITEM_INDEX[1] = 0, d.GET_ITEM_GETNUMB[1] = 9;  // an empty slot pays nothing
  d.GET_ITEM_INDEX[2] = 5, d.GET_ITEM_GETNUMB[2] = 4;
  d.GET_ITEM_EQ_BOOL = false;
  d.GET_ITEM_CHARM_BOOL = true, d.GET_ITEM_CHARM_INDEX = 4;
  d.GET_ITEM_AVATOR_BOOL = true, d.GET_ITEM_AVATOR_INDEX = 6, d.GET_ITEM_AVATOR_NUMB = 2;
  for (std::int32_t k = 0; k < 4; ++k) d.POTION[k] = 10 + k;
  d.GETEXP = 25;
  d.GETEXP_PET = 6;
  d.GOLD = 1000;
  d.Get_Gold_Passive_Persent = 5;
  d.RUBY = 2;
  d.KILL_MONSTER_INDEX[7] = 4;
  d.KILL_MONSTER_INDEX[499] = 1;
  d.WP_PRO_EXP[3] = 2;
  d.SD_PRO_EXP[4] = 0;  // nothing earned: untouched
  d.KILL_ENEMY = 4;
  d.KILL_ENEMY_BOSS = 1;
  d.f_bar_player = 0.9f;
  Screen().Stream_Time_Play = 100;

  Screen().Set_Save_Data_Clear();
  Screen().Set_Save_Data_Clear();  // the once-only guard
  Screen().ShowClearResults();     // draws what was stored, stores nothing

  ASSERT_EQ(record.Saves(), savesBefore + 1);
  ASSERT_TRUE(record.LastSaved());
  const GameData& r = *record.LastSaved();
  EXPECT_EQ(Screen().Now_Star, 3);
  EXPECT_EQ(r.Max_stageclear[0], 9);
  EXPECT_EQ(r.Star_Dungeon_0_Normal[1], 3);
  EXPECT_DOUBLE_EQ(r.Material_Have[3], 3);
  EXPECT_DOUBLE_EQ(r.Material_Have[5], 4);
  EXPECT_DOUBLE_EQ(r.Material_Have[0], 0);
  for (std::int32_t k = 0; k < 4; ++k) EXPECT_EQ(r.Potion_Have[k], 10 + k) << k;  // saved with the save
  EXPECT_DOUBLE_EQ(r.playerExp, 65);
  EXPECT_EQ(r.Eq_15_Pet_Level[1], 2);  // 7 + 6 reaches 10: one level, the excess dropped
  EXPECT_EQ(r.Eq_15_Pet_Exp[1], 0);
  EXPECT_TRUE(Screen().Bool_Pet_Lvup);
  EXPECT_EQ(r.Eq_17_Soul_Level[2], 1);
  EXPECT_EQ(r.Eq_17_Soul_Exp[2], 11);
  EXPECT_FALSE(Screen().Bool_Soul_Lvup);
  // The soul's bar measures what its next clear needs to level it up (20), whatever its level.
  EXPECT_FLOAT_EQ(d.Bar_Exp_Soul_End->Value(), 11.0f / 20.0f);
  EXPECT_EQ(d.Get_Gold_Passive_Plus, 50);
  EXPECT_DOUBLE_EQ(r.gold, 500 + 1050);
  EXPECT_DOUBLE_EQ(r.ruby, 5);
  EXPECT_EQ(r.Avator_Piece[6], 2);
  EXPECT_EQ(r.KILL_MON[7], 14);
  EXPECT_EQ(r.KILL_MON[499], 1);
  EXPECT_FLOAT_EQ(r.Weapon_Pro_Exp[3], 3.5f);
  EXPECT_FLOAT_EQ(r.Shield_Pro_Exp[4], 2);
  EXPECT_FLOAT_EQ(r.Skin_Pro_Exp[1], 1);
  EXPECT_TRUE(r.Eq_13_Charm_Bool[4]);
  EXPECT_EQ(r.Eq_13_Charm_Have[4], 0);                               // an owned charm adds nothing
  EXPECT_FALSE(Screen().UI_GET_ITEMS_2_Artipact_NEW->ActiveSelf());  // owned: no badge
}

TEST_F(ScreenTest, GoldBonusIsWorkedOutInSinglePrecision) {
  // 0.1 * 1e8 * 0.01 is 100000.0015 in double precision but 99999.99 in float: 99999.
  LoadBattle(0, kStage4WavesBoss);
  GameScript_BKH& d = Director();
  d.GOLD = 1e8;
  d.Get_Gold_Passive_Persent = 0.1f;
  const float expected = 0.1f * 1e8f * 0.01f;
  Screen().Set_Save_Data_Clear();
  EXPECT_EQ(d.Get_Gold_Passive_Plus, static_cast<std::int32_t>(expected));
}

TEST_F(ScreenTest, StarsByHealthAndFightTime) {
  struct Case {
    float seconds, health;
    int stars;
  };
  for (Case c :
       {Case{100, 0.85f, 3}, Case{100, 0.8f, 2}, Case{121, 1.0f, 2}, Case{130, 0.5f, 1}, Case{120, 0.81f, 3}}) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s, health " + std::to_string(c.health));
    LoadBattle(0, kStage4WavesBoss);
    Director().f_bar_player = c.health;
    Screen().Stream_Time_Play = c.seconds;
    Screen().Set_Save_Data_Clear();
    Screen().ShowClearResults();
    EXPECT_EQ(Screen().Now_Star, c.stars);
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(Screen().OBSTAR_CLEAR[i]->ActiveSelf(), i <= c.stars) << i;
  }
}

// A stage keeps its best rating: a replay that earns fewer stars leaves the stored ones, one
// that earns more raises them, and either way the saved record holds the best.
TEST_F(ScreenTest, AReplayKeepsTheStagesBestStars) {
  struct Case {
    std::int32_t storedBefore;
    float seconds, health;  // the replay's fight: its stars
    std::int32_t storedAfter;
  };
  for (Case c : {Case{3, 130, 0.5f, 3}, Case{3, 100, 0.5f, 3}, Case{2, 130, 0.5f, 2}, Case{1, 130, 0.9f, 2},
                 Case{2, 100, 0.9f, 3}, Case{0, 130, 0.5f, 1}}) {
    SCOPED_TRACE(std::to_string(c.storedBefore) + " stars stored, a fight of " + std::to_string(c.seconds) +
                 " s at health " + std::to_string(c.health));
    Record().Max_stageclear[0] = 9;
    Record().Star_Dungeon_0_Normal[kStage4WavesBoss] = c.storedBefore;
    LoadBattle(0, kStage4WavesBoss);
    Director().f_bar_player = c.health;
    Screen().Stream_Time_Play = c.seconds;
    Screen().Set_Save_Data_Clear();
    ASSERT_TRUE(record.LastSaved());
    EXPECT_EQ(record.LastSaved()->Star_Dungeon_0_Normal[kStage4WavesBoss], c.storedAfter);
    EXPECT_EQ(Record().Star_Dungeon_0_Normal[kStage4WavesBoss], c.storedAfter);
  }
}

// A pet or a sword soul at the top level of its rarity gains no experience from a clear and does
// not level up; one a level below still grows.
TEST_F(ScreenTest, ACompanionAtItsTopLevelGainsNothingFromAClear) {
  for (int below : {0, 1}) {
    SCOPED_TRACE(below ? "a level below the top" : "at the top level");
    LoadBattle(0, kStage4WavesBoss);
    const DataBaseScript& rules = *DataBaseScript::instance;
    const DB_Equipment_Manager& db = *DB_Equipment_Manager::instance;
    const std::int32_t petTop = rules.Get_Max_Lv_Pet(db.Get_Rare_Equipments(15, 1));
    const std::int32_t soulTop = rules.Get_Max_Lv_Soul(db.Get_Rare_Equipments(17, 2));
    Record().Equiped_15_Pet = 1;
    Record().Eq_15_Pet_Level[1] = petTop - below;
    Record().Eq_15_Pet_Exp[1] = 0;
    Record().Equiped_17_Swordsoul = 2;
    Record().Eq_17_Soul_Level[2] = soulTop - below;
    Record().Eq_17_Soul_Exp[2] = 0;
    Director().GETEXP_PET = 1;
    Screen().Set_Save_Data_Clear();
    EXPECT_EQ(Record().Eq_15_Pet_Level[1], petTop - below);
    EXPECT_EQ(Record().Eq_15_Pet_Exp[1], below);
    EXPECT_EQ(Record().Eq_17_Soul_Level[2], soulTop - below);
    EXPECT_EQ(Record().Eq_17_Soul_Exp[2], below);
    EXPECT_FALSE(Screen().Bool_Pet_Lvup);
    EXPECT_FALSE(Screen().Bool_Soul_Lvup);
  }
}

TEST_F(ScreenTest, ModeTableRaisesProgressAndSpendsTicketsOnlyWhenAClearHappens) {
  struct Case {
    std::int32_t mode, stage, maxBefore, maxAfter;
    std::int32_t ticketBefore, ticketAfter;  // Now_Ticket for 1 and 2, TICKET_DAILY_USED otherwise
  };
  for (Case c : {Case{0, 7, 9, 9, 0, 0}, Case{0, 10, 9, 10, 0, 0}, Case{1, 3, 1, 3, 2, 1}, Case{2, 2, 5, 5, 1, 0},
                 Case{4, 2, 1, 2, 0, 1}, Case{6, 1, 0, 1, 1, 2}, Case{8, 3, 0, 3, 0, 0}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    Record().Max_stageclear[c.mode] = c.maxBefore;
    Record().Now_Ticket[c.mode] = c.mode <= 2 ? c.ticketBefore : 0;
    Record().TICKET_DAILY_USED[c.mode] = c.mode <= 2 ? 0 : c.ticketBefore;
    LoadBattle(c.mode, c.stage);
    Screen().Set_Save_Data_Clear();
    const GameData& r = Record();
    EXPECT_EQ(r.Max_stageclear[c.mode], c.maxAfter);
    EXPECT_EQ(c.mode <= 2 ? r.Now_Ticket[c.mode] : r.TICKET_DAILY_USED[c.mode], c.ticketAfter);
    if (c.mode == 8) {
      EXPECT_TRUE(r.Bool_Advanturer[c.stage]);
    }
  }
}

TEST_F(ScreenTest, MimicClearKeepsTheBestScore) {
  Record().Max_stageclear[3] = 5000;
  LoadBattle(3, 1);
  Director().Score_Mimic = 4000;
  Screen().Set_Save_Data_Clear();
  Screen().ShowClearResults();
  EXPECT_EQ(Record().Max_stageclear[3], 5000);
  EXPECT_EQ(Record().TICKET_DAILY_USED[3], 1);
  // The chest's title names the figure it shows: the damage dealt, not the gold it paid.
  EXPECT_EQ(Screen().Label_Now_Stage->PlainText(), "Damage : 4,000");
}

TEST_F(ScreenTest, StageRunsToClearEndWithoutTapsAndPaysTheStage) {
  engine::Settings::SetInt("auto_move", 1);
  Record().Max_stageclear[0] = 0;
  LoadBattle(0, kStage4WavesBoss);
  const int saves = record.Saves();
  ASSERT_EQ(Play(), BattleState::ClearEnd);
  Frames(1);
  EXPECT_EQ(record.Saves(), saves + 1);
  const GameData& r = *record.LastSaved();
  EXPECT_EQ(r.Max_stageclear[0], kStage4WavesBoss);
  EXPECT_GE(r.Star_Dungeon_0_Normal[kStage4WavesBoss], 1);
  EXPECT_FLOAT_EQ(r.Skin_Pro_Exp[r.Equiped_Skin], 1);
  EXPECT_TRUE(Screen().UI_CLEAR_END->ActiveSelf());
  EXPECT_TRUE(Screen().UI_POTION_SHOP->ActiveSelf());
  EXPECT_EQ(Ui().find("Stage clear") != std::string::npos, true) << Ui();
  // Shown for many frames, written once.
  Seconds(2);
  EXPECT_EQ(record.Saves(), saves + 1);
}

// Quality "Low" hides the glows of the battle's screen and the stage's weather; "High" shows
// them again.
TEST_F(ScreenTest, LowQualityHidesTheScreensGlowsAndTheWeather) {
  LoadBattle(0, kStage4WavesBoss);
  Frames(2);
  GameScript_Option_Game& options = *GameScript_Option_Game::instance;
  std::vector<engine::SceneObject*> glows;
  for (engine::Sprite* sprite : Find("Canvas")->GetComponentsInChildren<engine::Sprite>(true))
    if (sprite->SpriteName().find("glow") != std::string::npos) glows.push_back(&sprite->Object());
  ASSERT_FALSE(glows.empty()) << "the reward cells' glows";
  engine::SceneObject* weather = Find("Stage/Map/Weather");
  ASSERT_NE(weather, nullptr);
  for (const int quality : {2, 0}) {
    SCOPED_TRACE(quality);
    options.Btn_Fps(quality);
    const bool shown = quality == 0;
    EXPECT_EQ(weather->ActiveSelf(), shown);
    for (engine::SceneObject* glow : glows) EXPECT_EQ(glow->ActiveSelf(), shown) << glow->Path();
  }
}

TEST_F(ScreenTest, DefeatWritesNothingAndKeepsTheRepeats) {
  engine::Settings::SetInt("auto_move", 1);
  engine::Settings::SetInt("play10x", 4);
  Record().Now_Ticket[1] = 2;
  Record().Potion_Have[0] = 30;
  LoadBattle(1, 1);
  const int saves = record.Saves();
  const GameData before = Record();
  Director().POTION[0] = 3;  // drunk in the lost fight
  ASSERT_EQ(Play(/*lose=*/true), BattleState::DefeatEnd);
  Seconds(6);
  EXPECT_EQ(record.Saves(), saves);
  EXPECT_EQ(Record().Now_Ticket[1], 2);
  EXPECT_EQ(Record().Potion_Have[0], 30);
  EXPECT_DOUBLE_EQ(Record().gold, before.gold);
  EXPECT_EQ(engine::Settings::GetInt("play10x"), 4);
  EXPECT_EQ(engine::Scenes::Current(), "Gameplay_BKH");
  // The defeat panel's own buttons leave: a raid restarts through its ticket.
  EXPECT_TRUE(Tap("Canvas/Screen/UI_OVER_END/NextRestart/Bottom_Ticket/Restart"));
  EXPECT_EQ(engine::Settings::GetInt("play10x"), 0);
  EXPECT_EQ(engine::Scenes::Current(), "5_Loading_togame");
}

TEST_F(ScreenTest, TheProficiencyPanelShowsTheCardsOfWhatTheHeroWore) {
  engine::Settings::SetInt("auto_move", 1);
  Record().Inven_Weapon_Index[0] = 2;
  Record().Inven_Weapon_Index[1] = 3;
  Record().Inven_Shield_Index[0] = 1;
  Record().Equiped_Skin = 1;
  LoadBattle(0, kStage4WavesBoss);
  ASSERT_EQ(Play(), BattleState::ClearEnd);
  ASSERT_TRUE(CloseNewPieceCard());
  ASSERT_TRUE(Tap("Canvas/Screen/UI_CLEAR_END/Infor/Closed/Proficiency"));
  const std::string cards = "Canvas/Screen/UI_CLEAR_END/Infor/Proficiency/Mastery/";
  const auto number = [&](const std::string& card) {
    engine::SceneObject* label = Find(cards + card + "/No");
    return label && label->GetComponent<engine::Label>() ? label->GetComponent<engine::Label>()->Text() : "";
  };
  EXPECT_EQ(number("Weapon_0"), "no.2");
  EXPECT_EQ(number("Weapon_1"), "no.3");
  EXPECT_EQ(number("Shield"), "no.1");
  EXPECT_EQ(number("Skin"), "no.1");
}

TEST_F(ScreenTest, TheWaveRowShowsFromTheWalkIn) {
  LoadBattle(0, kStage3WavesBoss);
  Frames(1);
  GameScript_BKH& d = Director();
  ASSERT_EQ(d.State(), BattleState::Opening);
  auto shown = [](auto& marks) {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += marks[i]->ActiveSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(d.Label_Now_Wave->Text(), "1 / 4");
  EXPECT_EQ(shown(d.OB_WAVE_GRAY), 4);
  EXPECT_EQ(shown(d.OB_WAVE_GREEN), 1);
  EXPECT_TRUE(d.OB_WAVE_BOSS[3]->ActiveSelf());
  EXPECT_EQ(shown(d.OB_WAVE_HERO_C), 1);
}

// The stage is won as its boss falls: the clear is stored in that frame, before the hold and
// the banner, in a normal chapter as in a ticketed dungeon under repeats (with the potions the
// automatic charge refills). Neither a game sent to the background during the banner nor the
// clear screen that follows stores or spends again, and the next repeat still waits for the
// clear screen.
TEST_F(ScreenTest, TheClearIsStoredAsTheBossFallsAndOnlyShownAfterwards) {
  struct Case {
    std::int32_t mode, stage, repeats;
  };
  for (Case c : {Case{0, kStage4WavesBoss, 0}, Case{1, 1, 3}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    engine::Settings::SetInt("auto_move", 1);
    engine::Settings::SetInt("play10x", c.repeats);
    Record().Max_stageclear[c.mode] = 0;
    Record().Now_Ticket[1] = 2;
    Record().gold = 0;
    Record().Skin_Pro_Exp[Record().Equiped_Skin] = 0;
    const bool pass = c.mode == 1;  // the automatic charge bought
    Record().INAPP[4] = pass ? 1 : 0;
    Record().Potion_Have[0] = 0;
    LoadBattle(c.mode, c.stage);
    const int saves = record.Saves();
    for (int frame = 0; frame < 120 * 60 && Director().State() != BattleState::Hold; ++frame) {
      GameScript_BKH& d = Director();
      if (d.State() == BattleState::Fight) StandInMonster::LastIsBoss() ? d.Enemy_Die_Boss() : d.Enemy_Die();
      if (d.State() != BattleState::Hold) Frames(1);
    }
    ASSERT_EQ(Director().State(), BattleState::Hold);
    ASSERT_EQ(record.Saves(), saves + 1) << "stored as the boss fell";
    const GameData won = *record.LastSaved();
    EXPECT_EQ(won.Max_stageclear[c.mode], c.stage);
    EXPECT_EQ(won.Now_Ticket[1], c.mode == 1 ? 1 : 2);
    EXPECT_FLOAT_EQ(won.Skin_Pro_Exp[won.Equiped_Skin], 1);
    EXPECT_EQ(won.Potion_Have[0] > 0, pass);
    EXPECT_FALSE(Screen().UI_CLEAR_END->ActiveSelf());
    ASSERT_TRUE(RunUntil(BattleState::ClearWait));
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    ASSERT_TRUE(RunUntil(BattleState::ClearEnd));
    Frames(1);
    EXPECT_TRUE(Screen().UI_CLEAR_END->ActiveSelf());
    EXPECT_EQ(record.Saves(), saves + 1) << "the banner and the clear screen only show it";
    Seconds(1.5);  // the automatic charge's own refill on the clear screen finds them full
    EXPECT_DOUBLE_EQ(Record().gold, won.gold);
    EXPECT_EQ(Record().Now_Ticket[1], won.Now_Ticket[1]);
    EXPECT_FLOAT_EQ(Record().Skin_Pro_Exp[won.Equiped_Skin], 1);
    EXPECT_EQ(Record().Potion_Have[0], won.Potion_Have[0]);
    if (c.repeats > 0) {
      EXPECT_EQ(engine::Scenes::Current(), "Gameplay_BKH");
      Seconds(4);
      if (Screen().NewEquipmentWon) {
        EXPECT_EQ(engine::Scenes::Current(), "Gameplay_BKH") << "the next repeat waits for the new piece's card";
        ASSERT_TRUE(CloseNewPieceCard());
        // The five seconds count from there: none of them went by under the card.
        Seconds(4.5);
        EXPECT_EQ(engine::Scenes::Current(), "Gameplay_BKH") << "the clear screen's seconds, after the card";
        EXPECT_EQ(Screen().Label_Restart_10x->Text(), "Next battle in 1 s");
        Seconds(0.6);
      }
      EXPECT_EQ(engine::Scenes::Current(), "5_Loading_togame")
          << "the next repeat, five seconds after the screen and once the new piece's card is closed";
      EXPECT_EQ(engine::Settings::GetInt("play10x"), c.repeats - 1);
    }
  }
}

// The hero is not hit once the boss has fallen, but a death reported in the hold (the first
// report the director takes) changes nothing of what was won: the clear stays stored, once,
// whichever ending the battle then shows.
TEST_F(ScreenTest, AHeroDeathAfterTheBossFellKeepsTheClear) {
  engine::Settings::SetInt("auto_move", 1);
  Record().Max_stageclear[0] = 0;
  LoadBattle(0, kStage4WavesBoss);
  const int saves = record.Saves();
  for (int frame = 0; frame < 120 * 60 && Director().State() != BattleState::Hold; ++frame) {
    GameScript_BKH& d = Director();
    if (d.State() == BattleState::Fight) StandInMonster::LastIsBoss() ? d.Enemy_Die_Boss() : d.Enemy_Die();
    if (d.State() != BattleState::Hold) Frames(1);
  }
  ASSERT_EQ(record.Saves(), saves + 1);
  Seconds(1);
  Director().Player_Die();
  for (int frame = 0; frame < 20 * 60 && Director().State() != BattleState::DefeatEnd; ++frame) Frames(1);
  Seconds(2);
  EXPECT_EQ(record.Saves(), saves + 1);
  EXPECT_EQ(Record().Max_stageclear[0], kStage4WavesBoss);
  EXPECT_EQ(record.LastSaved()->Max_stageclear[0], kStage4WavesBoss);
}

// The timer keeper asks for the pause screen when the game goes to the background in a battle
// (DataStreamManagerTest); the battle's screen answers it.
TEST_F(ScreenTest, AGameSentToTheBackgroundInAFightComesBackPaused) {
  LoadBattle(0, kStage4WavesBoss);
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  ASSERT_TRUE(CoreUpHooks::topause_ingame.Filled());
  CoreUpHooks::topause_ingame();
  EXPECT_EQ(Director().State(), BattleState::Pause);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(ScreenTest, BackKeyPausesTheFightAndResumesIt) {
  LoadBattle(0, kStage4WavesBoss);
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  Screen().Stream_Time_Play = 0;
  Back();
  EXPECT_EQ(Director().State(), BattleState::Pause);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  Frames(1);  // the panels follow the state on the next frame
  EXPECT_TRUE(Screen().UI_PAUSE->ActiveSelf());
  Seconds(3);
  EXPECT_FLOAT_EQ(Screen().Stream_Time_Play, 0.0f);  // paused time does not count
  Back();
  EXPECT_EQ(Director().State(), BattleState::Fight);
  EXPECT_GT(engine::Time::TimeScale(), 0.0f);

  // WaveCleared: the back key and the in-game pause refuse it, the pause button takes it, and
  // resuming returns to it.
  Director().Enemy_Die();
  Frames(1);
  ASSERT_EQ(Director().State(), BattleState::WaveCleared);
  Back();
  EXPECT_EQ(Director().State(), BattleState::WaveCleared);
  Screen().topause_ingame();
  EXPECT_EQ(Director().State(), BattleState::WaveCleared);
  EXPECT_TRUE(Tap("Canvas/Screen/UI_NEXT/Pause"));
  EXPECT_EQ(Director().State(), BattleState::Pause);
  EXPECT_TRUE(Tap("Canvas/Screen/UI_PAUSE/Resume"));
  EXPECT_EQ(Director().State(), BattleState::WaveCleared);
}

TEST_F(ScreenTest, RepeatsStopWhenTheModeHasNoTicketLeft) {
  engine::Settings::SetInt("auto_move", 1);
  engine::Settings::SetInt("play10x", 10);
  Record().Now_Ticket[1] = 2;
  Record().Max_stageclear[1] = 5;
  int battles = 0;
  for (; battles < 12; ++battles) {
    if (battles > 0 && engine::Scenes::Current() != "5_Loading_togame") break;
    LoadBattle(1, 1);
    ASSERT_EQ(Play(), BattleState::ClearEnd);
    if (Screen().NewEquipmentWon) {
      ASSERT_TRUE(CloseNewPieceCard());
    }
    // The automatic restart waits five seconds, and for a new piece's card to be closed.
    for (int frame = 0; frame < 6 * 60 && engine::Scenes::Current() != "5_Loading_togame"; ++frame) Frames(1);
  }
  EXPECT_EQ(battles, 2);
  EXPECT_EQ(Record().Now_Ticket[1], 0);
  EXPECT_EQ(engine::Settings::GetInt("play10x"), 0);
  EXPECT_EQ(engine::Scenes::Current(), "Gameplay_BKH");
}

// A video watched from the clear screen pays in that battle: while it covers the screen the ways
// out refuse and the automatic restart waits for its end, then goes on with the potions it paid.
TEST_F(ScreenTest, AVideoOpenOnTheClearScreenKeepsTheBattleUntilItEnds) {
  engine::Config::Set("ads.primaryRewarded.seconds", -1.0);  // open until it is ended by hand
  engine::Settings::SetInt("auto_move", 1);
  engine::Settings::SetInt("play10x", 3);
  Record().Potion_Have[0] = 1;
  LoadBattle(0, kStage4WavesBoss);
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  Director().GET_ITEM_EQ_BOOL = false;  // no new piece, whose card would hold the buttons
  Director().POTION[0] = 1;
  ASSERT_EQ(Play(), BattleState::ClearEnd);
  Frames(1);
  ASSERT_TRUE(Tap("Canvas/Screen/UI_POTION_SHOP/Closed/Open"));
  ASSERT_TRUE(Tap("Canvas/Screen/UI_POTION_SHOP/Open/FullCharge/Ad"));
  Frames(2);
  ASSERT_TRUE(AdService::VideoOpen());
  const int views = Record().Reward_Ads_View;

  Seconds(8);
  EXPECT_EQ(WhyNotTappable("Canvas/Screen/UI_CLEAR_END/Lobby/ToLobby"),
            "Canvas/Screen/UI_CLEAR_END/Lobby/ToLobby: input is locked while the video plays");
  Frames(1);
  EXPECT_EQ(Director().State(), BattleState::ClearEnd) << "still the battle that asked for the video";
  EXPECT_EQ(engine::Settings::GetInt("play10x"), 3);

  EXPECT_EQ(engine::Ads::Command("complete"), "ad: primaryRewarded completed");
  Frames(2);
  EXPECT_EQ(Record().Reward_Ads_View, views + 1);
  EXPECT_GT(Record().Potion_Have[0], 1) << "the full charge is paid";
  EXPECT_EQ(engine::Scenes::Current(), "Gameplay_BKH") << "the seconds under the video did not count";
  Seconds(5);
  EXPECT_EQ(engine::Scenes::Current(), "5_Loading_togame") << "then the repeat goes on";
  EXPECT_EQ(engine::Settings::GetInt("play10x"), 2);
}

// The fight counts its own potions and the clear writes that count back: a full charge paid while
// it runs (the potions' reward, whenever its video ends) fills the fight's count too.
TEST_F(ScreenTest, AFullChargePaidDuringTheFightIsKeptByTheClear) {
  engine::Settings::SetInt("auto_move", 1);
  Record().Potion_Have[0] = 2;
  LoadBattle(0, kStage4WavesBoss);
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  Director().POTION[0] = 1;  // one drunk
  Screen().toend_buy_all_potion();
  const int full = Record().Potion_Have[0];
  ASSERT_GT(full, 2);
  EXPECT_EQ(Director().POTION[0], full);
  ASSERT_EQ(Play(), BattleState::ClearEnd);
  Frames(1);
  EXPECT_EQ(Record().Potion_Have[0], full);
}

// The battle's potion shop sells the full charge for its price in gems: one gem short buys nothing
// and saves nothing; the price exactly fills the three charged kinds and saves.
TEST_F(ScreenTest, TheFullChargeForGemsNeedsItsWholePrice) {
  Record().Potion_Have.Fill(0);
  LoadBattle(0, kStage4WavesBoss);
  const std::int32_t price = DataBaseScript::instance->Get_Price_Potion_Full_Gem();
  ASSERT_GT(price, 0);
  Record().gem = price - 1;
  const int saves = record.Saves();
  Screen().tobuy_potion_full_gem();
  EXPECT_EQ(Record().gem, price - 1);
  EXPECT_EQ(Record().Potion_Have[0], 0);
  EXPECT_EQ(record.Saves(), saves);

  Record().gem = price;
  Screen().tobuy_potion_full_gem();
  ASSERT_EQ(record.Saves(), saves + 1);
  const GameData& stored = *record.LastSaved();
  EXPECT_EQ(stored.gem, 0);
  const DataBaseScript& rules = *DataBaseScript::instance;
  for (std::int32_t k = 0; k < 3; ++k)
    EXPECT_EQ(stored.Potion_Have[k], rules.Get_Total_Weight() / rules.Get_Potion_Weight(k)) << k;
  EXPECT_EQ(stored.Potion_Have[3], 0);
}

TEST_F(ScreenTest, RepeatCountShowsOnTheClearScreen) {
  // 10 repeats: 10 / 10 in the first battle, then one fewer each time; none left shows the plain
  // buttons.
  struct Case {
    int left;
    std::string label;
    bool panel;
  };
  for (Case c : {Case{10, "10 / 10", true}, Case{9, "9 / 10", true}, Case{0, "", false}}) {
    engine::Settings::SetInt("play10x", c.left);
    LoadBattle(0, kStage4WavesBoss);
    EXPECT_EQ(Screen().Label_10x->Text(), c.label);
    EXPECT_EQ(Screen().UI_OB_10X_PLAY->ActiveSelf(), c.panel);
    EXPECT_EQ(Screen().BTNS_CLEAR[0]->ActiveSelf(), !c.panel);
  }
}

// After a defeat Next goes where the world map would let the player in: a stage he has cleared or
// the one after his best, never past the mode's last stage, and through the ticket in ticket
// modes. Restart and the lobby are always there.
TEST_F(ScreenTest, DefeatOffersNextOnlyToAStageTheMapWouldOpen) {
  struct Case {
    const char* what;
    std::int32_t mode, stage, best;
    bool next;
    const char* nextButton;
    const char* restartButton;
  };
  const Case cases[] = {
      {"the last grade trial, lost", 8, 8, 7, false, "Bottom_Ticket/Next", "Bottom_Ticket/Restart"},
      {"the last grade trial, cleared before", 8, 8, 8, false, "Bottom_Ticket/Next", "Bottom_Ticket/Restart"},
      {"a trial above the best", 8, 5, 4, false, "Bottom_Ticket/Next", "Bottom_Ticket/Restart"},
      {"a trial cleared before", 8, 5, 6, true, "Bottom_Ticket/Next", "Bottom_Ticket/Restart"},
      {"a chapter stage above the best", 0, 10, 9, false, "Bottom/Next", "Bottom/Restart"},
      {"a chapter stage cleared before", 0, 5, 9, true, "Bottom/Next", "Bottom/Restart"},
      {"the last chapter stage", 0, 60, 60, false, "Bottom/Next", "Bottom/Restart"},
      {"a raid floor cleared before", 1, 3, 5, true, "Bottom_Ticket/Next", "Bottom_Ticket/Restart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record().Max_stageclear[c.mode] = c.best;
    Record().Now_Ticket[1] = 2;
    LoadBattle(c.mode, c.stage);
    ASSERT_EQ(Play(/*lose=*/true), BattleState::DefeatEnd);
    Frames(1);
    const std::string panel = "Canvas/Screen/UI_OVER_END/";
    EXPECT_EQ(WhyNotTappable(panel + "NextRestart/" + c.nextButton).empty(), c.next) << Ui();
    EXPECT_TRUE(WhyNotTappable(panel + "NextRestart/" + c.restartButton).empty()) << Ui();
    EXPECT_TRUE(WhyNotTappable(panel + "Lobby/ToLobby").empty()) << Ui();
    // The button's own call refuses a stage the map would not open.
    Screen().tonext();
    Frames(1);
    EXPECT_EQ(engine::Scenes::Current(), c.next ? "5_Loading_togame" : "Gameplay_BKH");
    EXPECT_EQ(engine::Settings::GetInt("STAGE"), c.next ? c.stage + 1 : c.stage);
  }
}

// Next and restart open with the hero's level, on the clear screen and the defeat screen alike;
// the lobby buttons are always there.
TEST_F(ScreenTest, NextAndRestartOpenWithTheLevel) {
  const std::int32_t opens = Unlock_Lv_Manager::instance->LV_NEXT_BTN_On;
  ASSERT_GT(opens, 0);
  engine::Settings::SetInt("auto_move", 1);
  for (const bool lose : {false, true})
    for (const std::int32_t level : {opens - 1, opens}) {
      SCOPED_TRACE(std::string(lose ? "defeat" : "clear") + " at level " + std::to_string(level));
      Record().playerLevel = level;
      Record().Tutorial_Unlock_InGame[level] = true;  // the level's lesson seen
      Record().Max_stageclear[0] = 9;
      LoadBattle(0, 5);
      ASSERT_TRUE(RunUntil(BattleState::Fight));
      Director().GET_ITEM_EQ_BOOL = false;  // no new piece, whose card would hold the buttons
      ASSERT_EQ(Play(lose), lose ? BattleState::DefeatEnd : BattleState::ClearEnd);
      Frames(1);
      const std::string panel = std::string("Canvas/Screen/") + (lose ? "UI_OVER_END/" : "UI_CLEAR_END/");
      EXPECT_EQ(WhyNotTappable(panel + "NextRestart/Bottom/Restart").empty(), level >= opens) << Ui();
      EXPECT_EQ(WhyNotTappable(panel + "NextRestart/Bottom/Next").empty(), level >= opens) << Ui();
      EXPECT_TRUE(WhyNotTappable(panel + "Lobby/ToLobby").empty()) << Ui();
    }
}

TEST_F(ScreenTest, DefeatNextInATicketModeNeedsATicket) {
  Record().Max_stageclear[1] = 5;
  Record().Now_Ticket[1] = 1;
  LoadBattle(1, 3);
  ASSERT_EQ(Play(/*lose=*/true), BattleState::DefeatEnd);
  Frames(1);
  Record().Now_Ticket[1] = 0;  // spent in the meantime: the buttons were drawn with one left
  EXPECT_TRUE(Tap("Canvas/Screen/UI_OVER_END/NextRestart/Bottom_Ticket/Next"));
  EXPECT_EQ(engine::Scenes::Current(), "5_Loading_togame") << "the screen's ticket test is the one drawn";
  LoadBattle(1, 3);
  ASSERT_EQ(Play(/*lose=*/true), BattleState::DefeatEnd);
  Frames(1);
  EXPECT_FALSE(Screen().Bool_Can_Go_Next_Restart) << "no ticket left";
  Screen().tonext_ticket();
  Screen().torestart_ticket();
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "Gameplay_BKH");
}

// A hand-off naming a stage the battle cannot set up never starts a fight: the player is told
// and taken back to the world map.
TEST_F(ScreenTest, AStageTheTableLacksLeadsBackToTheWorldMap) {
  struct Case {
    std::int32_t mode, stage, type, difficult;
  };
  for (const Case c : {Case{8, 9, 0, 0}, Case{0, 61, 0, 0}, Case{4, 101, 0, 0}, Case{12, 1, 0, 0}, Case{0, 1, 0, 3},
                       Case{9, 1, 0, 0}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " stage " + std::to_string(c.stage));
    engine::Settings::SetInt("play10x", 3);
    const size_t from = Events().size();
    LoadBattle(c.mode, c.stage, c.type, c.difficult);
    Frames(2);
    EXPECT_NE(Ui().find("\"Not available yet.\""), std::string::npos) << Ui();
    Seconds(3);
    EXPECT_EQ(engine::Scenes::Current(), "8_Loading_tomap");
    EXPECT_TRUE(StandInMonster::made.empty());
    EXPECT_EQ(engine::Settings::GetInt("play10x"), 0);
    bool logged = false;
    for (size_t i = from; i < Events().size(); ++i) {
      const engine::Event& e = Events()[i];
      if (e.kind != "log") continue;
      logged = logged || e.text.find("back to the world map") != std::string::npos;
      EXPECT_NE(e.text.rfind("Error: ", 0), 0u) << e.text;
    }
    EXPECT_TRUE(logged);
  }
}

// The scene's popup factory: the locked speed's message and the new piece's card after a clear.
TEST_F(ScreenTest, TheBattlesPopupsShowTheLockedSpeedAndTheNewEquipment) {
  engine::Settings::SetInt("auto_move", 1);
  LoadBattle(0, kStage4WavesBoss);
  ASSERT_NE(EffectManager::instance, nullptr);
  ASSERT_NE(GameScript_Option_Game::instance, nullptr);
  GameScript_Option_Game::instance->tolocked(5);
  Frames(1);
  EXPECT_NE(Ui().find("Unlock Lv."), std::string::npos) << Ui();
  // The pause's click is the factory's own sound.
  ASSERT_TRUE(RunUntil(BattleState::Fight));
  const size_t from = Events().size();
  Screen().topause();
  Screen().toresume();
  bool clicked = false;
  for (size_t i = from; i < Events().size(); ++i)
    clicked =
        clicked || (Events()[i].kind == "sound" && Events()[i].text.find("sfx_option_click") != std::string::npos);
  EXPECT_TRUE(clicked);

  ASSERT_EQ(Play(), BattleState::ClearEnd);
  Frames(1);
  ASSERT_TRUE(Director().GET_ITEM_EQ_BOOL) << "a chapter clear always pays a piece";
  const float wait = 4.0f + 0.2f * static_cast<float>(Director().max_getitem_numb_);
  Seconds(wait - 0.5f);
  EXPECT_EQ(Ui().find("SMSG_GETEQ_INGAME"), std::string::npos);
  Seconds(1.0f);
  EXPECT_NE(Ui().find("SMSG_GETEQ_INGAME"), std::string::npos) << Ui();
}

}  // namespace
}  // namespace battletest
