// The options page on the shipped lobby: the settings it flips, the back key of the lobby, the
// language switch, and the cloud save and load with the stand-in game services answering on a
// later frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleUpHooks.h"
#include "core/State_Manager.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/services/CoreUpHooks.h"
#include "core/services/DataStreamManager.h"
#include "core/social/GPC_SaveLoad.h"
#include "core/social/SocialManager.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Completions.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiText.h"
#include "lobby/Game_Option.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Script.h"
#include "rules/DataBaseScript.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

class OptionsTest : public LobbyTest {
 protected:
  Game_Option& Options() { return *Game_Option::instance; }
  bool InputOpen() const { return State_Manager::instance->UI_ACTIVE; }
  // Signed in, with the cloud slot open, as the panel needs for a transfer.
  void SignInAndOpen() {
    SocialManager::instance->Login_Go();
    Frames(2);
    GPC_SaveLoad::instance->Check_Opened_And_OpenSave();
    Frames(2);
    ASSERT_TRUE(GPC_SaveLoad::instance->Check_Bool_Opend());
  }
  bool TextShown(const std::string& text) const {
    for (engine::Label* label : engine::FindComponents<engine::Label>())
      if (label->Text() == text) return true;
    return false;
  }
};

TEST_F(OptionsTest, OnOffButtonsFlipTheirSettingAndTheirLook) {
  Enter();
  struct Case {
    const char* button;
    const char* key;
  };
  const std::string game = "Canvas/All/Page/Pages/Page6/OptionTabs/Panels/Panel0/";
  Lobby_Pages::instance->SelectBot(6);
  Frames(1);
  for (Case c : {Case{"DamageNumbers", "texton"}, Case{"SkillNames", "texton2"}, Case{"PowerPopup", "popup_power"},
                 Case{"Effects", "effect2d"}, Case{"Music", "bgmoff"}, Case{"Sounds", "effectoff"}}) {
    engine::Settings::SetInt(c.key, 7);
    ASSERT_TRUE(Tap(game + c.button));
    EXPECT_EQ(engine::Settings::GetInt(c.key, -1), 0) << "any other value becomes 0: " << c.key;
    EXPECT_EQ(Find(game + c.button)->GetComponent<engine::Sprite>()->SpriteName(), "BTN_B_ON") << c.key;
    ASSERT_TRUE(Tap(game + c.button));
    EXPECT_EQ(engine::Settings::GetInt(c.key, -1), 1) << c.key;
    EXPECT_EQ(Find(game + c.button)->GetComponent<engine::Sprite>()->SpriteName(), "BTN_B_OFF") << c.key;
  }
  // The lobby fight switches show "on" the other way round.
  engine::Settings::SetInt("LOBBY_ATTACK", 0);
  ASSERT_TRUE(Tap(game + "LobbyAttack"));
  EXPECT_EQ(engine::Settings::GetInt("LOBBY_ATTACK", 0), 1);
  EXPECT_EQ(Find(game + "LobbyAttack")->GetComponent<engine::Sprite>()->SpriteName(), "BTN_B_ON");

  // The zoom steps round from 4 to 0: label "1", grey, camera 12.
  engine::Settings::SetInt("WideCam", 4);
  ASSERT_TRUE(Tap(game + "Zoom"));
  EXPECT_EQ(engine::Settings::GetInt("WideCam", -1), 0);
  EXPECT_EQ(Options().Label_WideCam->Text(), "1");
  EXPECT_EQ(Options().Sprite_ONOFF_Wide->GetColor(), DataBaseScript::instance->Get_Color_Gray());
  EXPECT_EQ(Options().Cam_2D->OrthographicSize(), 12);
  engine::Settings::SetInt("WideCam", 9);
  ASSERT_TRUE(Tap(game + "Zoom"));
  EXPECT_EQ(engine::Settings::GetInt("WideCam", -1), 9) << "other values stay";
  EXPECT_EQ(Options().Cam_2D->OrthographicSize(), 12);

  // Effect quality writes the three effect settings.
  ASSERT_TRUE(Tap(game + "Quality/Medium"));
  EXPECT_EQ(engine::Settings::GetInt("Performance", -1), 1);
  EXPECT_EQ(engine::Settings::GetInt("Ef_Slash", -1), 1);
  EXPECT_EQ(engine::Settings::GetInt("Ef_Weather", -1), 0);
  EXPECT_EQ(engine::Settings::GetInt("Ef_UI_Glow", -1), 1);
  EXPECT_TRUE(Shown((game + "Weather").c_str()));
}

TEST_F(OptionsTest, TheBackKeyWalksBackThroughPagesPanelsAndTheExitPanel) {
  auto& lobby = EnterAs<Lobby_Pages>();
  struct Case {
    int overlay, cover, overlayAfter, coverAfter;
  };
  for (Case c : {Case{1, 0, 0, 0}, Case{4, 0, 1, 0}, Case{5, 0, 1, 0}, Case{2, 0, 2, 0}, Case{3, 0, 3, 0},
                 Case{0, 0, 0, 2}, Case{0, 2, 0, 0}, Case{0, 1, 0, 1}}) {
    lobby.UI_STATE_ALL = c.overlay;
    lobby.UI_STATE_MASTER = c.cover;
    Back();
    EXPECT_EQ(lobby.UI_STATE_ALL, c.overlayAfter) << c.overlay << "/" << c.cover;
    EXPECT_EQ(lobby.UI_STATE_MASTER, c.coverAfter) << c.overlay << "/" << c.cover;
  }
  // While the input is locked the key does nothing.
  lobby.UI_STATE_ALL = 1;
  State_Manager::instance->UI_ACTIVE = false;
  Back();
  EXPECT_EQ(lobby.UI_STATE_ALL, 1);
}

// The exit panel and the black cover fill the screen: while one is up the lobby's buttons are
// covered and only the panel's own are offered; the exit panel's "Stay" gives the lobby back.
TEST_F(OptionsTest, TheCoversTakeEveryTapButTheirOwn) {
  Record().playerLevel = 30;
  auto& lobby = EnterAs<Lobby_Pages>();
  auto offered = [] {
    std::vector<std::string> paths;
    for (engine::SceneObject* b : engine::UiText::Buttons()) paths.push_back(b->Path());
    return paths;
  };
  Back();
  ASSERT_EQ(lobby.UI_STATE_MASTER, 2);
  EXPECT_EQ(offered(), (std::vector<std::string>{"Canvas/Master/Exit/Yes", "Canvas/Master/Exit/No"}));
  EXPECT_EQ(WhyNotTappable("Canvas/All/LobbyView/WorldMap"),
            "Canvas/All/LobbyView/WorldMap is covered by Canvas/Master/Exit");
  EXPECT_NE(WhyNotTappable("PracticeFight/Pot/Closed/Tap"), "");
  ASSERT_TRUE(Tap("Canvas/Master/Exit/No"));
  EXPECT_EQ(lobby.UI_STATE_MASTER, 0);
  EXPECT_EQ(WhyNotTappable("Canvas/All/LobbyView/WorldMap"), "");

  lobby.UI_TO_BLACK();
  EXPECT_TRUE(offered().empty());
  lobby.UI_TO_WHITE();
  EXPECT_FALSE(offered().empty());
}

TEST_F(OptionsTest, ALanguageReloadsTheLobbyAndOneOutsideTheListIsIgnored) {
  Enter();
  const auto loads = engine::EventLog::OfKind("scene").size();
  for (int i : {10, -1}) {
    Options().BTN_LANGUAGE(i);
    Frames(1);
    EXPECT_EQ(engine::EventLog::OfKind("scene").size(), loads) << i;
  }
  EXPECT_EQ(engine::Settings::GetInt("Language", 0), 0);
  const int saves = Saves();
  Options().BTN_LANGUAGE(9);
  Frames(2);
  EXPECT_EQ(engine::Settings::GetInt("Language", 0), 9);
  EXPECT_GT(engine::EventLog::OfKind("scene").size(), loads);
  EXPECT_EQ(engine::Scenes::Current(), "4_Lobby");
  EXPECT_EQ(Saves(), saves) << "no save on the way";
}

TEST_F(OptionsTest, ACloudSaveLocksTheLobbyUntilTheServiceAnswers) {
  auto& lobby = EnterAs<Lobby_Pages>();
  // Not signed in: the tap starts the sign-in and nothing else.
  lobby.UI_STATE_ALL = 4;
  Options().tosave();
  EXPECT_EQ(lobby.UI_STATE_ALL, 4);
  EXPECT_TRUE(InputOpen());
  SignInAndOpen();
  Options().tosave();
  EXPECT_EQ(lobby.UI_STATE_ALL, 3);
  EXPECT_FALSE(InputOpen());
  // Busy: the back key changes nothing.
  lobby.UI_STATE_ALL = 3;
  Frames(3);
  EXPECT_EQ(lobby.UI_STATE_ALL, 1);
  EXPECT_TRUE(InputOpen());
  EXPECT_TRUE(TextShown("Data Save(Complete)"));
}

// A cloud that never answers: the save ends as its error after the configured real seconds,
// with the lobby locked until then, however the game clock ran before. A battle at a raised
// speed leaves the game clock ahead of the real one, a pause behind it.
TEST_F(OptionsTest, ACloudSaveThatIsNeverAnsweredGivesUpAfterItsRealSeconds) {
  auto& lobby = EnterAs<Lobby_Pages>();
  SignInAndOpen();
  engine::Config::Set(Game_Option::CloudTimeoutKey, 10.0);
  struct Case {
    const char* before;
    float scale;
  };
  for (Case c : {Case{"after a battle at the fastest speed", 2.5f}, Case{"after a pause", 0.0f}}) {
    SCOPED_TRACE(c.before);
    engine::Time::SetTimeScale(c.scale);
    Seconds(20);
    engine::Time::SetTimeScale(1);
    Options().tosave();
    engine::Completions::Clear();  // the cloud never answers
    ASSERT_FALSE(InputOpen());
    Seconds(9.5);
    EXPECT_FALSE(InputOpen()) << "still waiting for the cloud";
    EXPECT_EQ(lobby.UI_STATE_ALL, 3);
    Seconds(1);
    EXPECT_TRUE(InputOpen()) << "given up after ten real seconds";
    EXPECT_EQ(lobby.UI_STATE_ALL, 1);
    EXPECT_TRUE(TextShown("Error"));
  }
}

TEST_F(OptionsTest, ACloudLoadReplacesTheRecordAndReloadsTheLobby) {
  Record().gold = 100;
  auto& lobby = EnterAs<Lobby_Pages>();
  SignInAndOpen();
  // The cloud copy: a game with other gold.
  Record().gold = 777;
  DataManager::Instance()->SaveData_Cloud(0);
  Frames(2);
  Record().gold = 100;
  Options().toload();
  EXPECT_EQ(lobby.UI_STATE_ALL, 3);
  Frames(2);
  EXPECT_EQ(Record().gold, 777);
  EXPECT_EQ(Record().Cloud_Load_Today, 1);
  EXPECT_TRUE(TextShown("Data Load(Complete)"));
  EXPECT_EQ(lobby.UI_STATE_ALL, 0);
  const auto loads = engine::EventLog::OfKind("scene").size();
  Seconds(1.6);
  EXPECT_GT(engine::EventLog::OfKind("scene").size(), loads);
  EXPECT_EQ(Wallet().Now_Gold(), 777);
  // Loaded today: the cloud stays closed.
  EXPECT_FALSE(Game_Option::instance->UI_CLOUD_ONEDAY.At(0)->ActiveSelf());
  EXPECT_TRUE(Game_Option::instance->UI_CLOUD_ONEDAY.At(1)->ActiveSelf());
}

TEST_F(OptionsTest, AnEmptyOrFailedLoadLeavesTheRecord) {
  Record().gold = 100;
  auto& lobby = EnterAs<Lobby_Pages>();
  SignInAndOpen();
  // Empty: no message, the lobby reloads on the old record. The transfer held input till then.
  PopupInputLock::TakeForWait(&Options(), "the cloud load");
  lobby.UI_STATE_ALL = 3;
  Options().loadend("");
  EXPECT_TRUE(InputOpen());
  EXPECT_FALSE(TextShown("Data Load(Complete)"));
  Seconds(1.6);
  EXPECT_EQ(Record().gold, 100);
  ASSERT_NE(Game_Option::instance, nullptr);
  Game_Option::instance->loadend_error();
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_ALL, 1);
  EXPECT_TRUE(TextShown("Data Empty"));
}

// A transfer the player asks for that cannot go ahead, or fails, says why: a sign-in that failed,
// a slot that would not open, a cloud copy that cannot be read, a write the cloud refused.
TEST_F(OptionsTest, ACloudSaveOrLoadThatCannotGoAheadOrFailsSaysWhy) {
  auto& lobby = EnterAs<Lobby_Pages>();
  const auto shownStarting = [](const std::string& start) {
    for (engine::Label* label : engine::FindComponents<engine::Label>())
      if (label->Text().rfind(start, 0) == 0) return label->Text();
    return std::string();
  };
  const auto tap = [&](bool saving) {
    lobby.UI_STATE_ALL = saving ? 4 : 5;
    saving ? Options().tosave() : Options().toload();
    Frames(2);
  };
  for (bool saving : {true, false}) {
    SCOPED_TRACE(saving ? "save" : "load");
    engine::GameServices::Reset();
    GPC_SaveLoad::instance->selectedSavedGame.reset();
    engine::Config::Set("gameServices.cloudError", std::string());

    engine::Config::Set("gameServices.signIn", std::string("failed"));
    tap(saving);
    EXPECT_TRUE(TextShown("Please sign in first.")) << "the sign-in starts";
    tap(saving);
    EXPECT_TRUE(TextShown("The cloud needs you signed in, and the sign-in failed. Signing in again."));
    EXPECT_TRUE(InputOpen());

    engine::Config::Set("gameServices.signIn", std::string("success"));
    engine::Config::Set("gameServices.cloudError", std::string("quota exceeded"));
    tap(saving);  // signs in
    tap(saving);  // asks the slot to open
    EXPECT_TRUE(TextShown("The cloud is opening. Try again in a moment."));
    tap(saving);  // it did not open
    EXPECT_TRUE(TextShown("The cloud could not be opened: quota exceeded. Trying again."));
    EXPECT_TRUE(InputOpen());
    engine::Config::Set("gameServices.cloudError", std::string());
    tap(saving);  // now it opens
    ASSERT_TRUE(GPC_SaveLoad::instance->Check_Bool_Opend());
  }

  // The cloud refuses the write: the save says so.
  engine::Config::Set("gameServices.cloudError", std::string("quota exceeded"));
  tap(true);
  EXPECT_TRUE(TextShown("The cloud save failed: quota exceeded."));
  EXPECT_TRUE(InputOpen());
  engine::Config::Set("gameServices.cloudError", std::string());

  // A copy in the cloud that is no saved game: not "Data Empty", and the record stays.
  Record().gold = 100;
  engine::GameServices::WriteSavedGame(GPC_SaveLoad::instance->selectedSavedGame, {'n', 'o', 'p', 'e'}, {});
  Frames(1);
  tap(false);
  EXPECT_FALSE(TextShown("Data Empty"));
  const std::string told = shownStarting("The cloud copy could not be loaded: ");
  EXPECT_NE(told, "");
  EXPECT_NE(told.find("Your game on this device is unchanged."), std::string::npos) << told;
  EXPECT_EQ(Record().gold, 100);
  EXPECT_TRUE(InputOpen());
  EXPECT_EQ(lobby.UI_STATE_ALL, 1);
}

// Gold picked up in the last two seconds reaches the store whichever way the lobby goes or
// reloads itself: the language, the reload after an empty cloud load, "Leave" on the exit panel.
TEST_F(OptionsTest, GoldPickedUpJustBeforeAReloadOrTheExitIsStored) {
  struct Way {
    const char* name;
    std::function<void(Game_Option&)> leave;
    double wait;  // seconds from the tap to the lobby's leaving
  };
  const Way ways[] = {
      {"language", [](Game_Option& o) { o.BTN_LANGUAGE(1); }, 0},
      {"empty cloud load", [](Game_Option& o) { o.loadend(""); }, 1.5},
      {"leave on the exit panel", [](Game_Option& o) { o.toexit(); }, 0},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    EnterAs<Lobby_Pages>();
    // A coin lands half a second before the lobby goes: its save is still pending then.
    if (way.wait > 0) {
      way.leave(Options());
      Seconds(way.wait - 0.5);
    }
    BattleUpHooks::Plus_Gold_Lobby(40);
    const double held = Wallet().Now_Gold();
    if (way.wait > 0)
      Seconds(0.6);
    else
      way.leave(Options());
    EXPECT_EQ(Stored().gold, held);
    engine::Application::Reset();
  }
}

// The cloud copy replaces the record while the old wallet is still open: a coin landing, a
// pending deferred save and a timer's save in the wait before the reload all write the loaded
// game, never the old wallet over it.
TEST_F(OptionsTest, SavesBeforeTheReloadWriteTheLoadedGame) {
  Record().gold = 100;
  Record().gem = 10;
  EnterAs<Lobby_Pages>();
  SignInAndOpen();
  Record().gold = 777;
  Record().gem = 55;
  DataManager::Instance()->SaveData_Cloud(0);
  Frames(2);
  Record().gold = 100;
  Record().gem = 10;
  Wallet().Plus_Gold_Lobby(5);  // a coin picked up: its save is pending
  Options().toload();
  Frames(2);
  ASSERT_EQ(Record().gold, 777);
  EXPECT_FALSE(InputOpen()) << "locked until the reload";
  BattleUpHooks::Plus_Gold_Lobby(5);  // a coin still in flight lands
  CoreUpHooks::SAVE_DATA(false);      // a timer ends and saves
  EXPECT_EQ(Stored().gold, 777);
  EXPECT_EQ(Stored().gem, 55);
  Seconds(1.4);
  EXPECT_EQ(Stored().gold, 777);
  EXPECT_EQ(Stored().gem, 55);
  Seconds(1.0);
  EXPECT_EQ(Stored().gold, 777);
  EXPECT_EQ(Wallet().Now_Gem(), 55);
}

// A service that never answers: the wait ends with the error answer and lifts the cover.
TEST_F(OptionsTest, ATransferWithoutAnswerEndsAsItsErrorAfterTheTimeLimit) {
  auto& lobby = EnterAs<Lobby_Pages>();
  SignInAndOpen();
  for (bool saving : {true, false}) {
    // The answers go nowhere, as if the service never gave them.
    int swallowed = 0;
    HookLeases mute;
    mute += CoreUpHooks::saveend.Hold(this, [&] { ++swallowed; });
    mute += CoreUpHooks::saveend_error.Hold(this, [&] { ++swallowed; });
    mute += CoreUpHooks::loadend.Hold(this, [&](const std::string&) { ++swallowed; });
    mute += CoreUpHooks::loadend_error.Hold(this, [&] { ++swallowed; });
    lobby.UI_STATE_ALL = saving ? 4 : 5;
    saving ? Options().tosave() : Options().toload();
    Seconds(29);
    EXPECT_EQ(lobby.UI_STATE_ALL, 3) << saving;
    EXPECT_FALSE(InputOpen()) << saving;
    Seconds(1.5);
    EXPECT_EQ(lobby.UI_STATE_ALL, 1) << saving;
    EXPECT_TRUE(InputOpen()) << saving;
    EXPECT_TRUE(TextShown(saving ? "Error" : "Data Empty")) << saving;
    EXPECT_EQ(swallowed, 1) << saving;
  }
}

// A press in the lobby world or a tap on the pot's own button: the pot answers only the lobby
// view alone, with the input lock open and no page, panel, popup or cover over it.
TEST_F(OptionsTest, APressOnThePotOpensItOnlyOverTheLobbyView) {
  Record().playerLevel = 30;  // the pot stands from the workshop's level
  auto& lobby = EnterAs<Lobby_Pages>();
  engine::SceneObject* pot = Find("PracticeFight/Pot");
  ASSERT_NE(pot, nullptr);
  const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(pot->Position());
  struct Case {
    const char* over;
    int overlay, cover;
    bool input;
  };
  const Case covered[] = {
      {"a page", 1, 0, true},
      {"the review prompt", 2, 0, true},
      {"the exit panel", 0, 2, true},
      {"a popup holding the input lock", 0, 0, false},
  };
  for (const Case& c : covered) {
    for (bool button : {false, true}) {
      SCOPED_TRACE(std::string(c.over) + (button ? ", by the pot's button" : ", by a press in the world"));
      lobby.UI_STATE_ALL = c.overlay;
      lobby.UI_STATE_MASTER = c.cover;
      lobby.SetUI();
      State_Manager::instance->UI_ACTIVE = c.input;
      if (button) {
        // Refused by the tap itself (covered, or held), or else by the pot.
        if (WhyNotTappable("PracticeFight/Pot/Closed/Tap").empty()) {
          ASSERT_TRUE(Tap("PracticeFight/Pot/Closed/Tap"));
        }
      } else {
        engine::Input::PressPointer(screen);
        Frames(1);
      }
      EXPECT_TRUE(Find("PracticeFight/Pot/Closed")->ActiveSelf());
      EXPECT_FALSE(DataStreamManager::instance->BuffBool[14]);
    }
  }
  lobby.UI_STATE_ALL = 0;
  lobby.UI_STATE_MASTER = 0;
  lobby.SetUI();
  State_Manager::instance->UI_ACTIVE = true;
  engine::Input::PressPointer(screen);
  Frames(1);
  EXPECT_TRUE(Find("PracticeFight/Pot/Opened")->ActiveSelf());
}

// The older lobby's panel: one panel shown by its state, the back key stepping out.
TEST_F(OptionsTest, TheOlderPanelShowsItsStateAndStepsBackOnTheKey) {
  Enter();
  auto& holder = engine::SceneObject::Create("OldLobby");
  auto& panel = holder.AddComponent<Lobby_Script>();
  engine::SceneObject* panels[9];
  const char* names[9] = {"Normal", "Option", "Gpc", "Review", "Exit", "Loading", "Save", "Load", "Infor"};
  for (int k = 0; k < 9; k++) panels[k] = &engine::SceneObject::Create(names[k], &holder);
  panel.UI_NORMAL = panels[0];
  panel.UI_OPTION = panels[1];
  panel.UI_GPC = panels[2];
  panel.UI_REVIEW = panels[3];
  panel.UI_EXIT = panels[4];
  panel.UI_Loading = panels[5];
  panel.UI_R_SAVE = panels[6];
  panel.UI_R_LOAD = panels[7];
  panel.UI_INFOR = panels[8];
  Frames(1);
  struct Case {
    int before, after;
  };
  for (Case c : {Case{0, 4}, Case{1, 0}, Case{4, 0}, Case{8, 0}, Case{5, 5}, Case{6, 6}, Case{7, 7}}) {
    panel.Lobby_State = c.before;
    Back();
    EXPECT_EQ(panel.Lobby_State, c.after) << c.before;
    for (int k = 0; k < 9; k++) EXPECT_EQ(panels[k]->ActiveSelf(), k == c.after) << c.before << " " << k;
  }
  // The review panel leaves the two cloud panels as they were.
  panels[6]->SetActive(true);
  panel.Btn_Lobby_(3);
  Frames(1);
  EXPECT_TRUE(panels[3]->ActiveSelf());
  EXPECT_TRUE(panels[6]->ActiveSelf());
  engine::Settings::SetInt("bgmoff", 0);
  panel.BTN_BGM();
  EXPECT_EQ(engine::Settings::GetInt("bgmoff", 0), 1);
}

}  // namespace
