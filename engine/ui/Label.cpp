/*
 * Finds colour tags in label text and either drops them or turns them into terminal colour codes.
 * Both conversions walk the text once, asking TagAt at each position: a nonzero length is skipped
 * as a tag, and anything else is copied as an ordinary character.
 */
#include "engine/ui/Label.h"

#include <vector>

#include "engine/MethodTable.h"

namespace engine {
namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Length of a colour tag at text[i] ("[rrggbb]" or "[rrggbbaa]"), 3 for "[-]", else 0.
size_t TagAt(std::string_view text, size_t i) {
  if (text[i] != '[') return 0;
  if (text.substr(i, 3) == "[-]") return 3;
  for (size_t digits : {6u, 8u}) {
    // The bounds test comes first, so neither the closing bracket nor the digits are read past the
    // end.
    if (i + digits + 1 >= text.size() || text[i + digits + 1] != ']') continue;
    bool hex = true;
    for (size_t k = 1; k <= digits; k++) hex = hex && IsHex(text[i + k]);
    if (hex) return digits + 2;
  }
  return 0;
}

std::string AnsiColour(std::string_view hex) {
  // Two hex digits make one channel: "ff8000" gives 255, 128 and 0.
  int r = HexValue(hex[0]) * 16 + HexValue(hex[1]);
  int g = HexValue(hex[2]) * 16 + HexValue(hex[3]);
  int b = HexValue(hex[4]) * 16 + HexValue(hex[5]);
  return "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
}

}  // namespace

std::string Label::StripMarkup(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t tag = TagAt(text, i);
    if (tag) {
      i += tag;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string Label::MarkupToAnsi(std::string_view text) {
  std::string out;
  std::vector<std::string> colours;  // nested colours: "[-]" goes back to the outer one
  for (size_t i = 0; i < text.size();) {
    size_t tag = TagAt(text, i);
    if (tag == 3) {
      if (!colours.empty()) colours.pop_back();
      // In "[ff0000]a[00ff00]b[-]c" the c turns red again, as the outer colour is sent anew. With
      // nothing left on the stack, a reset is sent instead.
      out += colours.empty() ? "\x1b[0m" : colours.back();
      i += tag;
    } else if (tag) {
      // Only the first six digits are passed on, so the alpha of an eight-digit tag is dropped.
      colours.push_back(AnsiColour(text.substr(i + 1, 6)));
      out += colours.back();
      i += tag;
    } else {
      out += text[i++];
    }
  }
  if (!colours.empty()) out += "\x1b[0m";
  return out;
}

const MethodTable* Label::Methods() const {
  static const auto table = MethodTable::Of<Label>({
      {"SetText", &Label::SetText},
      {"SetFont", &Label::SetFont},
  });
  return &table;
}

}  // namespace engine
