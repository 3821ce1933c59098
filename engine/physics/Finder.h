#pragma once
// Finding live objects across the scene, as actors look for "GoldFormPos" or for every
// monster tagged "ENEMY". Only active objects are found, as a phone engine does, and they
// come in scene order: roots in the order they were made, each followed by its descendants
// depth first, children in the order they were added (for objects made one after another
// under one parent, their creation order). Objects being destroyed are left out.

#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class Finder {
 public:
  // The first active object of this name anywhere, or null.
  static SceneObject* ByName(std::string_view name);
  static std::vector<SceneObject*> AllWithTag(std::string_view tag);
};

}  // namespace engine
