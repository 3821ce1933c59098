/*
 * Shows a popup of reward cells, filled one slot per call, and removes it on Desthis. When the
 * template asks for it, the input lock is held from the first frame until Desthis or the object's
 * destruction, whichever comes first.
 */
#include "shop/Get_Item_Reward.h"

#include "core/audio/EffectManager_Click.h"
#include "core/popups/PopupInputLock.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "equipment/UI_EQ.h"

const engine::MethodTable* Get_Item_Reward::Methods() const {
  static const auto table = engine::MethodTable::Of<Get_Item_Reward>({
      {"Desthis", &Get_Item_Reward::Desthis},
  });
  return &table;
}

void Get_Item_Reward::OnFirstFrame() {
  if (Bool_UI_ACTIVE_CHANAGE) PopupInputLock::Take(this);
}

// Gives back only a lock it took: without the setting the lock is left alone both ways.
void Get_Item_Reward::OnDestroy() {
  if (PopupInputLock::Holds(this)) PopupInputLock::Give(this);
}

void Get_Item_Reward::Set_Item_Slot(std::int32_t eq_type, std::int32_t eq_index, std::int32_t eq_numb,
                                    std::int32_t slot_) {
  UI_EQ* cell = Invens_Item.At(slot_);
  // A slot without a cell is skipped silently. Cells that no call names keep the state the
  // template gave them.
  if (!cell) return;
  cell->Object().SetActive(true);
  cell->Set_Eq(eq_type, eq_index, eq_numb);
}

void Get_Item_Reward::Desthis() {
  EffectManager_Click::Click();
  if (PopupInputLock::Holds(this)) PopupInputLock::Give(this);
  engine::Destroy(Object());
}
