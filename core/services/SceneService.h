#pragma once
// The one way to reach a service the caller's scene is built with: the rules objects and core
// managers of the start scene's persistent object, the scene's popups, the lobby's quest panel,
// the map's controller. A call that finds one missing is a fault of the scene: it says so in the
// developer log, once per service, caller and scene, and leaves its step out. A screen that a scene may
// simply not have is tested by the caller itself, without a line.
//
//   if (EffectManager* popups = SceneService(EffectManager::instance, "EffectManager", "Check_7"))
//     popups->SYS_MSG_FULL_INVEN();
//
// Code that cannot leave a step out halfway (a formula of the rule book that needs another rules
// object, one lobby part calling another) takes the reference form, RequiredService: the same
// line once, and the callback ends there (an error the engine does not log twice), never a null
// dereference and never a silent default. The rules spell it RulesInstance (rules/RulesInstance.h).

#include <string_view>

// The missing service's line, unless this caller has said it already in this scene.
void ReportMissingService(std::string_view service, std::string_view caller);

template <class T>
T* SceneService(T* instance, std::string_view service, std::string_view caller) {
  if (!instance) [[unlikely]]
    ReportMissingService(service, caller);
  return instance;
}

// The missing service's line, then the callback ends.
[[noreturn]] void FailMissingService(std::string_view service, std::string_view caller);

template <class T>
T& RequiredService(T* instance, std::string_view service, std::string_view caller) {
  if (!instance) [[unlikely]]
    FailMissingService(service, caller);
  return *instance;
}
