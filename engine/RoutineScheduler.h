#pragma once
// Engine internals: the running routines, in the order they were started.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class Component;

struct RoutineState {
  uint64_t id = 0;
  Routine::Handle top;              // the routine that was started
  std::coroutine_handle<> current;  // the innermost routine it is waiting in
  Component* owner = nullptr;
  LifeRef ownerLife;
  std::string name;
  RoutineWait wait;
  bool running = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  static uint64_t Start(Component& owner, Routine routine, std::string name);
  static void StopNamed(Component& owner, std::string_view name);
  static void StopAll(Component& owner);
  static void Stop(Component& owner, uint64_t id);
  static size_t CountOf(const Component& owner, std::string_view name);
  // Frame step 5: routines whose wait is over, in start order.
  static void RunDue();
  // Frame step 6: routines waiting for the end of the frame.
  static void RunEndOfFrame();
  static size_t Count();
  static void Clear();
  // The owner's count of running routines (lets stopping skip owners that have none).
  static int& OwnerCount(Component& owner);
};

}  // namespace engine
