// "Gameplay_BKH", the battle: one stage from the walk-in to the clear or the defeat. The scene is
// loaded afresh for every battle, next stage, restart and repeated battle; its objects are made in
// this order, so their creation and first frames run in it too: the pick-up registry first
// (everything that drops reaches it), then the options (the game speed), the map, the director and
// the screen. The hero and the companions join after the director in their own steps.

#include <string>

#include "battle/EnemyManager.h"
#include "battle/GameScript_BKH.h"
#include "content/scenes/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"

namespace {

constexpr const char* kToBlack = "FX_ToBlack";
constexpr const char* kToWhite = "FX_ToWhite";

// The fades between waves: an effect object that goes after its second.
void BuildFade(engine::SceneObject& root) { engine::Destroy(root, 1.0f); }

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, engine::Vector3 at = {}) {
  engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
  object.SetLocalPosition(at);
  return object;
}

void BuildDirector() {
  engine::SceneObject& root = engine::SceneObject::Create("GameScript");
  engine::SceneObject& enemies = Child(root, "EnemyManager");
  enemies.AddComponent<EnemyManager>([](EnemyManager& m) {
    for (std::int32_t i = 1; i < EnemyManager::kMonsters; ++i) {
      m.EnemyOb[i] = EnemyManager::Normal_Template_Name(i);
      m.EnemyOb_Boss[i] = EnemyManager::Boss_Template_Name(i);
    }
  });
  engine::SceneObject& playerPos = Child(root, "Player_Pos", {-2.5f, -1.0f, 0});
  engine::SceneObject& enemyPos = Child(root, "Enemy_Pos", {2.5f, -1.0f, 0});
  engine::SceneObject& camera = Child(root, "Cam");
  auto& camAnimator = camera.AddComponent<engine::Animator>();
  engine::SceneObject& scenery = Child(root, "Scenery");
  auto& sceneryAnimator = scenery.AddComponent<engine::Animator>();
  // The hero's figure; the hero actor joins it in its own step.
  engine::SceneObject& player = Child(root, "Player", {-2.5f, -1.0f, 0});
  player.SetTag("Player");
  auto& playerAnimator = player.AddComponent<engine::Animator>();
  engine::SceneObject& black = Child(root, "BLACK_UI");
  engine::SceneObject& skillBg = Child(root, "OB_BG");
  skillBg.SetActive(false);
  engine::SceneObject& cutScene = Child(root, "OB_SKILL_CUT_SCENE");
  cutScene.SetActive(false);

  root.AddComponent<GameScript_BKH>([&](GameScript_BKH& d) {
    d.BLACK_UI = &black;
    d.OB_TOBLACK = kToBlack;
    d.OB_TOWHITE = kToWhite;
    d.ANI_CAM = &camAnimator;
    d.Player_Ani = &playerAnimator;
    d.Player_Move_Ani = &sceneryAnimator;
    d.Enemy_Pos = &enemyPos;
    d.Player_Pos = &playerPos;
    d.OB_PLAYER_INS = &player;
    d.OB_BG = &skillBg;
    d.OB_SKILL_CUT_SCENE = &cutScene;
  });
}

void BuildBattle() {
  // ItemManager, the pick-up registry, comes first here once it is in the game.
  // GameScript_Option_Game, the options panel and owner of the game speed, follows it.
  // Map_Manager, the background, weather and obstacles, follows the options.
  BuildDirector();
  // GameScript_UI_Battle, the battle screen (panels per state, pause, results), closes the scene.
}

}  // namespace

void RegisterBattleScene() {
  engine::Templates::Register(kToBlack, BuildFade);
  engine::Templates::Register(kToWhite, BuildFade);
  engine::Scenes::Register("Gameplay_BKH", BuildBattle);
}
