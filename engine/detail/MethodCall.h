#pragma once
// The inside of by-name calls: how a method's parameters map to an argument kind, how a call
// unpacks the argument, and the byte comparison of method names. Include engine/MethodTable.h;
// nothing outside the engine names what is here.

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Arg.h"

namespace engine {

class Component;
class Routine;

// One method of a class's table, as the engine calls it.
struct MethodEntry {
  const char* name = "";
  size_t nameLength = 0;
  ArgKind kind = ArgKind::None;
  bool returnsRoutine = false;
  // Calls the method on the component; a returned Routine is moved into *routine when given.
  // A plain function and the member pointer's bytes rather than a std::function: by-name
  // calls are on the hot path of buttons and list rows.
  void (*invoke)(const MethodEntry& self, Component& target, const Arg& arg, Routine* routine) = nullptr;
  alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
  // A row of a part of the class (a base it is composed of, not itself a component): finds that
  // part inside the target. Set when the class's table takes the part's rows in.
  void* (*part)(Component& target) = nullptr;
  // The class that listed the row (the component's class, or the part's), named when a name is
  // bound twice.
  const std::type_info* owner = nullptr;

  void call(Component& target, const Arg& arg, Routine* routine) const { invoke(*this, target, arg, routine); }
};

namespace detail {

// Equality of two byte runs of length n, a word at a time: method names are short and
// compared on every by-name call.
inline bool SameBytes(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      uint64_t x, y;
      std::memcpy(&x, a + i, 8);
      std::memcpy(&y, b + i, 8);
      if (x != y) return false;
    }
    if (i == n) return true;
    uint64_t x, y;
    std::memcpy(&x, a + n - 8, 8);
    std::memcpy(&y, b + n - 8, 8);
    return x == y;
  }
  if (n >= 4) {
    uint32_t x, y, u, v;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    std::memcpy(&u, a + n - 4, 4);
    std::memcpy(&v, b + n - 4, 4);
    return x == y && u == v;
  }
  for (size_t i = 0; i < n; i++)
    if (a[i] != b[i]) return false;
  return true;
}

template <typename... A>
struct ArgKindOf {
  static_assert(sizeof...(A) < 0, "this parameter list is not a by-name argument kind");
};
template <>
struct ArgKindOf<> {
  static constexpr ArgKind value = ArgKind::None;
};
template <>
struct ArgKindOf<int32_t> {
  static constexpr ArgKind value = ArgKind::Int;
};
template <>
struct ArgKindOf<bool> {
  static constexpr ArgKind value = ArgKind::Bool;
};
template <>
struct ArgKindOf<float> {
  static constexpr ArgKind value = ArgKind::Float;
};
template <>
struct ArgKindOf<double> {
  static constexpr ArgKind value = ArgKind::Double;
};
template <>
struct ArgKindOf<std::string> {
  static constexpr ArgKind value = ArgKind::String;
};
template <>
struct ArgKindOf<std::string_view> {
  static constexpr ArgKind value = ArgKind::String;
};
template <>
struct ArgKindOf<int32_t, int32_t> {
  static constexpr ArgKind value = ArgKind::IntPair;
};
template <>
struct ArgKindOf<IntPair> {
  static constexpr ArgKind value = ArgKind::IntPair;
};
template <>
struct ArgKindOf<int32_t, int32_t, int32_t> {
  static constexpr ArgKind value = ArgKind::IntTriple;
};
template <>
struct ArgKindOf<IntTriple> {
  static constexpr ArgKind value = ArgKind::IntTriple;
};
template <>
struct ArgKindOf<float, float> {
  static constexpr ArgKind value = ArgKind::FloatPair;
};
template <>
struct ArgKindOf<FloatPair> {
  static constexpr ArgKind value = ArgKind::FloatPair;
};
template <>
struct ArgKindOf<Vector3> {
  static constexpr ArgKind value = ArgKind::Vector;
};
template <>
struct ArgKindOf<std::vector<int32_t>> {
  static constexpr ArgKind value = ArgKind::IntList;
};

// Calls fn on obj with the argument unpacked to the method's parameters.
template <typename R, typename Obj, typename Fn, typename... A>
R CallWith(Obj& obj, Fn fn, const Arg& arg) {
  constexpr ArgKind kind = ArgKindOf<std::remove_cvref_t<A>...>::value;
  if constexpr (kind == ArgKind::None) {
    return (obj.*fn)();
  } else if constexpr (kind == ArgKind::Int) {
    return (obj.*fn)(arg.As<int32_t>());
  } else if constexpr (kind == ArgKind::Bool) {
    return (obj.*fn)(arg.As<bool>());
  } else if constexpr (kind == ArgKind::Float) {
    return (obj.*fn)(arg.As<float>());
  } else if constexpr (kind == ArgKind::Double) {
    return (obj.*fn)(arg.As<double>());
  } else if constexpr (kind == ArgKind::String) {
    return (obj.*fn)(arg.As<std::string>());
  } else if constexpr (kind == ArgKind::IntPair) {
    auto& p = arg.As<IntPair>();
    if constexpr (sizeof...(A) == 2)
      return (obj.*fn)(p.a, p.b);
    else
      return (obj.*fn)(p);
  } else if constexpr (kind == ArgKind::IntTriple) {
    auto& p = arg.As<IntTriple>();
    if constexpr (sizeof...(A) == 3)
      return (obj.*fn)(p.a, p.b, p.c);
    else
      return (obj.*fn)(p);
  } else if constexpr (kind == ArgKind::FloatPair) {
    auto& p = arg.As<FloatPair>();
    if constexpr (sizeof...(A) == 2)
      return (obj.*fn)(p.a, p.b);
    else
      return (obj.*fn)(p);
  } else if constexpr (kind == ArgKind::Vector) {
    return (obj.*fn)(arg.As<Vector3>());
  } else {
    return (obj.*fn)(arg.As<std::vector<int32_t>>());
  }
}

// A row calls its method on the component itself, or, for a row of a part (InPart), on the part
// found inside it (MethodTable::AddPart sets how).
template <typename T, bool InPart, typename R, typename Fn, typename... A>
MethodEntry MakeEntryOn(const char* name, Fn fn) {
  static_assert(sizeof(Fn) <= sizeof(MethodEntry::method), "member pointer too large");
  MethodEntry e;
  e.name = name;
  e.kind = ArgKindOf<std::remove_cvref_t<A>...>::value;
  e.returnsRoutine = std::is_same_v<R, Routine>;
  std::memcpy(e.method, &fn, sizeof(Fn));
  e.invoke = [](const MethodEntry& self, Component& c, const Arg& arg, Routine* out) {
    Fn f;
    std::memcpy(&f, self.method, sizeof(Fn));
    T* target = nullptr;
    if constexpr (InPart)
      target = static_cast<T*>(self.part(c));
    else
      target = &static_cast<T&>(c);
    T& obj = *target;
    if constexpr (std::is_same_v<R, Routine>) {
      R r = CallWith<R, T, Fn, A...>(obj, f, arg);  // R is Routine: named so it compiles where Routine is declared only
      if (out) *out = std::move(r);
    } else {
      (void)out;
      CallWith<R, T, Fn, A...>(obj, f, arg);
    }
  };
  return e;
}

template <typename T, typename R, typename Fn, typename... A>
MethodEntry MakeEntry(const char* name, Fn fn) {
  return MakeEntryOn<T, false, R, Fn, A...>(name, fn);
}

// A row of a part P: called on the part found inside the target.
template <typename P, typename R, typename Fn, typename... A>
MethodEntry MakePartEntry(const char* name, Fn fn) {
  return MakeEntryOn<P, true, R, Fn, A...>(name, fn);
}

}  // namespace detail

}  // namespace engine
