/*
 * Switches off the objects listed in Deactive_Ob when Active_All is called, directly or by name;
 * empty handles are skipped.
 */
#include "core/startup/Ios_DeActive.h"

#include "engine/MethodTable.h"

void Ios_DeActive::Active_All() {
  for (auto& object : Deactive_Ob)
    if (object) object->SetActive(false);
}

const engine::MethodTable* Ios_DeActive::Methods() const {
  static const auto table = engine::MethodTable::Of<Ios_DeActive>({{"Active_All", &Ios_DeActive::Active_All}});
  return &table;
}
