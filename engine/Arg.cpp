/*
 * Turns an argument and its kind into text for logs and the console. ToText switches on the kind,
 * which is the variant's index, and reads the value as the type at that index. Numbers go through
 * IntToText or RealText, and the compound kinds add their own brackets and commas.
 */
#include "engine/Arg.h"

#include "engine/Numbers.h"

#include <charconv>

namespace engine {
namespace {

// to_chars writes the shortest digits that read back to the same value, whatever the locale, so
// 0.1f gives "0.1" and not its double expansion. It adds no NUL, hence the string is built from
// the end pointer.
template <typename Real>
std::string RealText(Real v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  return std::string(buf, end);
}

}  // namespace

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "none";
    case ArgKind::Int:
      return "int";
    case ArgKind::Bool:
      return "bool";
    case ArgKind::Float:
      return "float";
    case ArgKind::Double:
      return "double";
    case ArgKind::String:
      return "string";
    case ArgKind::IntPair:
      return "int pair";
    case ArgKind::IntTriple:
      return "int triple";
    case ArgKind::FloatPair:
      return "float pair";
    case ArgKind::Vector:
      return "vector";
    case ArgKind::IntList:
      return "int list";
  }
  return "?";
}

std::string Arg::ToText() const {
  switch (Kind()) {
    case ArgKind::None:
      return "";
    case ArgKind::Int:
      return IntToText(As<int32_t>());
    case ArgKind::Bool:
      return As<bool>() ? "true" : "false";
    case ArgKind::Float:
      return RealText(As<float>());
    case ArgKind::Double:
      return RealText(As<double>());
    case ArgKind::String:
      // Quotes inside the text are not escaped, so this is for reading, not parsing.
      return "\"" + As<std::string>() + "\"";
    case ArgKind::IntPair: {
      auto& p = As<IntPair>();
      return "(" + IntToText(p.a) + ", " + IntToText(p.b) + ")";
    }
    case ArgKind::IntTriple: {
      auto& p = As<IntTriple>();
      return "(" + IntToText(p.a) + ", " + IntToText(p.b) + ", " + IntToText(p.c) + ")";
    }
    case ArgKind::FloatPair: {
      auto& p = As<FloatPair>();
      return "(" + RealText(p.a) + ", " + RealText(p.b) + ")";
    }
    case ArgKind::Vector: {
      auto& v = As<Vector3>();
      return "(" + RealText(v.x) + ", " + RealText(v.y) + ", " + RealText(v.z) + ")";
    }
    case ArgKind::IntList: {
      std::string out = "[";
      for (auto& i : As<std::vector<int32_t>>()) {
        // The opening bracket is one character, so the separator starts with the second number: 1
        // and 2 give "[1, 2]", an empty list "[]".
        if (out.size() > 1) out += ", ";
        out += IntToText(i);
      }
      return out + "]";
    }
  }
  return "";
}

}  // namespace engine
