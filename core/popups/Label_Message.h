#pragma once
// The text of a message popup. With With_UI_Active the popup holds the input lock from the
// moment it is filled until it goes (its close button, or being destroyed in any other way).

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"

class Label_Message : public engine::Component {
 public:
  // Scene data; without a label set, the label of this object.
  engine::Handle<engine::Label> Label_This;
  bool With_UI_Active = false;

  void OnCreate() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;

  void SetLabelMessage(std::string text);
  // "+" and the number with thousands separators.
  void SetLabel_Item_Number(int32_t n);
  void SetText_with_Color(std::string text, float r, float g, float b, float a);
  // The close button: click sound, input back, popup gone.
  void DesThis();

 private:
  void TakeLock();
};
