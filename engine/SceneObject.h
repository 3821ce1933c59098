#pragma once
// A scene object: a name, a tag, a layer, an active flag, a place in the hierarchy, a
// transform and an ordered list of components. Objects belong to the current scene
// unless marked with DontDestroyOnLoad; the engine owns and frees them.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SharedName.h"
#include "engine/Transform.h"
#include "engine/detail/ComponentList.h"

namespace engine {

class SceneObject : public Tracked {
 public:
  // A new active object under parent, or a root of the current scene when parent is null.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const { return name_.str(); }
  void SetName(std::string name) { name_ = SharedName(name); }
  const std::string& Tag() const { return tag_.str(); }
  void SetTag(std::string tag) { tag_ = SharedName(tag); }
  bool CompareTag(std::string_view tag) const { return tag_.str() == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Hiding calls OnDisable, showing OnEnable, on this object and its active descendants at once.
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }

  SceneObject* Parent() const { return parent_; }
  // Moves the object under a new parent (null: a root of the current scene). The local
  // transform is kept unless keepWorldPosition asks to keep the world position.
  void SetParent(SceneObject* parent, bool keepWorldPosition = false);
  size_t ChildCount() const { return children_.size(); }
  // The child at an index; throws std::out_of_range past the end.
  SceneObject& Child(size_t index) const;
  std::vector<SceneObject*> Children() const;
  // A descendant by a relative path of names ("Panel/Button"); "Name#2" is the second
  // sibling of that name. Inactive objects are found too. Null when nothing matches.
  SceneObject* Find(std::string_view path) const;
  // Path from the scene root, with "#k" where an earlier sibling has the same name.
  std::string Path() const;
  SceneObject& Root();

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Vector3 Position() const { return transform_.Position(); }
  void SetPosition(Vector3 world) { transform_.SetPosition(world); }
  Vector3 LocalPosition() const { return transform_.LocalPosition(); }
  void SetLocalPosition(Vector3 p) { transform_.SetLocalPosition(p); }
  Vector3 LocalScale() const { return transform_.LocalScale(); }
  void SetLocalScale(Vector3 s) { transform_.SetLocalScale(s); }

  // Adds a component. OnCreate and, when the object is active, OnEnable run inside this
  // call (or when the scene or template being built is complete). The init function, when
  // given, runs first: it sets the fields that scene data would set.
  template <typename T>
  T& AddComponent();
  template <typename T, typename Init>
  T& AddComponent(Init&& init);

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // This object or its descendants (active ones only unless includeInactive).
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(size_t index) const;

  // Calls a registered method on every component of this object that lists it. Returns
  // whether one answered; with Receiver::Required, no answer is an error in the log.
  bool SendMessage(std::string_view method, const Arg& arg = {}, Receiver receiver = Receiver::Required);
  // The same over this object and its active descendants.
  bool BroadcastMessage(std::string_view method, const Arg& arg = {}, Receiver receiver = Receiver::Required);

  // By-name calls to a watched object are recorded in the event log.
  void SetWatched(bool watched) { watched_ = watched; }
  bool Watched() const { return watched_; }

  bool SurvivesSceneLoad() const { return persistent_; }
  bool IsDestroying() const { return destroying_ || destroyQueued_; }

  // The object a transform belongs to.
  static SceneObject& OfTransform(const Transform& transform);

 private:
  friend class detail::World;
  friend class Component;
  friend void DontDestroyOnLoad(SceneObject& object);

  explicit SceneObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void Activate(Component& component);
  void CollectActive(std::vector<SceneObject*>& out, bool includeInactive) const;
  void RecomputeActive();

  // Its by-name call receivers are looked up afresh after its component list changed.
  void ComponentsChanged();

  // A scene holds tens of thousands of objects: names and tags are shared texts, flags packed.
  SharedName name_;
  SharedName tag_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  detail::ComponentList components_;
  // The receivers of the last by-name call, so repeated calls skip the table lookups;
  // dropped when the component list changes.
  struct MessageCache;
  std::unique_ptr<MessageCache> messageCache_;
  Transform transform_;
  int layer_ : 26 = 0;  // physics layers are 0..31
  bool activeSelf_ : 1 = true;
  bool activeInHierarchy_ : 1 = true;
  bool persistent_ : 1 = false;
  bool watched_ : 1 = false;
  bool destroying_ : 1 = false;
  bool destroyQueued_ : 1 = false;
};

// Destroys an object (with its descendants) or a component at the end of this frame, or
// after delaySeconds of game time. Null is ignored.
void Destroy(SceneObject* object, float delaySeconds = 0);
void Destroy(SceneObject& object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);
void Destroy(Component& component, float delaySeconds = 0);
// Keeps the object's whole tree alive when another scene loads.
void DontDestroyOnLoad(SceneObject& object);
// An object by its path from a root of the current scene ("Canvas/Panel/Button").
SceneObject* FindObject(std::string_view path);
// The first object of the given tag, active ones only.
SceneObject* FindWithTag(std::string_view tag);
// Every live component of a type, in creation order (active and enabled ones only unless asked).
template <typename T>
std::vector<T*> FindComponents(bool includeInactive = false);

// ---- templates ----

template <typename T>
T& SceneObject::AddComponent() {
  return AddComponent<T>([](T&) {});
}

template <typename T, typename Init>
T& SceneObject::AddComponent(Init&& init) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component class");
  auto owned = std::make_unique<T>();
  T& ref = *owned;
  Attach(std::move(owned));
  init(ref);
  Activate(ref);
  return ref;
}

template <typename T>
T* SceneObject::GetComponent() const {
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  CollectActive(objects, includeInactive);
  for (auto* o : objects)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  CollectActive(objects, includeInactive);
  std::vector<T*> out;
  for (auto* o : objects)
    for (auto* t : o->GetComponents<T>()) out.push_back(t);
  return out;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

namespace detail {
std::vector<Component*> AllComponents(bool includeInactive);
}

template <typename T>
std::vector<T*> FindComponents(bool includeInactive) {
  std::vector<T*> out;
  for (auto* c : detail::AllComponents(includeInactive))
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

}  // namespace engine
