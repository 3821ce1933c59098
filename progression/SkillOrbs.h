#pragma once
// Which orbs a skill or a potion owns at its current rarity: skill k keeps its five orbs in
// `Skill_Jewel_k` (skills 1 to 5), potion p in its colour's array (potions 0 to 2). Any other
// number owns no orb and keeps none.

#include <cstdint>

#include "core/save/GameData.h"

namespace SkillOrbs {

inline SaveArray<bool>* Of(GameData& record, std::int32_t skill) {
  switch (skill) {
    case 1:
      return &record.Skill_Jewel_1;
    case 2:
      return &record.Skill_Jewel_2;
    case 3:
      return &record.Skill_Jewel_3;
    case 4:
      return &record.Skill_Jewel_4;
    case 5:
      return &record.Skill_Jewel_5;
    default:
      return nullptr;
  }
}

inline bool Owned(GameData& record, std::int32_t skill, std::int32_t orb) {
  SaveArray<bool>* orbs = Of(record, skill);
  return orbs && (*orbs)[orb];
}

inline void Set(GameData& record, std::int32_t skill, std::int32_t orb, bool owned) {
  if (SaveArray<bool>* orbs = Of(record, skill)) (*orbs)[orb] = owned;
}

}  // namespace SkillOrbs

namespace PotionOrbs {

inline SaveArray<bool>* Of(GameData& record, std::int32_t potion) {
  switch (potion) {
    case 0:
      return &record.Potion_Jewel_0_Red;
    case 1:
      return &record.Potion_Jewel_1_Green;
    case 2:
      return &record.Potion_Jewel_2_Pupple;
    default:
      return nullptr;
  }
}

inline bool Owned(GameData& record, std::int32_t potion, std::int32_t orb) {
  SaveArray<bool>* orbs = Of(record, potion);
  return orbs && (*orbs)[orb];
}

inline void Set(GameData& record, std::int32_t potion, std::int32_t orb, bool owned) {
  if (SaveArray<bool>* orbs = Of(record, potion)) (*orbs)[orb] = owned;
}

}  // namespace PotionOrbs
