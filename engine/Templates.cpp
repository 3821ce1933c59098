/*
 * Keeps builders in a registry by name and makes scene objects from them. Instantiate finds the
 * builder, creates a root object with the template's name, and runs the builder on it inside a
 * BuildScope; an unknown name is logged and gives null.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/ErrorBoundary.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {
namespace {
// std::less<> lets find take a string_view without building a std::string; the map's order also
// makes Names come out sorted.
std::map<std::string, Templates::Builder, std::less<>>& Builders() {
  static std::map<std::string, Templates::Builder, std::less<>> b;
  return b;
}
}  // namespace

// Registering a name again replaces its builder.
void Templates::Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }
bool Templates::Exists(std::string_view name) { return Builders().find(name) != Builders().end(); }
std::vector<std::string> Templates::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

namespace {
SceneObject* Make(std::string_view name, SceneObject* parent, const Vector3* position) {
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    Log::Error("Templates::Instantiate: no template named " + std::string(name));
    return nullptr;
  }
  // A copy, so that a builder which registers its own name again does not replace itself while it
  // runs.
  Templates::Builder builder = it->second;
  SceneObject& root = SceneObject::Create(std::string(name), parent);
  EventLog::Record("template", std::string(name) + " -> " + root.Path());
  {
    detail::BuildScope scope;
    detail::Guarded(nullptr, "building template " + std::string(name), [&] { builder(root); });
    // Placed before the creation callbacks run, as if the template had been made there.
    if (position) root.SetPosition(*position);
  }
  return &root;
}
}  // namespace

SceneObject* Templates::Instantiate(std::string_view name, SceneObject* parent) { return Make(name, parent, nullptr); }

SceneObject* Templates::Instantiate(std::string_view name, Vector3 position, SceneObject* parent) {
  return Make(name, parent, &position);
}

}  // namespace engine
