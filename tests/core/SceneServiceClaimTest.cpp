// The per-scene services of core hold their class's instance from the moment their object is
// made, so the screens of their scene find them on the first frame whatever the order in which
// the scene made them (the lobby controller is made before the popups).

#include <gtest/gtest.h>

#include "core/ServiceLookup.h"
#include "core/audio/BGM_MANAGER.h"
#include "core/popups/EffectManager.h"
#include "core/services/TrackingManager.h"
#include "core/social/SocialManager.h"
#include "core/tables/DataTableManager.h"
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

// Two callers of the popups, as a screen's code would write them.
EffectManager* PopupsForTheReview() { return SceneService<EffectManager>(); }
EffectManager* PopupsForTheReward() { return SceneService<EffectManager>(); }

// The line names the service by its type and the caller by where the call is written.
TEST_F(SceneServiceClaimTest, AMissingServiceIsNamedByItsTypeAndItsCaller) {
  const size_t errors = engine::Log::ErrorCount();
  EXPECT_EQ(PopupsForTheReview(), nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
  auto last = engine::Log::Recent(1);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_NE(last[0].find("PopupsForTheReview (SceneServiceClaimTest.cpp): no EffectManager in this scene; the step is "
                         "left out"),
            std::string::npos)
      << last[0];
  EffectManager& popups = engine::SceneObject::Create("Popups").AddComponent<EffectManager>();
  EXPECT_EQ(PopupsForTheReview(), &popups);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);

  // The reference form says the same and ends the callback; a lambda is its enclosing function.
  auto tables = [] { return &RequiredService<DataTableManager>(); };
  EXPECT_ANY_THROW(tables());
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 2);
  last = engine::Log::Recent(1);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_NE(last[0].find("AMissingServiceIsNamedByItsTypeAndItsCaller_Test::TestBody (SceneServiceClaimTest.cpp): no "
                         "DataTableManager in this scene"),
            std::string::npos)
      << last[0];
}

// A scene that lacks a service says so once for each caller, and again when it is made anew.
TEST_F(SceneServiceClaimTest, AMissingServiceIsLoggedOncePerCallerAndScene) {
  engine::Scenes::Register("Shop", [] { engine::SceneObject::Create("Screen"); });
  LoadScene("Shop");
  const size_t errors = engine::Log::ErrorCount();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PopupsForTheReview(), nullptr);
  PopupsForTheReward();
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 2);
  LoadScene("Shop");
  PopupsForTheReview();
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 3);
}

}  // namespace
