// "Gameplay_BKH", the battle: one stage from the walk-in to the clear or the defeat. The scene is
// loaded afresh for every battle, next stage, restart and repeated battle; its objects are made in
// this order, so their creation and first frames run in it too: the pick-up registry first
// (everything that drops reaches it), then the options (the game speed), the map, the director and
// the screen; the hero and his companions follow the director.

#include <string>
#include <tuple>

#include "battle/Companions.h"
#include "battle/ConditionSet.h"
#include "battle/EnemyManager.h"
#include "battle/GameScript_BKH.h"
#include "battle/Player_Hero.h"
#include "battle/Set_Ob_Hero.h"
#include "content/ItemNames.h"
#include "content/scenes/BattleScreen.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/templates/BattleTemplates.h"
#include "content/templates/DrawTemplates.h"
#include "content/templates/HeroTemplates.h"
#include "content/templates/MonsterTemplates.h"
#include "content/templates/PopupTemplates.h"
#include "core/audio/BGM_SET.h"
#include "core/audio/InGameBgm.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Popups.h"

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

// ---- The heads-up display: every bar and label a retained interface object, the buttons bound
// to the director.

engine::Handle<engine::FillBar> BarAt(engine::SceneObject& parent, const char* name) {
  engine::SceneObject& o = Child(parent, name);
  auto& fill = o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("bar_fill"); });
  return &o.AddComponent<engine::FillBar>([&](engine::FillBar& b) {
    b.SetForeground(&fill);
    b.SetValue(1.0f);
  });
}

engine::Handle<engine::Label> LabelAt(engine::SceneObject& parent, const char* name, std::string text = {}) {
  return scenes::Text(parent, name, std::move(text)).GetComponent<engine::Label>();
}

engine::Handle<engine::Sprite> SpriteAt(engine::SceneObject& parent, const char* name, std::string sprite = {}) {
  return scenes::Picture(parent, name, std::move(sprite)).GetComponent<engine::Sprite>();
}

std::string Numbered(const char* stem, int k) { return stem + std::to_string(k); }

void BuildHud(engine::SceneObject& canvas, engine::SceneObject& target, GameScript_BKH& d) {
  using engine::SceneObject;
  // Health bars over the hero and the monster.
  SceneObject& player = Child(canvas, "Pos_Player_HUD");
  d.Pos_Player_HUD = &player;
  d.Bar_Player_Hp_Slow = BarAt(player, "Bar_Player_Hp_Slow");
  d.Bar_Player_Hp = BarAt(player, "Bar_Player_Hp");
  d.Label_Player_Hp = LabelAt(player, "Label_Player_Hp");
  SceneObject& buffsPlayer = Child(player, "Buffs");
  SceneObject& enemy = Child(canvas, "Pos_Enemy_HUD");
  d.Pos_Enemy_HUD = &enemy;
  d.Bar_Enemy_Hp_Slow = BarAt(enemy, "Bar_Enemy_Hp_Slow");
  d.Bar_Enemy_Hp = BarAt(enemy, "Bar_Enemy_Hp");
  d.Bar_Enemy_Hp_Color = d.Bar_Enemy_Hp->Foreground();
  d.Label_Enemy_Hp = LabelAt(enemy, "Label_Enemy_Hp");
  SceneObject& buffsEnemy = Child(enemy, "Buffs");
  for (int j = 0; j < ConditionSet::kSlots; ++j) {
    for (auto [parent, objects, fills] : {std::tuple{&buffsPlayer, &d.UIOB_BUFF_PLAYER, &d.Sprite_Bar_BUFF_PLAYER},
                                          std::tuple{&buffsEnemy, &d.UIOB_BUFF_ENEMY, &d.Sprite_Bar_BUFF_ENEMY}}) {
      SceneObject& icon = scenes::Picture(*parent, Numbered("Buff_", j).c_str(), Numbered("sp_", j));
      icon.SetActive(false);
      (*objects)[j] = &icon;
      (*fills)[j] = SpriteAt(icon, "Bar", "buff_bar");
    }
  }
  // Monster skill gauges.
  SceneObject& enemySkills = Child(enemy, "Pos_Enemy_Skill");
  d.Pos_Enemy_Skill = &enemySkills;
  for (int i = 0; i < 5; ++i) {
    SceneObject& slot = Child(enemySkills, Numbered("Enemy_Skill_", i).c_str(), {50.0f * i, 0, 0});
    slot.SetActive(false);
    d.UI_ON_ENEMY_SKILL[i] = &slot;
    d.Sprite_Enemy_Skill[i] = SpriteAt(slot, "Icon");
    d.Bar_Enemy_Skill[i] = SpriteAt(slot, "Bar", "skill_bar");
  }
  // Waves, chests, experience.
  SceneObject& top = Child(canvas, "Top");
  d.Label_Now_Wave = LabelAt(top, "Label_Now_Wave");
  for (auto [rowName, row, gray, green, boss, hero] :
       {std::tuple{"POS_WAVE_OB", &d.POS_WAVE_OB, &d.OB_WAVE_GRAY, &d.OB_WAVE_GREEN, &d.OB_WAVE_BOSS,
                   static_cast<GameScript_BKH::Array<GameScript_BKH::ObjectRef, 5>*>(nullptr)},
        std::tuple{"POS_WAVE_OB_C", &d.POS_WAVE_OB_C, &d.OB_WAVE_GRAY_C, &d.OB_WAVE_GREEN_C, &d.OB_WAVE_BOSS_C,
                   &d.OB_WAVE_HERO_C}}) {
    SceneObject& marks = Child(top, rowName);
    *row = &marks;
    for (int i = 0; i < 5; ++i) {
      SceneObject& mark = Child(marks, Numbered("Mark_", i).c_str(), {45.0f * i, 0, 0});
      (*gray)[i] = &scenes::Picture(mark, "Gray", "wave_gray");
      (*green)[i] = &scenes::Picture(mark, "Green", "wave_green");
      (*boss)[i] = &scenes::Picture(mark, "Boss", "wave_boss");
      if (hero) (*hero)[i] = &scenes::Picture(mark, "Hero", "wave_hero");
    }
  }
  for (int i = 0; i < 2; ++i) d.Sprite_Hero_Skin[i] = SpriteAt(top, Numbered("Sprite_Hero_Skin_", i).c_str());
  SceneObject& chest = Child(top, "Chest");
  d.Label_Chest = LabelAt(chest, "Label_Chest", "0");
  d.Ani_Chest = &chest.AddComponent<engine::Animator>();
  d.Bar_Exp_Hero_First = BarAt(top, "Bar_Exp_Hero_First");
  // Skill buttons.
  SceneObject& skills = Child(canvas, "OB_UI_SKILLS");
  d.OB_UI_SKILLS = &skills;
  for (int k = 0; k < 5; ++k) {
    SceneObject& button =
        scenes::ButtonTo(skills, Numbered("Skill_", k).c_str(), Numbered("Skill ", k + 1), target, "toskill", k);
    d.Collider_Skill[k] = &button.AddComponent<engine::BoxCollider>();
    d.Sprite_SKILL_Icon[k] = SpriteAt(button, "Icon");
    SceneObject& lock = Child(button, "BTN_SKILL_LOCK");
    d.BTN_SKILL_LOCK[k] = &lock;
    d.Label_Skill_Lock_Lv[k] = LabelAt(lock, "Label_Skill_Lock_Lv");
    SceneObject& unlock = Child(button, "BTN_SKILL_UNLOCK");
    d.BTN_SKILL_UNLOCK[k] = &unlock;
    d.BTN_SKILL_ON[k] = &scenes::Text(unlock, "BTN_SKILL_ON", "Ready");
    d.BTN_SKILL_OFF[k] = &Child(unlock, "BTN_SKILL_OFF");
    d.Label_Skill_Coldtime[k] = LabelAt(*d.BTN_SKILL_OFF[k], "Label_Skill_Coldtime");
    d.Sprite_Skill_Bar[k] = SpriteAt(*d.BTN_SKILL_OFF[k], "Sprite_Skill_Bar", "skill_bar");
  }
  // Potions: red healing, then the three buff potions.
  SceneObject& potions = Child(canvas, "Potions");
  for (int k = 0; k < 4; ++k) {
    SceneObject& button =
        scenes::ButtonTo(potions, Numbered("Potion_", k).c_str(), item_names::Potion(k), target, "use_potion", k);
    d.OB_UI_POTIONS[k] = &button;
    d.Sprite_Potion_Alpha[k] = SpriteAt(button, "Sprite_Potion_Alpha", "btn_potion");
    // Icon k is the picture of potion kind k, as the lobby draws it; the blue potion's stays as built.
    if (k < 3)
      d.Sprite_Potion_Icon[k] = SpriteAt(button, "Icon");
    else
      SpriteAt(button, "Icon", "p4_1");
    d.Label_Now_Potion[k] = LabelAt(button, "Label_Now_Potion");
    d.Sprite_Potion_Bar[k] = SpriteAt(button, "Sprite_Potion_Bar", "potion_bar");
    d.OB_UI_POTION_ACTIVE[k] = &scenes::Text(button, "OB_UI_POTION_ACTIVE", "Ready");
    SceneObject& buff = scenes::Picture(buffsPlayer, Numbered("Potion_Buff_", k).c_str(), Numbered("potion_", k));
    buff.SetActive(false);
    d.UIOB_BUFF_POTION[k] = &buff;
    d.Sprite_Bar_BUFF_POTION[k] = SpriteAt(buff, "Bar", "buff_bar");
  }
  // At the potion level, an arrow to the red potion while the hero is at half health or less.
  SceneObject& arrow = scenes::Text(potions, "ArrowToRed", "[ffd700]--> " + item_names::Potion(0) + "[-]");
  arrow.SetActive(false);
  auto& hints = Child(canvas, "Hints").AddComponent<Tutorial_Lv_Active>();
  hints.InGame = true;
  hints.UI_ARROW_POTION_RED = &arrow;
  SceneObject& shop = Child(potions, "Shop");
  shop.SetActive(false);
  for (int k = 0; k < 3; ++k) d.Sprite_Potion_Icon_Shop[k] = SpriteAt(shop, Numbered("Icon_", k).c_str());
  // Parry and the weapon swap.
  SceneObject& parry = scenes::ButtonTo(canvas, "UIOB_BUFF_PARRY", "Parry", target, "touse_Parry");
  d.UIOB_BUFF_PARRY = &parry;
  d.Sprite_Bar_BUFF_PARRY = SpriteAt(parry, "Sprite_Bar_BUFF_PARRY", "parry_bar");
  SceneObject& swap = Child(canvas, "OB_UI_WEAPON_CHANGE");
  d.OB_UI_WEAPON_CHANGE = &swap;
  SceneObject& swapButtons = Child(swap, "BTN_WEAPON_CHANGE");
  d.BTN_WEAPON_CHANGE = &swapButtons;
  d.LOCK_BTN_WEAPON_CHANGE = &scenes::Text(swap, "LOCK_BTN_WEAPON_CHANGE", "Locked");
  for (int s = 0; s < 2; ++s) {
    SceneObject& slot = scenes::ButtonTo(swapButtons, Numbered("Weapon_", s).c_str(), Numbered("Weapon ", s + 1),
                                         target, "tochange_wp", s);
    (s == 0 ? d.Sprite_Change_Wp_0_Icon : d.Sprite_Change_Wp_1_Icon) = SpriteAt(slot, "Icon");
    (s == 0 ? d.Label_Change_Wp_0_Plus : d.Label_Change_Wp_1_Plus) = LabelAt(slot, "Plus");
    auto& colours = s == 0 ? d.Sprite_Color_Change_Wp_0 : d.Sprite_Color_Change_Wp_1;
    colours[0] = SpriteAt(slot, "Frame", "wp_frame");
    colours[1] = SpriteAt(slot, "Back", "wp_back");
    d.OB_SELECTE_CAHANGE_WP[s] = &scenes::Text(slot, "OB_SELECTE_CAHANGE_WP", "In hand");
    d.Sprite_weapon_change_Bar[s] = SpriteAt(slot, "Sprite_weapon_change_Bar", "swap_bar");
  }
}

GameScript_BKH& BuildDirector() {
  engine::SceneObject& root = engine::SceneObject::Create("GameScript");
  engine::SceneObject& enemies = Child(root, "EnemyManager");
  enemies.AddComponent<EnemyManager>([](EnemyManager& m) {
    for (std::int32_t i = 1; i < EnemyManager::kMonsters; ++i) {
      m.EnemyOb[i] = EnemyManager::NormalTemplateName(i);
      m.EnemyOb_Boss[i] = EnemyManager::BossTemplateName(i);
    }
    // The treasure chest's boss shares its index with the first chapter's boss: the chest's
    // battle lists the mimic there.
    if (engine::Settings::GetInt("MODE") == 3)
      m.EnemyOb_Boss[MonsterTemplates::kMimicBossIndex] = MonsterTemplates::kMimic;
  });
  engine::SceneObject& playerPos = Child(root, "Player_Pos", {-1.5f, -1.0f, 0});
  engine::SceneObject& enemyPos = Child(root, "Enemy_Pos", {1.5f, -1.0f, 0});
  engine::SceneObject& camera = Child(root, "Cam");
  auto& camAnimator = camera.AddComponent<engine::Animator>();
  engine::SceneObject& scenery = Child(root, "Scenery");
  auto& sceneryAnimator = scenery.AddComponent<engine::Animator>();
  // The hero's figure; the hero actor joins it after the director.
  engine::SceneObject& player = Child(root, "Player", {-1.5f, -1.0f, 0});
  player.SetTag("Player");
  auto& playerAnimator = player.AddComponent<engine::Animator>();
  engine::SceneObject& black = Child(root, "BLACK_UI");
  engine::SceneObject& skillBg = Child(root, "OB_BG");
  skillBg.SetActive(false);
  engine::SceneObject& cutScene = Child(root, "OB_SKILL_CUT_SCENE");
  cutScene.SetActive(false);

  auto& director = root.AddComponent<GameScript_BKH>([&](GameScript_BKH& d) {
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
  // The scene's objects take their first calls once the scene is built, so the HUD can join the
  // director here.
  BuildHud(Child(root, "HUD"), root, director);
  return director;
}

// The hero on his figure, dressed by his look object, with the soul king, the pet and the sword soul beside him.
// The companions exist before the hero's first frame, which loads them with his weapon.
void BuildHeroSide(GameScript_BKH& director) {
  engine::SceneObject* player = director.OB_PLAYER_INS.Get();
  if (!player) return;
  Set_Ob_Hero& look = BuildHeroLook(*player);
  Player_Hero& hero = AddPlayerHero(*player, &look.Object());
  director.SCRIPT_PLAYER_INS = &hero;
  Pet_Script& pet = BuildPet(*player);
  Soul_Script& soul = BuildSwordSoul(*player);
  look.OB_PET_SCRIPT = &pet.Object();
  look.OB_SOUL_SCRIPT = &soul.Object();
}

// The battle music: one track per stage music index of the tables (1 to 5). The lobby's music,
// which lives on across scenes, is held muted while the battle is shown.
void BuildMusic() {
  engine::SceneObject& music = engine::SceneObject::Create("InGameBgm");
  music.AddComponent<BGM_SET>([](BGM_SET& s) { s.STATE_BGM_ = BGM_SET::State_BGM::TOGAME; });
  auto& source = music.AddComponent<engine::AudioSource>();
  music.AddComponent<InGameBgm>([&](InGameBgm& bgm) {
    bgm.thisaudio = &source;
    for (int i = 0; i <= 5; ++i) bgm.Audio_Bgm.push_back("bgm_battle_" + std::to_string(i));
  });
}

void BuildBattle() {
  // The pick-up registry first: everything that drops reaches it.
  AddItemManager(engine::SceneObject::Create("ItemManager"));
  auto& worldCam = engine::SceneObject::Create("Cam_2D").AddComponent<engine::Camera>();
  auto& uiObject = engine::SceneObject::Create("UICam");
  uiObject.SetPosition({100, 0, 0});
  auto& uiCam = uiObject.AddComponent<engine::Camera>([](engine::Camera& c) { c.SetInterface(true); });
  engine::SceneObject& gamePlayFx = engine::SceneObject::Create("GamePlayFx");
  AddEffectManagerGamePlay(gamePlayFx, &worldCam, &uiCam);
  AddEffectManagerSfx(gamePlayFx);
  AddFxManagerGamePlay(gamePlayFx);
  BuildBag(engine::SceneObject::Create("Bag"));
  // The options panel, owner of the game speed; it sets the fight speed on its first frame.
  auto& canvas = engine::SceneObject::Create("Canvas");
  GameScript_Option_Game& options = BuildBattleOptions(canvas, &worldCam);
  // The background, weather and obstacles.
  Map_Manager& map = BuildMapManager(engine::SceneObject::Create("Stage"));
  BuildMusic();
  GameScript_BKH& director = BuildDirector();
  BuildHeroSide(director);
  // The battle screen closes the scene.
  BuildBattleScreen(canvas, &uiCam, director.Object());
  SetQualityLooks(options, map, canvas);
  // The scene's popups over the screen: its messages (the locked game speed, a stage that is
  // not there) and the card of a new piece of equipment after a clear.
  SetDrawPopups(AddEffectManager(canvas));
  AddAdvertisements(canvas);
  AddPickupTicker(canvas);
}

}  // namespace

void RegisterBattleScene() {
  engine::Templates::Register(kToBlack, BuildFade);
  engine::Templates::Register(kToWhite, BuildFade);
  RegisterBattleScreenTemplates();
  engine::Scenes::Register("Gameplay_BKH", BuildBattle);
}
