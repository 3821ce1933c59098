#pragma once
// The hero's look, dressed by name-addressed messages that the lobby and the battle hero send to
// the hero's item object: weapon and its glow, support weapon, skin or avatar, shield, pet and
// sword soul, and the level badge.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Img_Level;
class Set_Ob;

class Set_Ob_Hero : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::SceneObject>;

  // Scene data.
  ObjectRef OB_LV;
  engine::Handle<Img_Level> Lv_Script;
  std::vector<engine::Handle<Set_Ob>> OB_SKINS, OB_AVATOR;
  std::vector<engine::Handle<engine::Sprite>> OB_SWORDS;
  ObjectRef OB_SWORD_Ani, OB_SWORD_SUPPORT, OB_SWORD_SUPPORT_Ani, OB_SHIELD;
  // The companions; they answer "SetOB" with the pet or sword-soul index.
  ObjectRef OB_PET_SCRIPT, OB_SOUL_SCRIPT;
  engine::Handle<engine::SpriteParticleEmitter> Sword_Glow;
  std::vector<ObjectRef> Particle_Sword_Glow;  // glow grades 0 to 3
  std::string FX_TELEPORT;
  ObjectRef POS_FX_TELEPORT;

  std::int32_t Index_Avator = 0;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  void SetOB_Sword(std::vector<std::int32_t> weapon_plus);
  void SetOb_Sword_Support_Start(std::int32_t i);
  void SetOb_Sword_Support(std::int32_t i);
  void Deactive_Support_Weapon();
  void SetOB_Armor(std::int32_t s);
  void SetOB_Shield(std::int32_t i);
  void SetOB_Pet(std::int32_t i);
  void SetOB_Swordsoul(std::int32_t i);

  // The glow grade of a plus level: -1 none (up to plus 6), then 0 to 3.
  static std::int32_t GlowGrade(std::int32_t plus);

 private:
  // Shows the support weapon when the hero's level allows it; false when it does not.
  bool ShowSupport(std::int32_t i);
  void MakeTeleport();
};
