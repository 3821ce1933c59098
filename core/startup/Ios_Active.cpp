/*
 * Switches on the objects listed in Deactive_Ob when Active_All is called, directly or by name;
 * empty handles are skipped.
 */
#include "core/startup/Ios_Active.h"

#include "engine/MethodTable.h"

void Ios_Active::Active_All() {
  for (auto& object : Deactive_Ob)
    if (object) object->SetActive(true);
}

const engine::MethodTable* Ios_Active::Methods() const {
  static const auto table = engine::MethodTable::Of<Ios_Active>({{"Active_All", &Ios_Active::Active_All}});
  return &table;
}
