#pragma once
// A button that stores which shop tab to open ("SHOP") and loads the shop scene "4_Shop".

#include <cstdint>

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

class Button_ToShop : public engine::Component, public engine::PointerEvents {
 public:
  enum class State_Toshop : std::int32_t { GOLD = 0, GEM = 1, FREE = 2, SPEACIAL = 3 };
  static constexpr const char* kScene = "4_Shop";

  State_Toshop STATE_IGAWDA = State_Toshop::GOLD;

  void OnClick() override;
};
