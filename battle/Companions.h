#pragma once
// The hero's two optional companions, the equipped pet and the equipped sword soul: figures beside the hero, in
// the battle and in the lobby, that strike on their own charge (pet 4.0 s, sword soul 5.2 s of game time, plus the
// 0.15 s of each strike) while the fight runs, or while the lobby's idle practice fight is on. Each shows a charge
// bar, its level and an experience bar that grows with the kills of the battle. Their strikes are companion hits
// (hit kind 8). The two differ only in their data, which the base reads through Kind.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/Packets.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Img_Level;

class Companion : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::SceneObject>;

  // Scene data.
  std::vector<ObjectRef> OB_THIS;
  engine::Handle<engine::Animator> Player_Animator;
  ObjectRef Pos_Slash;
  std::string EF_Slash;
  ObjectRef OB_LV;
  engine::Handle<Img_Level> Lv_Script;
  ObjectRef ACTIVE_BARS;
  ObjectRef Ob_SpBar;
  ObjectRef Sp_Bar;
  ObjectRef Exp_Bar;

  // Loaded with the equipped item.
  std::string Bim_Ob;
  std::int32_t DAM = 50;
  float AT_SPEED = 1.0f;
  float AT_SPEED_STREAM = 0.0f;
  bool ACTIVE_THIS = false;
  bool IsAttacking = false;
  DamagePacket SEND_DAMAGE_INS;
  float X_SIZE = 0.0f;
  bool Is_Sp_Bar = false;
  float Float_Exp = 0.0f;
  std::int32_t NOW_EXP = 0;
  std::int32_t NEED_EXP = 0;
  std::int32_t Plus_Exp = 0;

  void OnFrame() override;

  void SetOB(std::int32_t index);
  void toattack() { attack_shot(); }
  void SetExpBar();
  engine::Routine WaitSlash();

  // Whether the scene lets the companions charge now: the battle while it fights, the lobby while its view is
  // bare, the input lock open and the practice fight switched on ("LOBBY_ATTACK" 1); never elsewhere.
  static bool MayCharge();

 protected:
  struct Kind {
    const char* name;      // for the developer log
    std::int32_t eq_type;  // 15 pet, 17 sword soul
    float interval;        // seconds between strikes
  };
  explicit Companion(const Kind& kind) : kind_(kind) {}

  // Steps shared by Set_Data_Pet and Set_Data_Soul.
  void Load(std::int32_t hero_dam);
  void Get_Exp(std::int32_t plus_exp);

  std::int32_t index_ = 0;
  std::int32_t lv_ = 0;

 private:
  void StateStep();
  void ChargeBar();
  void attack_shot();
  void toslash();

  Kind kind_;
};

class Pet_Script : public Companion {
 public:
  static Pet_Script* instance;
  // A scene may lack it (a companion the hero may fight without).
  static constexpr bool SceneMayLack = true;

  // Equipped pet (0 = none) and its level.
  std::int32_t& index_pet = index_;
  std::int32_t& Pet_Lv = lv_;

  Pet_Script() : Companion({"Pet_Script", 15, 4.0f}) {}
  const engine::MethodTable* Methods() const override;

  void Set_Data_Pet(std::int32_t hero_dam) { Load(hero_dam); }
  void GetExp_Pet(std::int32_t plus_exp) { Get_Exp(plus_exp); }

 private:
  engine::InstanceClaim<Pet_Script> claim_{instance, this, "Pet_Script"};
};

class Soul_Script : public Companion {
 public:
  static Soul_Script* instance;
  // A scene may lack it (a companion the hero may fight without).
  static constexpr bool SceneMayLack = true;

  // Equipped sword soul (0 = none) and its level.
  std::int32_t& index_soul = index_;
  std::int32_t& Soul_Lv = lv_;

  Soul_Script() : Companion({"Soul_Script", 17, 5.2f}) {}
  const engine::MethodTable* Methods() const override;

  void Set_Data_Soul(std::int32_t hero_dam) { Load(hero_dam); }
  void GetExpSoul(std::int32_t plus_exp) { Get_Exp(plus_exp); }

 private:
  engine::InstanceClaim<Soul_Script> claim_{instance, this, "Soul_Script"};
};
