#pragma once
// The labels' colour markup: "[rrggbb]" (six hexadecimal digits) starts a colour, "[-]" ends
// it. Labels keep their text with the markup; what a player reads is the text without it.

#include <string>
#include <string_view>

namespace engine {

class Markup {
 public:
  // The text as shown: colour tags removed, every other bracket kept.
  static std::string Strip(std::string_view text);
  // Length of the colour tag starting at text[pos] (8 or 3), or 0 when none starts there.
  static size_t TagLength(std::string_view text, size_t pos);
  // "[rrggbb]" for colour fractions 0..1, as the game writes coloured texts.
  static std::string ColorTag(float r, float g, float b);
};

}  // namespace engine
