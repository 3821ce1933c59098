// "Gameplay_BKH", the battle: one stage from the walk-in to the clear or the defeat. The scene is
// loaded afresh for every battle, next stage, restart and repeated battle; its objects are made in
// this order, so their creation and first frames run in it too: the pick-up registry first
// (everything that drops reaches it), then the options (the game speed), the map, the director and
// the screen.

#include <string>

#include "battle/EnemyManager.h"
#include "battle/GameScript_BKH.h"
#include "content/scenes/BattleScreen.h"
#include "content/scenes/Scenes.h"
#include "content/templates/BattleTemplates.h"
#include "content/templates/HitAreaTemplates.h"
#include "core/InGameBgm.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"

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

engine::SceneObject& BuildDirector() {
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
  return root;
}

// The battle music: one track per stage music index of the tables (1 to 5).
void BuildMusic() {
  engine::SceneObject& music = engine::SceneObject::Create("InGameBgm");
  auto& source = music.AddComponent<engine::AudioSource>();
  music.AddComponent<InGameBgm>([&](InGameBgm& bgm) {
    bgm.thisaudio = &source;
    for (int i = 0; i <= 5; ++i) bgm.Audio_Bgm.push_back("bgm_battle_" + std::to_string(i));
  });
}

void BuildBattle() {
  // The pick-up registry first: everything that drops reaches it.
  HitAreaTemplates::FillHitAreaLists(AddItemManager(engine::SceneObject::Create("ItemManager")));
  auto& worldCam = engine::SceneObject::Create("Cam_2D").AddComponent<engine::Camera>();
  auto& uiObject = engine::SceneObject::Create("UICam");
  uiObject.SetPosition({100, 0, 0});
  auto& uiCam = uiObject.AddComponent<engine::Camera>([](engine::Camera& c) { c.SetInterface(true); });
  AddEffectManagerGamePlay(engine::SceneObject::Create("GamePlayFx"), &worldCam, &uiCam);
  BuildBag(engine::SceneObject::Create("Bag"));
  // The options panel, owner of the game speed; it sets the fight speed on its first frame.
  auto& canvas = engine::SceneObject::Create("Canvas");
  BuildBattleOptions(canvas, &worldCam);
  // The background, weather and obstacles.
  BuildMapManager(engine::SceneObject::Create("Stage"));
  BuildMusic();
  engine::SceneObject& director = BuildDirector();
  // The hero and the companions join after the director; the battle screen closes the scene.
  BuildBattleScreen(canvas, &uiCam, director);
}

}  // namespace

void RegisterBattleScene() {
  engine::Templates::Register(kToBlack, BuildFade);
  engine::Templates::Register(kToWhite, BuildFade);
  RegisterBattleScreenTemplates();
  engine::Scenes::Register("Gameplay_BKH", BuildBattle);
}
