#pragma once
// A service of the caller's scene, as a caller asks for it (what a lookup does, and when it says a
// service is missing, is core/SceneService.h):
//
//   if (EffectManager* popups = SceneService<EffectManager>())   // the step is left out
//     popups->SYS_MSG_FULL_INVEN();
//   RequiredService<DataBaseScript>().Get_Total_Get_Gold();        // the callback ends
//
// The lookups are only declared here: each class's are compiled once, in its own source
// (SW_SCENE_SERVICE, core/SceneService.h), so the callers do not compile the lookup itself and an
// edit of it rebuilds the services' sources alone.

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

// The missing service's line, unless this caller has said it already in this scene.
void ReportMissingService(std::string_view service, const ServiceCaller& caller);
// The missing service's line, then the callback ends.
[[noreturn]] void FailMissingService(std::string_view service, const ServiceCaller& caller);

// The service, or null after its line (null alone for a screen a scene may lack).
template <class T>
T* SceneService(ServiceCaller caller = ServiceCaller::current());

// The service, or its line and the end of the callback.
template <class T>
T& RequiredService(ServiceCaller caller = ServiceCaller::current());

// The same lines for a caller that names itself (a part of the lobby object, by its class).
void ReportMissingService(std::string_view service, std::string_view caller);
[[noreturn]] void FailMissingService(std::string_view service, std::string_view caller);
