/*
 * Copies text into a new string, keeping well-formed UTF-8 whole and writing terminal controls and
 * stray bytes as hex escapes. Utf8Length judges each sequence that starts outside ASCII; when it
 * returns 0, Printable escapes that single byte and tries again at the next one.
 */
#include "engine/Printable.h"

namespace engine {

namespace {

// Works from the highest hex digit down, so leading zeros stay: 0x9b with 4 digits ends in "009b".
std::string EscapeCode(const char* prefix, unsigned value, int digits) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out(prefix);
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
  return out;
}

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
size_t Utf8Length(std::string_view s) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  // A lead of 0x80 to 0xC1 gives 0: continuation bytes cannot start a sequence, and 0xC0 and 0xC1
  // could start only overlong ones.
  size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead >= 0xF5 || n == 0 || s.size() < n) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((b(i) & 0xC0) != 0x80) return 0;
  if (n == 3 && ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0))) return 0;  // overlong, surrogate
  if (n == 4 && ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) >= 0x90))) return 0;  // overlong, too high
  return n;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F)
        out += EscapeCode("\\x", byte, 2);
      else
        out += static_cast<char>(byte);
      ++i;
      continue;
    }
    const size_t n = Utf8Length(text.substr(i));
    if (n == 0) {
      out += EscapeCode("\\x", byte, 2);
      ++i;
    } else if (n == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      out += EscapeCode("\\u", static_cast<unsigned char>(text[i + 1]), 4);  // U+0080 to U+009F
      i += 2;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace engine
