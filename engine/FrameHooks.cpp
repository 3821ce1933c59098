#include "engine/FrameHooks.h"

#include <vector>

#include "engine/ErrorBoundary.h"

namespace engine {
namespace {
struct Hook {
  FrameHooks::Token token;
  std::function<void(float)> fn;
};
std::vector<Hook> g_start;
std::function<void(float)> g_fixed;
FrameHooks::Token g_next = 1;
}  // namespace

FrameHooks::Token FrameHooks::AddFrameStart(std::function<void(float dt)> hook) {
  g_start.push_back({g_next, std::move(hook)});
  return g_next++;
}

void FrameHooks::Remove(Token token) {
  for (auto& h : g_start)
    if (h.token == token) h.fn = nullptr;  // erased after the current pass
}

void FrameHooks::SetFixedStep(std::function<void(float step)> step) { g_fixed = std::move(step); }

void FrameHooks::RunFrameStart(float dt) {
  for (size_t i = 0; i < g_start.size(); i++) {
    auto fn = g_start[i].fn;  // a copy: the hook may remove itself
    if (fn) detail::Guarded(nullptr, "frame-start hook", [&] { fn(dt); });
  }
  std::erase_if(g_start, [](const Hook& h) { return !h.fn; });
}

void FrameHooks::RunFixedStep(float step) {
  if (g_fixed) detail::Guarded(nullptr, "fixed step", [&] { g_fixed(step); });
}

bool FrameHooks::HasFixedStep() { return static_cast<bool>(g_fixed); }

}  // namespace engine
