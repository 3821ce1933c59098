#include "engine/platform/PlatformScreen.h"

#include <mutex>

namespace engine {
namespace {

std::mutex g_shownMutex;
std::vector<std::string> g_shown;
// A run nobody reads (a test that never takes them) keeps only the latest few.
constexpr size_t kKept = 50;

}  // namespace

void PlatformScreen::Show(std::string text) {
  std::lock_guard lock(g_shownMutex);
  if (g_shown.size() >= kKept) g_shown.erase(g_shown.begin());
  g_shown.push_back(std::move(text));
}

std::vector<std::string> PlatformScreen::Take() {
  std::lock_guard lock(g_shownMutex);
  std::vector<std::string> shown;
  shown.swap(g_shown);
  return shown;
}

}  // namespace engine
