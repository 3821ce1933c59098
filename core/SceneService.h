#pragma once
// The one way to reach a service the caller's scene is built with: the rules objects and core
// managers of the start scene's persistent object, the scene's popups, the lobby's quest panel,
// the map's controller. A call that finds one missing is a fault of the scene: it says so in the
// developer log, once per service, caller and scene, and leaves its step out. A screen that a scene may
// simply not have (the battle's director asked in the lobby) says so once, in its class:
//
//   static constexpr bool SceneMayLack = true;   // SceneService answers null without a line
//
// and code outside its folder reaches it through SceneService like any other; the build refuses its
// claim read there (scripts/check-includes).
//
// The service is named by its type and the caller is where the call is written (its function and
// file), so a call repeats neither:
//
//   if (EffectManager* popups = SceneService<EffectManager>())   // the step is left out
//     popups->SYS_MSG_FULL_INVEN();
//   RequiredService<DataBaseScript>().Get_Total_Get_Gold();        // the callback ends
//
// Code that cannot leave a step out halfway (a formula of the rule book that needs another rules
// object, a screen's helper that hands one out) takes the reference form, RequiredService: the same line
// once, and the callback ends there (an error the engine does not log twice), never a null
// dereference and never a silent default. A helper that hands a service out takes the caller's
// place as a defaulted `ServiceCaller` and passes it on, so the line names its caller.

#include <source_location>
#include <string_view>

// Where a call is written: std::source_location where the standard library has it, else the
// compiler's own file and function (clang with an older library), which name the function alone.
#if defined(__cpp_lib_source_location)
using ServiceCaller = std::source_location;
#else
class ServiceCaller {
 public:
  static constexpr ServiceCaller current(const char* file = __builtin_FILE(),
                                         const char* function = __builtin_FUNCTION()) noexcept {
    return ServiceCaller(file, function);
  }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr const char* function_name() const noexcept { return function_; }

 private:
  constexpr ServiceCaller(const char* file, const char* function) noexcept : file_(file), function_(function) {}
  const char* file_;
  const char* function_;
};
#endif

// The class's name as the compiler spells it: "EffectManager", "engine::Settings".
template <class T>
constexpr std::string_view ServiceName() {
  constexpr std::string_view pretty = __PRETTY_FUNCTION__;  // "... [with T = EffectManager; ...]" or "[T = ...]"
  constexpr std::string_view marker = "T = ";
  constexpr std::size_t from = pretty.find(marker) + marker.size();
  constexpr std::size_t to = pretty.find_first_of(";]", from);
  return pretty.substr(from, to - from);
}

// The class's instance of this scene (spelled as each class has it).
template <class T>
T* SceneInstance() {
  if constexpr (requires { T::instance; })
    return T::instance;
  else if constexpr (requires { T::intance; })
    return T::intance;
  else
    return T::Instance;
}

// Whether a scene may lack the class without fault: its SceneMayLack, false when it says nothing.
template <class T>
constexpr bool SceneMayLack() {
  if constexpr (requires { T::SceneMayLack; })
    return T::SceneMayLack;
  else
    return false;
}

// The missing service's line, unless this caller has said it already in this scene.
void ReportMissingService(std::string_view service, const ServiceCaller& caller);
// The missing service's line, then the callback ends.
[[noreturn]] void FailMissingService(std::string_view service, const ServiceCaller& caller);

// The service, or null after its line (null alone for a screen a scene may lack).
template <class T>
T* SceneService(ServiceCaller caller = ServiceCaller::current()) {
  T* found = SceneInstance<T>();
  if constexpr (!SceneMayLack<T>())
    if (!found) [[unlikely]]
      ReportMissingService(ServiceName<T>(), caller);
  return found;
}

// The service, or its line and the end of the callback.
template <class T>
T& RequiredService(ServiceCaller caller = ServiceCaller::current()) {
  T* found = SceneInstance<T>();
  if (!found) [[unlikely]]
    FailMissingService(ServiceName<T>(), caller);
  return *found;
}

// The same lines for a caller that names itself (a part of the lobby object, by its class).
void ReportMissingService(std::string_view service, std::string_view caller);
[[noreturn]] void FailMissingService(std::string_view service, std::string_view caller);
