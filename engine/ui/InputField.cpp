/*
 * Stores the entered text, cut to a byte limit, and on submit hands it to a callback and then to a
 * method on a target object. Type runs both steps in turn.
 */
#include "engine/ui/InputField.h"

#include "engine/ErrorBoundary.h"
#include "engine/EventLog.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

namespace engine {

void InputField::SetText(std::string text) {
  if (limit_ > 0 && text.size() > limit_) {
    // Backs up over UTF-8 continuation bytes: with limit 4, "abcé" (5 bytes) would split the é, so
    // the cut moves to 3 and leaves "abc".
    size_t cut = limit_;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) cut--;
    text.resize(cut);
  }
  text_ = std::move(text);
}

void InputField::SetOnSubmit(SceneObject* target, std::string method) {
  target_ = target;
  method_ = std::move(method);
}

void InputField::Type(std::string text) {
  SetText(std::move(text));
  Submit();
}

void InputField::Submit() {
  if (!ActiveAndEnabled()) return;
  EventLog::Record("input", "submit " + Object().Path());
  // A copy, so both receivers get the same text even if the callback calls SetText.
  std::string text = text_;
  if (callback_) detail::Guarded(this, "input submit", [&] { callback_(text); });
  if (SceneObject* t = target_.Get(); t && !method_.empty()) t->SendMessage(method_, Arg(text), Receiver::Optional);
}

const MethodTable* InputField::Methods() const {
  static const auto table = MethodTable::Of<InputField>({
      {"SetText", &InputField::SetText},
  });
  return &table;
}

}  // namespace engine
