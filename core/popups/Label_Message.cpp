/*
 * Shows a message in a popup's label and ties each filling to the input lock. The three setters
 * take the lock before they look for a label, so a popup without one still holds input. DesThis
 * and OnDestroy both give the lock back, and whichever comes second finds no hold left.
 */
#include "core/popups/Label_Message.h"

#include "core/audio/EffectManager_Click.h"
#include "core/popups/PopupInputLock.h"
#include "core/text/DisplayNumber.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

void Label_Message::OnCreate() {
  if (!Label_This) Label_This = GetComponent<engine::Label>();
}

void Label_Message::OnDestroy() {
  // However the popup went, a lock it took must not outlive it.
  if (PopupInputLock::Holds(this)) PopupInputLock::Give(this);
}

const engine::MethodTable* Label_Message::Methods() const {
  static const auto table = engine::MethodTable::Of<Label_Message>({
      {"SetLabelMessage", &Label_Message::SetLabelMessage},
      {"SetLabel_Item_Number", &Label_Message::SetLabel_Item_Number},
      {"DesThis", &Label_Message::DesThis},
  });
  return &table;
}

void Label_Message::TakeLock() {
  // Filling the popup again adds no second hold, because holds are matched by the component's
  // address; one Give is therefore enough.
  if (With_UI_Active) PopupInputLock::Take(this);
}

void Label_Message::SetLabelMessage(std::string text) {
  TakeLock();
  if (Label_This) Label_This->SetText(std::move(text));
}

void Label_Message::SetLabel_Item_Number(int32_t n) {
  TakeLock();
  if (Label_This) Label_This->SetText("+" + DisplayNumber::Gold(n));
}

void Label_Message::SetText_with_Color(std::string text, float r, float g, float b, float a) {
  TakeLock();
  if (!Label_This) return;
  Label_This->SetText(std::move(text));
  Label_This->SetColor({r, g, b, a});
}

void Label_Message::DesThis() {
  EffectManager_Click::Click();
  // Input stays shut after this if another holder remains.
  if (With_UI_Active) PopupInputLock::Give(this);
  engine::Destroy(Object());
}
