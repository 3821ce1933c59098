#pragma once
// The lobby's idle practice fight, a component of the lobby object: the hero's attack numbers from
// the main weapon, the strike counter, the strike, the double strike and the weapon's passive
// skill against the practice monster. Its operations and by-name rows are in lobby/Lobby_Practice.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"

class Lobby_Player;
class Lobby_Enemy;
class Lobby_Pages;

class Lobby_Practice : public engine::Component {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Practice* instance = nullptr;
  const engine::MethodTable* Methods() const override;

  engine::Handle<engine::Animator> Player_Ani;
  engine::Handle<Lobby_Player> Lobby_Player_Script;
  engine::Handle<Lobby_Enemy> Lobby_Enemy_Script;
  engine::Handle<engine::SceneObject> Player_Attack_Pos;
  engine::Handle<engine::SceneObject> Player_Skill_Ping_Pos;
  std::string Bim_Ob;           // template name of the current strike's hit area
  std::string EF_Ping_Passive;  // template name (scene)
  std::int32_t index_slash = 0;
  std::vector<std::int32_t> SEND_DAMAGE_INS = std::vector<std::int32_t>(3, 0);
  std::int32_t INDEX_P_SKILL = 0;
  std::int32_t PERSENT_P_SKILL = 0;
  float DAM_P_SKILL = 1;
  std::vector<std::int32_t> SEND_SP_DATA_P_SKILL = std::vector<std::int32_t>(3, 0);
  float AT_SPEED = 1;
  float AT_SPEED_UP = 1;
  float AT_SPEED_STREAM = 0;
  bool IsAttacking = false;
  float CRI_PERSENT = 0;
  float CRI_DAMAGE = 0;
  float DOUBLESHOT_PERSENT = 0;
  std::int32_t Index_Weapon = 1;
  bool Wait_Auto_Attack = false;

  void Set_Test_Data_Weapon();
  void Set_Send_Normal_Check_Data();
  engine::Routine Wait_Start_AutoAttack();
  void Stream_Attack();
  void toattack();
  engine::Routine WaitSlash();
  void toslash();
  engine::Routine WaitDouble();
  engine::Routine Wait_P_Skill();
  void Set_Send_Passive_Skill_Check_Data();

 private:
  Sibling<Lobby_Pages> pages_{this};
  engine::InstanceClaim<Lobby_Practice> claim_{instance, this, "Lobby_Practice"};
};
