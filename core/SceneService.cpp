#include "core/SceneService.h"

#include <set>
#include <stdexcept>
#include <string>

#include "engine/ErrorBoundary.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"

namespace {

// Said already by ReportMissingService: the boundary ends the callback without a second line.
class MissingService : public std::logic_error, public engine::ReportedError {
 public:
  using std::logic_error::logic_error;
};

// The first root object of the scene now, one that a scene load takes away; none when the
// hierarchy holds only survivors.
engine::SceneObject* SceneRoot() {
  for (engine::SceneObject* root : engine::Scenes::Roots())
    if (!root->SurvivesSceneLoad()) return root;
  return nullptr;
}

// The services this scene has reported missing, by caller. A scene is known by its name and its first root;
// a hierarchy without a root of its own is no scene to remember, and every call says it.
struct Reported {
  std::string scene;
  engine::Handle<engine::SceneObject> root;
  std::set<std::string, std::less<>> services;
};

Reported& ThisScene() {
  static Reported reported;
  engine::SceneObject* root = SceneRoot();
  if (!root || !reported.root || reported.root.Get() != root || reported.scene != engine::Scenes::Current()) {
    reported.scene = engine::Scenes::Current();
    reported.root = engine::Handle<engine::SceneObject>(root);
    reported.services.clear();
  }
  return reported;
}

// The caller as a reader finds it: the function without its return type, parameters and anonymous
// namespace (a lambda is its enclosing function), then the file's own name.
std::string CallerText(const ServiceCaller& where) {
  std::string function = where.function_name();
  for (std::string_view anonymous : {"{anonymous}::", "(anonymous namespace)::"})
    for (std::size_t at; (at = function.find(anonymous)) != std::string::npos;) function.erase(at, anonymous.size());
  int depth = 0;
  std::size_t name = 0;
  for (std::size_t i = 0; i < function.size(); ++i) {
    const char c = function[i];
    if (c == '<') ++depth;
    if (c == '>' && depth > 0) --depth;
    if (depth > 0) continue;
    if (c == ' ' || c == '&' || c == '*') name = i + 1;
    if (c == '(') {
      function = function.substr(name, i - name);
      break;
    }
  }
  std::string_view file = where.file_name();
  if (const std::size_t slash = file.find_last_of('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
  return function + " (" + std::string(file) + ")";
}

}  // namespace

void ReportMissingService(std::string_view service, const ServiceCaller& caller) {
  ReportMissingService(service, CallerText(caller));
}

void FailMissingService(std::string_view service, const ServiceCaller& caller) {
  FailMissingService(service, CallerText(caller));
}

void ReportMissingService(std::string_view service, std::string_view caller) {
  Reported& reported = ThisScene();
  if (reported.root && !reported.services.emplace(std::string(service) + '\n' + std::string(caller)).second) return;
  engine::Log::Error(std::string(caller) + ": no " + std::string(service) + " in this scene; the step is left out");
}

void FailMissingService(std::string_view service, std::string_view caller) {
  ReportMissingService(service, caller);
  throw MissingService(std::string(service) + " is not in this scene");
}
