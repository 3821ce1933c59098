// The start of the game: the logo, the consent scene with the device's language and country
// from the configuration, the loading scenes between the lobby, the map and the battle, and the
// small scene helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/State_Manager.h"
#include "core/save/DataManager.h"
#include "core/startup/GDPR_YET_SCENE.h"
#include "core/startup/NextScene_Alpha.h"
#include "core/startup/NextScene_Alpha_Main.h"
#include "core/startup/Policy_Main.h"
#include "core/startup/loading_togame.h"
#include "core/tables/DataTableManager.h"
#include "core/tables/TableOf.h"
#include "core/widgets/ToBackBtn.h"
#include "data/TextRow.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/platform/Browser.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/core/CoreContent.h"

namespace {

// The helpers read a scene from outside, by object path and stored setting, so a test sees what a
// player would see and what the next start would find.
class StartupScenesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scenes beyond the start-up chain are other screens' work.
    for (const char* name : {"7_Select", "Gameplay_BKH"}) engine::Scenes::Register(name, [] {});
    // The tests compare the opened pages with a whole list, so a page left from an earlier test
    // would break them.
    engine::Browser::Clear();
    // The network clock of the start scene asks no outside server here.
    engine::Config::Set("timeServer.host", std::string());
  }

  // Call this before loading the consent scene, which picks its view on its first frame. The codes
  // are passed on unchanged because their case matters.
  void Device(const std::string& language, const std::string& country) {
    engine::Config::Set("device.language", language);
    engine::Config::Set("device.countryCode", country);
  }

  // A path that finds no object counts as not shown, the same as a hidden one. An object under a
  // hidden parent is not shown either.
  bool Shown(const char* path) const {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }

  // Which consent view shows: "none", "korea", "gdpr" or "" when the whole screen is hidden.
  std::string View() const {
    // The parent is asked first because all three views sit under it. A "?" means that the screen
    // is up with none of them active.
    if (!Shown("Canvas/All")) return "";
    if (Shown("Canvas/All/Korea")) return "korea";
    if (Shown("Canvas/All/Gdpr")) return "gdpr";
    return Shown("Canvas/All/None") ? "none" : "?";
  }

  // -1 stands for a key that was not written, which keeps it apart from a stored 0.
  int Stored(const char* key) const { return engine::Settings::GetInt(key, -1); }
};

TEST_F(StartupScenesTest, TheLogoFadesOutThenGoesToConsentOrPastIt) {
  LoadScene("0_Logo");
  auto* sprite = Find("Canvas/Logo")->GetComponent<engine::Sprite>();
  // Half the alpha after 1.25 s means a fade of 2.5 s. One frame of 1/60 s changes the alpha by
  // about 0.007, so the tolerance of 0.02 allows for the frame that loading the scene already ran.
  Seconds(1.25);
  EXPECT_NEAR(sprite->Alpha(), 0.5f, 0.02f);
  Seconds(1.3);
  EXPECT_EQ(sprite->Alpha(), 0.0f);
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "페이드아웃 끝."), lines.end());
  // The scene change is due at 2.5 + 1.5 = 4.0 s. The waits so far add up to 1.25 + 1.3 + 1.4 =
  // 3.95 s, and the next 0.15 s carries the clock past it.
  Seconds(1.4);
  EXPECT_EQ(engine::Scenes::Current(), "0_Logo") << "a pause of 1.5 s after the fade";
  Seconds(0.15);
  EXPECT_EQ(engine::Scenes::Current(), "GDPR_QUARNWELL");

  // Agreed before: straight to the event scene; the managers came along and were not doubled.
  engine::Settings::SetInt("GDPR_COUNTY_AGREE", 1);
  LoadScene("0_Logo");
  Seconds(4.05);
  EXPECT_EQ(engine::Scenes::Current(), "1_AD");
  // The start scene has been loaded twice by now and builds its managers each time, so a count of
  // 1 shows that the second set gave way to the surviving one.
  EXPECT_EQ(engine::FindComponents<DataManager>().size(), 1u);
  EXPECT_EQ(engine::FindComponents<DataTableManager>().size(), 1u);
}

TEST_F(StartupScenesTest, TheStartSceneCarriesThePersistentManagersOnOneObject) {
  LoadScene("0_Logo");
  ASSERT_NE(DataTableManager::Instance, nullptr);
  ASSERT_NE(State_Manager::instance, nullptr);
  engine::SceneObject& managers = DataTableManager::Instance->Object();
  EXPECT_EQ(&State_Manager::instance->Object(), &managers);
  EXPECT_EQ(Singleton<DataManager>::Instance()->GetComponent<DataTableManager>(), DataTableManager::Instance);
  EXPECT_TRUE(State_Manager::instance->ON_DataManager);
  EXPECT_FALSE(TableOf<RefLanguage>(DataTableManager::Instance->Tables()).Empty())
      << "the tables loaded on the first frame";
  // Longer than the 4.0 s the logo takes, so the scene that made the managers is gone. The
  // reference taken above stays usable because their object survives the load.
  Seconds(5);
  EXPECT_NE(engine::Scenes::Current(), "0_Logo");
  EXPECT_EQ(DataTableManager::Instance, managers.GetComponent<DataTableManager>());
  EXPECT_TRUE(managers.SurvivesSceneLoad());
}

// Core's tests, which cannot reach the content pack, start from a double of this object
// (tests/support/core/CoreContent.cpp): the same managers in the same order.
TEST_F(StartupScenesTest, CoresTestsStartFromTheShippedTemplatesManagers) {
  // typeid on the dereferenced pointer gives the component's real class, not the base. The names
  // differ between compilers but are compared within one program, and the vector keeps both order
  // and repeats.
  const auto types = [](const engine::SceneObject& object) {
    std::vector<std::string> names;
    for (const engine::Component* c : object.GetComponents<engine::Component>()) names.push_back(typeid(*c).name());
    return names;
  };
  engine::SceneObject* shipped = engine::Templates::Instantiate("MAIN_DONTDES");
  ASSERT_NE(shipped, nullptr);
  const std::vector<std::string> expected = types(*shipped);
  // The names are already copied, so the shipped object can go. It is destroyed and a frame is run
  // before the twin is built, so that the two sets of managers do not live side by side.
  engine::Destroy(*shipped);
  Frames(1);
  engine::SceneObject& twin = engine::SceneObject::Create("Core managers");
  AddCoreManagers(twin);
  EXPECT_EQ(types(twin), expected);
}

// One start of the consent scene. The field movesOn stands for two expectations: the scene change,
// and "GDPR_COUNTY_AGREE" being stored as 1.
struct ConsentCase {
  const char* language;
  const char* country;
  int agreedBefore;        // "GDPR_COUNTY_AGREE" stored
  int koreanAgreedBefore;  // "GDPR_AGREE_KOREA" stored
  const char* view;        // what shows after the first frame ("" = nothing at all)
  bool movesOn;            // goes on to "1_AD" 0.2 s later
  int county;              // "GDPR_COUNTY" afterwards (-1 unset)
};

TEST_F(StartupScenesTest, TheConsentViewFollowsLanguageCountryAndStoredAnswers) {
  // The Korean question comes before the country's. Korean in "de" without a stored Korean answer
  // shows "korea" and leaves "GDPR_COUNTY" unset; with that answer stored, the same device gets
  // "gdpr" and the value 1.
  const ConsentCase cases[] = {
      {"Korean", "kr", 1, 0, "", true, -1},  // agreed before: no view at all
      {"English", "us", 0, 0, "", true, -1},
      {"English", "FR", 0, 0, "gdpr", false, 1},
      {"English", "fr", 0, 0, "gdpr", false, 1},
      {"English", "Fr", 0, 0, "", true, -1},  // codes compare exactly: neither case
      {"German", "de", 0, 0, "gdpr", false, 1},
      {"English", "", 0, 0, "", true, -1},  // no telephony service
      {"Korean", "kr", 0, 0, "korea", false, -1},
      {"Korean", "kr", 0, 1, "", true, -1},
      {"Korean", "de", 0, 1, "gdpr", false, 1},
      {"Korean", "de", 0, 0, "korea", false, -1},
  };
  for (const ConsentCase& c : cases) {
    SCOPED_TRACE(std::string(c.language) + "/" + c.country + " agreed " + std::to_string(c.agreedBefore) + " korean " +
                 std::to_string(c.koreanAgreedBefore));
    // Answers stored by the previous row would decide this one, so the settings are emptied before
    // the row's own are written.
    engine::Settings::DeleteAll();
    if (c.agreedBefore) engine::Settings::SetInt("GDPR_COUNTY_AGREE", 1);
    if (c.koreanAgreedBefore) engine::Settings::SetInt("GDPR_AGREE_KOREA", 1);
    Device(c.language, c.country);
    LoadScene("GDPR_QUARNWELL");
    EXPECT_EQ(View(), c.view);
    EXPECT_EQ(Stored("GDPR_COUNTY"), c.county);
    // The agreement is stored even where nobody was asked: English in "us" sees no view and still
    // ends with 1, so the next start goes past this scene.
    EXPECT_EQ(Stored("GDPR_COUNTY_AGREE"), c.movesOn ? 1 : -1);
    // The two waits bracket the 0.2 s: still here after 0.15 s, moved on after 0.25 s.
    Seconds(0.15);
    EXPECT_EQ(engine::Scenes::Current(), "GDPR_QUARNWELL") << "the wait is 0.2 s";
    Seconds(0.1);
    EXPECT_EQ(engine::Scenes::Current(), c.movesOn ? "1_AD" : "GDPR_QUARNWELL");
  }
}

TEST_F(StartupScenesTest, KoreanPlayersTickBothAgreements) {
  Device("Korean", "kr");
  LoadScene("GDPR_QUARNWELL");
  ASSERT_EQ(View(), "korea");
  EXPECT_FALSE(Shown("Canvas/All/Korea/Terms/Tick"));
  ASSERT_TRUE(Tap("Canvas/All/Korea/Terms"));
  EXPECT_TRUE(Shown("Canvas/All/Korea/Terms/Tick"));
  ASSERT_TRUE(Tap("Canvas/All/Korea/Terms"));  // unticked again
  EXPECT_FALSE(Shown("Canvas/All/Korea/Terms/Tick"));
  // Privacy is now the one box ticked, as Terms was ticked and unticked. The full second that
  // follows is well beyond the 0.2 s wait, so a single box must not start the move.
  ASSERT_TRUE(Tap("Canvas/All/Korea/Privacy"));
  Seconds(1);
  EXPECT_EQ(View(), "korea");
  EXPECT_EQ(Stored("GDPR_AGREE_KOREA"), -1);

  // The tick that completes the pair stores the answers and hides the screen; there is no button
  // to confirm. "GDPR_COUNTY" stays unset because "kr" does not lead to the privacy view.
  ASSERT_TRUE(Tap("Canvas/All/Korea/Terms"));
  EXPECT_EQ(Stored("GDPR_AGREE_KOREA"), 1);
  EXPECT_EQ(Stored("GDPR_COUNTY_AGREE"), 1);
  EXPECT_EQ(Stored("GDPR_COUNTY"), -1);
  EXPECT_EQ(View(), "");
  Seconds(0.25);
  EXPECT_EQ(engine::Scenes::Current(), "1_AD");
}

TEST_F(StartupScenesTest, KoreanPlayersInAConsentCountryAgreeToPrivacyAfterTheirTwoBoxes) {
  Device("Korean", "DE");
  LoadScene("GDPR_QUARNWELL");
  ASSERT_TRUE(Tap("Canvas/All/Korea/Terms"));
  ASSERT_TRUE(Tap("Canvas/All/Korea/Privacy"));
  EXPECT_EQ(View(), "gdpr");
  // The Korean answer is stored before the privacy one is given. A player who leaves at this point
  // comes back to the "gdpr" view, as the row for Korean in "de" with a stored Korean answer
  // shows.
  EXPECT_EQ(Stored("GDPR_AGREE_KOREA"), 1);
  EXPECT_EQ(Stored("GDPR_COUNTY"), 1);
  EXPECT_EQ(Stored("GDPR_COUNTY_AGREE"), -1);

  ASSERT_TRUE(Tap("Canvas/All/Gdpr/Policy"));
  EXPECT_EQ(engine::Browser::Opened(), std::vector<std::string>{"https://quarnwell.example/privacy"});
  ASSERT_TRUE(Tap("Canvas/All/Gdpr/Agree"));
  EXPECT_EQ(Stored("GDPR_COUNTY_AGREE"), 1);
  Seconds(0.25);
  EXPECT_EQ(engine::Scenes::Current(), "1_AD");
}

TEST_F(StartupScenesTest, TheBackKeyAndTheExitQuestion) {
  engine::Config::Set("consent.moreGamesPage", std::string("https://games.example/all"));
  Device("English", "fr");
  LoadScene("GDPR_QUARNWELL");
  // The back key works as a toggle: the first press swaps the consent screen for the exit
  // question, the second one swaps them back.
  Back();
  EXPECT_FALSE(Shown("Canvas/All"));
  EXPECT_TRUE(Shown("Canvas/ExitQuestion"));
  Back();
  EXPECT_TRUE(Shown("Canvas/All"));
  EXPECT_FALSE(Shown("Canvas/ExitQuestion"));
  ASSERT_TRUE(Tap("Canvas/All/Exit"));
  ASSERT_TRUE(Tap("Canvas/ExitQuestion/No"));
  EXPECT_EQ(View(), "gdpr");
  ASSERT_TRUE(Tap("Canvas/All/Exit"));
  // Opening the other page neither quits nor closes the question, so Yes can still be tapped
  // below.
  ASSERT_TRUE(Tap("Canvas/ExitQuestion/MoreGames"));
  EXPECT_EQ(engine::Browser::Opened(), std::vector<std::string>{"https://games.example/all"});
  EXPECT_FALSE(engine::Application::QuitRequested());
  ASSERT_TRUE(Tap("Canvas/ExitQuestion/Yes"));
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(StartupScenesTest, ABoxOutsideTheTwoIsAnErrorAndChangesNothing) {
  Device("Korean", "kr");
  LoadScene("GDPR_QUARNWELL");
  const size_t errors = engine::Log::ErrorCount();
  // Sent as a message to reach the handler with 2, the first index past the two boxes 0 and 1.
  Find("Canvas")->SendMessage("btn_korea_check", engine::Arg(2));
  EXPECT_GT(engine::Log::ErrorCount(), errors);
  auto* policy = Find("Canvas")->GetComponent<Policy_Main>();
  EXPECT_FALSE(policy->checked_kor[0] || policy->checked_kor[1]);
  EXPECT_EQ(View(), "korea");
}

TEST_F(StartupScenesTest, TheLanguageCheckStoresTheLanguageIndex) {
  Device("Japanese", "jp");
  LoadScene("GDPR_QUARNWELL");
  Find("Canvas")->SendMessage("CheckLanguage");
  EXPECT_EQ(Stored("Language"), 2);
}

// One loading scene: the wait before its target loads, and whether it sets "bgm" back to 0 on its
// first frame.
struct LoadingCase {
  const char* scene;
  const char* target;
  double seconds;
  bool writesBgm;
};

TEST_F(StartupScenesTest, LoadingScenesWaitThenLoadTheirTarget) {
  const LoadingCase cases[] = {
      {"5_Loading_togame", "Gameplay_BKH", 1.5, false},
      {"6_Loading_tolobby", "4_Lobby", 2.0, true},
      {"8_Loading_tomap", "7_Select", 1.0, false},
      {"9_Loading_tolobby", "4_Lobby", 1.0, false},
  };
  for (const LoadingCase& c : cases) {
    SCOPED_TRACE(c.scene);
    // Set to 1 for each row, so a 0 read below can come from nothing but the loading scene.
    engine::Settings::SetInt("bgm", 1);
    LoadScene(c.scene);  // runs its first frame
    EXPECT_EQ(Stored("bgm"), c.writesBgm ? 0 : 1);
    // Each frame is 1/60 s: the target loads at the end of the frame that reaches the wait.
    const int frames = static_cast<int>(c.seconds * 60 + 0.5);
    // Loading already ran one frame. For 1.5 s, frames is 90: 1 + 88 = 89 frames leave the scene
    // in place and the next one, the 90th, loads the target. Adding 0.5 before the cast rounds to
    // the nearest count instead of cutting down.
    Frames(frames - 2);
    EXPECT_EQ(engine::Scenes::Current(), c.scene);
    Frames(1);
    EXPECT_EQ(engine::Scenes::Current(), c.target);
  }
  // A battle paused on its way out does not hold the loading scene.
  engine::Time::SetTimeScale(0.0f);
  LoadScene("6_Loading_tolobby");
  // The scene has to restore the scale itself, since a wait counted in scaled time would stand
  // still at 0.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  Seconds(2.05);
  EXPECT_EQ(engine::Scenes::Current(), "4_Lobby");
}

TEST_F(StartupScenesTest, TheBattleLoadingSceneMarksLoadingAndFillsItsBar) {
  LoadScene("0_Logo");
  // Set to another state first, so that LOADING can only come from the loading scene. The logo
  // scene is loaded beforehand because it brings the State_Manager, which survives the change.
  State_Manager::instance->State_Scene_This = State_Manager::STATE_SCENE::LOBBY;
  LoadScene("5_Loading_togame");
  EXPECT_EQ(State_Manager::instance->State_Scene_This, State_Manager::STATE_SCENE::LOADING);
  // One frame is taken off because loading the scene ran it. The total is then 0.75 s, exactly
  // half of this scene's 1.5 s, which allows the tight tolerance.
  Seconds(0.75 - 1.0 / 60);
  EXPECT_NEAR(Find("Canvas/Bar")->GetComponent<engine::FillBar>()->Value(), 0.5f, 0.001f);
}

TEST_F(StartupScenesTest, ALoadingSceneAsksForItsSceneOnceOnly) {
  // "Nowhere" is not registered, so the load fails and the loader stays alive. The wait ends after
  // 0.5 s and the test runs for 2 s, so asking again each frame would log dozens of errors instead
  // of one.
  engine::Scenes::Register("Wait", [] {
    engine::SceneObject::Create("Loader").AddComponent<loading_togame>([](loading_togame& l) {
      l.NextScene = "Nowhere";
      l.Time_Next = 0.5f;
    });
  });
  LoadScene("Wait");
  const size_t errors = engine::Log::ErrorCount();
  Seconds(2);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1) << "one failed load, not one per frame";
}

TEST_F(StartupScenesTest, SceneHelpers) {
  // The scene is registered as a function so that each LoadScene builds it afresh. Its fade-in
  // leaves after 1 s by itself, so the checks of the other two helpers have to finish sooner.
  engine::Scenes::Register("Helpers", [] {
    auto& root = engine::SceneObject::Create("Root");
    root.AddComponent<GDPR_YET_SCENE>([](GDPR_YET_SCENE& g) {
      g.NextScne = "GDPR_QUARNWELL";
      g.NextScne_Agreed = "1_AD";
    });
    root.AddComponent<ToBackBtn>([](ToBackBtn& b) { b.BackScene = "4_Lobby"; });
    auto& fadeIn = engine::SceneObject::Create("FadeIn");
    fadeIn.AddComponent<engine::Sprite>();
    fadeIn.AddComponent<NextScene_Alpha>([](NextScene_Alpha& f) {
      f.ThisType = NextScene_Alpha::TYPE::FadeIn;
      f.TransTime = 1.0f;
      f.NextScne = "8_Loading_tomap";
    });
  });
  LoadScene("Helpers");
  ASSERT_NE(GDPR_YET_SCENE::instance, nullptr);
  GDPR_YET_SCENE::instance->toscene_go();
  // toscene_go only asks for the load; the scene changes during the next frame.
  EXPECT_EQ(engine::Scenes::LoadPending(), true);
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "GDPR_QUARNWELL");

  engine::Settings::SetInt("GDPR_COUNTY_AGREE", 1);
  LoadScene("Helpers");
  // The instance is read again because the reload built a new object.
  GDPR_YET_SCENE::instance->toscene_go();
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "1_AD");

  LoadScene("Helpers");
  Back();
  EXPECT_EQ(engine::Scenes::Current(), "4_Lobby");

  // A fade-in goes on at once when it ends.
  LoadScene("Helpers");
  // With the frame run by loading, 0.9 s makes 55 of the 60 frames that the fade needs. Another
  // 0.1 s adds 6 and passes the end with no further pause.
  Seconds(0.9);
  EXPECT_EQ(engine::Scenes::Current(), "Helpers");
  Seconds(0.1);
  EXPECT_EQ(engine::Scenes::Current(), "8_Loading_tomap");
}

TEST_F(StartupScenesTest, AFadeOutWaitsBeforeItGoesOn) {
  engine::Scenes::Register("FadeOut", [] {
    auto& o = engine::SceneObject::Create("FadeOut");
    o.AddComponent<engine::Sprite>();
    o.AddComponent<NextScene_Alpha>([](NextScene_Alpha& f) {
      f.ThisType = NextScene_Alpha::TYPE::FadeOut;
      f.TransTime = 0.5f;
      f.WaitTime = 1.0f;
      f.NextScne = "4_Lobby";
    });
  });
  LoadScene("FadeOut");
  // The change is due at 0.5 + 1.0 = 1.5 s. The sprite is fully clear at 0.5 s, the scene is still
  // there after 1.4 s and gone after 1.55 s.
  Seconds(0.5);
  EXPECT_EQ(Find("FadeOut")->GetComponent<engine::Sprite>()->Alpha(), 0.0f);
  Seconds(0.9);
  EXPECT_EQ(engine::Scenes::Current(), "FadeOut");
  Seconds(0.15);
  EXPECT_EQ(engine::Scenes::Current(), "4_Lobby");
}

}  // namespace
