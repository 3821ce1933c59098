#pragma once
// The product popup of the shop: the pack's picture with reward cells, hidden until filled.

#include <cstdint>

#include "core/SceneList.h"
#include "core/popups/PopupReceivers.h"
#include "engine/Component.h"

class UI_EQ;

class UI_POPUP_Get_Item : public engine::Component, public IPopupGetItem {
 public:
  SceneList<UI_EQ> Invens_Items{"Invens_Items"};

  void SET_Item(std::int32_t slot_, std::int32_t item_type, std::int32_t item_index, std::int32_t item_numb) override;
  void DesThis();

  void OnFirstFrame() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;
};
