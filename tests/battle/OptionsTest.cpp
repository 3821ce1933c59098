// The battle's options panel: the speed button and choices with their locks, the time scales,
// the camera width, red potions per use, graphic quality, the switches and their clicks, and a
// speed change made while the battle is paused.

#include <string>

#include "battle/GameScript_Option_Game.h"
#include "battle/TimeScale.h"
#include "content/templates/BattleTemplates.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/battle/BattleFixture.h"

namespace {

using battletest::PiecesTest;

using engine::Settings;

// Works the options panel through its button methods and, in the last test, through taps. The
// choices are stored in the engine's settings, and the panel carries them on to the time scale,
// the camera, its labels and its sprites, so most tests compare a setting with what was drawn or
// applied. SetUp creates the camera before the panel because the panel is built around it, then
// runs a frame. Sounds and time scale writes are read from the event log, which keeps adding up
// during a test.
class Options : public PiecesTest {
 protected:
  void SetUp() override {
    PiecesTest::SetUp();
    Stage();
    auto& cam = engine::SceneObject::Create("Cam2D", root);
    camera = &cam.AddComponent<engine::Camera>();
    auto& canvas = engine::SceneObject::Create("Canvas");
    panel = &BuildBattleOptions(canvas, camera);
    Frames(1);
  }
  int Clicks() const { return Count("sound", "click"); }

  engine::Camera* camera = nullptr;
  GameScript_Option_Game* panel = nullptr;
};

// The button moves on by one and wraps to 0 instead of refusing. At level 9 speed 2 is still shut,
// so 1 goes back to 0, while at level 10 it goes on to 2. The step from 0 to 1 is taken even at
// level 1.
TEST_F(Options, SpeedButtonCyclesWithinTheHerosLevel) {
  struct Case {
    int from, level, to;
  } cases[] = {{0, 1, 1}, {1, 9, 0}, {1, 10, 2}, {2, 10, 0}};
  for (const auto& c : cases) {
    Settings::SetInt("play15x", c.from);
    SetLevel(c.level);
    panel->to15x();
    EXPECT_EQ(Settings::GetInt("play15x"), c.to) << c.from << " at level " << c.level;
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), GameScript_Option_Game::FightScale(c.to));
  }
  EXPECT_EQ(panel->String_ins_tolocked, "") << "the button never shows the locked message";
}

// Unlike the button, a direct choice is refused below its level. The setting then stays as it was
// and a message naming the level needed is left in String_ins_tolocked.
TEST_F(Options, SpeedChoiceAboveTheHerosLevelShowsTheLock) {
  SetLevel(5);  // speed 1 opens at 5, speed 2 at 10
  panel->to15x_numb(2);
  EXPECT_EQ(Settings::GetInt("play15x"), 0);
  const std::string& shown = panel->String_ins_tolocked;
  // The last six characters are compared, so the wording before the level is free to change.
  EXPECT_EQ(shown.substr(shown.size() - 6), " Lv.10");
  // These pieces stand without the battle's popups: the lock says the message was left out.
  bool logged = false;
  for (const std::string& line : LogLines())
    logged =
        logged ||
        line.find("GameScript_Option_Game::tolocked (GameScript_Option_Game.cpp): no EffectManager in this scene") !=
            std::string::npos;
  EXPECT_TRUE(logged);
  panel->to15x_numb(1);
  EXPECT_EQ(Settings::GetInt("play15x"), 1);
  SetLevel(4);
  panel->to15x_numb(2);
  // Emptied because the refusal of speed 2 just filled it. The text checked next must come from
  // the refusal of speed 1 at level 4.
  panel->String_ins_tolocked.clear();
  panel->to15x_numb(1);
  EXPECT_EQ(panel->String_ins_tolocked.substr(panel->String_ins_tolocked.size() - 5), " Lv.5");
  EXPECT_EQ(Settings::GetInt("play15x"), 1) << "a refused choice keeps the speed";
}

// Each speed level has a fight scale and a faster walk scale. SetUI_TimeScale stores and applies
// the first, and Set_Change_TimeScale_toMove applies the second.
TEST_F(Options, TimeScalesFollowTheSpeedLevel) {
  struct Case {
    int level;
    float fight, walk;
  } cases[] = {{0, 1.0f, 1.5f}, {1, 1.25f, 2.0f}, {2, 1.5f, 2.5f}};
  for (const auto& c : cases) {
    Settings::SetInt("play15x", c.level);
    panel->SetUI_TimeScale();
    EXPECT_FLOAT_EQ(panel->Time_Scale_Game, c.fight);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.fight);
    panel->Set_Change_TimeScale_toMove();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.walk);
  }
  // Another value keeps the fight speed in force and leaves the walk alone.
  Settings::SetInt("play15x", 7);
  // The loop ended on the walk scale 2.5. With the unknown level 7 this call puts the stored fight
  // scale 1.5 back in force, and the walk call after it finds no scale of its own and changes
  // nothing.
  panel->SetUI_TimeScale();
  EXPECT_FLOAT_EQ(panel->Time_Scale_Game, 1.5f);
  panel->Set_Change_TimeScale_toMove();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
  EXPECT_GE(Count("timescale", "GameScript_Option_Game::Set_Change_TimeScale_toMove 2.5"), 1);
}

// A choice made during the pause must not set time running again. The new scale is stored for the
// resume while the scale in force stays 0.
TEST_F(Options, PausedSpeedChangeIsKeptForTheResume) {
  // State and time scale are set by hand, as the pause screen is not part of this setup.
  director->UI_STATE = static_cast<int>(BattleState::Pause);
  TimeScale::Set(0, "pause");
  Settings::SetInt("play15x", 0);
  SetLevel(10);
  // Takes the speed from 0 to 1, and the direct choice after it from 1 to 2, so both ways of
  // changing it are tried under the pause.
  panel->to15x();
  panel->to15x_numb(2);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_FLOAT_EQ(panel->Time_Scale_Game, 1.5f) << "the choice is stored";
  EXPECT_EQ(Settings::GetInt("play15x"), 2);
  const auto writes = engine::EventLog::OfKind("timescale");
  ASSERT_FALSE(writes.empty());
  // The pause's own write is still the latest. This also catches a panel that sets a speed and
  // then puts 0 back, which the check of the final scale would miss.
  EXPECT_EQ(writes.back().text, "pause 0");
}

TEST_F(Options, WideCamCyclesThroughFiveSizes) {
  Settings::SetInt("WideCam", 0);
  const float sizes[] = {13, 14, 16, 18, 10};
  for (int step = 0; step < 5; ++step) {
    panel->tocam();
    // The setting runs 1, 2, 3, 4 and back to 0, and the label shows one more than the setting.
    // The sizes are listed in that order, so the 10 at the end belongs to setting 0.
    const int wide = (step + 1) % 5;
    EXPECT_EQ(Settings::GetInt("WideCam"), wide);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), sizes[step]);
    EXPECT_EQ(panel->Label_CamView->Text(), std::to_string(wide + 1));
  }
  // A stored value outside the five is left alone and gives the width 10.
  Settings::SetInt("WideCam", 7);
  panel->tocam();
  EXPECT_EQ(Settings::GetInt("WideCam"), 7);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10);
}

TEST_F(Options, RedPotionsPerUse) {
  // The argument counts from 0 and the number used from 1, so 4 gives 5 potions. An argument of 5
  // is past the end and falls back to 1.
  const int expected[] = {1, 2, 3, 4, 5, 1};
  for (int n = 0; n <= 5; ++n) {
    panel->totap_redpotion_one(n);
    EXPECT_EQ(panel->RedPotion_One_Number, expected[n]) << n;
    EXPECT_EQ(panel->Label_Redpotion_One[0]->Text(), "x" + std::to_string(expected[n]));
  }
}

// In the effect switches 1 means off. Level 0 leaves all three effects on, level 1 turns off
// slashes and glows but keeps the weather, and level 2 turns off all three.
TEST_F(Options, PerformanceWritesTheEffectSwitches) {
  struct Case {
    int level, slash, weather, glow;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 1, 1, 1}};
  for (const auto& c : cases) {
    panel->Btn_Fps(c.level);
    EXPECT_EQ(Settings::GetInt("Performance"), c.level);
    EXPECT_EQ(Settings::GetInt("Ef_Slash"), c.slash) << c.level;
    EXPECT_EQ(Settings::GetInt("Ef_Weather"), c.weather) << c.level;
    EXPECT_EQ(Settings::GetInt("Ef_UI_Glow"), c.glow) << c.level;
    EXPECT_EQ(panel->Sprite_Performance[static_cast<size_t>(c.level)]->GetColor(), engine::Color::Rgb255(0, 219, 74));
  }
}

TEST_F(Options, SwitchesAndTheirClicks) {
  // Clicks add up in the log, so the checks below are made against this starting count.
  int before = Clicks();
  panel->toauto_move();
  panel->toauto_potion();
  EXPECT_EQ(Clicks(), before) << "auto move and auto potion are silent";
  EXPECT_EQ(Settings::GetInt("auto_move"), 1);

  panel->Btn_EFFECTSOUND();
  EXPECT_EQ(Settings::GetInt("effectoff"), 1);
  EXPECT_EQ(Clicks(), before) << "switching effects off is silent";
  panel->Btn_EFFECTSOUND();
  EXPECT_EQ(Clicks(), before + 1) << "switching them on clicks";

  panel->topause_skill_on(3);
  // For the skill switches 1 means off, as the sprite shows, whereas 1 in auto_move means on.
  EXPECT_EQ(Settings::GetInt("Skill_on_3"), 1);
  EXPECT_EQ(panel->Sprite_OnOff_Auto_Skill_3->SpriteName(), "BTN_B_OFF");
  EXPECT_EQ(panel->Sprite_OnOff_Auto_Skill_2->SpriteName(), "BTN_B_ON");
  panel->topause_potion_on(9);  // no such potion: only the redraw and the click
  // Three clicks since the start: the effects switched on again, the skill switch, and the potion
  // call, which clicks even for a number that does not exist.
  EXPECT_EQ(Clicks(), before + 3);
}

// Follows a player's path, so every step needs the one before it: the panel has to be opened
// before its tabs can be tapped, and a tab before the controls on its page.
TEST_F(Options, ThePanelIsPlayableByTaps) {
  EXPECT_FALSE(Find("Canvas/Option/Panel")->ActiveSelf()) << "folded behind its button over the fight";
  EXPECT_TRUE(Tap("Canvas/Option/Open"));
  EXPECT_TRUE(Tap("Canvas/Option/Panel/Tabs/Screen"));
  EXPECT_FALSE(Find("Canvas/Option/Panel/Page0")->ActiveSelf());
  EXPECT_TRUE(Tap("Canvas/Option/Panel/Page1/Bones"));
  EXPECT_EQ(Settings::GetInt("Bone"), 1);
  EXPECT_TRUE(Tap("Canvas/Option/Panel/Tabs/Play"));
  SetLevel(10);
  // Redraws the panel after the level was changed from outside, so that the speed choices are
  // drawn for level 10 before they are tapped.
  panel->SetUI_On();
  // The speed button names the fight speed in force, as the choice tapped does.
  for (const auto& [choice, label] : {std::pair{2, "1.5X"}, {1, "1.25X"}, {0, "1.0X"}}) {
    SCOPED_TRACE(choice);
    EXPECT_TRUE(Tap("Canvas/Option/Panel/Page0/Speed/Speeds/X" + std::to_string(choice)));
    EXPECT_EQ(Settings::GetInt("play15x"), choice);
    EXPECT_EQ(panel->Sprite_15x_Play_Text->PlainText(), label);
  }
  EXPECT_TRUE(Tap("Canvas/Option/Panel/Close"));
  EXPECT_FALSE(Find("Canvas/Option/Panel")->ActiveSelf());
}

}  // namespace
