#include "engine/platform/Completions.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_waiting;
}  // namespace

void Completions::Post(std::function<void()> callback) {
  std::lock_guard lock(g_mutex);
  g_waiting.push_back(std::move(callback));
}

void Completions::Deliver() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(g_mutex);
    due.swap(g_waiting);
  }
  for (auto& callback : due) callback();
}

size_t Completions::Pending() {
  std::lock_guard lock(g_mutex);
  return g_waiting.size();
}

void Completions::Clear() {
  std::lock_guard lock(g_mutex);
  g_waiting.clear();
}

}  // namespace engine
