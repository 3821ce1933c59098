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

// The callers see the declarations alone (core/ServiceLookup.h); each class's lookups are compiled
// in the source that defines the class, by one line there:
//
//   SW_SCENE_SERVICE(EffectManager);
//
// A lookup of a class without that line fails to link, naming the lookup.

#include "core/ServiceLookup.h"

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

// The service, or null after its line (null alone for a screen a scene may lack).
template <class T>
T* SceneService(ServiceCaller caller) {
  T* found = SceneInstance<T>();
  if constexpr (!SceneMayLack<T>())
    if (!found) [[unlikely]]
      ReportMissingService(ServiceName<T>(), caller);
  return found;
}

// The service, or its line and the end of the callback.
template <class T>
T& RequiredService(ServiceCaller caller) {
  T* found = SceneInstance<T>();
  if (!found) [[unlikely]]
    FailMissingService(ServiceName<T>(), caller);
  return *found;
}

// Compiles the class's two lookups, in its own source.
#define SW_SCENE_SERVICE(T)                          \
  template T* SceneService<T>(ServiceCaller caller); \
  template T& RequiredService<T>(ServiceCaller caller)
