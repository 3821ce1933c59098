// The per-scene services of core hold their class's instance from the moment their object is
// made, so the screens of their scene find them on the first frame whatever the order in which
// the scene made them (the lobby controller is made before the popups).

#include <gtest/gtest.h>

#include "core/audio/BGM_MANAGER.h"
#include "core/popups/EffectManager.h"
#include "core/services/SceneService.h"
#include "core/services/TrackingManager.h"
#include "core/social/SocialManager.h"
#include "core/widgets/DebugManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "tests/support/EngineHarness.h"

namespace {

class SceneServiceClaimTest : public EngineTest {
 protected:
  template <class T>
  void ExpectClaimedWhenMade(T*& instance, const char* name) {
    ASSERT_EQ(instance, nullptr) << name;
    T& made = engine::SceneObject::Create(name).AddComponent<T>();
    EXPECT_EQ(instance, &made) << name << " before any frame";
    engine::Destroy(&made.Object());
    Frames(1);
    EXPECT_EQ(instance, nullptr) << name << " once gone";
  }
};

TEST_F(SceneServiceClaimTest, EachServiceIsItsInstanceFromItsCreation) {
  ExpectClaimedWhenMade(EffectManager::instance, "EffectManager");
  ExpectClaimedWhenMade(TrackingManager::instance, "TrackingManager");
  ExpectClaimedWhenMade(SocialManager::instance, "SocialManager");
  ExpectClaimedWhenMade(DebugManager::instance, "DebugManager");
  ExpectClaimedWhenMade(BGM_MANAGER::instance, "BGM_MANAGER");
}

TEST_F(SceneServiceClaimTest, AServiceMissingFromItsSceneIsLogged) {
  const size_t errors = engine::Log::ErrorCount();
  EXPECT_EQ(SceneService(EffectManager::instance, "EffectManager", "Lobby_Main.Check_Review"), nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
  const auto last = engine::Log::Recent(1);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_NE(last[0].find("Lobby_Main.Check_Review: no EffectManager in this scene"), std::string::npos) << last[0];
  EffectManager& popups = engine::SceneObject::Create("Popups").AddComponent<EffectManager>();
  EXPECT_EQ(SceneService(EffectManager::instance, "EffectManager", "Lobby_Main.Check_Review"), &popups);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
}

// A scene that lacks a service says so once for each caller, and again when it is made anew.
TEST_F(SceneServiceClaimTest, AMissingServiceIsLoggedOncePerCallerAndScene) {
  engine::Scenes::Register("Shop", [] { engine::SceneObject::Create("Screen"); });
  LoadScene("Shop");
  const size_t errors = engine::Log::ErrorCount();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SceneService(EffectManager::instance, "EffectManager", "Check_7"), nullptr);
  SceneService(EffectManager::instance, "EffectManager", "Shop_Draw");
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 2);
  LoadScene("Shop");
  SceneService(EffectManager::instance, "EffectManager", "Check_7");
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 3);
}

}  // namespace
