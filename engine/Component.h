#pragma once
// A behaviour attached to a scene object. The engine calls its callbacks:
//   OnCreate      inside the call that adds it (or, while a scene or template is being
//                 built, once the whole build is in place), whether the object is active or not;
//   OnEnable      when it becomes active and enabled (inside AddComponent, SetActive, SetEnabled);
//   OnFirstFrame  once, at the start of the first frame it is active and enabled (step 2), unless destroyed by then;
//   OnFrame       every frame while active and enabled, after its first frame (step 4);
//   OnDisable     when it stops being active and enabled (its routines stop with it);
//   OnDestroy     when it is destroyed (end of frame, scene load, engine shutdown);
//   OnTrigger...  physics contacts; OnAppPause / OnAppQuit from the application.
// Every callback runs inside the engine's error boundary: an exception is logged with the
// object and the callback, and the game goes on.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Handle.h"

// What a component header needs is here; the calls that take an argument or a routine need
// engine/Arg.h or engine/Routine.h where they are made, the object's templates
// engine/SceneObject.h, and a class's by-name table engine/MethodTable.h.

namespace engine {

class Arg;
class Collider;
class MethodTable;
class Routine;
class SceneObject;
class RoutineScheduler;
namespace detail {
class World;
}

// Whether a by-name call with no method to answer it is an error in the developer log.
enum class Receiver { Required, Optional };

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& Object() const { return *object_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool ActiveAndEnabled() const;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  // A class without a frame step of its own is called once: the engine then leaves it out.
  virtual void OnFrame() { frameless_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  virtual void OnAppPause(bool paused) { (void)paused; }
  virtual void OnAppQuit() {}

  // The methods of this class that may be called by name (see MethodTable.h).
  virtual const MethodTable* Methods() const { return nullptr; }

  // Starts a routine owned by this component; it runs at once up to its first wait.
  // Returns an id for StopRoutine, 0 when it could not start (inactive or disabled owner).
  uint64_t StartRoutine(Routine routine, std::string name = {});
  // Starts the routine method registered under this name, with its argument.
  uint64_t StartRoutine(std::string_view name);
  uint64_t StartRoutine(std::string_view name, const Arg& arg);
  void StopRoutine(std::string_view name);
  void StopRoutine(uint64_t id);
  void StopAllRoutines();
  // Routines of this component still running; of one name when a name is given.
  size_t RunningRoutines(std::string_view name = {}) const;

  // Shortcuts to the object.
  template <typename T>
  T* GetComponent() const;
  bool SendMessage(std::string_view method) const;
  bool SendMessage(std::string_view method, const Arg& arg, Receiver receiver = Receiver::Required) const;

  // The class name, for logs.
  std::string TypeName() const;
  // Components are numbered in the order they were created; callbacks run in that order.
  uint64_t CreationOrder() const { return order_; }
  bool IsDestroying() const { return destroying_; }

 private:
  friend class SceneObject;
  friend class RoutineScheduler;
  friend class detail::World;

  // A scene holds tens of thousands of components: the fields are packed.
  SceneObject* object_ = nullptr;
  uint64_t order_ = 0;
  uint32_t index_ = static_cast<uint32_t>(-1);       // slot in the engine's creation-order list
  uint32_t frameIndex_ = static_cast<uint32_t>(-1);  // slot in the engine's list of frame steps
  int routines_ = 0;
  bool enabled_ : 1 = true;
  bool created_ : 1 = false;      // OnCreate delivered
  bool live_ : 1 = false;         // OnEnable delivered and not yet matched by OnDisable
  bool started_ : 1 = false;      // OnFirstFrame delivered
  bool firstQueued_ : 1 = false;  // waiting for OnFirstFrame
  bool destroying_ : 1 = false;
  bool destroyQueued_ : 1 = false;
  bool frameless_ : 1 = false;  // its class has no frame step
};

}  // namespace engine
