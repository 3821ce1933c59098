#include "core/save/GameDataReader.h"

#include "core/save/GameData.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace {

// One JSON scalar as the parser reports it; `text` is the number's own digits, so floats and
// doubles are read from the text in one rounding (not via a double first).
struct Value {
  enum Kind { Null, Bool, Int, UInt, Real, String } kind = Null;
  bool flag = false;
  std::int64_t integer = 0;
  std::uint64_t unsignedInteger = 0;
  std::string_view text;
};

const char* KindName(Value::Kind kind) {
  switch (kind) {
    case Value::Null:
      return "null";
    case Value::Bool:
      return "a bool";
    case Value::Int:
    case Value::UInt:
    case Value::Real:
      return "a number";
    case Value::String:
      return "a string";
  }
  return "?";
}

[[noreturn]] void Fail(std::string_view member, const std::string& problem) {
  throw SaveFormatError("save record member " + std::string(member) + ": " + problem);
}

[[noreturn]] void WrongKind(std::string_view member, const char* expected, const Value& v) {
  Fail(member, std::string("expected ") + expected + ", found " + KindName(v.kind));
}

template <class Real>
Real ParseRealText(std::string_view member, std::string_view text) {
  Real out{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec == std::errc::result_out_of_range) Fail(member, "number out of range " + std::string(text));
  if (ec != std::errc() || end != text.data() + text.size()) Fail(member, "bad number " + std::string(text));
  return out;
}

// Integers: from an integer token, a number with a fraction (dropped, as every conversion of the
// game does) or, for int64, a string of digits. Out of range is damage, never clamped silently.
template <class Int>
Int ToInteger(std::string_view member, const Value& v) {
  constexpr auto lo = std::numeric_limits<Int>::min();
  constexpr auto hi = std::numeric_limits<Int>::max();
  switch (v.kind) {
    case Value::Null:
      return 0;
    case Value::Int:
      if (v.integer < lo || v.integer > hi) break;
      return static_cast<Int>(v.integer);
    case Value::UInt:
      if (v.unsignedInteger > static_cast<std::uint64_t>(hi)) break;
      return static_cast<Int>(v.unsignedInteger);
    case Value::Real: {
      const double d = ParseRealText<double>(member, v.text);
      if (!(d > static_cast<double>(lo) - 1.0 && d < static_cast<double>(hi) + 1.0)) break;
      return static_cast<Int>(d);
    }
    case Value::String:
      if constexpr (sizeof(Int) == 8) {
        Int out{};
        auto [end, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), out);
        if (ec == std::errc() && end == v.text.data() + v.text.size() && !v.text.empty()) return out;
        Fail(member, "bad integer text \"" + std::string(v.text) + "\"");
      }
      WrongKind(member, "a number", v);
    case Value::Bool:
      WrongKind(member, "a number", v);
  }
  Fail(member, "number out of range");
}

template <class Real>
Real ToReal(std::string_view member, const Value& v) {
  switch (v.kind) {
    case Value::Null:
      return 0;  // the stored form of NaN and infinities: read as the default
    case Value::Int:
      return static_cast<Real>(v.integer);
    case Value::UInt:
      return static_cast<Real>(v.unsignedInteger);
    case Value::Real:
      return ParseRealText<Real>(member, v.text);
    default:
      WrongKind(member, "a number", v);
  }
}

void Convert(std::string_view m, const Value& v, std::int32_t& out) { out = ToInteger<std::int32_t>(m, v); }
void Convert(std::string_view m, const Value& v, std::int64_t& out) { out = ToInteger<std::int64_t>(m, v); }
void Convert(std::string_view m, const Value& v, double& out) { out = ToReal<double>(m, v); }
void Convert(std::string_view m, const Value& v, float& out) { out = ToReal<float>(m, v); }

void Convert(std::string_view m, const Value& v, bool& out) {
  if (v.kind == Value::Null)
    out = false;
  else if (v.kind == Value::Bool)
    out = v.flag;
  else
    WrongKind(m, "true or false", v);
}

void Convert(std::string_view m, const Value& v, SaveString& out) {
  if (v.kind == Value::Null)
    out.reset();
  else if (v.kind == Value::String)
    out = std::string(v.text);
  else
    WrongKind(m, "a string", v);
}

// Where the value of one known member goes: a typed pointer into the record being read.
using Target = std::variant<std::int32_t*, std::int64_t*, double*, float*, bool*, SaveString*, SaveArray<std::int32_t>*,
                            SaveArray<std::int64_t>*, SaveArray<double>*, SaveArray<float>*, SaveArray<bool>*,
                            SaveArray<SaveString>*>;

// Position of each member in stored order, by name; the same for every record.
const std::unordered_map<std::string_view, std::size_t>& MemberIndex() {
  static const auto index = [] {
    std::unordered_map<std::string_view, std::size_t> byName;
    GameData record;
    GameData::ForEachMember(record, [&](std::string_view name, auto&) { byName.emplace(name, byName.size()); });
    return byName;
  }();
  return index;
}

// Elements of an array being read, before its length is known (bools kept as bytes, so the
// buffer is a plain array).
template <class T>
using Buffered = std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T>;

// Reads the record's JSON text in one pass, straight into the record: no document tree, and
// numbers and strings are handed over as views of the text. A general-purpose parser spends
// more time on the record than its deciphering does; this one only has to know JSON.
class RecordParser {
 public:
  RecordParser(GameData& record, std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {
    targets_.reserve(GameData::MemberCount);
    GameData::ForEachMember(record, [&](std::string_view name, auto& member) { targets_.push_back({name, &member}); });
  }

  void Parse() {
    SkipSpace();
    if (at_ == end_) NotJson("the text is empty");
    if (*at_ != '{') {
      const bool jsonValue = std::string_view("[\"-0123456789tfn").find(*at_) != std::string_view::npos;
      if (!jsonValue) NotJson("unexpected character");
      throw SaveFormatError("save record: the text is not a JSON object");
    }
    ++at_;
    SkipSpace();
    if (Peek() == '}') {
      ++at_;
    } else {
      for (;;) {
        Member();
        SkipSpace();
        const char c = Next();
        if (c == '}') break;
        if (c != ',') NotJson("expected ',' or '}'");
        SkipSpace();
      }
    }
    SkipSpace();
    if (at_ != end_) NotJson("text after the record");
  }

 private:
  static constexpr int MaxNesting = 512;  // inside skipped members: deep enough, never a stack risk

  void Member() {
    if (Peek() != '"') NotJson("expected a member name");
    const auto& index = MemberIndex();
    const auto found = index.find(String());  // before the value reuses the string scratch
    SkipSpace();
    if (Next() != ':') NotJson("expected ':'");
    SkipSpace();
    if (found == index.end()) return SkipValue();  // a member of another version
    const auto& entry = targets_.at(found->second);
    const std::string_view name = entry.first;
    std::visit([&](auto* member) { Read(name, *member); }, entry.second);
  }

  template <class T>
  void Read(std::string_view name, T& field) {
    const char c = Peek();
    if (c == '[') Fail(name, "expected a single value, found an array");
    if (c == '{') Fail(name, "unexpected object");
    Convert(name, Scalar(), field);
  }

  // The elements go to a buffer kept for all arrays of their type, then into the record's
  // array. A record of an older build may hold an array shorter than today's: it keeps today's
  // length, the elements past the stored ones at their defaults, so code that reads an element
  // by its fixed place (a product, a ticket kind) finds it. A longer array keeps all it holds.
  template <class T>
  void Read(std::string_view name, SaveArray<T>& array) {
    const char c = Peek();
    if (c == '{') Fail(name, "unexpected object");
    if (c != '[') {
      if (const Value v = Scalar(); v.kind != Value::Null) WrongKind(name, "an array", v);
      return;  // null keeps the default array
    }
    ++at_;
    auto& elements = std::get<std::vector<Buffered<T>>>(buffers_);
    elements.clear();
    SkipSpace();
    if (Peek() == ']') {
      ++at_;
    } else {
      for (;;) {
        const char first = Peek();
        if (first == '[' || first == '{') Fail(name, "unexpected nested value");
        T element{};
        Convert(name, Scalar(), element);
        elements.push_back(std::move(element));
        SkipSpace();
        const char after = Next();
        if (after == ']') break;
        if (after != ',') NotJson("expected ',' or ']'");
        SkipSpace();
      }
    }
    if (array.size() < elements.size()) array.Replace(elements.size());
    std::move(elements.begin(), elements.end(), array.begin());
    std::fill(array.begin() + elements.size(), array.end(), T{});
  }

  [[gnu::always_inline]] Value Scalar() {
    Value v;
    switch (Peek()) {
      case '"':
        v.kind = Value::String;
        v.text = String();
        return v;
      case 't':
        Word("true"), v.kind = Value::Bool, v.flag = true;
        return v;
      case 'f':
        Word("false"), v.kind = Value::Bool;
        return v;
      case 'n':
        Word("null");
        return v;
      default:
        return Number();
    }
  }

  // Skips the value of a member this build does not know, however it nests.
  void SkipValue() {
    closers_.clear();
    for (;;) {
      SkipSpace();
      const char c = Peek();
      if (c == '[' || c == '{') {
        if (closers_.size() >= MaxNesting) NotJson("nested too deeply");
        ++at_;
        closers_.push_back(c == '[' ? ']' : '}');
        SkipSpace();
        if (Peek() == closers_.back()) {
          ++at_;
          closers_.pop_back();
          if (!AfterValue()) return;
        } else if (c == '{') {
          KeyOfObject();
        }
        continue;
      }
      Scalar();
      if (!AfterValue()) return;
    }
  }

  // After a value inside a skipped member: closes what it ends; false once the member is done.
  bool AfterValue() {
    for (;;) {
      if (closers_.empty()) return false;
      SkipSpace();
      const char next = Next();
      if (next == ',') {
        SkipSpace();
        if (closers_.back() == '}') KeyOfObject();
        return true;
      }
      if (next != closers_.back()) NotJson("expected ',' or a closing bracket");
      closers_.pop_back();
    }
  }

  void KeyOfObject() {
    if (Peek() != '"') NotJson("expected a member name");
    String();
    SkipSpace();
    if (Next() != ':') NotJson("expected ':'");
  }

  [[gnu::always_inline]] Value Number() {
    const char* begin = at_;
    const bool negative = Peek() == '-';
    if (negative) ++at_;
    const char* digits = at_;
    std::uint64_t magnitude = 0;  // exact for up to 19 digits
    if (Peek() == '0') {
      ++at_;
    } else if (IsDigit(Peek())) {
      // A local cursor stays in a register (a char read might alias at_ itself).
      const char* at = at_;
      const char* const end = end_;
      while (at != end && IsDigit(*at)) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*at++ - '0');
      at_ = at;
    } else {
      NotJson("unexpected character");
    }
    bool integral = true;
    if (Peek() == '.') {
      integral = false;
      ++at_;
      if (!IsDigit(Peek())) NotJson("bad number");
      while (IsDigit(Peek())) ++at_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      integral = false;
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      if (!IsDigit(Peek())) NotJson("bad number");
      while (IsDigit(Peek())) ++at_;
    }
    Value v;
    v.text = std::string_view(begin, static_cast<size_t>(at_ - begin));
    v.kind = Value::Real;
    if (integral && at_ - digits <= 18) {  // the common case: 18 digits always fit an int64
      v.kind = Value::Int;
      v.integer = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    } else if (integral) {
      // Integers beyond 64 bits stay numbers: the member's conversion judges them.
      if (std::from_chars(begin, at_, v.integer).ec == std::errc())
        v.kind = Value::Int;
      else if (*begin != '-' && std::from_chars(begin, at_, v.unsignedInteger).ec == std::errc())
        v.kind = Value::UInt;
    }
    return v;
  }

  // A JSON string; the view is into the text, or into the scratch when it has escapes.
  std::string_view String() {
    ++at_;  // the opening quote
    const char* begin = at_;
    while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20) ++at_;
    if (at_ == end_) NotJson("unterminated string");
    if (*at_ == '"') return std::string_view(begin, static_cast<size_t>(at_++ - begin));
    scratch_.assign(begin, at_);
    for (;;) {
      if (at_ == end_) NotJson("unterminated string");
      const char c = *at_++;
      if (c == '"') return scratch_;
      if (static_cast<unsigned char>(c) < 0x20) NotJson("control character in a string");
      if (c != '\\') {
        scratch_ += c;
        continue;
      }
      Escape();
    }
  }

  void Escape() {
    switch (Next()) {
      case '"':
        scratch_ += '"';
        return;
      case '\\':
        scratch_ += '\\';
        return;
      case '/':
        scratch_ += '/';
        return;
      case 'b':
        scratch_ += '\b';
        return;
      case 'f':
        scratch_ += '\f';
        return;
      case 'n':
        scratch_ += '\n';
        return;
      case 'r':
        scratch_ += '\r';
        return;
      case 't':
        scratch_ += '\t';
        return;
      case 'u':
        break;
      default:
        NotJson("bad escape in a string");
    }
    char32_t code = Hex4();
    if (code >= 0xD800 && code <= 0xDBFF && end_ - at_ >= 6 && at_[0] == '\\' && at_[1] == 'u') {
      const char* save = at_;
      at_ += 2;
      const char32_t low = Hex4();
      if (low >= 0xDC00 && low <= 0xDFFF)
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      else
        at_ = save;
    }
    if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;  // a lone half of a pair has no UTF-8 form
    AppendUtf8(code);
  }

  char32_t Hex4() {
    char32_t code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = Next();
      int digit;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      else
        NotJson("bad \\u escape");
      code = code << 4 | static_cast<char32_t>(digit);
    }
    return code;
  }

  void AppendUtf8(char32_t code) {
    if (code < 0x80) {
      scratch_ += static_cast<char>(code);
    } else if (code < 0x800) {
      scratch_ += static_cast<char>(0xC0 | (code >> 6));
      scratch_ += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      scratch_ += static_cast<char>(0xE0 | (code >> 12));
      scratch_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      scratch_ += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      scratch_ += static_cast<char>(0xF0 | (code >> 18));
      scratch_ += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      scratch_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      scratch_ += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  void Word(std::string_view word) {
    if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
      NotJson("unexpected character");
    at_ += word.size();
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  char Peek() const { return at_ == end_ ? '\0' : *at_; }
  char Next() {
    if (at_ == end_) NotJson("unexpected end of the text");
    return *at_++;
  }
  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  [[noreturn]] void NotJson(const char* problem) const {
    throw SaveFormatError(std::string("save record: the text is not JSON (") + problem + ")");
  }

  const char* at_;
  const char* end_;
  std::string scratch_;
  std::vector<char> closers_;  // the bracket that closes each open container of a skipped value
  std::vector<std::pair<std::string_view, Target>> targets_;  // in stored order
  std::tuple<std::vector<Buffered<std::int32_t>>, std::vector<Buffered<std::int64_t>>, std::vector<Buffered<double>>,
             std::vector<Buffered<float>>, std::vector<Buffered<bool>>, std::vector<Buffered<SaveString>>>
      buffers_;
};

}  // namespace

GameData GameDataReader::Read(std::string_view json) {
  GameData record;
  RecordParser(record, json).Parse();
  return record;
}
