#pragma once
// The director of the battle scene "Gameplay_BKH": reads the stage hand-off, has the stage set
// up, walks the hero from wave to wave, spawns the monsters, counts kills and gains, and runs
// the battle state machine every other battle object consults (actors act only in Fight).
//
// One class over three topics, one file each: the director (GameScript_BKH.cpp), the stage
// set-up and drop plan (GameScript_BKH_Stage.cpp) and the heads-up display
// (GameScript_BKH_HUD.cpp).

#include <cstdint>
#include <string>
#include <vector>

#include "battle/DropPlan.h"
#include "battle/StageHandoff.h"
#include "core/FixedArray.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"
#include "rules/StageArrays.h"

class Enemy_InGame;
class Player_Hero;

// The battle state machine, `GameScript_BKH::UI_STATE`. Value 6 is never set.
enum class BattleState : std::int32_t {
  Fight = 0,
  Pause = 1,
  Hold = 2,
  Walk = 3,
  Opening = 4,
  WaveCleared = 5,
  DefeatWait = 7,
  DefeatEnd = 8,
  ClearWait = 9,
  ClearEnd = 10,
  Tutorial = 99,
};

class GameScript_BKH : public engine::Component, public StageHandoff, public DropPlan {
 public:
  static GameScript_BKH* instance;
  // A scene may lack it (the battle's director: the lobby and the map have none).
  static constexpr bool SceneMayLack = true;

  template <class T, std::size_t N>
  using Array = FixedArray<T, N>;
  template <class T>
  using Ref = engine::Handle<T>;
  using ObjectRef = engine::Handle<engine::SceneObject>;

  // ==== Director ====

  // Stage (the hand-off fields come with StageHandoff, the plan with DropPlan).
  Array<std::int32_t, 4> Index_Enemy{"Index_Enemy"};
  std::int32_t Index_Boss_Index = 0;
  std::int32_t Lv_Normal = 0;
  std::int32_t Lv_Boss = 0;
  std::int32_t NOW_WAVE = 0;
  std::int32_t MAX_WAVE = 0;
  std::int32_t MAP_BG = 1;
  std::int32_t MAP_WEATHER = 1;
  std::int32_t MAP_OBS = 1;
  std::int32_t MAP_BGM = 1;

  // Why the hand-off names a stage the battle cannot set up; empty for a playable stage.
  std::string StageFault;

  // Battle state.
  std::int32_t UI_STATE = static_cast<std::int32_t>(BattleState::Opening);
  bool Player_Alive = true;
  ObjectRef OB_ENEMY_INS;
  Ref<Enemy_InGame> SCRIPT_ENEMY_INS;
  Ref<Player_Hero> SCRIPT_PLAYER_INS;
  ObjectRef OB_PLAYER_INS;
  bool Bool_Drop_Event = false;
  bool Bool_Gold_Event = false;
  bool Bool_PSkill_Parry = false;

  // Gains of the fight (written into the save record only by the clear routine).
  double GOLD = 0;
  std::int32_t GEM = 0;
  std::int32_t RUBY = 0;
  float Get_Gold_Passive_Persent = 0;
  std::int32_t Get_Gold_Passive_Plus = 0;
  std::int32_t KILL_ENEMY = 0;
  std::int32_t KILL_ENEMY_BOSS = 0;
  Array<std::int32_t, 500> KILL_MONSTER_INDEX{"KILL_MONSTER_INDEX"};
  Array<std::int32_t, 200> WP_PRO_EXP{"WP_PRO_EXP"};
  Array<std::int32_t, 200> SD_PRO_EXP{"SD_PRO_EXP"};
  Array<std::int32_t, 2> Equiped_Wp_Index{"Equiped_Wp_Index"};
  std::int32_t Equiped_Sd_Index = 1;
  std::int32_t GETEXP = 0;
  std::int32_t GETEXP_PET = 0;
  std::int32_t Score_Mimic = 0;

  // Scene objects the director drives (scene data). The fades are template names.
  ObjectRef BLACK_UI;
  std::string OB_TOBLACK;
  std::string OB_TOWHITE;
  Ref<engine::Animator> ANI_CAM;
  Ref<engine::Animator> Player_Ani;
  Ref<engine::Animator> Player_Move_Ani;
  ObjectRef Enemy_Pos;
  ObjectRef Player_Pos;
  ObjectRef OB_BG;
  ObjectRef OB_SKILL_CUT_SCENE;

  bool InFight() const { return UI_STATE == static_cast<std::int32_t>(BattleState::Fight); }
  BattleState State() const { return static_cast<BattleState>(UI_STATE); }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  // Entry points of the other battle pieces.
  void Enemy_Die();
  void Enemy_Die_Boss();
  void Enemy_Die_Index(std::int32_t index);
  void Enemy_Die_Boss_Mimic(double score);
  void Player_Die();
  void Get_Exp(std::int32_t exp);
  void Get_Exp_Pet();
  void Get_Exp_Weapon_Pro();
  void Get_Exp_Shield_Pro();
  void GetGold(std::int32_t g);
  void GetGem(std::int32_t g);
  void Shake_Cam(std::int32_t type);
  void BG_IMG_ON();
  void BG_IMG_OFF();
  void tonext_wave();
  void tonext_wave_btn();
  void tox_tutorial();

  // Timed routines, started by name.
  engine::Routine Wait_Walk();
  engine::Routine Wait_Start();
  engine::Routine Wait_Make_Enemy_First(std::int32_t index);
  engine::Routine Wait_Make_Enemy(std::int32_t index);
  engine::Routine Wait_Make_Enemy_Boss(std::int32_t index);
  engine::Routine Wait_StageClear();
  engine::Routine Wait_GameOver();
  engine::Routine WaitBackToMap();

  // ==== Stage set-up and drop plan ====

  void Set_Start_Mode();
  void Set_Start_Map_Object();
  // The wave row of the stage from its first frame (the walk-in and the lesson page show it),
  // from the stage row the map and music are read from.
  void SetStartWaves(const StageDescriptor& d);
  void Drop_Items(float x, float y, float z);
  void Drop_Items_Boss(std::int32_t lv, float x, float y, float z);
  void Get_Material_Droped(std::int32_t index, std::int32_t numb);

  // One card of the normal chapters' prize preview, as both preview panels of the battle screen
  // show it: card 0 the stage's own equipment prize (also when a consolation piece replaced it),
  // card 1 the charm.
  struct PrizeCard {
    std::int32_t type = 0;
    std::int32_t index = 0;
    std::string icon;
    engine::Color tint;  // the frame and the background, by the piece's rarity
    std::string label;   // "no," and the index
    bool owned = false;
    std::string chanceText;  // the pause panel's chance label
    engine::Color chanceColor;
  };
  PrizeCard GetPrizeCard(std::int32_t card);
  // The two cards as the set-up drew them (mode 0 only; empty before and in other modes).
  std::vector<PrizeCard> PrizePreview;

  // ==== The level display of the clear screen (GameScript_BKH_End.cpp) ====

  Ref<engine::Sprite> Sprite_Equiped_Skin_Icon_End;
  Ref<engine::FillBar> Bar_Exp_Hero_End;
  Ref<engine::Label> Label_Hero_Lv_End, Label_Hero_Exp_float_End, Label_Hero_Exp_Plus_float_End;
  Ref<engine::Label> Label_Hero_Get_Gold, Label_Hero_Get_Ruby;
  ObjectRef OB_LVUP;
  ObjectRef OB_ACTIVE_PET, OB_LVUP_PET, OB_ACTIVE_SOUL, OB_LVUP_SOUL;
  Ref<engine::Sprite> Sprite_Pet_Icon_End, Sprite_Soul_Icon_End;
  Ref<engine::Label> Label_Pet_Lv_End, Label_Pet_Exp_End, Label_Soul_Lv_End, Label_Soul_Exp_End;
  Ref<engine::FillBar> Bar_Exp_Pet_End, Bar_Exp_Soul_End;
  void SetUI_End_Level();

  // ==== Heads-up display ====

  float f_bar_player = 1, f_bar_player_slow = 1;
  float f_bar_enemy = 1, f_bar_enemy_slow = 1;
  float f_bar_speed_player = 1, f_bar_speed_enemy = 1;
  double Ins_Enemy_Max_Hp = 0;
  Array<std::int32_t, 5> skill_equiped_index{"skill_equiped_index"};
  Array<bool, 5> bool_skill_unlocked{"bool_skill_unlocked"};
  Array<float, 5> skill_coldtime_max{"skill_coldtime_max"};
  Array<float, 5> skill_coldtime_stream{"skill_coldtime_stream"};
  Array<bool, 5> bool_skill_on{"bool_skill_on"};
  Array<std::int32_t, 4> POTION{"POTION"};
  Array<float, 4> potion_coldtime_max{"potion_coldtime_max"};
  Array<float, 4> potion_coldtime_stream{"potion_coldtime_stream"};
  Array<bool, 4> bool_potion_on{"bool_potion_on"};
  bool on_potion_ = true;
  std::int32_t One_Use_Red_Potion = 1;
  std::int32_t one_potion_ins_ = 0;
  float parry_coldtime_max = 15, parry_coldtime_stream = 0, parry_spd = 1;
  bool bool_parry_use_on = false;
  float weapon_change_coldtime_max = 1, weapon_change_coldtime_stream = 0;
  bool bool_weapon_change_on = false;
  Array<std::int32_t, 31> Player_Buff_Index{"Player_Buff_Index"};
  Array<std::int32_t, 31> Enemy_Buff_Index{"Enemy_Buff_Index"};
  std::int32_t GET_CHEST_NUMB_VIEW = 0;

  // HUD scene objects (scene data).
  Ref<engine::FillBar> Bar_Player_Hp, Bar_Player_Hp_Slow;
  Ref<engine::Label> Label_Player_Hp;
  Ref<engine::FillBar> Bar_Enemy_Hp, Bar_Enemy_Hp_Slow;
  Ref<engine::Sprite> Bar_Enemy_Hp_Color;
  Ref<engine::Label> Label_Enemy_Hp;
  Array<ObjectRef, 31> UIOB_BUFF_PLAYER{"UIOB_BUFF_PLAYER"};
  Array<Ref<engine::Sprite>, 31> Sprite_Bar_BUFF_PLAYER{"Sprite_Bar_BUFF_PLAYER"};
  Array<ObjectRef, 31> UIOB_BUFF_ENEMY{"UIOB_BUFF_ENEMY"};
  Array<Ref<engine::Sprite>, 31> Sprite_Bar_BUFF_ENEMY{"Sprite_Bar_BUFF_ENEMY"};
  Array<Ref<engine::Collider>, 5> Collider_Skill{"Collider_Skill"};
  Array<Ref<engine::Sprite>, 5> Sprite_SKILL_Icon{"Sprite_SKILL_Icon"};
  Array<Ref<engine::Label>, 5> Label_Skill_Lock_Lv{"Label_Skill_Lock_Lv"};
  Array<ObjectRef, 5> BTN_SKILL_LOCK{"BTN_SKILL_LOCK"};
  Array<ObjectRef, 5> BTN_SKILL_UNLOCK{"BTN_SKILL_UNLOCK"};
  Array<ObjectRef, 5> BTN_SKILL_ON{"BTN_SKILL_ON"};
  Array<ObjectRef, 5> BTN_SKILL_OFF{"BTN_SKILL_OFF"};
  Array<Ref<engine::Label>, 5> Label_Skill_Coldtime{"Label_Skill_Coldtime"};
  Array<Ref<engine::Sprite>, 5> Sprite_Skill_Bar{"Sprite_Skill_Bar"};
  Array<ObjectRef, 4> OB_UI_POTIONS{"OB_UI_POTIONS"};
  Array<ObjectRef, 4> OB_UI_POTION_ACTIVE{"OB_UI_POTION_ACTIVE"};
  Array<Ref<engine::Sprite>, 4> Sprite_Potion_Bar{"Sprite_Potion_Bar"};
  Array<Ref<engine::Sprite>, 4> Sprite_Potion_Alpha{"Sprite_Potion_Alpha"};
  Array<Ref<engine::Label>, 4> Label_Now_Potion{"Label_Now_Potion"};
  Array<ObjectRef, 4> UIOB_BUFF_POTION{"UIOB_BUFF_POTION"};
  Array<Ref<engine::Sprite>, 4> Sprite_Bar_BUFF_POTION{"Sprite_Bar_BUFF_POTION"};
  Array<Ref<engine::Sprite>, 3> Sprite_Potion_Icon{"Sprite_Potion_Icon"};
  Array<Ref<engine::Sprite>, 3> Sprite_Potion_Icon_Shop{"Sprite_Potion_Icon_Shop"};
  ObjectRef UIOB_BUFF_PARRY;
  Ref<engine::Sprite> Sprite_Bar_BUFF_PARRY;
  ObjectRef OB_UI_WEAPON_CHANGE;
  ObjectRef BTN_WEAPON_CHANGE;
  ObjectRef LOCK_BTN_WEAPON_CHANGE;
  Array<ObjectRef, 2> OB_SELECTE_CAHANGE_WP{"OB_SELECTE_CAHANGE_WP"};
  Array<Ref<engine::Sprite>, 2> Sprite_Color_Change_Wp_0{"Sprite_Color_Change_Wp_0"};
  Array<Ref<engine::Sprite>, 2> Sprite_Color_Change_Wp_1{"Sprite_Color_Change_Wp_1"};
  Ref<engine::Sprite> Sprite_Change_Wp_0_Icon, Sprite_Change_Wp_1_Icon;
  Ref<engine::Label> Label_Change_Wp_0_Plus, Label_Change_Wp_1_Plus;
  Array<Ref<engine::Sprite>, 2> Sprite_weapon_change_Bar{"Sprite_weapon_change_Bar"};
  Array<ObjectRef, 5> UI_ON_ENEMY_SKILL{"UI_ON_ENEMY_SKILL"};
  Array<Ref<engine::Sprite>, 5> Sprite_Enemy_Skill{"Sprite_Enemy_Skill"};
  Array<Ref<engine::Sprite>, 5> Bar_Enemy_Skill{"Bar_Enemy_Skill"};
  ObjectRef Pos_Enemy_Skill;
  Ref<engine::Label> Label_Now_Wave;
  ObjectRef POS_WAVE_OB;
  Array<ObjectRef, 5> OB_WAVE_GRAY{"OB_WAVE_GRAY"};
  Array<ObjectRef, 5> OB_WAVE_GREEN{"OB_WAVE_GREEN"};
  Array<ObjectRef, 5> OB_WAVE_BOSS{"OB_WAVE_BOSS"};
  ObjectRef POS_WAVE_OB_C;
  Array<ObjectRef, 5> OB_WAVE_GRAY_C{"OB_WAVE_GRAY_C"};
  Array<ObjectRef, 5> OB_WAVE_GREEN_C{"OB_WAVE_GREEN_C"};
  Array<ObjectRef, 5> OB_WAVE_BOSS_C{"OB_WAVE_BOSS_C"};
  Array<ObjectRef, 5> OB_WAVE_HERO_C{"OB_WAVE_HERO_C"};
  Array<Ref<engine::Sprite>, 2> Sprite_Hero_Skin{"Sprite_Hero_Skin"};
  Ref<engine::Label> Label_Chest;
  Ref<engine::Animator> Ani_Chest;
  Ref<engine::FillBar> Bar_Exp_Hero_First;
  ObjectRef Pos_Player_HUD, Pos_Enemy_HUD;
  ObjectRef OB_UI_NEXT_RESTART_BTN, OB_UI_SKILLS;

  // Buttons (bound in the scene data) and the calls of the hero, the options and the pick-ups.
  void toskill(std::int32_t k);
  void use_potion(std::int32_t k);
  void tochange_wp(std::int32_t n);
  void touse_Parry();
  void Set_Potion_One();
  void GetChest_View();
  void SetUI_Stage_Wave();

  // Set-up on the first frame and the per-frame redraw.
  void SetUI_Material();
  void SetStart_Data();
  void SetStart_Skill_Icon();
  void SetUI_Start();
  void Set_Start_Unlock();
  void SetUI_Weapon_Change(std::int32_t n);
  void SetHpBar();
  // f_bar_player as the hero's health stands now (the redraw takes it once a frame).
  void TakeHeroHealth();
  void SetSp_UI();
  void Update_Skill_Coldtime();
  void Update_Skill_Enemy();
  void CheckRay();
  void Update_Use_Skill_Auto(std::int32_t k);
  void Stream_Parry();
  void Set_Enemy_Skill_UI();
  engine::Routine Wait_Enemy_Skill_Icons();
  engine::Routine Wait_Skill_cut_scene();

 private:
  // The numbers an HP label shows: it is written again only when they change (formatting them
  // every frame took most of a frame).
  struct ShownHp {
    double hp = -1;
    double max = -1;
    int form = -1;
  };
  ShownHp shown_player_hp_, shown_enemy_hp_;

  // Director steps.
  void Awake_Data();
  void Start_Tutotiral_Level();
  void Make_Normal_Monster(std::int32_t index);
  void Make_Boss_Monster(std::int32_t index);
  void MakeMonster(const std::string& templateName, std::int32_t level);
  engine::Routine WalkInMonster(std::int32_t index, bool boss);
  void Check_Enemy_Die();
  void Make_Enemy_Mode_0_Check();
  void Check_Chest_Destory();
  void SetState(BattleState state) { UI_STATE = static_cast<std::int32_t>(state); }
  void SettleWonStage();

  // The game speed, through the options panel that owns it: the fight speed, the fight speed in
  // force (after a kill), the walking speed, and normal speed at the end of the battle.
  void SpeedFight();
  void SpeedLastFight();
  void SpeedWalk();
  void SpeedNormal(const char* writer);

  // Stage set-up steps.
  void CopyDescriptor(const StageDescriptor& d);
  void RollSlots(std::int32_t mode);
  void SettlePrizes(std::int32_t mode);
  void SettleMode0();
  void SettleRarityPrize();
  void SetLastSlot(std::int32_t index, std::int32_t numb);
  void SetSlot(std::int32_t slot, std::int32_t index, std::int32_t numb);
  void SetUI_Start_Bot_Drop_Item_MODE_0();

  // Pick-ups of the plan (made by the scene's ItemManager).
  void Make_Item_Material(std::int32_t index, std::int32_t numb, engine::Vector3 position);
  void Make_Item_Eq(std::int32_t type, std::int32_t index, engine::Vector3 position);
  void MakeItemCopy(std::int32_t item, engine::Vector3 position);

  engine::InstanceClaim<GameScript_BKH> claim_{instance, this, "GameScript_BKH"};
};
