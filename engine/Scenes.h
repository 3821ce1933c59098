#pragma once
// Scenes by name. Content registers one builder per scene (content/scenes/), which
// creates the scene's root objects; their creation callbacks run once the whole scene is
// built. Loading happens at the end of the frame (step 6): everything not marked with
// DontDestroyOnLoad is destroyed, then the new scene is built.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class Scenes {
 public:
  using Builder = std::function<void()>;
  // Registering a name again replaces its builder.
  static void Register(std::string name, Builder builder);
  static bool Exists(std::string_view name);
  static std::vector<std::string> Names();

  // The scene the game starts with (set by the content pack).
  static void SetStartScene(std::string name);
  static const std::string& StartScene();

  // Asks for a scene at the end of this frame; the last request of a frame wins. An
  // unknown name is an error in the log and changes nothing.
  static void Load(std::string_view name);
  static bool LoadPending();
  // How many scenes were built since the program started (never reset).
  static uint64_t LoadCount();
  // The current scene's name ("" before the first load).
  static const std::string& Current();
  // The roots of the hierarchy: the current scene's and the survivors'.
  static std::vector<SceneObject*> Roots();
  // Runs `hook` at every load, once the old scene is gone and before the new one is built: for
  // state that belongs to a scene but is kept where a scene load does not reach it. Hooks stay
  // for the rest of the run.
  static void AddSceneChange(std::function<void()> hook);

  // Engine use: builds a scene at once (start-up, and step 6 of the frame).
  static bool LoadNow(std::string_view name);
  static void RunPendingLoad();
  static void Reset();
};

}  // namespace engine
