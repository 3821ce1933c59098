/*
 * Keeps one queue of callbacks behind a mutex: Post adds to it from any thread, and Deliver
 * empties it and runs them in the order they were posted.
 */
#include "engine/platform/Completions.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_completionsMutex;
std::vector<std::function<void()>> g_waiting;
}  // namespace

void Completions::Post(std::function<void()> callback) {
  std::lock_guard lock(g_completionsMutex);
  g_waiting.push_back(std::move(callback));
}

void Completions::Deliver() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(g_completionsMutex);
    // Taking the whole queue lets the callbacks run with the mutex released. A callback that posts
    // again would otherwise lock it twice on the same thread.
    due.swap(g_waiting);
  }
  for (auto& callback : due) callback();
}

size_t Completions::Pending() {
  std::lock_guard lock(g_completionsMutex);
  return g_waiting.size();
}

void Completions::Clear() {
  std::lock_guard lock(g_completionsMutex);
  g_waiting.clear();
}

}  // namespace engine
