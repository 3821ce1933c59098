// The idle practice fight in front of the lobby.

#include "battle/Companions.h"
#include "battle/ItemManager.h"
#include "battle/Set_Ob_Hero.h"
#include "content/scenes/LobbyBuilder.h"
#include "content/scenes/SceneWidgets.h"
#include "content/templates/BattleTemplates.h"
#include "content/templates/HeroTemplates.h"
#include "core/ServiceLookup.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteBlink.h"
#include "lobby/Lobby_Enemy.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Pot_Script.h"

namespace lobby_scene {

// The idle practice fight in front of the lobby: the hero figure (dressed by his look, the pet and
// the sword soul beside him), the practice monster he strikes, the pot, the bag the coins fly to
// and the registry of the templates they are made from.
void BuildPracticeFight(engine::SceneObject& canvas, Lobby_Pages& m, Lobby_Practice& practice) {
  AddItemManager(engine::SceneObject::Create("ItemManager"));
  auto& world = engine::SceneObject::Create("PracticeFight");
  auto child = [](engine::SceneObject& parent, const char* name, engine::Vector3 at) -> engine::SceneObject& {
    auto& o = engine::SceneObject::Create(name, &parent);
    o.SetLocalPosition(at);
    return o;
  };
  auto body = [](engine::SceneObject& o, engine::Vec2 size) {
    o.AddComponent<engine::RigidBody>([](engine::RigidBody& b) {
      b.SetKinematic(true);
      b.SetUsesGround(false);
    });
    o.AddComponent<engine::BoxCollider>([size](engine::BoxCollider& c) { c.SetSize(size); });
  };

  auto& hero = child(canvas, "Hero", {-2.5f, -1.0f, 0});
  hero.SetTag("Player");
  body(hero, {1.0f, 2.0f});
  auto& heroAni = hero.AddComponent<engine::Animator>();
  auto& heroBlink = hero.AddComponent<engine::SpriteBlink>();
  Set_Ob_Hero& look = BuildHeroLook(hero);
  look.OB_PET_SCRIPT = &BuildPet(hero).Object();
  look.OB_SOUL_SCRIPT = &BuildSwordSoul(hero).Object();
  m.Player_Items_Send = &look.Object();
  practice.Player_Ani = &heroAni;
  practice.Player_Attack_Pos = &child(hero, "Pos_Attack", {1.0f, 0.5f, 0});
  practice.Player_Skill_Ping_Pos = &child(hero, "Pos_Skill_Ping", {0, 2.2f, 0});
  practice.Lobby_Player_Script = &hero.AddComponent<Lobby_Player>([&](Lobby_Player& p) {
    p.AniThis = &heroAni;
    p.DE = &heroBlink;
  });

  auto& enemy = child(world, "PracticeEnemy", {1.5f, -1.0f, 0});
  enemy.SetTag("ENEMY");
  body(enemy, {1.0f, 2.0f});
  auto& enemyAni = enemy.AddComponent<engine::Animator>();
  auto& enemyBlink = enemy.AddComponent<engine::SpriteBlink>();
  auto& ice = child(enemy, "Ice", {});
  auto& bar = child(enemy, "AttackBar", {0, 1.4f, 0});
  auto& fill = child(bar, "Fill", {});
  practice.Lobby_Enemy_Script = &enemy.AddComponent<Lobby_Enemy>([&](Lobby_Enemy& e) {
    e.OB_ICE = &ice;
    e.AniThis = &enemyAni;
    e.AniThis2 = &enemyAni;
    e.DE = &enemyBlink;
    e.ACTIVE_BAR_Attack = &bar;
    e.Ob_Bar_Attack = &fill;
  });

  // The pot: tapped in the world (tag "CHEST") or through its button.
  auto& pot = child(world, "Pot", {-4.0f, -1.5f, 0});
  pot.SetTag("CHEST");
  pot.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.0f, 1.0f}); });
  auto& closed = child(pot, "Closed", {});
  auto& opened = child(pot, "Opened", {});
  auto& potScript = pot.AddComponent<Pot_Script>([&](Pot_Script& p) {
    p.OB_CHEST_CLOSE = &closed;
    p.OB_CHEST_OPEND = &opened;
  });
  if (ItemManager* items = SceneService<ItemManager>())
    if (!items->FX_DUST.empty()) potScript.FX_DUST = items->FX_DUST[0];
  scenes::ButtonTo(closed, "Tap", "Pot: tap for gold", pot, "Click_Chest");
  scenes::Text(opened, "Text", "Pot: empty for now");

  // The potion stand opens the potion workshop, the sign turns the practice fight on and off:
  // both are tapped in the world, through the lobby's world camera.
  auto tapped = [&](const char* name, const char* tag, engine::Vector3 at, const char* caption) {
    auto& o = child(world, name, at);
    o.SetTag(tag);
    o.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.0f, 1.0f}); });
    scenes::Text(o, "Label", caption);
  };
  tapped("PotionStand", "POTION_UI", {4.5f, -1.5f, 0}, "Potion stand");
  tapped("AutoAttackSign", "AUTOATTACK_UI", {-6.0f, 0.0f, 0}, "Sign: practice fight");
  auto& camera = child(world, "Main Camera", {0, 0, -10.0f});
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();

  BuildBag(child(canvas, "Bag", {-3.0f, 3.0f, 0}));
}

}  // namespace lobby_scene
