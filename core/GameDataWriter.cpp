#include "core/GameDataWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/platform/Crypto.h"

namespace {

// Room for any one number or bool of the stored form ("-1.2345678901234567E-308", a quoted int64).
constexpr size_t MaxValueText = 32;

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
  for (char* c = out; c != written.ptr; ++c)
    if (*c == 'e') *c = 'E';
  return written.ptr;
}

char* Put(char* out, double v) { return PutGeneral(out, v, 15, 17); }
char* Put(char* out, float v) { return PutGeneral(out, v, 7, 9); }
char* Put(char* out, std::int32_t v) { return std::to_chars(out, out + 24, v).ptr; }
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
class TextBuffer {
 public:
  TextBuffer() { text_.resize(320 * 1024); }  // a full record is about 250 KB

  char* Room(size_t bytes) {
    if (used_ + bytes > text_.size()) text_.resize(std::max(text_.size() * 2, used_ + bytes));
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
