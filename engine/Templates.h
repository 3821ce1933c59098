#pragma once
// Templates: named builders of object trees, made into live objects by Instantiate. The
// builder fills a new root object; the creation callbacks of everything in it run before
// Instantiate returns, so the caller can use the components at once.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"

namespace engine {

class SceneObject;

class Templates {
 public:
  using Builder = std::function<void(SceneObject& root)>;
  static void Register(std::string name, Builder builder);
  static bool Exists(std::string_view name);
  // Every registered name, sorted.
  static std::vector<std::string> Names();

  // A new object from the template, under parent (null: a root of the current scene).
  // Null, with an error in the log, when no template has that name.
  static SceneObject* Instantiate(std::string_view name, SceneObject* parent = nullptr);
  static SceneObject* Instantiate(std::string_view name, Vector3 position, SceneObject* parent = nullptr);
};

}  // namespace engine
