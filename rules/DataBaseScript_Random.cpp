// Unlock levels as the rule book reads them.

#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/Unlock_Lv_Manager.h"
#include "rules/RulesInstance.h"

namespace {
const Unlock_Lv_Manager& Levels() { return RulesInstance(Unlock_Lv_Manager::instance, "Unlock_Lv_Manager"); }
}  // namespace

int32_t DataBaseScript::Get_Unlock_Skill_Lv(int32_t numb) const {
  return Levels().UNLOCK_LV_SKILL[numb];
}

int32_t DataBaseScript::Get_Unlock_Artifact_Lv(int32_t numb) const {
  return Levels().UNLOCK_LV_ARTIFACT[numb];
}

int32_t DataBaseScript::Get_Numb_Unlocked_Artifact() const {
  const int32_t level = RulesRecord::Get().playerLevel;
  const auto& unlock = Levels().UNLOCK_LV_ARTIFACT;
  for (int32_t slot = 4; slot >= 1; --slot)
    if (level >= unlock[slot]) return slot + 1;
  return 1;
}
