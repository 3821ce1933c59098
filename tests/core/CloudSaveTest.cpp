/*
 * Takes the game record to the saved-game slot and back: DataManager turns it into text,
 * GPC_SaveLoad writes or reads the slot, and the answers return through CoreUpHooks to a double
 * that counts them. Requests are answered some frames later, so each test runs frames before it
 * looks. The slot has to be signed in to and opened first, in that order. The stored "SAVE_INDEX"
 * decides whether a direct save reports to the panel (1) or stays silent (0).
 */
#include "core/social/GPC_SaveLoad.h"

#include <gtest/gtest.h>

#include "core/save/DataManager.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/services/CoreUpHooks.h"
#include "core/social/SocialManager.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/platform/GameServices.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Bytes;
using engine::GameServices;

// Stands in for the options panel: counts its answers.
struct PanelDouble {
  int saveend = 0;
  int saveend_error = 0;
  int loadend_error = 0;
  std::vector<std::string> loadend;
  // The sum over all four kinds lets a test show that one answer came and no other came with it.
  int Answers() const { return saveend + saveend_error + loadend_error + static_cast<int>(loadend.size()); }
};

class CloudSaveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The hooks are held before MakeServices runs its first frame, so no answer can arrive
    // unheard.
    panelHooks += CoreUpHooks::saveend.Hold(&panel, [this] { ++panel.saveend; });
    panelHooks += CoreUpHooks::saveend_error.Hold(&panel, [this] { ++panel.saveend_error; });
    panelHooks += CoreUpHooks::loadend.Hold(&panel, [this](const std::string& text) {
      panel.loadend.push_back(text);
      // An empty text is the answer for an empty slot. It is recorded but not loaded, as there is
      // no record in it.
      if (!text.empty()) Singleton<DataManager>::Instance()->LoadData_Cloud(text);
    });
    panelHooks += CoreUpHooks::loadend_error.Hold(&panel, [this] { ++panel.loadend_error; });
    MakeServices();
  }
  void TearDown() override {
    // The callbacks point into this fixture, so they are let go before the base class tears down.
    panelHooks.Release();
    EngineTest::TearDown();
  }
  // Also called after Restart(), when the pointer in cloud belongs to the run that ended and has
  // to be replaced. The lists cover boards 0 to 16 and achievements 0 to 4.
  void MakeServices() {
    Singleton<DataManager>::Instance();
    engine::SceneObject& object = engine::SceneObject::Create("Social");
    cloud = &object.AddComponent<GPC_SaveLoad>();
    object.AddComponent<SocialManager>([](SocialManager& social) {
      for (int i = 0; i < 17; ++i) social.A_Rank.push_back("board_" + std::to_string(i));
      for (int i = 0; i < 5; ++i) social.A_Achieve.push_back("achievement_" + std::to_string(i));
    });
    Frames(1);
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the test's later checks
  // still run.
  void SignInAndOpen() {
    cloud->Init();
    Frames(1);
    cloud->Check_Opened_And_OpenSave();
    Frames(1);
    ASSERT_TRUE(cloud->Check_Bool_Opend());
  }
  // What the save service uploads: the enciphered record text.
  static std::string Upload(int32_t gold) {
    // This changes the live record as well: after Upload(5) the game itself holds 5 gold.
    DataManager& data = *Singleton<DataManager>::Instance();
    data.gameData.gold = gold;
    return PlayerPrefsPro2::GetStringData("gameData", data.gameData);
  }
  static Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
  // Reads the slot straight from the services, without GPC_SaveLoad. Opening and reading each
  // answer later and write into a local variable, so the frames have to run before the return. A
  // slot that does not open gives an empty text, like an empty one.
  static std::string SlotText() {
    std::string text;
    GameServices::OpenSavedGame("My_Saved_Game", [&](engine::SavedGameHandle game, const std::string&) {
      if (game)
        GameServices::ReadSavedGame(game,
                                    [&](auto, const Bytes& data, auto) { text.assign(data.begin(), data.end()); });
    });
    engine::Engine::RunFrames(2);
    return text;
  }
  bool Logged(const std::string& line) const {
    const auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  PanelDouble panel;
  HookLeases panelHooks;
  GPC_SaveLoad* cloud = nullptr;
};

TEST_F(CloudSaveTest, SavedSlotHoldsTheEntryTextAndLoadsBackInANewRun) {
  EXPECT_EQ(cloud->Get_String_Saved_Time(), "");
  SignInAndOpen();
  EXPECT_TRUE(Logged("Saved game opened successfully!"));
  EXPECT_EQ(cloud->Get_String_Saved_Time(), "[2026-06-15 12:00:00]");

  DataManager& data = *Singleton<DataManager>::Instance();
  data.gameData.gold = 777;
  data.SaveData();
  data.SaveData_Cloud(1);
  EXPECT_EQ(panel.saveend, 0) << "answered inside the call";
  Frames(3);
  EXPECT_EQ(panel.saveend, 1);
  EXPECT_EQ(panel.Answers(), 1);
  EXPECT_TRUE(Logged("The data of saved game 'My_Saved_Game' was updated successfully."));
  const std::string stored = engine::Settings::GetString(PlayerPrefsPro2::EntryName("gameData"));
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(SlotText(), stored);

  // A new run on another device's record: the cloud copy replaces it.
  Restart();
  MakeServices();
  Frames(1);
  // A different amount in the new run, so that 777 can only come from the cloud copy.
  Singleton<DataManager>::Instance()->gameData.gold = 1;
  SignInAndOpen();
  cloud->Load_Cloud();
  Frames(3);
  ASSERT_EQ(panel.loadend.size(), 1u);
  EXPECT_EQ(panel.loadend[0], stored);
  const GameData& loaded = Singleton<DataManager>::Instance()->gameData;
  EXPECT_EQ(loaded.gold, 777);
  EXPECT_EQ(loaded.Cloud_Load_Total_Numb, 1);
  // The loaded record must also reach the settings, or the next start would bring the old one
  // back.
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>("gameData").gold, 777);
  // The panel belongs to the fixture and keeps its counts over Restart(): one answer for the save,
  // one for the load.
  EXPECT_EQ(panel.Answers(), 2);
}

TEST_F(CloudSaveTest, DamagedCloudCopyIsRefused) {
  SignInAndOpen();
  const std::string good = Upload(5);
  // The four copies break at different points: text that is not base64, a good copy cut in half, a
  // properly sealed text whose JSON is cut off and has a string for gold, and two bytes that are
  // not valid text.
  const std::string damaged[] = {
      "not base64 at all!",
      good.substr(0, good.size() / 2),
      PlayerPrefsPro2::Seal("{\"gold\": \"many\""),
      std::string("\xff\xfe", 2),
  };
  int expected = 0;
  for (const std::string& copy : damaged) {
    SCOPED_TRACE(copy.substr(0, 20));
    cloud->Save_Cloud(BytesOf(copy));
    Frames(2);
    cloud->Load_Cloud();
    Frames(3);
    EXPECT_EQ(panel.loadend_error, ++expected);
    EXPECT_TRUE(panel.loadend.empty());
    EXPECT_EQ(Singleton<DataManager>::Instance()->gameData.gold, 5) << "the live record stays";
  }
}

TEST_F(CloudSaveTest, EveryStopOfAPanelSaveOrLoadAnswersOnce) {
  enum class Before { Nothing, SignIn, SignInAndOpen };
  struct Case {
    const char* what;
    Before before;
    std::function<void()> run;
    int saveend_error, loadend_error;
    size_t loadend;
  } cases[] = {
      {"save signed out", Before::Nothing, [] { Singleton<DataManager>::Instance()->SaveData_Cloud(1); }, 1, 0, 0},
      {"save service finds the slot closed", Before::SignIn,
       [] { Singleton<DataManager>::Instance()->SaveData_Cloud(1); }, 1, 0, 0},
      {"save with the slot not open", Before::SignIn, [this] { cloud->Save_Cloud(BytesOf(Upload(1))); }, 1, 0, 0},
      {"save of no data", Before::SignInAndOpen, [this] { cloud->Save_Cloud({}); }, 1, 0, 0},
      {"load signed out", Before::Nothing, [this] { cloud->Load_Cloud(); }, 0, 1, 0},
      {"load with the slot not open", Before::SignIn, [this] { cloud->Load_Cloud(); }, 0, 1, 0},
      {"load of an empty slot", Before::SignInAndOpen, [this] { cloud->Load_Cloud(); }, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // The slot outlives a restart, so it is erased by hand; otherwise the row for an empty slot
    // could find an earlier save.
    GameServices::EraseMemoryStore();
    MakeServices();
    // Assigned in place, because the hooks hold the address of this very object.
    panel = {};
    if (c.before == Before::SignIn) {
      cloud->Init();
      Frames(1);
    }
    if (c.before == Before::SignInAndOpen) SignInAndOpen();
    engine::Settings::SetInt("SAVE_INDEX", 1);
    c.run();
    // More frames than an answer takes elsewhere in these tests, so that a second, unwanted answer
    // would show up in the count.
    Frames(5);
    EXPECT_EQ(panel.saveend_error, c.saveend_error);
    EXPECT_EQ(panel.loadend_error, c.loadend_error);
    ASSERT_EQ(panel.loadend.size(), c.loadend);
    if (c.loadend) {
      EXPECT_EQ(panel.loadend[0], "");
    }
    EXPECT_EQ(panel.Answers(), 1);
    EXPECT_EQ(SlotText(), "") << "nothing may reach the slot";
  }
}

TEST_F(CloudSaveTest, ClosedSlotSaveOpensItAndTheNextSaveWrites) {
  cloud->Init();
  Frames(1);
  engine::Settings::SetInt("SAVE_INDEX", 1);
  // A save to a closed slot reports an error and opens the slot, but its data is dropped. The
  // caller has to save again, as the second half does.
  cloud->Save_Cloud(BytesOf(Upload(1)));
  Frames(3);
  EXPECT_TRUE(Logged("save - not opend"));
  EXPECT_EQ(panel.saveend_error, 1);
  EXPECT_TRUE(cloud->Check_Bool_Opend());
  EXPECT_EQ(SlotText(), "");

  const std::string text = Upload(2);
  cloud->Save_Cloud(BytesOf(text));
  Frames(3);
  EXPECT_EQ(panel.saveend, 1);
  EXPECT_EQ(SlotText(), text);
}

TEST_F(CloudSaveTest, TheAnswerGoesToTheSaveThatAskedForIt) {
  SignInAndOpen();
  // The panel's save, then a silent one before the first answer arrives.
  engine::Settings::SetInt("SAVE_INDEX", 1);
  cloud->Save_Cloud(BytesOf(Upload(1)));
  // Changed while the first save is still waiting. Each save must keep the value from the moment
  // it was called: the first reports to the panel, the second does not.
  engine::Settings::SetInt("SAVE_INDEX", 0);
  cloud->Save_Cloud(BytesOf(Upload(2)));
  Frames(3);
  EXPECT_EQ(panel.saveend, 1);
  EXPECT_EQ(panel.Answers(), 1);

  // A silent save's failure reaches no one.
  engine::Config::Set("gameServices.cloudError", std::string("quota"));
  // "SAVE_INDEX" is still 0 here, so the failure is logged but the panel's count stays at 1. The
  // same failure with 1 is reported below.
  cloud->Save_Cloud(BytesOf(Upload(3)));
  Frames(3);
  EXPECT_EQ(panel.Answers(), 1);
  EXPECT_TRUE(Logged("Save game data failed with error: quota"));
  engine::Settings::SetInt("SAVE_INDEX", 1);
  cloud->Save_Cloud(BytesOf(Upload(4)));
  Frames(3);
  EXPECT_EQ(panel.saveend_error, 1);
}

}  // namespace
