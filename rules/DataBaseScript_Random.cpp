// Unlock levels as the rule book reads them.

#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/Unlock_Lv_Manager.h"

// Looks up unlock levels in the shared Unlock_Lv_Manager instance and turns the record's
// playerLevel into a count of artifact slots.
int32_t DataBaseScript::Get_Unlock_Skill_Lv(int32_t numb) const {
  return Unlock_Lv_Manager::instance->UNLOCK_LV_SKILL[numb];
}

int32_t DataBaseScript::Get_Unlock_Artifact_Lv(int32_t numb) const {
  return Unlock_Lv_Manager::instance->UNLOCK_LV_ARTIFACT[numb];
}

int32_t DataBaseScript::Get_Numb_Unlocked_Artifact() const {
  const int32_t level = RulesRecord::Get().playerLevel;
  const auto& unlock = Unlock_Lv_Manager::instance->UNLOCK_LV_ARTIFACT;
  // Checked from the top, the first threshold met decides: reaching unlock[3] but not unlock[4]
  // gives 4.
  for (int32_t slot = 4; slot >= 1; --slot)
    if (level >= unlock[slot]) return slot + 1;
  return 1;
}
