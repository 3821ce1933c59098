/*
 * Dresses the hero in answer to messages looked up in the method table. Swords, glows, skins and
 * avatars are switched here directly, while the support weapon, shield, pet and sword soul are
 * passed on as "SetOB" messages to their own holders. Level and avatar are read from the rules
 * record at the moment of use, so a change there shows only after the next matching call.
 */
#include "battle/Set_Ob_Hero.h"

#include "battle/Set_Ob.h"
#include "core/SceneList.h"
#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "core/widgets/Img_Level.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteParticleEmitter.h"
#include "engine/ui/Widgets.h"
#include "rules/RulesRecord.h"
#include "rules/Unlock_Lv_Manager.h"

using engine::widgets::Show;

namespace {

// Empty handles are skipped, and the default argument serves messages that take none, such as
// "SetOB_Deactive".
void Send(const engine::Handle<engine::SceneObject>& object, const char* message, const engine::Arg& arg = {}) {
  if (object) object->SendMessage(message, arg, engine::Receiver::Optional);
}

}  // namespace

const engine::MethodTable* Set_Ob_Hero::Methods() const {
  static const auto table = engine::MethodTable::Of<Set_Ob_Hero>({
      {"SetOB_Sword", &Set_Ob_Hero::SetOB_Sword},
      {"SetOb_Sword_Support_Start", &Set_Ob_Hero::SetOb_Sword_Support_Start},
      {"SetOb_Sword_Support", &Set_Ob_Hero::SetOb_Sword_Support},
      {"Deactive_Support_Weapon", &Set_Ob_Hero::Deactive_Support_Weapon},
      {"SetOB_Armor", &Set_Ob_Hero::SetOB_Armor},
      {"SetOB_Shield", &Set_Ob_Hero::SetOB_Shield},
      {"SetOB_Pet", &Set_Ob_Hero::SetOB_Pet},
      {"SetOB_Swordsoul", &Set_Ob_Hero::SetOB_Swordsoul},
  });
  return &table;
}

void Set_Ob_Hero::OnFirstFrame() {
  Show(OB_LV, true);
  if (Lv_Script) Lv_Script->SetTextData_Lv(RulesRecord::Get().playerLevel);
}

// Tested from the highest threshold down, so the first match wins: plus 10 fails 13 and 11, passes
// 9 and gives grade 1.
std::int32_t Set_Ob_Hero::GlowGrade(std::int32_t plus) {
  if (plus >= 13) return 3;
  if (plus >= 11) return 2;
  if (plus >= 9) return 1;
  if (plus >= 7) return 0;
  return -1;
}

// Expects the weapon index first and the plus level second; a shorter list is logged and leaves
// the present look untouched.
void Set_Ob_Hero::SetOB_Sword(std::vector<std::int32_t> weapon_plus) {
  if (weapon_plus.size() < 2) {
    engine::Log::Error("Set_Ob_Hero.SetOB_Sword takes {weapon index, plus level}");
    return;
  }
  const std::int32_t w = weapon_plus[0];
  for (auto& sword : OB_SWORDS)
    if (sword) sword->Object().SetActive(false);
  engine::Sprite* shown = scene_list::At(OB_SWORDS, w, "Set_Ob_Hero.OB_SWORDS");
  if (shown) shown->Object().SetActive(true);

  // Cleared before the grade is known, so going from a plus 9 sword to a plus 3 one, grade -1,
  // leaves no old glow behind.
  for (auto& glow : Particle_Sword_Glow) Show(glow, false);
  const std::int32_t grade = GlowGrade(weapon_plus[1]);
  if (grade >= 0) {
    if (Sword_Glow) Sword_Glow->SetSprite(shown);
    if (auto* glow = scene_list::At(Particle_Sword_Glow, grade, "Set_Ob_Hero.Particle_Sword_Glow")) {
      glow->SetActive(true);
      if (Sword_Glow) Sword_Glow->SetParticleSystem(glow);
    }
  }
  // Hidden and shown again: the weapon's animation starts over.
  Show(OB_SWORD_Ani, false);
  Show(OB_SWORD_Ani, true);
}

// Hides first, so a refusal leaves the support weapon out of sight. Without an Unlock_Lv_Manager
// there is no level limit, and a level equal to LV_Weapon_On is enough.
bool Set_Ob_Hero::ShowSupport(std::int32_t i) {
  Show(OB_SWORD_SUPPORT_Ani, false);
  const auto* unlock = SceneService<Unlock_Lv_Manager>();
  if (unlock && RulesRecord::Get().playerLevel < unlock->LV_Weapon_On) return false;
  Show(OB_SWORD_SUPPORT_Ani, true);
  Send(OB_SWORD_SUPPORT, "SetOB", i);
  return true;
}

void Set_Ob_Hero::MakeTeleport() {
  if (FX_TELEPORT.empty()) return;
  const engine::Vector3 at = POS_FX_TELEPORT ? POS_FX_TELEPORT->Position() : Object().Position();
  if (auto* fx = engine::Templates::Instantiate(FX_TELEPORT, at))
    fx->GetTransform().SetLocalRotation({0, 0, Object().GetTransform().RotationZ()});
}

// Same switch as SetOb_Sword_Support but without the teleport effect.
void Set_Ob_Hero::SetOb_Sword_Support_Start(std::int32_t i) { ShowSupport(i); }

void Set_Ob_Hero::SetOb_Sword_Support(std::int32_t i) {
  if (ShowSupport(i)) MakeTeleport();
}

// Plays the teleport effect whether or not a support weapon was showing.
void Set_Ob_Hero::Deactive_Support_Weapon() {
  Send(OB_SWORD_SUPPORT, "SetOB_Deactive");
  MakeTeleport();
  Show(OB_SWORD_SUPPORT_Ani, false);
}

// An avatar index above 0 overrides the skin, and s is then ignored. Both lists are visited on
// every call, so changing either way also hides the look being left.
void Set_Ob_Hero::SetOB_Armor(std::int32_t s) {
  Index_Avator = RulesRecord::Get().Equiped_16_Honor;
  const bool avatar = Index_Avator > 0;
  for (auto& skin : OB_SKINS) {
    if (!skin) continue;
    if (avatar)
      skin->SetOB_Deactive();
    else
      skin->SetOB(s);
  }
  for (auto& part : OB_AVATOR) {
    if (!part) continue;
    if (avatar)
      part->SetOB(Index_Avator);
    else
      part->SetOB_Deactive();
  }
}

void Set_Ob_Hero::SetOB_Shield(std::int32_t i) { Send(OB_SHIELD, "SetOB", i); }
void Set_Ob_Hero::SetOB_Pet(std::int32_t i) { Send(OB_PET_SCRIPT, "SetOB", i); }
void Set_Ob_Hero::SetOB_Swordsoul(std::int32_t i) { Send(OB_SOUL_SCRIPT, "SetOB", i); }
