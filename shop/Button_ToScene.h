#pragma once
// A button that loads another scene when clicked (it sits on a button's object).

#include <string>

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

class Button_ToScene : public engine::Component, public engine::PointerEvents {
 public:
  std::string NEXTSCENE;

  void OnClick() override;
};
