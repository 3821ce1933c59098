/*
 * Shows one object of a list by hiding them all and then activating the chosen index, reachable by
 * message name or through the static Switch.
 */
#include "battle/Set_Ob.h"

#include "core/SceneList.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

const engine::MethodTable* Set_Ob::Methods() const {
  static const auto table = engine::MethodTable::Of<Set_Ob>({
      {"SetOB", &Set_Ob::SetOB},
      {"SetOB_Deactive", &Set_Ob::SetOB_Deactive},
  });
  return &table;
}

void Set_Ob::Switch(const std::vector<engine::Handle<engine::SceneObject>>& list, std::int32_t index,
                    const char* listName) {
  for (auto& object : list)
    if (object) object->SetActive(false);
  // Hiding comes first, so an index outside the list is logged and leaves nothing shown.
  if (auto* shown = scene_list::At(list, index, listName)) shown->SetActive(true);
}

void Set_Ob::SetOB(std::int32_t numb_) { Switch(All_Object, numb_, "Set_Ob.All_Object"); }

void Set_Ob::SetOB_Deactive() {
  for (auto& object : All_Object)
    if (object) object->SetActive(false);
}
