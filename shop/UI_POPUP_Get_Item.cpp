/*
 * Shows a reward cell for each slot that SET_Item fills, and holds the popup input lock from the
 * first frame until DesThis or destruction gives it back.
 */
#include "shop/UI_POPUP_Get_Item.h"

#include "core/audio/EffectManager_Click.h"
#include "core/popups/PopupInputLock.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "equipment/UI_EQ.h"

const engine::MethodTable* UI_POPUP_Get_Item::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_POPUP_Get_Item>({
      {"DesThis", &UI_POPUP_Get_Item::DesThis},
  });
  return &table;
}

void UI_POPUP_Get_Item::OnFirstFrame() { PopupInputLock::Take(this); }

void UI_POPUP_Get_Item::OnDestroy() {
  // After DesThis the lock is already given, so this acts only when the popup is destroyed some
  // other way.
  if (PopupInputLock::Holds(this)) PopupInputLock::Give(this);
}

void UI_POPUP_Get_Item::SET_Item(std::int32_t slot_, std::int32_t item_type, std::int32_t item_index,
                                 std::int32_t item_numb) {
  UI_EQ* cell = Invens_Items.At(slot_);
  // A slot without a cell is skipped without a message.
  if (!cell) return;
  cell->Object().SetActive(true);
  cell->Set_Eq(item_type, item_index, item_numb);
}

void UI_POPUP_Get_Item::DesThis() {
  PopupInputLock::Give(this);
  EffectManager_Click::Click();
  engine::Destroy(Object());
}
