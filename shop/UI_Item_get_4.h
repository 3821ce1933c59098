#pragma once
// The four-cell reward popup of stage sweeps: one equipment item, up to three other items, and
// the gold cell.

#include <array>
#include <cstdint>

#include "core/popups/PopupReceivers.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Item_Mat;

class UI_Item_get_4 : public engine::Component, public IPopupItems4 {
 public:
  // [0] the equipment item, [1] to [3] other items.
  std::array<engine::Handle<Item_Mat>, 4> Items;
  // Hidden until gold is set.
  engine::Handle<Item_Mat> Items_Gold;
  // Cell 0's mark of a newly owned item.
  engine::Handle<engine::SceneObject> OB_NEW;

  void SetEq(std::int32_t eq_type_, std::int32_t eq_index_, bool bool_new_) override;
  void SetEq_Avator(std::int32_t eq_index_, std::int32_t numb_) override;
  void SetItem(std::int32_t slot_, std::int32_t item_type_, std::int32_t item_etc_index_,
               std::int32_t item_numb_) override;
  void SetItem_Gold_Other(double get_numb_) override;
  void DesThis();

  void OnFirstFrame() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;

 private:
  Item_Mat* Cell(std::int32_t slot) const;
};
