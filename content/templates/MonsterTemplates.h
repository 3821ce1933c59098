#pragma once
// The monster templates of the battle, under the names the battle scene's EnemyManager lists
// ("EnemyOb_<index>", "EnemyOb_Boss_<index>"): every monster index the shipped stage tables and
// event sets use, and the treasure mimic.

namespace MonsterTemplates {
// The treasure chest's boss (mode 3): the scene lists it at that mode's boss index.
inline constexpr const char* kMimic = "EnemyOb_Boss_Mimic";
inline constexpr int kMimicBossIndex = 201;
// Skill kinds 0 to kSkillKinds - 1: the hero's charge effects (0 to 2) and the monsters' skills
// (1 to 5). Each kind has a charge effect and a skill sound in the battle scene.
inline constexpr int kSkillKinds = 6;
}  // namespace MonsterTemplates

void RegisterMonsterTemplates();
