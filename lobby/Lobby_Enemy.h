/*
 * Declares the two fighters, which both take blows as IEnemy through GetDamage and ignore
 * conditions sent to them. The monster acts by itself each frame, while the hero figure only
 * reacts, after loading its stats on its first frame.
 */
#pragma once
// The lobby's practice fight: the practice monster (struck by the hero's areas, drops a few
// coins, strikes back when the options allow it) and the hero figure's receiving side.

#include <array>
#include <cstdint>
#include <string>

#include "battle/IEnemy.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

class Lobby_Enemy : public engine::Component, public IEnemy {
 public:
  // Cleared while the monster is in ice. It holds back only the monster's own attack; GetDamage
  // does not ask it.
  bool Bool_Active = false;
  engine::Handle<engine::SceneObject> OB_ICE;
  engine::Handle<engine::Animator> AniThis, AniThis2;
  engine::Handle<engine::SpriteBlink> DE;
  // Chooses the damage formula in GetDamage: the enemy's when set, the player's when not.
  bool Bool_Enemy = true;
  std::int32_t DEFENSE = 0, REDUCTION = 0;
  engine::Vector3 UPPOS_1{0, 2, 0};
  std::int32_t Persent_Drop_Gold = 10;
  std::int32_t Get_Gold_Numb = 5;
  std::int32_t MAX_GOLD = 100;
  engine::Handle<engine::SceneObject> ACTIVE_BAR_Attack;
  float X_SIZE_Attack = 1;
  engine::Handle<engine::SceneObject> Ob_Bar_Attack;
  float Stream_Time_Attack = 0;
  // Seconds from one strike to the next.
  float Max_Time_Attack = 3;
  std::int32_t Get_Dam_Value = 0, Get_Dam_Type = 0;

  void OnCreate() override;
  void OnFrame() override { Update_Attack(); }
  const engine::MethodTable* Methods() const override;

  void SetOB_Ice();
  void SetOB_Attack_Bar();
  void Update_Attack();
  void Attack_Lobby();
  void SetBar();
  engine::Routine WaitAttack();
  engine::Routine Sprite_Alpha();
  void Drop_Gold();
  void Blink_Sprite();

  void GetDamage(const DamagePacket& packet) override;
  void Condition_Hit(const ConditionPacket&) override {}
};

class Lobby_Player : public engine::Component, public IEnemy {
 public:
  engine::Handle<engine::Animator> AniThis;
  engine::Handle<engine::SpriteBlink> DE;
  // Holds until the first frame, when SetPlayer_Data puts the hero's real total in its place.
  double HP = 99999;
  std::int32_t DEFENSE = 0, REDUCTION = 0;
  float DODGE_PERSENT = 0, BLOCK_PERSENT = 0;
  engine::Vector3 UPPOS_1{0, 2, 0};
  // Indexed by condition number, 0 to 30; GetDamage reads 21, which cancels a hit.
  std::array<bool, 31> BOOL_CONDITION{};
  std::string FX_HIT;

  void OnFirstFrame() override { SetPlayer_Data(); }
  const engine::MethodTable* Methods() const override;

  void SetPlayer_Data();
  void GetDamage_Lobby(std::int32_t dam_);
  engine::Routine Sprite_Alpha();
  void Blink_Sprite();

  void GetDamage(const DamagePacket& packet) override;
  void Condition_Hit(const ConditionPacket&) override {}
};
