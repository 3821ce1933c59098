/*
 * Looks up scene objects by name or tag through one shared walk, which ByName ends at its first
 * match and AllWithTag runs to the end.
 */
#include "engine/physics/Finder.h"

#include "engine/SceneObject.h"
#include "engine/Scenes.h"

namespace engine {
namespace {

// Visits active objects in scene order until visit returns true.
template <typename Visit>
void Walk(Visit&& visit) {
  for (SceneObject* root : Scenes::Roots()) {
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      // Leaving here also leaves out everything below the object, since its children are pushed
      // further down.
      if (!o->ActiveInHierarchy() || o->IsDestroying()) continue;
      if (visit(*o)) return;
      auto kids = o->Children();
      // Pushed last to first, so the first child is popped next.
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
  }
}

}  // namespace

SceneObject* Finder::ByName(std::string_view name) {
  SceneObject* found = nullptr;
  Walk([&](SceneObject& o) {
    if (o.Name() != name) return false;
    found = &o;
    return true;
  });
  return found;
}

std::vector<SceneObject*> Finder::AllWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  Walk([&](SceneObject& o) {
    if (o.CompareTag(tag)) out.push_back(&o);
    return false;
  });
  return out;
}

}  // namespace engine
