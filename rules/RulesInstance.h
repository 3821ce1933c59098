#pragma once
// The reference form of SceneService (core/services/SceneService.h), for code that cannot leave a step out
// halfway: a formula of the rule book that needs another rules object, or a screen's helper that
// hands one out. The rules objects all sit on the start scene's persistent object, so one missing
// is a fault of the scene: the same line as SceneService's, once per object and scene, and the
// callback ends there (an error the engine does not log twice), never a null dereference and never
// a silent default.

#include <stdexcept>
#include <string>

#include "core/services/SceneService.h"
#include "engine/ErrorBoundary.h"

class MissingRulesObject : public std::logic_error, public engine::ReportedError {
 public:
  using std::logic_error::logic_error;
};

template <class T>
T& RulesInstance(T* instance, const char* name) {
  if (!instance) [[unlikely]] {
    ReportMissingService(name, "the rules");
    throw MissingRulesObject(std::string(name) + " is not in this scene");
  }
  return *instance;
}
