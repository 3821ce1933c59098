// The lobby's idle practice fight on the shipped scene: the hero's strikes, the monster's coins
// reaching the wallet and the stored record, and the pot.

#include <gtest/gtest.h>

#include "battle/Item_Gold.h"
#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "lobby/Lobby_Enemy.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Pot_Script.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

int Strikes(Lobby_Practice& m) { return m.Player_Ani.Get() ? m.Player_Ani.Get()->TriggerCount("attack") : -1; }

// A level-1 hero with the practice fight on, whose every strike makes the monster drop coins.
class PracticeTest : public LobbyTest {
 protected:
  Lobby_Practice& EnterDropping() {
    Record().playerLevel = 1;
    engine::Settings::SetInt("LOBBY_ATTACK", 1);
    auto& m = EnterAs<Lobby_Practice>();
    if (Lobby_Enemy* monster = m.Lobby_Enemy_Script.Get()) monster->Persent_Drop_Gold = 101;
    return m;
  }
};

TEST_F(PracticeTest, PracticeStrikesLandOnTimeAndTheirCoinsAreSaved) {
  auto& m = EnterDropping();
  ASSERT_NE(m.Lobby_Enemy_Script.Get(), nullptr);
  const double before = Wallet().Now_Gold();
  const double first = 1.5 + m.AT_SPEED / m.AT_SPEED_UP;
  Seconds(first - 0.1);
  EXPECT_EQ(Strikes(m), 0);
  Seconds(0.4);
  EXPECT_EQ(Strikes(m), 1);
  EXPECT_GT(engine::EventLog::OfKind("template").size(), 0u);
  Seconds(4);
  EXPECT_GT(Wallet().Now_Gold(), before);
  // Every pick-up re-arms the deferred save: it lands 2 s after the last one.
  engine::Settings::SetInt("LOBBY_ATTACK", 0);
  Seconds(2);
  const double held = Wallet().Now_Gold();
  Seconds(2.2);
  EXPECT_EQ(Wallet().Now_Gold(), held);
  EXPECT_EQ(Stored().gold, Wallet().Now_Gold());
}

TEST_F(PracticeTest, ThePracticeMonstersCoinsStillFlyingWhenTheLobbyIsLeftAreKept) {
  EnterDropping();
  const double before = Wallet().Now_Gold();
  const auto flying = [] {
    int n = 0;
    for (const Item_Gold* coin : engine::FindComponents<Item_Gold>())
      if (!coin->Collected()) ++n;
    return n;
  };
  for (int frame = 0; frame < 600 && flying() == 0; ++frame) Frames(1);
  ASSERT_EQ(flying(), 5);  // one drop: five coins of one gold, all in the air
  ASSERT_TRUE(Tap("Canvas/All/LobbyView/WorldMap"));
  EXPECT_EQ(engine::Scenes::Current(), "8_Loading_tomap");
  EXPECT_EQ(Stored().gold, before + 5);
}

TEST_F(LobbyTest, WithoutThePracticeSwitchNothingStrikesAndThePotPaysByLevel) {
  Record().playerLevel = 10;
  auto& m = EnterAs<Lobby_Practice>();
  const double before = Wallet().Now_Gold();
  Seconds(8);
  EXPECT_EQ(Strikes(m), 0);
  EXPECT_EQ(Wallet().Now_Gold(), before);
  ASSERT_NE(Pot_Script::instance, nullptr);
  Pot_Script::instance->Click_Chest();
  EXPECT_FALSE(Pot_Script::instance->canget);
  // The shop's pot timer: five minutes, running.
  ASSERT_NE(DataStreamManager::instance, nullptr);
  EXPECT_TRUE(DataStreamManager::instance->BuffBool[14]);
  EXPECT_EQ(DataStreamManager::instance->TimeBuff[14], 300.0f);
  Pot_Script::instance->Click_Chest();  // ignored while open
  Seconds(6);
  // 1100 to 1299 in 30 coins of gold / 30: the remainder of the split is lost.
  const double paid = Wallet().Now_Gold() - before;
  EXPECT_GE(paid, 1080);
  EXPECT_LE(paid, 1290);
  EXPECT_EQ(static_cast<int>(paid) % 30, 0);
}

TEST_F(LobbyTest, TheWorldsTapTargetsAreHitByARayThroughTheWorldCamera) {
  // A press on the pot, the potion stand or the sign, seen through the lobby's world camera,
  // casts a ray that finds that object first, by its tag. (The pot is shown from the crafting
  // level on.)
  Record().playerLevel = 6;
  Enter();
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(camera->IsInterface());
  for (auto [path, tag] : {std::pair{"PracticeFight/Pot", "CHEST"},
                           {"PracticeFight/PotionStand", "POTION_UI"},
                           {"PracticeFight/AutoAttackSign", "AUTOATTACK_UI"}}) {
    engine::SceneObject* target = Find(path);
    ASSERT_NE(target, nullptr) << path;
    const engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target->Position()));
    const auto hit = engine::Physics::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y});
    ASSERT_TRUE(hit && hit->collider) << path;
    EXPECT_EQ(&hit->collider->Object(), target) << path;
    EXPECT_EQ(target->Tag(), tag);
  }
}

}  // namespace
