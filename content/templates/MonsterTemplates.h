#pragma once
// The monster templates of the battle, under the names the battle scene's EnemyManager lists
// ("EnemyOb_<index>", "EnemyOb_Boss_<index>"): every monster index the shipped stage tables and
// event sets use, and the treasure mimic.

namespace MonsterTemplates {
// The treasure chest's boss (mode 3): the scene lists it at that mode's boss index.
inline constexpr const char* kMimic = "EnemyOb_Boss_Mimic";
inline constexpr int kMimicBossIndex = 201;
// Skill kinds 0 attack, 1 buff, 2 heal, for the hero's charges and the monsters' skills alike: one
// number picks the charge effect, the skill sound and the HUD icon, so each kind has all three.
inline constexpr int kSkillKinds = 3;
}  // namespace MonsterTemplates

void RegisterMonsterTemplates();
