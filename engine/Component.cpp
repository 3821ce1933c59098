/*
 * Carries out a component's own side of its life and hands the rest on: routines to the
 * RoutineScheduler, activity changes to the World, messages to its object. Starting a routine by
 * name looks it up in the class's method table, checks it, calls it to obtain the Routine, and
 * then follows the same path as a routine passed directly. The by-name calls use the object
 * without a null check, so the component must already be attached.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

Component::~Component() {
  // Normally the engine has already stopped and unlisted it; this covers components freed
  // with an object whose teardown they were created during.
  if (routines_ > 0) RoutineScheduler::StopAll(*this);
  detail::World::Get().Unregister(*this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Changed before Refresh, so ActiveAndEnabled already gives the new answer while the World
  // reacts.
  enabled_ = enabled;
  detail::World::Get().Refresh(*this);
}

bool Component::ActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

uint64_t Component::StartRoutine(Routine routine, std::string name) {
  return RoutineScheduler::Start(*this, std::move(routine), std::move(name));
}

uint64_t Component::StartRoutine(std::string_view name) { return StartRoutine(name, Arg()); }

// Returns 0 for an unknown name, a method that returns no routine, an argument of the wrong kind
// or a call that fails. Kinds must match exactly: an int is not converted for a method taking a
// float.
uint64_t Component::StartRoutine(std::string_view name, const Arg& arg) {
  const MethodTable* table = Methods();
  const MethodEntry* entry = table ? table->Find(name) : nullptr;
  if (!entry || !entry->returnsRoutine) {
    Log::Error("No routine " + std::string(name) + " in " + TypeName() + " on " + object_->Path());
    return 0;
  }
  // A method that takes no argument accepts any and ignores the kind passed.
  if (entry->kind != ArgKind::None && entry->kind != arg.Kind()) {
    Log::Error("Routine " + TypeName() + "." + std::string(name) + " takes " + ArgKindName(entry->kind) + ", not " +
               ArgKindName(arg.Kind()));
    return 0;
  }
  Routine routine;
  // The call only fills in the routine; the scheduler gets it afterwards, and only if the guarded
  // call succeeded.
  if (!detail::Guarded(this, name, [&] { entry->call(*this, arg, &routine); })) return 0;
  return StartRoutine(std::move(routine), std::string(name));
}

void Component::StopRoutine(std::string_view name) { RoutineScheduler::StopNamed(*this, name); }
void Component::StopRoutine(uint64_t id) { RoutineScheduler::Stop(*this, id); }
void Component::StopAllRoutines() { RoutineScheduler::StopAll(*this); }
size_t Component::RunningRoutines(std::string_view name) const { return RoutineScheduler::CountOf(*this, name); }

bool Component::SendMessage(std::string_view method) const { return object_->SendMessage(method); }

bool Component::SendMessage(std::string_view method, const Arg& arg, Receiver receiver) const {
  return object_->SendMessage(method, arg, receiver);
}

// typeid gives the object's dynamic class, so derived components log their own name. If demangling
// fails, the mangled name is used.
std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  // The demangler allocates with malloc, so the result needs free, which also accepts the null of
  // a failure.
  std::free(plain);
  return name;
}

}  // namespace engine
