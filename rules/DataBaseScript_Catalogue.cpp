// Equipment catalogue shortcuts of the rule book.

#include "rules/DataBaseScript.h"
#include "core/tables/TableOf.h"
#include "data/RefSkin.h"
#include "rules/RulesTables.h"

int32_t DataBaseScript::Get_Rare_Skin(int32_t index) const {
  if (index <= 0) return 1;
  return TableOf<RefSkin>(RulesTables::Get()).at(index).S_RARE;
}
