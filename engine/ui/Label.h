#pragma once
// A text label. The text is kept exactly as set, colour markup included: "[rrggbb]" starts
// a colour (six hex digits, or eight with alpha), "[-]" ends it.

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

class Label : public Component {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The text without colour markup.
  std::string PlainText() const { return StripMarkup(text_); }
  static std::string StripMarkup(std::string_view text);
  // The text with colour markup turned into ANSI terminal colours.
  static std::string MarkupToAnsi(std::string_view text);

  const MethodTable* Methods() const override;

 private:
  std::string text_;
};

}  // namespace engine
