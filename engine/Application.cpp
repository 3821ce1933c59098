/*
 * Holds the run's process-wide state: quit, pause, failure, data directory and the two stop tests.
 * Quit and Fail only raise flags here, which the frame loop reads through the getters. SetPaused
 * passes a change on to the components.
 */
#include "engine/Application.h"

#include "engine/Component.h"
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"

namespace engine {
namespace {
bool g_quit = false;
bool g_paused = false;
std::filesystem::path g_dataDir;
std::string g_failure;
const volatile std::sig_atomic_t* g_stopFlag = nullptr;
bool (*g_inputEnded)() = nullptr;
}  // namespace

void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }

void Application::Fail(std::string_view message) {
  if (!g_failure.empty()) return;  // the first cause is the one to report
  // Failed() tests for a non-empty message, so an empty one is replaced to keep the failure
  // visible.
  g_failure = message.empty() ? std::string("stopped") : std::string(message);
  Log::Error(g_failure);
  Settings::Abandon();
  g_quit = true;
}

void Application::WatchStopFlag(const volatile std::sig_atomic_t* flag) { g_stopFlag = flag; }
void Application::WatchInputEnd(bool (*ended)()) { g_inputEnded = ended; }
bool Application::StopSignalled() { return (g_stopFlag && *g_stopFlag) || (g_inputEnded && g_inputEnded()); }

const std::string& Application::Failure() { return g_failure; }
bool Application::Paused() { return g_paused; }

void Application::SetPaused(bool paused) {
  if (paused == g_paused) return;
  // Set before the walk, so callbacks reading Paused() see the new state.
  g_paused = paused;
  detail::ComponentWalk all(detail::AllComponents(false));
  for (size_t i = 0; i < all.Size(); i++)
    if (Component* c = all.At(i)) detail::Guarded(c, "OnAppPause", [&] { c->OnAppPause(paused); });
  // Flushed after the walk, so what the callbacks changed in the settings is included.
  if (paused) Settings::Flush();
}

const std::filesystem::path& Application::DataDir() { return g_dataDir; }
void Application::SetDataDir(std::filesystem::path dir) { g_dataDir = std::move(dir); }

// The data directory and both stop tests stay as they were.
void Application::Reset() {
  g_quit = false;
  g_paused = false;
  g_failure.clear();
}

}  // namespace engine
