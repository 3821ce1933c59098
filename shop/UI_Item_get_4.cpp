/*
 * Fills a reward popup's cells and keeps the popup input lock while it is open. The lock is taken
 * on the first frame and given back by DesThis or, failing that, on destruction. The setters reach
 * the numbered cells through Cell and skip a cell that is not there, so a partly wired popup still
 * shows the rest.
 */
#include "shop/UI_Item_get_4.h"

#include <string>

#include "battle/Item_Mat.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/PopupInputLock.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"

const engine::MethodTable* UI_Item_get_4::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_Item_get_4>({
      {"DesThis", &UI_Item_get_4::DesThis},
  });
  return &table;
}

void UI_Item_get_4::OnFirstFrame() { PopupInputLock::Take(this); }

void UI_Item_get_4::OnDestroy() {
  // DesThis gives the lock before it destroys the object, so Holds keeps it from being given a
  // second time.
  if (PopupInputLock::Holds(this)) PopupInputLock::Give(this);
}

Item_Mat* UI_Item_get_4::Cell(std::int32_t slot) const {
  // Slots run from 0 to 3; -1 or 4 is logged and gives null, so callers must test the result.
  if (slot < 0 || slot >= static_cast<std::int32_t>(Items.size())) {
    engine::Log::Error("UI_Item_get_4: no cell " + std::to_string(slot));
    return nullptr;
  }
  return Items[static_cast<std::size_t>(slot)].Get();
}

void UI_Item_get_4::SetEq(std::int32_t eq_type_, std::int32_t eq_index_, bool bool_new_) {
  if (Item_Mat* cell = Cell(0)) cell->SetUI_Equipment({eq_index_, eq_type_});
  if (engine::SceneObject* mark = OB_NEW.Get()) mark->SetActive(bool_new_);
}

void UI_Item_get_4::SetEq_Avator(std::int32_t eq_index_, std::int32_t numb_) {
  if (Item_Mat* cell = Cell(1)) cell->SetUI_Avator(eq_index_, numb_);
}

void UI_Item_get_4::SetItem(std::int32_t slot_, std::int32_t item_type_, std::int32_t item_etc_index_,
                            std::int32_t item_numb_) {
  if (Item_Mat* cell = Cell(slot_)) cell->SetUI_Item({item_type_, item_etc_index_, item_numb_});
}

void UI_Item_get_4::SetItem_Gold_Other(double get_numb_) {
  // An amount of zero or less leaves the gold cell as it was.
  if (get_numb_ <= 0) return;
  Item_Mat* gold = Items_Gold.Get();
  if (!gold) return;
  gold->Object().SetActive(true);
  gold->SetUI_Item({1, 0, engine::TruncToInt(get_numb_)});
}

void UI_Item_get_4::DesThis() {
  EffectManager_Click::Click();
  PopupInputLock::Give(this);
  engine::Destroy(Object());
}
