/*
 * Turns one-line statements about a saved game into checks and seeds, and carries them out on its
 * record or its settings. ParseStoredLine cuts a line into tokens and builds Node trees by
 * recursive descent, refusing unknown member names at that point; Check and Apply later evaluate
 * those trees against a Left. Values in between travel as Value, whose alternative decides how
 * arithmetic and comparison treat them. Errors are exceptions: they leave ParseStoredLine and
 * Apply, while Check turns them into its answer. Members are found by name through
 * GameData::ForEachMember, so no list of them is kept here.
 */
#include "tests/app/RecordLines.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/save/GameDataWriter.h"
#include "engine/Clock.h"

namespace journey {

// A value a line reads or computes. Floats stay floats, so a float member compares with the
// float nearest to the number written.
using Value = std::variant<std::monostate, bool, std::int64_t, double, float, std::string>;

// One step of a parsed expression; StoredLine's left and right point to such trees, which stay
// const once built. The kind decides which fields count: a Literal uses literal, a Member uses
// index only when indexed is set, a Range uses from and to, and a Sum keeps its Range in a. Neg
// has a alone, with b null.
struct Node {
  enum Kind { Literal, Now, Member, Range, Sum, Add, Sub, Mul, Neg } kind = Literal;
  Value literal;
  std::string member;
  bool indexed = false;
  std::int64_t index = 0;
  std::int64_t from = 0, to = -1;  // a range, both ends included; -1: to the last element
  std::shared_ptr<const Node> a, b;
};

namespace {

// The value of the word "second" in a line: "now - 60 * second" takes 600,000,000 ticks off the
// clock.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// The noreturn matters: Parser::Operator and the Range case of Eval end in this call without
// returning a value.
[[noreturn]] void Bad(const std::string& why) { throw std::invalid_argument(why); }

// Tells array members from plain ones at compile time. The lambdas given to WithMember are
// compiled for every member type, so indexing or Length() must sit behind an if constexpr on this
// trait.
template <class T>
struct IsSaveArray : std::false_type {};
template <class T>
struct IsSaveArray<SaveArray<T>> : std::true_type {};

// Calls fn(member) for the record's member of that name; false when there is none.
template <class Record, class Fn>
bool WithMember(Record& record, std::string_view name, Fn&& fn) {
  // ForEachMember has no early stop here, so the flag keeps fn to the first match and also becomes
  // the answer.
  bool found = false;
  GameData::ForEachMember(record, [&](std::string_view n, auto& member) {
    if (!found && n == name) {
      found = true;
      fn(member);
    }
  });
  return found;
}

// Widens every integer type to int64, so that later steps have one integer case. What is neither
// bool nor number is treated like an optional: empty becomes monostate, the null of a line, which
// stays distinct from an empty text.
template <class T>
Value ToValue(const T& v) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, float>)
    return v;
  else if constexpr (std::is_integral_v<T>)
    return static_cast<std::int64_t>(v);
  else
    return v ? Value{*v} : Value{};
}

// The wording of a value in messages. Doubles and floats go through GameDataWriter's own
// formatting.
std::string Describe(const Value& v) {
  std::string out;
  if (std::holds_alternative<std::monostate>(v)) out = "null";
  if (auto* b = std::get_if<bool>(&v)) out = *b ? "true" : "false";
  if (auto* i = std::get_if<std::int64_t>(&v)) out = std::to_string(*i);
  if (auto* d = std::get_if<double>(&v)) GameDataWriter::AppendDouble(out, *d);
  if (auto* f = std::get_if<float>(&v)) GameDataWriter::AppendFloat(out, *f);
  if (auto* s = std::get_if<std::string>(&v)) out = "\"" + *s + "\"";
  return out;
}

// A bool is not a number here, so "Flag = 1" is refused by Compare; such a member is written
// against true or false.
bool IsNumber(const Value& v) {
  return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v) ||
         std::holds_alternative<float>(v);
}

// Callers make sure of a number first: a text or a null falls through to the last line, where
// std::get throws.
double AsDouble(const Value& v) {
  if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return std::get<double>(v);
}

// ---- reading a line ----

struct Token {
  enum Kind { Name, Number, Text, Punct, End } kind = End;
  std::string text;
};

// Cuts the whole line up before any parsing. The list ends with an End token, which lets the
// parser look ahead without checking for the end of the list.
std::vector<Token> Tokens(std::string_view s) {
  std::vector<Token> tokens;
  size_t i = 0;
  const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t') {
      i++;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // In "3..7" the dot after 3 is followed by another dot, so the number stops at 3 and ".."
      // becomes a token of its own; in "3.7" a digit follows and all of it is one number.
      size_t j = i;
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) j++;
      // A fraction, but not the ".." of a range.
      if (j + 1 < s.size() && s[j] == '.' && std::isdigit(static_cast<unsigned char>(s[j + 1]))) {
        j++;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) j++;
      }
      tokens.push_back({Token::Number, std::string(s.substr(i, j - i))});
      i = j;
    } else if (isName(c)) {
      size_t j = i;
      while (j < s.size() && isName(s[j])) j++;
      tokens.push_back({Token::Name, std::string(s.substr(i, j - i))});
      i = j;
    } else if (c == '"') {
      std::string text;
      for (i++;; i++) {
        if (i >= s.size()) Bad("a text without its closing quote");
        if (s[i] == '"') break;
        // A backslash makes the next character literal, which is how a quote gets into a text.
        // There are no other escapes: \n gives the letter n.
        if (s[i] == '\\' && i + 1 < s.size()) i++;
        text += s[i];
      }
      i++;
      tokens.push_back({Token::Text, text});
    } else {
      // The two-character signs come first, because the first match wins: with "<" ahead of "<=",
      // the line "A <= 5" would split into "<" and "=".
      static constexpr std::string_view kPuncts[] = {"..", "!=", ">=", "<=", "=", "<", ">",
                                                     "[",  "]",  "(",  ")",  "+", "-", "*"};
      bool matched = false;
      for (std::string_view p : kPuncts)
        if (s.substr(i, p.size()) == p) {
          tokens.push_back({Token::Punct, std::string(p)});
          i += p.size();
          matched = true;
          break;
        }
      if (!matched) Bad(std::string("unexpected '") + c + "'");
    }
  }
  tokens.push_back({Token::End, ""});
  return tokens;
}

// The whole string must be used up and fit in 64 bits; a longer number is refused rather than cut
// down.
std::int64_t ParseInteger(const std::string& digits) {
  std::int64_t out = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  if (ec != std::errc() || end != digits.data() + digits.size()) Bad("not a whole number: " + digits);
  return out;
}

// The dot alone decides the type: "5" is an int64 and "5.0" a double. For a setting this also
// decides whether an int or a float is meant.
Value ParseNumber(const std::string& digits) {
  if (digits.find('.') == std::string::npos) return ParseInteger(digits);
  double out = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return out;
}

// Whether the record has a member of that name, and whether it is an array.
std::optional<bool> MemberIsArray(const std::string& name) {
  // Only the names and types of its members are looked at, so one default record serves all calls.
  static const GameData record;
  std::optional<bool> array;
  WithMember(record, name, [&](const auto& m) { array = IsSaveArray<std::decay_t<decltype(m)>>::value; });
  return array;
}

// Recursive descent over the tokens, one method per level of binding: Expr for + and -, Term for
// *, Factor for a single value, a sign or a bracket. Each method leaves at_ on the first token it
// did not use.
class Parser {
 public:
  explicit Parser(std::string_view text) : tokens_(Tokens(text)) {}

  const Token& Peek() const { return tokens_[at_]; }
  bool PeekPunct(std::string_view p) const { return Peek().kind == Token::Punct && Peek().text == p; }
  bool TakePunct(std::string_view p) {
    if (!PeekPunct(p)) return false;
    at_++;
    return true;
  }
  void ExpectPunct(std::string_view p) {
    if (!TakePunct(p)) Bad("expected '" + std::string(p) + "' at '" + Peek().text + "'");
  }
  // Stays on the End token once it gets there, so Peek has a valid token however often this is
  // called.
  Token Take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }
  bool AtEnd() const { return Peek().kind == Token::End; }

  // Grows the tree to the left, so "10 - 3 - 2" is (10 - 3) - 2 = 5.
  std::shared_ptr<const Node> Expr() {
    auto left = Term();
    while (PeekPunct("+") || PeekPunct("-")) {
      const bool add = Take().text == "+";
      left = Binary(add ? Node::Add : Node::Sub, left, Term());
    }
    return left;
  }

  std::string Operator() {
    // Tokens are compared whole, so trying "<" before "<=" does no harm here, unlike in Tokens.
    for (std::string_view op : {"=", "!=", "<", "<=", ">", ">="})
      if (TakePunct(op)) return std::string(op);
    Bad("expected a comparison at '" + Peek().text + "'");
  }

 private:
  static std::shared_ptr<const Node> Binary(Node::Kind kind, std::shared_ptr<const Node> a,
                                            std::shared_ptr<const Node> b) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    node->a = std::move(a);
    node->b = std::move(b);
    return node;
  }

  std::shared_ptr<const Node> Term() {
    auto left = Factor();
    while (TakePunct("*")) left = Binary(Node::Mul, left, Factor());
    return left;
  }

  std::shared_ptr<const Node> Factor() {
    // The sign takes just the next factor, so "-2 * 3" is read as (-2) * 3.
    if (TakePunct("-")) return Binary(Node::Neg, Factor(), nullptr);
    if (TakePunct("(")) {
      auto inner = Expr();
      ExpectPunct(")");
      return inner;
    }
    const Token t = Take();
    auto node = std::make_shared<Node>();
    if (t.kind == Token::Number) {
      node->literal = ParseNumber(t.text);
    } else if (t.kind == Token::Text) {
      node->literal = t.text;
    } else if (t.kind != Token::Name) {
      Bad("expected a value at '" + t.text + "'");
    } else if (t.text == "true" || t.text == "false") {
      node->literal = t.text == "true";
    } else if (t.text == "null") {
      node->literal = std::monostate{};
    } else if (t.text == "now") {
      node->kind = Node::Now;
    } else if (t.text == "second") {
      node->literal = kTicksPerSecond;
    } else if (t.text == "sum" && PeekPunct("(")) {
      ExpectPunct("(");
      node->kind = Node::Sum;
      node->a = Factor();
      if (node->a->kind != Node::Range) Bad("sum( ) takes a range: Member[from..to]");
      ExpectPunct(")");
    } else {
      return MemberRef(t.text);
    }
    return node;
  }

  // Checks the name against the record's layout while the line is read, so a misspelt member fails
  // before any game data is involved. An array must come with [ ] and a plain member must not,
  // which Element relies on when it uses the index unchecked.
  std::shared_ptr<const Node> MemberRef(const std::string& name) {
    const std::optional<bool> array = MemberIsArray(name);
    if (!array) Bad("the record has no member " + name);
    auto node = std::make_shared<Node>();
    node->kind = Node::Member;
    node->member = name;
    if (!TakePunct("[")) {
      if (*array) Bad(name + " is an array: name an element or a range");
      return node;
    }
    if (!*array) Bad(name + " is not an array");
    // The number is kept both as index and as from, because only the next token tells an element
    // from a range. "[3]" is element 3, "[3..]" runs from 3 to the end, "[..3]" covers 0 to 3, and
    // "[..]" the whole array.
    if (Peek().kind == Token::Number) node->from = node->index = ParseInteger(Take().text);
    if (TakePunct("..")) {
      node->kind = Node::Range;
      if (Peek().kind == Token::Number) node->to = ParseInteger(Take().text);
    } else if (tokens_[at_ - 1].kind != Token::Number) {
      Bad("expected an index in " + name + "[ ]");
    }
    node->indexed = true;
    ExpectPunct("]");
    return node;
  }

  std::vector<Token> tokens_;
  size_t at_ = 0;
};

// A range anywhere but inside sum( ) (or as the whole left side of a check) has no one value.
void NoLooseRange(const Node* node) {
  // The range under a Sum is the one allowed place, so the walk stops there.
  if (!node || node->kind == Node::Sum) return;
  if (node->kind == Node::Range) Bad(node->member + "[..] has many values: sum( ) them, or check each on the left");
  NoLooseRange(node->a.get());
  NoLooseRange(node->b.get());
}

// Cuts at the first " -- ": "Gold >= 5 -- paid once" gives "Gold >= 5" and "paid once". This
// happens before the line is split into tokens, so the mark cuts inside a quoted text too.
std::pair<std::string, std::string> SplitReason(const std::string& text) {
  const size_t at = text.find(" -- ");
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + 4)};
}

// ---- evaluating ----

// The elements a range covers in this record.
std::pair<std::int64_t, std::int64_t> Bounds(const Node& range, const GameData& record) {
  std::int64_t length = 0;
  WithMember(record, range.member, [&](const auto& m) {
    if constexpr (IsSaveArray<std::decay_t<decltype(m)>>::value) length = m.Length();
  });
  // The open end is settled only now, as the length belongs to the record at hand. An empty array
  // with "[..]" gives 0 to -1, over which the callers' loops do nothing.
  const std::int64_t to = range.to < 0 ? length - 1 : range.to;
  if (range.from < 0 || to >= length)
    throw std::out_of_range(range.member + "[" + std::to_string(range.from) + ".." + std::to_string(to) +
                            "] is out of range (length " + std::to_string(length) + ")");
  return {range.from, to};
}

// A null member and a name the record lacks would both come back as monostate; MemberRef has
// already refused the latter.
Value Element(const GameData& record, const std::string& name, std::optional<std::int64_t> index) {
  Value out;
  WithMember(record, name, [&](const auto& m) {
    if constexpr (IsSaveArray<std::decay_t<decltype(m)>>::value)
      out = ToValue(m[*index]);  // the array checks the index
    else
      out = ToValue(m);
  });
  return out;
}

// Two integers stay int64, since large tick counts would lose their last digits as doubles, which
// are exact only up to 2^53. With a float or double on either side the result is a double.
Value Arithmetic(Node::Kind kind, const Value& a, const Value& b) {
  if (!IsNumber(a) || !IsNumber(b)) Bad("arithmetic on " + Describe(a) + " and " + Describe(b));
  if (std::holds_alternative<std::int64_t>(a) && std::holds_alternative<std::int64_t>(b)) {
    const std::int64_t x = std::get<std::int64_t>(a), y = std::get<std::int64_t>(b);
    return kind == Node::Add ? x + y : kind == Node::Sub ? x - y : x * y;
  }
  const double x = AsDouble(a), y = AsDouble(b);
  return kind == Node::Add ? x + y : kind == Node::Sub ? x - y : x * y;
}

Value Eval(const Node& node, const GameData& record) {
  switch (node.kind) {
    case Node::Literal:
      return node.literal;
    case Node::Now:
      // Read at each evaluation, not when the line is parsed, so "now" is the moment of the check
      // or seed.
      return engine::Clock::LocalNow().ticks;
    case Node::Member:
      return Element(record, node.member, node.indexed ? std::optional(node.index) : std::nullopt);
    case Node::Range:
      Bad(node.member + "[..] has many values");
    case Node::Sum: {
      const auto [from, to] = Bounds(*node.a, record);
      Value total = std::int64_t{0};
      for (std::int64_t i = from; i <= to; i++) {
        Value v = Element(record, node.a->member, i);
        // Arithmetic refuses bools, so each true is turned into 1 first: the sum of a bool array
        // counts its true elements.
        if (auto* b = std::get_if<bool>(&v)) v = std::int64_t{*b ? 1 : 0};
        total = Arithmetic(Node::Add, total, v);
      }
      return total;
    }
    case Node::Neg:
      // Negation is 0 - x, so it gets the same refusal of texts, nulls and bools as any other
      // arithmetic.
      return Arithmetic(Node::Sub, std::int64_t{0}, Eval(*node.a, record));
    default:
      return Arithmetic(node.kind, Eval(*node.a, record), Eval(*node.b, record));
  }
}

// Reduces both sides to an order of -1, 0 or 1 and then applies the operator. Values of kinds that
// do not go together throw instead of counting as unequal, so a mistaken line with "!=" cannot
// pass by accident.
bool Compare(const Value& a, const std::string& op, const Value& b) {
  int order = 0;  // -1, 0, 1
  if (IsNumber(a) && IsNumber(b)) {
    if (std::holds_alternative<std::int64_t>(a) && std::holds_alternative<std::int64_t>(b)) {
      const auto x = std::get<std::int64_t>(a), y = std::get<std::int64_t>(b);
      order = x < y ? -1 : x > y ? 1 : 0;
    } else if (std::holds_alternative<float>(a) || std::holds_alternative<float>(b)) {
      // Narrowing both sides to float lets a float member holding 0.1 equal a written 0.1; as
      // doubles the member would be about 0.1000000015 and differ.
      const auto x = static_cast<float>(AsDouble(a)), y = static_cast<float>(AsDouble(b));
      order = x < y ? -1 : x > y ? 1 : 0;
    } else {
      const double x = AsDouble(a), y = AsDouble(b);
      order = x < y ? -1 : x > y ? 1 : 0;
    }
  } else {
    const bool texts = (std::holds_alternative<std::string>(a) || std::holds_alternative<std::monostate>(a)) &&
                       (std::holds_alternative<std::string>(b) || std::holds_alternative<std::monostate>(b));
    const bool bools = std::holds_alternative<bool>(a) && std::holds_alternative<bool>(b);
    if (!texts && !bools) Bad("cannot compare " + Describe(a) + " with " + Describe(b));
    if (op != "=" && op != "!=") Bad("only = and != compare " + Describe(a) + " with " + Describe(b));
    // Variants are equal only with the same alternative, so null equals null but not "". The 1
    // just means different, which is why the ordering operators were refused above.
    order = a == b ? 0 : 1;
  }
  if (op == "=") return order == 0;
  if (op == "!=") return order != 0;
  if (op == "<") return order < 0;
  if (op == "<=") return order <= 0;
  if (op == ">") return order > 0;
  return order >= 0;
}

Value FromSetting(const engine::SettingValue& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return std::int64_t{*i};
  if (auto* f = std::get_if<float>(&v)) return *f;
  return std::get<std::string>(v);
}

const char* SettingKind(const engine::SettingValue& v) {
  return std::holds_alternative<std::int32_t>(v) ? "an int" : std::holds_alternative<float>(v) ? "a float" : "a text";
}

// Stores a value in a member of the record, or throws when the type cannot take it, leaving the
// member as it was.
template <class T>
void Assign(T& out, const Value& v, const std::string& name) {
  const auto wrong = [&] { Bad(name + " cannot hold " + Describe(v)); };
  if constexpr (std::is_same_v<T, bool>) {
    if (!std::holds_alternative<bool>(v)) wrong();
    out = std::get<bool>(v);
  } else if constexpr (std::is_integral_v<T>) {
    // A value that is no number becomes NAN, which is unequal to itself and so fails the
    // whole-number test below. That test lets 3.0 into an integer member but refuses 2.5.
    const double d = IsNumber(v) ? AsDouble(v) : NAN;
    if (!(d == std::floor(d)) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d > static_cast<double>(std::numeric_limits<T>::max()))
      wrong();
    // An int64 is copied directly, not by way of d, which would round large values.
    out = std::holds_alternative<std::int64_t>(v) ? static_cast<T>(std::get<std::int64_t>(v)) : static_cast<T>(d);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!IsNumber(v)) wrong();
    out = static_cast<T>(AsDouble(v));
  } else {
    if (auto* s = std::get_if<std::string>(&v))
      out = *s;
    else if (std::holds_alternative<std::monostate>(v))
      out.reset();
    else
      wrong();
  }
}

}  // namespace

// Reads one line into a StoredLine, or throws with the reason it cannot be read. Setting lines
// have a key, an operator and a plain value; record lines have an expression on the left and
// either an expression or "run N" on the right.
StoredLine ParseStoredLine(StoredLine::Kind kind, const std::string& whole, int line) {
  StoredLine out;
  out.kind = kind;
  out.line = line;
  std::tie(out.text, out.reason) = SplitReason(whole);
  Parser p(out.text);
  if (kind == StoredLine::SettingCheck || kind == StoredLine::SettingSeed) {
    const Token key = p.Take();
    // A quoted key allows characters that a bare name cannot have, such as spaces or dots.
    if (key.kind != Token::Name && key.kind != Token::Text) Bad("expected a setting's key");
    out.key = key.text;
    out.op = kind == StoredLine::SettingSeed ? (p.ExpectPunct("="), "=") : p.Operator();
    const bool negative = p.TakePunct("-");
    const Token value = p.Take();
    if (value.kind == Token::Number) {
      // The sign joins the digits before the 32-bit check, so -2147483648 is accepted although
      // 2147483648 is not.
      const Value number = ParseNumber((negative ? "-" : "") + value.text);
      if (auto* i = std::get_if<std::int64_t>(&number)) {
        if (*i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
          Bad("an int setting holds 32 bits");
        out.settingValue = static_cast<std::int32_t>(*i);
      } else {
        out.settingValue = static_cast<float>(std::get<double>(number));
      }
    } else if (value.kind == Token::Text && !negative) {
      out.settingValue = value.text;
    } else {
      Bad("a setting's value is a number or a \"text\"");
    }
  } else {
    out.left = p.Expr();
    // A range as the whole left side means the line holds for each element in turn; inside a
    // larger expression it is refused.
    out.each = out.left->kind == Node::Range;
    if (!out.each) NoLooseRange(out.left.get());
    if (kind == StoredLine::RecordSeed) {
      if (out.left->kind != Node::Member && out.left->kind != Node::Range)
        Bad("a seed sets a member, an element or a range");
      p.ExpectPunct("=");
      out.op = "=";
    } else {
      out.op = p.Operator();
    }
    // "Gold >= run 1" compares the left side with its own value after run 1. The right tree then
    // stays null, so Check must look at againstRun before it evaluates right; 0 there means no run
    // was named.
    if (kind == StoredLine::RecordCheck && p.Peek().kind == Token::Name && p.Peek().text == "run") {
      p.Take();
      const Token run = p.Take();
      if (run.kind != Token::Number) Bad("expected a run's number after 'run'");
      out.againstRun = static_cast<int>(ParseInteger(run.text));
      if (out.againstRun < 1) Bad("runs count from 1");
    } else {
      out.right = p.Expr();
      NoLooseRange(out.right.get());
    }
  }
  // Catches what the grammar left over, such as the second "<" of "1 < A < 5".
  if (!p.AtEnd()) Bad("unexpected '" + p.Peek().text + "'");
  return out;
}

// Answers an empty string when the check holds, otherwise what was found. The last entry of runs
// is the one checked, so the list must not be empty.
std::string Check(const StoredLine& check, const std::vector<Left>& runs) {
  try {
    if (check.kind == StoredLine::SettingCheck) {
      const auto found = runs.back().settings.find(check.key);
      if (found == runs.back().settings.end()) return check.key + " is not set";
      // The kind is compared before the value: a setting stored as the int 1 fails a check for
      // 1.0, and the message names the kind it has.
      if (found->second.index() != check.settingValue.index())
        return check.key + " is " + SettingKind(found->second) + ", " + Describe(FromSetting(found->second));
      const Value value = FromSetting(found->second);
      return Compare(value, check.op, FromSetting(check.settingValue)) ? "" : check.key + " is " + Describe(value);
    }
    const GameData& record = runs.back().record;
    if (check.againstRun > static_cast<int>(runs.size()))
      return "run " + std::to_string(check.againstRun) + " is yet to come";
    // Runs count from 1 and the vector from 0, so run 1 is runs[0].
    const GameData* earlier = check.againstRun ? &runs[static_cast<size_t>(check.againstRun - 1)].record : nullptr;
    const auto since = [&](const Value& then) {
      return earlier ? " (after run " + std::to_string(check.againstRun) + ": " + Describe(then) + ")" : "";
    };
    if (check.each) {
      const auto [from, to] = Bounds(*check.left, record);
      // The right side is evaluated once, so all elements are held to the same value even when it
      // contains "now". Against an earlier run each element has its own counterpart, the one with
      // the same index.
      const Value wanted = earlier ? Value{} : Eval(*check.right, record);
      for (std::int64_t i = from; i <= to; i++) {
        const Value value = Element(record, check.left->member, i);
        const Value other = earlier ? Element(*earlier, check.left->member, i) : wanted;
        if (!Compare(value, check.op, other))
          return check.left->member + "[" + std::to_string(i) + "] is " + Describe(value) + since(other);
      }
      return "";
    }
    const Value value = Eval(*check.left, record);
    const Value other = earlier ? Eval(*check.left, *earlier) : Eval(*check.right, record);
    if (Compare(value, check.op, other)) return "";
    return "found " + Describe(value) + since(other);
  } catch (const std::exception& e) {
    // An index out of range or values that cannot be compared make the check fail with this text
    // instead of ending the caller's run.
    return e.what();
  }
}

// Writes a seed into the settings or the record. Unlike Check it lets exceptions through, so a
// seed that does not fit is not passed over.
void Apply(const StoredLine& seed, Left& left) {
  if (seed.kind == StoredLine::SettingSeed) {
    left.settings[seed.key] = seed.settingValue;
    return;
  }
  // Evaluated before anything is written: with A[0] at 5, "A[0..2] = A[0] + 1" sets all three to 6
  // and not to 6, 7 and 7.
  const Value value = Eval(*seed.right, left.record);
  const Node& target = *seed.left;
  // A single element is treated as a range of one; for a plain member these bounds are not used.
  std::int64_t from = target.index, to = target.index;
  if (target.kind == Node::Range) std::tie(from, to) = Bounds(target, left.record);
  WithMember(left.record, target.member, [&](auto& m) {
    if constexpr (IsSaveArray<std::decay_t<decltype(m)>>::value) {
      for (std::int64_t i = from; i <= to; i++) Assign(m[i], value, target.member);
    } else {
      Assign(m, value, target.member);
    }
  });
}

}  // namespace journey
