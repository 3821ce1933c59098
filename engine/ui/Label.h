#pragma once
// A text label. The text is kept exactly as set, colour markup included: "[rrggbb]" starts
// a colour (six hex digits, or eight with alpha), "[-]" ends it. A label also has a tint colour
// (alpha included) and a font chosen by name, which the game may change at run time.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/SharedName.h"
#include "engine/ui/Color.h"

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

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  const std::string& Font() const { return font_.str(); }
  void SetFont(std::string font) { font_ = SharedName(font); }
  // Drawn: switched on, on an active object, not fully transparent.
  bool Visible() const { return ActiveAndEnabled() && color_.a > 0.0f; }
  // A text that only says what its list cell holds (a card's bonus, a slot's name), as the cell's
  // picture does: the screen reader takes cells that differ only in such texts for alike.
  bool DescribesCell() const { return describesCell_; }
  void SetDescribesCell(bool describes) { describesCell_ = describes; }

  const MethodTable* Methods() const override;

 private:
  bool describesCell_ = false;  // first: it fills the base's last bytes
  std::string text_;
  Color color_;
  SharedName font_;
};

}  // namespace engine
