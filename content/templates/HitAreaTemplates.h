#pragma once
// Names of the hit-area and contact-effect templates of the content pack, for the scene builders that list them
// (the item manager's hero, skill and companion lists, the monster templates).

namespace HitAreaTemplates {

// Hero: ordinary slash area (MELEE_OB), parry counter (Bimb_Ob_Parry).
inline constexpr const char* kHeroMelee = "Bim_Hero_Melee";
inline constexpr const char* kHeroParry = "Bim_Hero_Parry";
// Hero active skills by skill number 1 to 5 (Skill_Hero_1 to Skill_Hero_5, every rarity).
inline constexpr const char* kHeroSkill[5] = {"Bim_Skill_Whirlwind", "Bim_Skill_Wave", "Bim_Skill_Heal",
                                              "Bim_Skill_WarCry", "Bim_Skill_SoulKing"};
// The condition slot skill 5 grants the hero: the soul king strikes beside him while it lasts.
inline constexpr int kSoulKingSlot = 28;
// Weapon passive skills by passive skill index 1 to 5 (SKILL_OB; entry 0 is never made).
inline constexpr const char* kPassiveSkill[6] = {
    "", "Bim_PSkill_Fire", "Bim_PSkill_Ice", "Bim_PSkill_Thunder", "Bim_PSkill_Blood", "Bim_PSkill_Poison"};
// Companions: pet (PET_ATTACK), sword soul (SOUL_ATTACK), soul king (BIM_OB).
inline constexpr const char* kPet = "Bim_Pet";
inline constexpr const char* kSwordSoul = "Bim_SwordSoul";
inline constexpr const char* kSoulKing = "Bim_SoulKing";
// Monsters: ordinary attack (strikes the hero side), skills (made hero-side, turned by toEnemyBim), a self-buff
// and a heal for the monster side.
inline constexpr const char* kEnemyMelee = "Bim_Enemy_Melee";
inline constexpr const char* kEnemySkillShot = "Bim_Enemy_Skill_Shot";
inline constexpr const char* kEnemySkillStun = "Bim_Enemy_Skill_Stun";
inline constexpr const char* kEnemySkillPoison = "Bim_Enemy_Skill_Poison";
inline constexpr const char* kEnemyBuff = "Bim_Enemy_Buff";
inline constexpr const char* kEnemyHeal = "Bim_Enemy_Heal";

// Contact effects.
inline constexpr const char* kFxHit = "FX_Hit_Small";
inline constexpr const char* kFxHitSkill = "FX_Hit_Skill";
inline constexpr const char* kFxHeal = "FX_Heal";
inline constexpr const char* kFxBuff = "FX_Buff";

}  // namespace HitAreaTemplates
