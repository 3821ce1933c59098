// TEMP-R14: stand-ins for two hero-total operations that the upgrade rules call, until the
// hero totals land on this branch. Delete this file (and the TEMP-R14 lines of
// DataBaseScript.h) when merging them.

#include <stdexcept>

#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

float DataBaseScript::Get_Data_Hero_by_Stats_Sp(int32_t numb_) {
  const int32_t points = RulesRecord::Get().Staus_Abiliy[numb_];
  if (numb_ >= 4 && numb_ <= 6) return 2.0f * static_cast<float>(points);
  if (numb_ == 7) return 0.5f * static_cast<float>(points);
  return 0.0f;
}

int32_t DataBaseScript::Get_Total_Damage_End(int32_t, int32_t) {
  throw std::logic_error("Get_Total_Damage_End is not on this branch yet");
}
