/*
 * Keeps a table of scene builders by name and switches scenes in two stages. Load only notes the
 * wanted name; RunPendingLoad later hands it to LoadNow, which unloads the old scene, runs the
 * change hooks and then the builder. Apart from the load counter, all state sits in one shared
 * object.
 */
#include "engine/Scenes.h"

#include <map>

#include "engine/ErrorBoundary.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {
namespace {
struct SceneState {
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, Scenes::Builder, std::less<>> builders;
  std::string start;
  std::string current;
  std::string pending;
  bool hasPending = false;
  std::vector<std::function<void()>> changes;
};
uint64_t g_loads = 0;
// Built on first use, so Register also works during static initialisation of other files.
SceneState& Registry() {
  static SceneState s;
  return s;
}
}  // namespace

void Scenes::Register(std::string name, Builder builder) { Registry().builders[std::move(name)] = std::move(builder); }
bool Scenes::Exists(std::string_view name) { return Registry().builders.find(name) != Registry().builders.end(); }

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> out;
  for (auto& [name, b] : Registry().builders) out.push_back(name);
  return out;
}

void Scenes::SetStartScene(std::string name) { Registry().start = std::move(name); }
const std::string& Scenes::StartScene() { return Registry().start; }

void Scenes::Load(std::string_view name) {
  if (!Exists(name)) {
    Log::Error("Scenes::Load: no scene named " + std::string(name));
    return;
  }
  Registry().pending = std::string(name);
  Registry().hasPending = true;
}

bool Scenes::LoadPending() { return Registry().hasPending; }
uint64_t Scenes::LoadCount() { return g_loads; }
const std::string& Scenes::Current() { return Registry().current; }

void Scenes::AddSceneChange(std::function<void()> hook) { Registry().changes.push_back(std::move(hook)); }

std::vector<SceneObject*> Scenes::Roots() {
  std::vector<SceneObject*> out;
  for (auto& r : detail::World::Get().roots) out.push_back(r.get());
  return out;
}

bool Scenes::LoadNow(std::string_view name) {
  auto& s = Registry();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    Log::Error("Scenes::Load: no scene named " + std::string(name));
    return false;
  }
  Builder builder = it->second;  // a copy: the builder may register scenes
  detail::World::Get().UnloadScene();
  for (const auto& change : s.changes) detail::Guarded(nullptr, "changing scene", change);
  // Set after the hooks and before the build: hooks still read the old name from Current(), the
  // builder reads its own.
  s.current = std::string(name);
  g_loads++;
  EventLog::Record("scene", s.current);
  detail::BuildScope scope;
  detail::Guarded(nullptr, "building scene " + s.current, builder);
  return true;
}

void Scenes::RunPendingLoad() {
  auto& s = Registry();
  if (!s.hasPending) return;
  // Cleared before loading, so a Load made by a hook or builder stays queued for the next call.
  // The name moves to a local because LoadNow holds only a view of it.
  s.hasPending = false;
  std::string name = std::move(s.pending);
  LoadNow(name);
}

// Builders, start scene, hooks and the load count are kept.
void Scenes::Reset() {
  Registry().current.clear();
  Registry().pending.clear();
  Registry().hasPending = false;
}

}  // namespace engine
