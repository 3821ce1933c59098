#include "engine/Application.h"

#include "engine/Component.h"
#include "engine/ErrorBoundary.h"
#include "engine/Settings.h"
#include "engine/World.h"

namespace engine {
namespace {
bool g_quit = false;
bool g_paused = false;
std::filesystem::path g_dataDir;
}  // namespace

void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
bool Application::Paused() { return g_paused; }

void Application::SetPaused(bool paused) {
  if (paused == g_paused) return;
  g_paused = paused;
  std::vector<Handle<Component>> all;
  for (auto* c : detail::AllComponents(false)) all.emplace_back(c);
  for (auto& h : all)
    if (Component* c = h.Get()) detail::Guarded(c, "OnAppPause", [&] { c->OnAppPause(paused); });
  if (paused) Settings::Flush();
}

const std::filesystem::path& Application::DataDir() { return g_dataDir; }
void Application::SetDataDir(std::filesystem::path dir) { g_dataDir = std::move(dir); }

void Application::Reset() {
  g_quit = false;
  g_paused = false;
}

}  // namespace engine
