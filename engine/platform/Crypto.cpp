// The parts of Crypto that need no library: Base64 (libcrypto's decoder skips whitespace and
// reports padding as zero bytes, and its encoder takes twice as long on a save record) and UTF-8.

#include "engine/platform/Crypto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeSextets() {
  std::array<int8_t, 256> table{};
  for (auto& value : table) value = -1;
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kSextets = MakeSextets();

// The two digits of every 12 bits: one lookup per half of a three-byte group.
constexpr std::array<std::array<char, 2>, 4096> MakeDigitPairs() {
  std::array<std::array<char, 2>, 4096> table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = {kAlphabet[i >> 6], kAlphabet[i & 0x3F]};
  return table;
}
constexpr std::array<std::array<char, 2>, 4096> kDigitPairs = MakeDigitPairs();

[[noreturn]] void BadBase64(const std::string& why) { throw CryptoError("invalid Base64: " + why); }

// Reports the first character from `from` on that is not a digit of the alphabet.
[[noreturn]] void NotInAlphabet(std::string_view text, size_t from) {
  while (from < text.size() && kSextets.at(static_cast<uint8_t>(text[from])) >= 0) ++from;
  BadBase64("character " + std::to_string(from) + " is not in the alphabet");
}

// Length of the well-formed character starting at data[at], or 0 with
// `bad` set to the length of its maximal invalid subpart (at least 1).
size_t Utf8CharLength(ByteView data, size_t at, size_t& bad) {
  const uint8_t lead = data[at];
  if (lead < 0x80) return 1;
  size_t need = 0;
  uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    bad = 1;
    return 0;
  }
  for (size_t k = 1; k <= need; ++k) {
    const size_t index = at + k;
    const bool inRange =
        index < data.size() && data[index] >= (k == 1 ? low : 0x80) && data[index] <= (k == 1 ? high : 0xBF);
    if (!inRange) {
      bad = k;
      return 0;
    }
  }
  return need + 1;
}

std::string DecodeUtf8(ByteView data, bool strict) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(data.size());
  size_t at = 0;
  while (at < data.size()) {
    size_t bad = 0;
    const size_t length = Utf8CharLength(data, at, bad);
    if (length > 0) {
      out.append(reinterpret_cast<const char*>(data.data() + at), length);
      at += length;
      continue;
    }
    if (strict) throw CryptoError("invalid UTF-8 at byte " + std::to_string(at));
    out.append(kReplacement);
    at += bad;
  }
  return out;
}

}  // namespace

std::string Crypto::Base64Encode(ByteView data) {
  std::string out;
  out.reserve(4 * ((data.size() + 2) / 3));
  // The digits go through a small buffer, a block at a time: sizing the text first would fill
  // all of it once before writing it.
  std::array<char, 4096> block;
  size_t i = 0;
  // Two groups at a time, from eight bytes read at once (the last two are read again next time):
  // eight digits gathered in a register and written in one go.
  while (const size_t pairs = data.size() >= i + 8 ? std::min((data.size() - i - 2) / 6, block.size() / 8) : 0) {
    char* to = block.data();
    for (const size_t stop = i + pairs * 6; i < stop; i += 6, to += 8) {
      uint64_t bytes = 0;
      std::memcpy(&bytes, data.data() + i, sizeof bytes);
      if constexpr (std::endian::native == std::endian::little) bytes = __builtin_bswap64(bytes);
      char digits[8];
      std::copy_n(kDigitPairs.at(bytes >> 52).data(), 2, digits);
      std::copy_n(kDigitPairs.at((bytes >> 40) & 0xFFF).data(), 2, digits + 2);
      std::copy_n(kDigitPairs.at((bytes >> 28) & 0xFFF).data(), 2, digits + 4);
      std::copy_n(kDigitPairs.at((bytes >> 16) & 0xFFF).data(), 2, digits + 6);
      std::copy_n(digits, 8, to);
    }
    out.append(block.data(), to);
  }
  char* to = block.data();
  for (; i + 3 <= data.size(); i += 3, to += 4) {
    const uint32_t group = static_cast<uint32_t>(data[i]) << 16 | static_cast<uint32_t>(data[i + 1]) << 8 | data[i + 2];
    std::copy_n(kDigitPairs.at(group >> 12).data(), 2, to);
    std::copy_n(kDigitPairs.at(group & 0xFFF).data(), 2, to + 2);
  }
  if (const size_t left = data.size() - i; left > 0) {  // one or two bytes: two or three digits, then "="
    const uint32_t group =
        static_cast<uint32_t>(data[i]) << 16 | (left == 2 ? static_cast<uint32_t>(data[i + 1]) << 8 : 0);
    to = std::copy_n("====", 4, to) - 4;
    to[0] = kAlphabet.at(group >> 18);
    to[1] = kAlphabet.at((group >> 12) & 0x3F);
    if (left == 2) to[2] = kAlphabet.at((group >> 6) & 0x3F);
    to += 4;
  }
  out.append(block.data(), to);
  return out;
}
std::string Crypto::Base64Encode(std::string_view text) { return Base64Encode(View(text)); }

Bytes Crypto::Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) BadBase64("length " + std::to_string(text.size()) + " is not a multiple of 4");
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  const size_t digits = text.size() - padding;
  // Whole groups of four digits first, two groups at a time into a small block that is appended
  // to the output (sizing the output first would fill it once before writing it): a save record
  // is a few hundred kilobytes of them.
  const size_t whole = digits / 4 * 4;
  std::array<uint8_t, 3072 + 2> block;  // the last step stores eight bytes for its six
  for (size_t i = 0; i < whole;) {
    uint8_t* to = block.data();
    const size_t stop = std::min(whole, i + 4096);
    for (; i + 8 <= stop; i += 8, to += 6) {
      uint64_t group = 0;
      int32_t any = 0;
      for (size_t k = 0; k < 8; ++k) {
        const int32_t sextet = kSextets.at(static_cast<uint8_t>(text[i + k]));
        any |= sextet;
        group = group << 6 | (static_cast<uint32_t>(sextet) & 0x3F);
      }
      if (any < 0) NotInAlphabet(text, i);
      group <<= 16;  // the 48 bits at the top: in byte order once the bytes run from the top
      if constexpr (std::endian::native == std::endian::little) group = __builtin_bswap64(group);
      std::memcpy(to, &group, sizeof group);
    }
    if (i < stop) {  // one group left in this block
      const int32_t a = kSextets.at(static_cast<uint8_t>(text[i])), b = kSextets.at(static_cast<uint8_t>(text[i + 1])),
                    c = kSextets.at(static_cast<uint8_t>(text[i + 2])),
                    d = kSextets.at(static_cast<uint8_t>(text[i + 3]));
      if ((a | b | c | d) < 0) NotInAlphabet(text, i);
      const auto group = static_cast<uint32_t>(a) << 18 | static_cast<uint32_t>(b) << 12 |
                         static_cast<uint32_t>(c) << 6 | static_cast<uint32_t>(d);
      *to++ = static_cast<uint8_t>(group >> 16);
      *to++ = static_cast<uint8_t>(group >> 8);
      *to++ = static_cast<uint8_t>(group);
      i += 4;
    }
    out.insert(out.end(), block.data(), to);
  }
  for (size_t i = whole; i < digits; ++i) {
    const int8_t sextet = kSextets.at(static_cast<uint8_t>(text[i]));
    if (sextet < 0) BadBase64("character " + std::to_string(i) + " is not in the alphabet");
    bits = (bits << 6) | static_cast<uint32_t>(sextet);
  }
  if (padding == 1) {  // 18 bits left: two bytes, two spare bits
    if (bits & 0x3) BadBase64("unused bits before the padding are not zero");
    out.push_back(static_cast<uint8_t>(bits >> 10));
    out.push_back(static_cast<uint8_t>(bits >> 2));
  } else if (padding == 2) {  // 12 bits left: one byte, four spare bits
    if (bits & 0xF) BadBase64("unused bits before the padding are not zero");
    out.push_back(static_cast<uint8_t>(bits >> 4));
  }
  return out;
}

std::string Crypto::DecodeUtf8Lossy(ByteView data) { return DecodeUtf8(data, false); }
std::string Crypto::DecodeUtf8Strict(ByteView data) { return DecodeUtf8(data, true); }

std::string Crypto::ToHex(ByteView data) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string out;
  out.reserve(data.size() * 2);
  for (uint8_t byte : data) {
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0xF]);
  }
  return out;
}

}  // namespace engine
