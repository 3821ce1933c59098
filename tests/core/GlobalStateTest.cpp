/*
 * Loads scenes and checks the process-wide state that their start code leaves behind: settings,
 * singletons, device facts and the frame rate. The tests put device values into engine::Config or
 * options into engine::Settings, then load a scene or call a query, and read the result through
 * instance pointers or static members. Values that the start code reads have to be set before
 * LoadScene.
 */
#include <gtest/gtest.h>

#include "core/State_Manager.h"
#include "core/social/Connect_Manager.h"
#include "core/startup/FrameManager.h"
#include "core/startup/Global_GameData.h"
#include "core/startup/Main_DontDes.h"
#include "engine/Config.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "tests/core/CoreScenes.h"

namespace {

using coretest::CoreTest;

class GlobalStateTest : public CoreTest {};

TEST_F(GlobalStateTest, StartResetsTheHandOverSettingsAndTheState) {
  // 3 is neither the expected 0 nor the -1 default used in the check below, so a key left
  // untouched and a key merely removed both fail.
  for (const char* key : {"play10x", "LOBBY_INVEN", "LOBBY_MODE_SELECT", "STAGE_DIFFICULT", "IAP_ADS_ONCE"})
    engine::Settings::SetInt(key, 3);
  // Any start value other than 13 will do: it shows that loading the scene is what writes 13.
  engine::Settings::SetInt("IAP_ADS", 2);
  // Both values must be in place before the load. From them Now_Api is expected to become 33, and
  // the integer version code to become the text "41".
  engine::Config::Set("device.operatingSystem", std::string("Android OS 13 / API-33 (TP1A)"));
  engine::Config::Set("device.versionCode", int64_t{41});
  LoadScene("0_Logo");

  for (const char* key : {"play10x", "LOBBY_INVEN", "LOBBY_MODE_SELECT", "STAGE_DIFFICULT", "IAP_ADS_ONCE"})
    EXPECT_EQ(engine::Settings::GetInt(key, -1), 0) << key;
  EXPECT_EQ(engine::Settings::GetInt("IAP_ADS"), 13);

  const State_Manager& state = *State_Manager::instance;
  EXPECT_TRUE(state.UI_ACTIVE);
  EXPECT_EQ(state.State_Scene, 0);
  EXPECT_EQ(state.State_Scene_This, State_Manager::STATE_SCENE::LOADING);
  EXPECT_TRUE(state.ON_DataManager);
  EXPECT_TRUE(state.ON_DataStreamManager);
  EXPECT_FALSE(state.ON_DataBaseManager);

  const Global_GameData& global = *Global_GameData::instance;
  EXPECT_EQ(global.URL_REVIEW_USE, global.URL_REVIEW_Android);
  EXPECT_EQ(global.URL_MOREGAMES_USE, global.URL_MOREGAMES_Android);
  EXPECT_EQ(global.URL_COMMU, global.URL_FACEBOOK);
  EXPECT_EQ(global.APPID, engine::Config::GetString("game.appId"));
  EXPECT_EQ(global.String_AOS_IOS, "AOS");
  EXPECT_FALSE(global.Bool_Aos);
  EXPECT_EQ(global.Bundle_Version_by_Device, "41");
  EXPECT_EQ(global.PlatForm_by_Device, "Unknown");
  EXPECT_EQ(global.Now_Api, 33);
  EXPECT_TRUE(global.Bool_Check_Lobby_Ads_Request());

  // The persistent object outlives the start scene.
  LoadScene("4_Lobby");
  EXPECT_NE(State_Manager::instance, nullptr);
  EXPECT_NE(Global_GameData::instance, nullptr);
  EXPECT_NE(FrameManager::instance, nullptr);
  EXPECT_NE(Connect_Manager::instance, nullptr);
}

TEST_F(GlobalStateTest, ScreenShapeDecidesNotchAndTallScreens) {
  struct Case {
    int width, height;
    bool notch, tall;
  };
  // Height over width is 2.22, 2.44, 2.0 and 1.78 in turn. A notch is expected at 2.22 and 2.44
  // but not at exactly 2.0, and a tall screen only at 2.44, so the second case answers yes to
  // both.
  for (const Case c : {Case{1080, 2400, true, false}, Case{1080, 2640, true, true}, Case{1080, 2160, false, false},
                       Case{720, 1280, false, false}}) {
    engine::Config::Set("device.screenWidth", int64_t{c.width});
    engine::Config::Set("device.screenHeight", int64_t{c.height});
    EXPECT_EQ(Global_GameData::Check_Norch(), c.notch) << c.width << "x" << c.height;
    EXPECT_EQ(Global_GameData::Check_TallerThanZFlip3(), c.tall) << c.width << "x" << c.height;
  }
}

TEST_F(GlobalStateTest, DeviceTextsAreReadAsThePlatformGivesThem) {
  struct Model {
    const char* text;
    bool samsung;
    const char* prefix;
  };
  // The Samsung check is case-sensitive, so "SAMSUNG" fails. The prefix is the first four
  // characters, but a text of exactly four, such as "sams", gives an empty string.
  for (const Model m : {Model{"sams", false, ""}, Model{"samsung SM-S911", true, "sams"},
                        Model{"Pixel 8", false, "Pixe"}, Model{"SAMSUNG", false, "SAMS"}}) {
    engine::Config::Set("device.model", std::string(m.text));
    EXPECT_EQ(Global_GameData::Bool_Model_Samsung(), m.samsung) << m.text;
    EXPECT_EQ(Global_GameData::Get_String_Model(), m.prefix) << m.text;
  }
  struct Api {
    const char* os;
    int level;
  };
  // The level is read right after the first hyphen, from three digits at most: "API-2345" gives
  // 234. With no hyphen, or no digit directly behind the first one, the level is 0, which is why
  // "a-b-30" does not give 30.
  for (const Api a : {Api{"Android OS 11 / API-30 (RP1A)", 30}, Api{"API-2345", 234}, Api{"x-7", 7}, Api{"Linux", 0},
                      Api{"API-", 0}, Api{"API-ab1", 0}, Api{"a-b-30", 0}})
    EXPECT_EQ(Global_GameData::ApiLevelOf(a.os), a.level) << a.os;
  for (const char* os : {"Mac", "Windows", "iOS", "Android", "WebGL"}) EXPECT_EQ(Global_GameData::OsName(os), os);
  EXPECT_EQ(Global_GameData::OsName("Linux"), "Unknown");

  engine::Config::Set("device.language", std::string("Russian"));
  EXPECT_TRUE(Global_GameData::Check_Ru());
  engine::Config::Set("device.language", std::string("English"));
  EXPECT_FALSE(Global_GameData::Check_Ru());
}

TEST_F(GlobalStateTest, FrameRateFollowsTheStoredOption) {
  // This scene holds nothing but a FrameManager. It is loaded again for each case, so the option
  // must be stored before the load.
  engine::Scenes::Register("Frames", [] { engine::SceneObject::Create("F").AddComponent<FrameManager>(); });
  struct Case {
    int fps, rate;
  };
  // Only 1 and 2 select a lower rate; 0 and the unlisted 7 both give 60.
  for (const Case c : {Case{1, 45}, Case{2, 30}, Case{0, 60}, Case{7, 60}}) {
    engine::Settings::SetInt("fps", c.fps);
    LoadScene("Frames");
    EXPECT_EQ(FrameManager::TargetFrameRate, c.rate) << c.fps;
    EXPECT_EQ(FrameManager::VSyncCount, 0);
  }
  // The loop leaves 7 stored, so the key is removed to reach the case where no option was ever
  // saved.
  engine::Settings::DeleteKey("fps");
  LoadScene("Frames");
  EXPECT_EQ(FrameManager::TargetFrameRate, 60);
}

TEST_F(GlobalStateTest, ConnectionFollowsThePlatform) {
  LoadScene("0_Logo");
  // The scene is not loaded again between the two checks, so IsInterneted has to follow the
  // current value and not one remembered from the start.
  engine::Config::Set("device.networkReachable", false);
  EXPECT_FALSE(Connect_Manager::instance->IsInterneted());
  engine::Config::Set("device.networkReachable", true);
  EXPECT_TRUE(Connect_Manager::instance->IsInterneted());
}

}  // namespace
