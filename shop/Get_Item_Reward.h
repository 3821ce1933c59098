#pragma once
// The generic reward popup: one or more reward cells, for gems and the lobby's grants.

#include <cstdint>

#include "core/SceneList.h"
#include "core/popups/PopupReceivers.h"
#include "engine/Component.h"

class UI_EQ;

class Get_Item_Reward : public engine::Component, public IPopupItemReward {
 public:
  // Template setting: the popup holds the input lock while shown.
  bool Bool_UI_ACTIVE_CHANAGE = false;
  SceneList<UI_EQ> Invens_Item{"Invens_Item"};

  void Set_Item_Slot(std::int32_t eq_type, std::int32_t eq_index, std::int32_t eq_numb, std::int32_t slot_) override;
  void Desthis();

  void OnFirstFrame() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;
};
