#pragma once
// A text entry box: the text as typed (kept exactly, no trimming), an optional limit on its
// length in bytes, and a submit that calls a method on a target object by name with the text.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class InputField : public Component {
 public:
  const std::string& Text() const { return text_; }
  // Longer text is cut to the limit (0: no limit), never in the middle of a UTF-8 character.
  void SetText(std::string text);
  void SetCharacterLimit(size_t limit) { limit_ = limit; }

  // Called by name with the text (a string); no receiver required.
  void SetOnSubmit(SceneObject* target, std::string method);
  void SetOnSubmit(std::function<void(const std::string&)> callback) { callback_ = std::move(callback); }
  // The player types and presses enter.
  void Type(std::string text);
  void Submit();

  const MethodTable* Methods() const override;

 private:
  std::string text_;
  size_t limit_ = 0;
  Handle<SceneObject> target_;
  std::string method_;
  std::function<void(const std::string&)> callback_;
};

}  // namespace engine
