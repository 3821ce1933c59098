#pragma once
// The argument of a by-name call, a button or a routine started by name: one value of
// one of a fixed set of kinds.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Vector3.h"

namespace engine {

struct IntPair {
  int32_t a = 0, b = 0;
  bool operator==(const IntPair&) const = default;
};
struct IntTriple {
  int32_t a = 0, b = 0, c = 0;
  bool operator==(const IntTriple&) const = default;
};
struct FloatPair {
  float a = 0, b = 0;
  bool operator==(const FloatPair&) const = default;
};

// The order matches the variant below.
enum class ArgKind { None, Int, Bool, Float, Double, String, IntPair, IntTriple, FloatPair, Vector, IntList };

const char* ArgKindName(ArgKind kind);

class Arg {
 public:
  using Value = std::variant<std::monostate, int32_t, bool, float, double, std::string, IntPair, IntTriple, FloatPair,
                             Vector3, std::vector<int32_t>>;

  Arg() = default;
  Arg(int32_t v) : value_(v) {}
  Arg(bool v) : value_(v) {}
  Arg(float v) : value_(v) {}
  Arg(double v) : value_(v) {}
  Arg(std::string v) : value_(std::move(v)) {}
  Arg(std::string_view v) : value_(std::string(v)) {}
  Arg(const char* v) : value_(std::string(v)) {}
  Arg(IntPair v) : value_(v) {}
  Arg(IntTriple v) : value_(v) {}
  Arg(FloatPair v) : value_(v) {}
  Arg(Vector3 v) : value_(v) {}
  Arg(std::vector<int32_t> v) : value_(std::move(v)) {}

  ArgKind Kind() const { return static_cast<ArgKind>(value_.index()); }
  bool Empty() const { return Kind() == ArgKind::None; }

  // Typed access; the caller has checked Kind() (by-name calls check it before calling).
  template <typename T>
  const T& As() const {
    const T* v = std::get_if<T>(&value_);
    if (!v) [[unlikely]]
      throw std::bad_variant_access();
    return *v;
  }

  // For logs and the console: "5", "true", "1.5", "\"text\"", "(1, 2)", ...
  std::string ToText() const;

  bool operator==(const Arg&) const = default;

 private:
  Value value_;
};

}  // namespace engine
