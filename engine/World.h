#pragma once
// Engine internals: the live objects and components, the frame's queues (first frame,
// destruction) and scene building. Game code uses SceneObject, Scenes and Templates.

#include <memory>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/SceneObject.h"

namespace engine::detail {

class World {
 public:
  friend class ComponentWalk;

  static World& Get();

  // Roots of the hierarchy, in creation order (the current scene and the survivors).
  std::vector<std::unique_ptr<SceneObject>> roots;

  // While a scene or template is built, creation callbacks wait until the build is complete.
  void BeginBuild() { buildDepth_++; }
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }

  void Register(Component& c);
  void Unregister(Component& c);
  void Activate(Component& c);
  // Brings a component's enable state in line with its flags, calling OnEnable or OnDisable.
  void Refresh(Component& c);
  void RefreshTree(SceneObject& o);

  void QueueDestroy(SceneObject& o, float delay);
  void QueueDestroy(Component& c, float delay);

  // Frame steps.
  void RunFirstFrames();
  void RunFrames();
  void RunDestruction();
  // Destroys every root that does not survive scene loads.
  void UnloadScene();
  // Destroys everything, survivors included (engine shutdown).
  void Clear();

  void Teardown(SceneObject& o);
  void Teardown(Component& c);

  const std::vector<Component*>& Components() const { return components_; }
  size_t LiveObjects() const;

 private:
  static void CollectComponents(SceneObject& o, std::vector<Component*>& out);
  static size_t CountComponents(const SceneObject& o);
  static size_t CountTree(const SceneObject& o);
  void Compact();
  void CompactFramed();
  void DropFrameless();
  void FreeObject(SceneObject& o);

  std::vector<Component*> components_;  // creation order; null where destroyed
  size_t dead_ = 0;
  // The components whose frame step is run, in creation order: those whose class turned out
  // to have none are dropped after their first call.
  std::vector<Component*> framed_;
  size_t framedDead_ = 0;
  // The classes found to have no frame step: their components are left out from the start, and
  // once a class is found its components still waiting in the list (inactive ones) are dropped.
  std::unordered_set<std::type_index> framelessTypes_;
  bool framelessFound_ = false;
  std::vector<Component*> firstFrame_;
  std::vector<Component*> buildQueue_;
  int buildDepth_ = 0;
  uint64_t nextOrder_ = 1;
  int iterating_ = 0;
  // Counts objects and components freed, so that walks over plain pointers notice one.
  uint64_t frees_ = 0;
  // Counts the times everything went (orders start again at 1 after it).
  uint64_t clears_ = 0;

  struct PendingDestroy {
    double at;
    Handle<SceneObject> object;
    Handle<Component> component;
  };
  std::vector<PendingDestroy> destroy_;
};

// A list of components walked while their callbacks run, as plain pointers. Nothing is freed
// while callbacks run but by a teardown or a scene load inside one; after such a free (the world's
// count of frees moved) the rest of the list is checked against the live components before it is
// used: a component stays only if it is still listed and was made before the walk began (a new one
// may sit where a freed one was). Cheaper than a handle to each, which a walk over a whole scene
// would pay for every component.
class ComponentWalk {
 public:
  explicit ComponentWalk(std::vector<Component*> list);
  // The component at index i, or null once it has been freed.
  Component* At(size_t i) {
    if (World::Get().frees_ != frees_ || World::Get().clears_ != clears_) [[unlikely]]
      Recheck();
    return list_[i];
  }
  size_t Size() const { return list_.size(); }
  // The list itself, to order it before the walk.
  std::vector<Component*>& List() { return list_; }

 private:
  void Recheck();
  std::vector<Component*> list_;
  uint64_t frees_;
  uint64_t clears_;
  uint64_t before_;  // components made from here on came after the walk began
};

// Runs a scene or template builder with creation callbacks held until it is complete.
class BuildScope {
 public:
  BuildScope() { World::Get().BeginBuild(); }
  ~BuildScope() { World::Get().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine::detail
