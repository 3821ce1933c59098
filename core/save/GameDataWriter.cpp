#include "core/save/GameDataWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>

#include "core/save/GameData.h"
#include "engine/platform/Crypto.h"

namespace {

// Room for any one number or bool of the stored form ("-1.2345678901234567E-308", a quoted int64).
constexpr size_t MaxValueText = 32;

char* CapitalE(char* out, char* end) {
  std::replace(out, end, 'e', 'E');
  return end;
}

// General format of the invariant culture: shortest of `digits` significant digits, exponent
// form below 1E-05 or from 1E+digits on, capital E and a signed exponent of two digits or more.
template <class Real>
char* PutGeneral(char* out, Real value, int shortDigits, int fullDigits) {
  if (!std::isfinite(value)) return std::copy_n("null", 4, out);
  if (value == 0) {  // negative zero included: the stored form has no sign for it
    *out = '0';
    return out + 1;
  }
  auto written = std::to_chars(out, out + 28, value, std::chars_format::general, shortDigits);
  Real back{};
  std::from_chars(out, written.ptr, back);
  if (back != value) written = std::to_chars(out, out + 28, value, std::chars_format::general, fullDigits);
  return CapitalE(out, written.ptr);
}

// 10^exponent, the spacing of 7-digit decimals, anywhere in the range of normal floats.
double PowerOfTen(int exponent) {
  static const std::array<double, 80> powers = [] {
    std::array<double, 80> table{};
    for (size_t i = 0; i < table.size(); ++i) table.at(i) = std::pow(10.0, static_cast<int>(i) - 46);
    return table;
  }();
  return powers.at(static_cast<size_t>(exponent + 46));
}

// The general form without the slow precise conversion and its read-back. The shortest digits
// that read back as the value, when there are at most `shortDigits` of them, are the digits of
// its nearest decimal of that many digits as long as the value's neighbours are closer together
// than such decimals are: then only one of them reads back as the value, and the nearest one
// does (the neighbours lie evenly around the value unless it is a power of two). For doubles
// that always holds, their 53 bits being finer than 15 digits everywhere; for floats only where
// seven digits are coarser than 24 bits. More shortest digits than `shortDigits` mean that no
// decimal of `shortDigits` digits reads back. Checked on every float: the text is PutGeneral's.
template <class Real>
char* PutQuick(char* out, Real value, int shortDigits, int fullDigits) {
  int binaryExponent = 0;
  if (!std::isnormal(value) || std::abs(std::frexp(value, &binaryExponent)) == Real(0.5))
    return PutGeneral(out, value, shortDigits, fullDigits);
  char text[32];  // "-1.2345678901234567e-308"
  const char* const end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  const std::string_view shortest(text, static_cast<size_t>(end - text));
  const bool negative = shortest.front() == '-';
  const size_t e = shortest.rfind('e');  // near the end: no call into the C library
  int exponent = 0;                      // after its sign, which is always written
  for (const char c : shortest.substr(e + 2)) exponent = exponent * 10 + (c - '0');
  if (shortest.at(e + 1) == '-') exponent = -exponent;
  std::array<char, 20> digitText{};
  size_t count = 0;
  for (const char c : shortest.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
    if (c != '.') digitText.at(count++) = c;
  const std::string_view digits(digitText.data(), count);
  // As many shortest digits as the long form has are the long form's digits: its nearest decimal
  // of that length always reads back, and the shortest form is the nearest one of its length.
  const bool full = digits.size() == static_cast<size_t>(fullDigits);
  if (digits.size() > static_cast<size_t>(shortDigits) && !full)
    return CapitalE(out, std::to_chars(out, out + 28, value, std::chars_format::general, fullDigits).ptr);
  if (!full) {
    // A lone 1 may stand for a value just below its power of ten, where the digits are finer.
    if (digits == "1") return PutGeneral(out, value, shortDigits, fullDigits);
    if constexpr (std::is_same_v<Real, float>) {
      const double gap = std::ldexp(1.0, binaryExponent - std::numeric_limits<float>::digits);
      if (!(gap < PowerOfTen(exponent - (shortDigits - 1)))) return PutGeneral(out, value, shortDigits, fullDigits);
    }
  }

  // Laid out as the general form lays out that many digits.
  const int precision = full ? fullDigits : shortDigits;
  char* at = out;
  if (negative) *at++ = '-';
  if (exponent < -4 || exponent >= precision) {
    *at++ = digits.front();
    if (digits.size() > 1) {
      *at++ = '.';
      at = std::copy(digits.begin() + 1, digits.end(), at);
    }
    *at++ = 'E';
    *at++ = exponent < 0 ? '-' : '+';
    if (std::abs(exponent) < 10) *at++ = '0';
    return std::to_chars(at, at + 4, std::abs(exponent)).ptr;
  }
  if (exponent < 0) {
    at = std::copy_n("0.0000", 1 - exponent, at);
    return std::copy(digits.begin(), digits.end(), at);
  }
  const size_t whole = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= whole)
    return std::fill_n(std::copy(digits.begin(), digits.end(), at), whole - digits.size(), '0');
  at = std::copy_n(digits.begin(), whole, at);
  *at++ = '.';
  return std::copy(digits.begin() + static_cast<std::ptrdiff_t>(whole), digits.end(), at);
}

char* Put(char* out, double v) { return PutQuick(out, v, 15, 17); }
char* Put(char* out, float v) { return PutQuick(out, v, 7, 9); }
char* Put(char* out, std::int32_t v) {
  // Most stored ints are counts and indexes below 10000: their digits in pairs, without first
  // counting them.
  static constexpr std::string_view pairs =
      "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849505152535455"
      "5657"
      "58596061626364656667686970717273747576777879808182838485868788899091929394959697989900";
  if (v < 0 || v >= 10000) return std::to_chars(out, out + 24, v).ptr;
  const auto pair = [](int n) { return pairs.substr(static_cast<size_t>(2 * n), 2); };
  if (v < 10) {
    *out = static_cast<char>('0' + v);
    return out + 1;
  }
  if (v < 100) return std::copy_n(pair(v).begin(), 2, out);
  if (v < 1000) {
    *out = static_cast<char>('0' + v / 100);
    return std::copy_n(pair(v % 100).begin(), 2, out + 1);
  }
  return std::copy_n(pair(v % 100).begin(), 2, std::copy_n(pair(v / 100).begin(), 2, out));
}
char* Put(char* out, bool v) { return v ? std::copy_n("true", 4, out) : std::copy_n("false", 5, out); }

char* Put(char* out, std::int64_t v) {
  // Readers that keep every JSON number as a double would round a tick count; those values go
  // as a string of the same digits. 2^63 itself is not an int64, hence the strict bound.
  const double asDouble = static_cast<double>(v);
  const bool exact = asDouble < 9223372036854775808.0 && static_cast<std::int64_t>(asDouble) == v;
  if (exact) return std::to_chars(out, out + 24, v).ptr;
  *out++ = '"';
  out = std::to_chars(out, out + 24, v).ptr;
  *out++ = '"';
  return out;
}

template <class T>
void AppendOne(std::string& out, T value) {
  char buf[MaxValueText];
  out.append(buf, Put(buf, value));
}

// The record's text, written through a cursor into a buffer that grows member by member:
// appending piece by piece to a string costs more than the whole rest of the writing.
// The room is reserved at once and lengthened 16 KB at a time within it, so the memory a save
// touches is the record's size, not the room's.
class TextBuffer {
 public:
  TextBuffer() { text_.reserve(320 * 1024); }  // a full record is about 250 KB

  char* Room(size_t bytes) {
    if (used_ + bytes > text_.size()) {
      const size_t need = used_ + bytes;
      text_.resize(need <= text_.capacity() ? std::min(std::max(need, text_.size() + 16 * 1024), text_.capacity())
                                            : std::max(text_.capacity() * 2, need));
    }
    return text_.data() + used_;
  }
  void Done(char* end) { used_ = static_cast<size_t>(end - text_.data()); }
  void Append(std::string_view piece) { Done(std::copy(piece.begin(), piece.end(), Room(piece.size()))); }
  std::string Take() {
    text_.resize(used_);
    return std::move(text_);
  }

 private:
  std::string text_;
  size_t used_ = 0;
};

template <class T>
void AppendMember(TextBuffer& out, T value) {
  out.Done(Put(out.Room(MaxValueText), value));
}

void AppendMember(TextBuffer& out, const SaveString& value) {
  std::string text;
  GameDataWriter::AppendString(text, value);
  out.Append(text);
}

template <class T>
void AppendMember(TextBuffer& out, const SaveArray<T>& array) {
  char* at = out.Room(2 + array.size() * (MaxValueText + 1));
  *at++ = '[';
  bool first = true;
  for (const T& element : array) {
    if (!first) *at++ = ',';
    first = false;
    at = Put(at, element);
  }
  *at++ = ']';
  out.Done(at);
}

}  // namespace

std::string GameDataWriter::Write(const GameData& record) {
  TextBuffer out;
  out.Append("{");
  bool first = true;
  GameData::ForEachMember(record, [&](std::string_view name, const auto& member) {
    char* at = out.Room(name.size() + 4);
    if (!first) *at++ = ',';
    first = false;
    *at++ = '"';
    at = std::copy(name.begin(), name.end(), at);  // member names are plain identifiers
    *at++ = '"';
    *at++ = ':';
    out.Done(at);
    AppendMember(out, member);
  });
  out.Append("}");
  return out.Take();
}

void GameDataWriter::AppendDouble(std::string& out, double value) { AppendOne(out, value); }
void GameDataWriter::AppendFloat(std::string& out, float value) { AppendOne(out, value); }
void GameDataWriter::AppendInt32(std::string& out, std::int32_t value) { AppendOne(out, value); }
void GameDataWriter::AppendInt64(std::string& out, std::int64_t value) { AppendOne(out, value); }
void GameDataWriter::AppendBool(std::string& out, bool value) { AppendOne(out, value); }

void GameDataWriter::AppendString(std::string& out, const SaveString& value) {
  if (!value) {
    out += "null";
    return;
  }
  // The stored text is UTF-8: bytes that are not well formed become U+FFFD, by the same rule
  // that decodes a stored record.
  const bool ascii = std::all_of(value->begin(), value->end(), [](char c) { return (c & 0x80) == 0; });
  const std::string text = ascii ? *value : engine::Crypto::DecodeUtf8Lossy(engine::Crypto::View(*value));
  static constexpr char hex[] = "0123456789abcdef";
  out += '"';
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 0xF];
    } else {
      out += ch;
    }
  }
  out += '"';
}
