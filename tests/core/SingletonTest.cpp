/*
 * Checks how Singleton<DataManager> finds, makes and replaces its instance as scenes come and go.
 * The fixture registers one scene without a DataManager and one that brings its own, and begins in
 * the empty one, so a test decides by its first load whether Instance() has to make an object or
 * can take the scene's. An object it made outlives scene loads; one taken from a scene goes with
 * that scene.
 */
#include "core/save/DataManager.h"

#include <gtest/gtest.h>

#include "core/save/PlayerPrefsPro2.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"

namespace {

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Config::Reset();
    PlayerPrefsPro2::RegisterConfig();
    engine::Config::UseDefaults();
    engine::Engine::Start({});
    engine::Scenes::Register("Empty", [] {});
    engine::Scenes::Register("WithService", [] {
      engine::SceneObject::Create("Service").AddComponent<DataManager>(
          [](DataManager& m) { m.ThisScene = "WithService"; });
    });
    engine::Scenes::LoadNow("Empty");
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Config::Reset();
  }
  // Load is followed by a frame so that the new scene is in place on return; SetUp uses LoadNow
  // and needs no frame.
  static void LoadScene(const char* name) {
    engine::Scenes::Load(name);
    engine::Engine::Frame();
  }
};

TEST_F(SingletonTest, MadeOnceOnAnObjectThatSurvivesSceneLoads) {
  DataManager* first = Singleton<DataManager>::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Object().Name(), "_DataManager");
  EXPECT_EQ(Singleton<DataManager>::Instance(), first);
  EXPECT_EQ(first->gameData.Equiped_Skin, 1);
  EXPECT_TRUE(PlayerPrefsPro2::IsInitialised());  // its creation keyed the store

  LoadScene("WithService");  // a scene's own service does not replace the live one
  EXPECT_EQ(Singleton<DataManager>::Instance(), first);
  LoadScene("Empty");
  EXPECT_EQ(Singleton<DataManager>::Instance(), first);
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedByANewSurvivor) {
  // A Handle, not a raw pointer, because it turns false once its object is gone and can still be
  // tested then.
  const engine::Handle<DataManager> first = Singleton<DataManager>::Instance();
  engine::Destroy(&first->Object());
  // The destruction is given a frame to complete before the handle is tested.
  engine::Engine::Frame();
  ASSERT_FALSE(first);

  DataManager* second = Singleton<DataManager>::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Object().Name(), "_DataManager");
  LoadScene("Empty");
  EXPECT_EQ(Singleton<DataManager>::Instance(), second);
}

TEST_F(SingletonTest, ServiceOfTheSceneIsTakenButGoesWithItsScene) {
  LoadScene("WithService");
  const engine::Handle<DataManager> found = Singleton<DataManager>::Instance();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Object().Name(), "Service");
  EXPECT_EQ(found->ThisScene, "WithService");

  LoadScene("Empty");
  EXPECT_FALSE(found);
  DataManager* made = Singleton<DataManager>::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Object().Name(), "_DataManager");
}

}  // namespace
