#pragma once
// The reference form of SceneService for the rules (core/services/SceneService.h): a formula of
// the rule book that needs another rules object, or a screen's helper that hands one out. The
// rules objects all sit on the start scene's persistent object, so one missing is a fault of the
// scene: its line once per object and scene, and the callback ends there.

#include "core/services/SceneService.h"

template <class T>
T& RulesInstance(T* instance, const char* name) {
  return RequiredService(instance, name, "the rules");
}
