#include "engine/FrameHooks.h"

#include <vector>

#include "engine/ErrorBoundary.h"

namespace engine {
namespace {
struct Hook {
  FrameHooks::Token token;
  std::function<void(float)> fn;
};
// Tokens are counted across both lists, so one token names one hook.
std::vector<Hook> g_start;
std::vector<Hook> g_fixed;
FrameHooks::Token g_next = 1;

FrameHooks::Token Add(std::vector<Hook>& list, std::function<void(float)> hook) {
  list.push_back({g_next, std::move(hook)});
  return g_next++;
}

void Run(std::vector<Hook>& list, const char* what, float arg) {
  // By index, with a copy of each hook: a hook may add hooks or remove itself.
  for (size_t i = 0; i < list.size(); i++) {
    auto fn = list[i].fn;
    if (fn) detail::Guarded(nullptr, what, [&] { fn(arg); });
  }
  std::erase_if(list, [](const Hook& h) { return !h.fn; });
}
}  // namespace

FrameHooks::Token FrameHooks::AddFrameStart(std::function<void(float dt)> hook) {
  return Add(g_start, std::move(hook));
}

FrameHooks::Token FrameHooks::AddFixedStep(std::function<void(float step)> hook) {
  return Add(g_fixed, std::move(hook));
}

void FrameHooks::Remove(Token token) {
  for (auto* list : {&g_start, &g_fixed})
    for (auto& h : *list)
      if (h.token == token) h.fn = nullptr;  // erased after the list's current pass
}

void FrameHooks::RunFrameStart(float dt) { Run(g_start, "frame-start hook", dt); }

void FrameHooks::RunFixedStep(float step) { Run(g_fixed, "fixed step", step); }

}  // namespace engine
