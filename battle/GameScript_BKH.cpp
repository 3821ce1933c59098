// The director: the walk-in and the tutorial gate, the waves and the boss, the kills and gains,
// the clear and the defeat.

#include "battle/GameScript_BKH.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "battle/Companions.h"
#include "battle/EnemyManager.h"
#include "battle/Enemy_InGame.h"
#include "battle/GameScript_Option_Game.h"
#include "battle/GameScript_UI_Battle.h"
#include "battle/Item_Gold.h"
#include "battle/Player_Hero.h"
#include "battle/TimeScale.h"
#include "battle/UIEF_Battle_Script.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/audio/InGameBgm.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/EventService.h"
#include "core/startup/FrameManager.h"
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Finder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"

GameScript_BKH* GameScript_BKH::instance = nullptr;

using engine::widgets::Show;

namespace {

// Levels whose first battle opens with a tutorial page.
constexpr std::int32_t kTutorialLevels[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 20};

void Walk(engine::Handle<engine::Animator>& animator, bool on) {
  if (animator) animator->SetBool("walk", on);
}

// A fade effect: a copy of its template where the scene has one.
void MakeFade(const std::string& templateName) {
  if (!templateName.empty()) engine::Templates::Instantiate(templateName);
}

}  // namespace

const engine::MethodTable* GameScript_BKH::Methods() const {
  static const auto table = engine::MethodTable::Of<GameScript_BKH>({
      {"Enemy_Die", &GameScript_BKH::Enemy_Die},
      {"Enemy_Die_Boss", &GameScript_BKH::Enemy_Die_Boss},
      {"Enemy_Die_Index", &GameScript_BKH::Enemy_Die_Index},
      {"Enemy_Die_Boss_Mimic", &GameScript_BKH::Enemy_Die_Boss_Mimic},
      {"Player_Die", &GameScript_BKH::Player_Die},
      {"Get_Exp", &GameScript_BKH::Get_Exp},
      {"Get_Exp_Weapon_Pro", &GameScript_BKH::Get_Exp_Weapon_Pro},
      {"Get_Exp_Shield_Pro", &GameScript_BKH::Get_Exp_Shield_Pro},
      {"GetGold", &GameScript_BKH::GetGold},
      {"GetGem", &GameScript_BKH::GetGem},
      {"GetChest_View", &GameScript_BKH::GetChest_View},
      {"Shake_Cam", &GameScript_BKH::Shake_Cam},
      {"BG_IMG_ON", &GameScript_BKH::BG_IMG_ON},
      {"BG_IMG_OFF", &GameScript_BKH::BG_IMG_OFF},
      {"tonext_wave", &GameScript_BKH::tonext_wave},
      {"tonext_wave_btn", &GameScript_BKH::tonext_wave_btn},
      {"tox_tutorial", &GameScript_BKH::tox_tutorial},
      {"toskill", &GameScript_BKH::toskill},
      {"use_potion", &GameScript_BKH::use_potion},
      {"tochange_wp", &GameScript_BKH::tochange_wp},
      {"touse_Parry", &GameScript_BKH::touse_Parry},
      {"Set_Potion_One", &GameScript_BKH::Set_Potion_One},
      {"Wait_Walk", &GameScript_BKH::Wait_Walk},
      {"Wait_Start", &GameScript_BKH::Wait_Start},
      {"Wait_Make_Enemy_First", &GameScript_BKH::Wait_Make_Enemy_First},
      {"Wait_Make_Enemy", &GameScript_BKH::Wait_Make_Enemy},
      {"Wait_Make_Enemy_Boss", &GameScript_BKH::Wait_Make_Enemy_Boss},
      {"Wait_StageClear", &GameScript_BKH::Wait_StageClear},
      {"Wait_GameOver", &GameScript_BKH::Wait_GameOver},
      {"WaitBackToMap", &GameScript_BKH::WaitBackToMap},
      {"Wait_Enemy_Skill_Icons", &GameScript_BKH::Wait_Enemy_Skill_Icons},
      {"Wait_Skill_cut_scene", &GameScript_BKH::Wait_Skill_cut_scene},
  });
  return &table;
}

std::string StageHandoff::Fault() const {
  const std::string stage = "mode " + std::to_string(MODE) + " stage " + std::to_string(STAGE);
  if (MODE < 0 || MODE > 11) return stage + ": no such mode";
  if (STAGE_DIFFICULT < 0 || STAGE_DIFFICULT > 2) return stage + ": no difficulty " + std::to_string(STAGE_DIFFICULT);
  const DB_Dungeon_Manager* dungeons = SceneService<DB_Dungeon_Manager>();
  if (!dungeons) return {};  // nothing to test against: the set-up reports the missing rules itself
  if (!dungeons->HasDungeonCsvData(MODE, STAGE)) return stage + ": the stage table has no such row";
  if (MODE == 9 && dungeons->Get_Mode_9_Monster_Data(STAGE_TYPE)[2] == 0)
    return stage + ": the event dungeon has no monsters of type " + std::to_string(STAGE_TYPE);
  return {};
}

StageHandoff StageHandoff::Read() {
  StageHandoff h;
  h.MODE = engine::Settings::GetInt("MODE");
  h.STAGE = engine::Settings::GetInt("STAGE");
  h.STAGE_TYPE = engine::Settings::GetInt("STAGE_TYPE");
  h.STAGE_DIFFICULT = engine::Settings::GetInt("STAGE_DIFFICULT");
  return h;
}

// ---- Creation and the first frame

void GameScript_BKH::OnCreate() {
  if (State_Manager* state = SceneService<State_Manager>()) {
    state->State_Scene = 1;
    state->State_Scene_This = State_Manager::STATE_SCENE::GAME_BATTLE;
  }
  if (FrameManager* frames = SceneService<FrameManager>()) frames->SetFrame();

  Player_Alive = true;
  static_cast<StageHandoff&>(*this) = StageHandoff::Read();
  StageFault = Fault();
  Awake_Data();
  for (std::int32_t i = 1; i < KILL_MONSTER_INDEX.Length(); ++i) KILL_MONSTER_INDEX[i] = 0;
  for (std::int32_t i = 1; i < WP_PRO_EXP.Length(); ++i) WP_PRO_EXP[i] = 0;
  for (std::int32_t i = 1; i < SD_PRO_EXP.Length(); ++i) SD_PRO_EXP[i] = 0;
}

void GameScript_BKH::Awake_Data() {
  // The event flags as they stand when the battle opens; an event that ends mid-fight still pays.
  if (EventService* events = EventService::instance) {
    Bool_Drop_Event = events->ON_Event_Drop2x;
    Bool_Gold_Event = events->ON_Event_Gold2x;
  }
  if (DataBaseScript* rules = SceneService<DataBaseScript>()) Get_Gold_Passive_Persent = rules->Get_Total_Get_Gold();
  Bool_PSkill_Parry = RulesRecord::Get().Skill_Passive_2[1];
  Show(UIOB_BUFF_PARRY, Bool_PSkill_Parry);
}

void GameScript_BKH::OnFirstFrame() {
  SetState(BattleState::Opening);
  GOLD = 0;
  GEM = 0;
  RUBY = 0;
  KILL_ENEMY = 0;
  KILL_ENEMY_BOSS = 0;
  Show(BLACK_UI, true);

  SetUI_Material();
  SetStart_Data();
  SetStart_Skill_Icon();
  SetUI_Start();
  Set_Start_Unlock();
  SetUI_Weapon_Change(0);
  Set_Potion_One();
  if (!StageFault.empty()) {
    StartRoutine(WaitBackToMap(), "WaitBackToMap");
    return;
  }
  Set_Start_Map_Object();

  StartRoutine(Wait_Walk(), "Wait_Walk");
}

// A stage that cannot be set up: the player is told and taken back to the world map, where he
// picks a stage that exists. Nothing of this visit is written.
engine::Routine GameScript_BKH::WaitBackToMap() {
  engine::Log::Dev("GameScript_BKH: no battle on " + StageFault + "; back to the world map");
  engine::Settings::SetInt("play10x", 0);
  // The message comes a frame later, once the scene has opened around it.
  co_await engine::NextFrame();
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage(RulesText::UiOrEmpty(218), 2);
  co_await engine::WaitReal(2.5f);
  SpeedNormal("GameScript_BKH::WaitBackToMap");
  engine::Scenes::Load("8_Loading_tomap");
}

void GameScript_BKH::OnFrame() {
  SetHpBar();
  SetSp_UI();
  Update_Skill_Coldtime();
  Update_Skill_Enemy();
  CheckRay();
}

// ---- Walk-in and the tutorial gate

engine::Routine GameScript_BKH::Wait_Walk() {
  Walk(Player_Ani, true);
  co_await engine::Wait(1.5f);
  Walk(Player_Ani, false);
  Start_Tutotiral_Level();
}

void GameScript_BKH::Start_Tutotiral_Level() {
  GameData& record = RulesRecord::Get();
  const std::int32_t lv = record.playerLevel;
  const bool tutorialLevel =
      std::find(std::begin(kTutorialLevels), std::end(kTutorialLevels), lv) != std::end(kTutorialLevels);
  if (!tutorialLevel || record.Tutorial_Unlock_InGame[lv]) {
    StartRoutine(Wait_Start(), "Wait_Start");
    return;
  }
  // Seen once: the page is marked and saved before the fight, so a lost battle shows it no more.
  record.Tutorial_Unlock_InGame[lv] = true;
  RulesRecord::Save();
  if (lv == 4) engine::Settings::SetInt("auto_potion", 1);
  if (lv == 1) engine::Settings::SetInt("auto_move", 1);
  if ((lv == 1 || lv == 4) && GameScript_Option_Game::instance) GameScript_Option_Game::instance->SetUI_Option();
  if (GameScript_UI_Battle::instance) GameScript_UI_Battle::instance->Set_Tutorial(lv);
  SetState(BattleState::Tutorial);
}

void GameScript_BKH::tox_tutorial() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
  StartRoutine(Wait_Start(), "Wait_Start");
}

engine::Routine GameScript_BKH::Wait_Start() {
  SetState(BattleState::Opening);
  co_await engine::Wait(0.2f);
  Set_Start_Mode();
}

engine::Routine GameScript_BKH::Wait_Make_Enemy_First(std::int32_t index) {
  Make_Normal_Monster(index);
  co_await engine::Wait(0.2f);
  SetState(BattleState::Fight);
}

// ---- Spawning

void GameScript_BKH::Make_Normal_Monster(std::int32_t index) {
  if (!EnemyManager::instance) {
    engine::Log::Error("GameScript_BKH: no EnemyManager in the scene");
    return;
  }
  MakeMonster(EnemyManager::instance->EnemyOb[index], Lv_Normal);
}

void GameScript_BKH::Make_Boss_Monster(std::int32_t index) {
  if (!EnemyManager::instance) {
    engine::Log::Error("GameScript_BKH: no EnemyManager in the scene");
    return;
  }
  MakeMonster(EnemyManager::instance->EnemyOb_Boss[index], Lv_Boss);
  // The treasure mimic's bar is a damage meter.
  if (MODE == 3 && Bar_Enemy_Hp_Color) Bar_Enemy_Hp_Color->SetColor({1, 1, 0, 1});
}

void GameScript_BKH::MakeMonster(const std::string& templateName, std::int32_t level) {
  const engine::Vector3 at = Enemy_Pos ? Enemy_Pos->Position() : Object().Position();
  engine::SceneObject* monster = engine::Templates::Instantiate(templateName, at);
  OB_ENEMY_INS = monster;
  SCRIPT_ENEMY_INS.Reset();
  if (!monster) return;
  monster->GetTransform().SetLocalRotation({0, 0, Object().GetTransform().RotationZ()});
  monster->SendMessage("Crate_This", engine::Arg(level), engine::Receiver::Required);
  SCRIPT_ENEMY_INS = monster->GetComponent<Enemy_InGame>();
  StartRoutine(Wait_Enemy_Skill_Icons(), "Wait_Enemy_Skill_Icons");
}

// ---- Kills, waves and the boss

void GameScript_BKH::Enemy_Die() {
  if (!Player_Alive) return;
  SpeedLastFight();
  // Counted first: the last wave of a stage without a boss is won in the step that follows.
  ++KILL_ENEMY;
  Check_Enemy_Die();
}

void GameScript_BKH::Check_Enemy_Die() {
  if (NOW_WAVE + 1 < MAX_WAVE || Index_Boss_Index != 0) {
    SetState(BattleState::WaveCleared);
    return;
  }
  // The last wave of a stage without a boss walks straight on to the clear.
  tonext_wave();
}

void GameScript_BKH::tonext_wave() {
  SetState(BattleState::Walk);
  SpeedWalk();
  ++NOW_WAVE;
  Make_Enemy_Mode_0_Check();
  Check_Chest_Destory();
}

void GameScript_BKH::tonext_wave_btn() {
  tonext_wave();
  if (UIEF_Battle_Script::instance) UIEF_Battle_Script::instance->Make_UI_Effect(0);
}

void GameScript_BKH::Make_Enemy_Mode_0_Check() {
  if (NOW_WAVE < MAX_WAVE)
    StartRoutine(Wait_Make_Enemy(Index_Enemy[NOW_WAVE]), "Wait_Make_Enemy");
  else if (Index_Boss_Index != 0)
    StartRoutine(Wait_Make_Enemy_Boss(Index_Boss_Index), "Wait_Make_Enemy_Boss");
  else
    StartRoutine(Wait_StageClear(), "Wait_StageClear");
  SetUI_Stage_Wave();
}

void GameScript_BKH::Check_Chest_Destory() {
  // Chests left on the field fly to the bag.
  for (engine::SceneObject* chest : engine::Finder::AllWithTag("CHEST"))
    chest->SendMessage("Destory_This", {}, engine::Receiver::Optional);
}

engine::Routine GameScript_BKH::Wait_Make_Enemy(std::int32_t index) { return WalkInMonster(index, false); }

engine::Routine GameScript_BKH::Wait_Make_Enemy_Boss(std::int32_t index) { return WalkInMonster(index, true); }

// Between waves the hero walks on through a fade, the next monster (a wave's, or the boss)
// stands there when the screen clears, and the fight starts once the hero has stopped.
engine::Routine GameScript_BKH::WalkInMonster(std::int32_t index, bool boss) {
  Walk(Player_Ani, true);
  Walk(Player_Move_Ani, true);
  co_await engine::Wait(1.0f);
  // The hero's last passive-skill area goes before the next wave.
  if (Player_Hero::instance) Player_Hero::instance->Destory_PSKILL();
  MakeFade(OB_TOBLACK);
  co_await engine::Wait(1.0f);
  if (boss)
    Make_Boss_Monster(index);
  else
    Make_Normal_Monster(index);
  MakeFade(OB_TOWHITE);
  if (Player_Move_Ani) Player_Move_Ani->SetTrigger("start_move");
  Walk(Player_Move_Ani, false);
  co_await engine::Wait(2.0f);
  Walk(Player_Ani, false);
  SpeedFight();
  SetState(BattleState::Fight);
}

void GameScript_BKH::Enemy_Die_Boss() {
  if (!Player_Alive) return;
  ++NOW_WAVE;
  // Counted first: the stage is won, and its results stored, as the clear starts.
  ++KILL_ENEMY_BOSS;
  StartRoutine(Wait_StageClear(), "Wait_StageClear");
  if (InGameBgm* music = SceneService<InGameBgm>()) music->OFFBGM();
}

void GameScript_BKH::Enemy_Die_Index(std::int32_t index) {
  if (index != 0) ++KILL_MONSTER_INDEX[index];
}

void GameScript_BKH::Enemy_Die_Boss_Mimic(double score) { Score_Mimic = engine::TruncToInt<std::int32_t>(score); }

engine::Routine GameScript_BKH::Wait_StageClear() {
  SetState(BattleState::Hold);
  SettleWonStage();
  co_await engine::Wait(3.0f);
  SetState(BattleState::ClearWait);
  co_await engine::Wait(3.0f);
  SpeedNormal("GameScript_BKH::Wait_StageClear");
  SetState(BattleState::ClearEnd);
}

// The stage is won the moment its last foe falls with the hero alive: what it brings is stored
// now, not when the banner and the clear screen that only show it have run their six seconds (a
// game ended in between would lose it). The coins still on their way to the bag are the fight's
// too: they are counted now and only show their gold when they land.
void GameScript_BKH::SettleWonStage() {
  for (engine::SceneObject* item : engine::Finder::AllWithTag("ITEM")) {
    Item_Gold* coin = item->GetComponent<Item_Gold>();
    if (!coin || !coin->PaysOnLanding()) continue;
    GetGold(coin->GETGOLD);
    coin->MarkPaid();
  }
  TakeHeroHealth();
  // The banner and the clear screen follow whatever the writing meets: a fault in it is logged,
  // as the clear screen's own frame would have logged it, and the clear runs to its end.
  if (GameScript_UI_Battle* screen = GameScript_UI_Battle::instance)
    engine::detail::Guarded(this, "SettleWonStage", [screen] { screen->Set_Save_Data_Clear(); });
}

void GameScript_BKH::Player_Die() {
  if (!Player_Alive) return;
  Player_Alive = false;
  SpeedNormal("GameScript_BKH::Player_Die");
  StartRoutine(Wait_GameOver(), "Wait_GameOver");
  if (InGameBgm* music = SceneService<InGameBgm>()) music->OFFBGM();
}

engine::Routine GameScript_BKH::Wait_GameOver() {
  SetState(BattleState::Hold);
  co_await engine::Wait(3.0f);
  SetState(BattleState::DefeatWait);
  co_await engine::Wait(3.0f);
  SetState(BattleState::DefeatEnd);
}

// ---- Gains

void GameScript_BKH::Get_Exp(std::int32_t exp) {
  // The last kill's experience stands for the stage: the clear pays GETEXP as it is then.
  if (DataBaseScript* rules = SceneService<DataBaseScript>()) GETEXP = rules->Get_Exp_by_PlayerLv(exp);
  Get_Exp_Pet();
}

void GameScript_BKH::Get_Exp_Pet() {
  ++GETEXP_PET;
  if (Pet_Script::instance) Pet_Script::instance->GetExp_Pet(GETEXP_PET);
}

void GameScript_BKH::Get_Exp_Weapon_Pro() {
  // The weapon in hand.
  const std::int32_t slot = Player_Hero::instance ? Player_Hero::instance->WEAPON_PRIMARY_ : 0;
  ++WP_PRO_EXP[Equiped_Wp_Index[slot]];
}

void GameScript_BKH::Get_Exp_Shield_Pro() { ++SD_PRO_EXP[Equiped_Sd_Index]; }

void GameScript_BKH::GetGold(std::int32_t g) {
  GOLD += Bool_Gold_Event ? 2.0 * g : static_cast<double>(g);
  SetUI_Material();
}

void GameScript_BKH::GetGem(std::int32_t g) {
  GEM += g;
  SetUI_Material();
}

// ---- Camera and backgrounds

void GameScript_BKH::Shake_Cam(std::int32_t type) {
  if (type < 0 || type > 2 || !ANI_CAM) return;
  ANI_CAM->SetTrigger("CAM_" + std::to_string(type));
}

void GameScript_BKH::BG_IMG_ON() { Show(OB_BG, true); }
void GameScript_BKH::BG_IMG_OFF() { Show(OB_BG, false); }

// ---- Game speed (the options panel owns it)

void GameScript_BKH::SpeedFight() {
  if (GameScript_Option_Game::instance) GameScript_Option_Game::instance->SetUI_TimeScale();
}

void GameScript_BKH::SpeedLastFight() {
  if (GameScript_Option_Game::instance)
    TimeScale::Set(GameScript_Option_Game::instance->Time_Scale_Game, "GameScript_BKH::Enemy_Die");
}

void GameScript_BKH::SpeedWalk() {
  if (GameScript_Option_Game::instance) GameScript_Option_Game::instance->Set_Change_TimeScale_toMove();
}

void GameScript_BKH::SpeedNormal(const char* writer) { TimeScale::Set(1.0f, writer); }
