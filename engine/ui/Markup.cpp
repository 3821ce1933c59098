/*
 * Recognises, removes and writes the six-digit colour tags used in label text. Strip relies on
 * TagLength to tell a tag from a plain bracket, which it keeps.
 */
#include "engine/ui/Markup.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

size_t Markup::TagLength(std::string_view text, size_t pos) {
  if (pos >= text.size() || text[pos] != '[') return 0;
  if (text.substr(pos, 3) == "[-]") return 3;
  // The length is checked before the closing bracket is read, which also covers the digits in the
  // loop below.
  if (pos + 8 > text.size() || text[pos + 7] != ']') return 0;
  for (size_t i = pos + 1; i < pos + 7; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return 0;
  }
  return 8;
}

std::string Markup::Strip(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t tag = TagLength(text, i);
    if (tag > 0) {
      i += tag;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::string Markup::ColorTag(float r, float g, float b) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string tag = "[";
  for (float c : {r, g, b}) {
    // Clamped so that v fits two hex digits: 0.5 becomes 127.5, rounds to 128 and is written "80".
    int v = static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    tag.push_back(kHex[v >> 4]);
    tag.push_back(kHex[v & 15]);
  }
  tag.push_back(']');
  return tag;
}

}  // namespace engine
