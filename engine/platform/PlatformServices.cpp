/*
 * Brings the platform services up and down as one unit. Both ways of opening register the keys
 * before filling the configuration, then choose the browser mode and call Start. From then on one
 * frame hook drives the advertisements and the store's retries until Shutdown removes it.
 */
#include "engine/platform/PlatformServices.h"

#include <optional>

#include "engine/Config.h"
#include "engine/FrameHooks.h"
#include "engine/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Http.h"

namespace engine {

void PlatformServices::RegisterConfig() {
  Http::RegisterConfig();
  Browser::RegisterConfig();
  Device::RegisterConfig();
  GameServices::RegisterConfig();
  Ads::RegisterConfig();
}

namespace {
std::optional<FrameHooks::Token> g_frameHook;
}  // namespace

void PlatformServices::Open(const std::filesystem::path& dataDirectory, bool interactive) {
  RegisterConfig();
  Config::Load(dataDirectory);
  Log::Dev("configuration: " + Config::FilePath().string());
  const bool launch = interactive && Config::GetBool("browser.launch");
  Browser::SetMode(launch ? Browser::Mode::Launch : Browser::Mode::Record);
  Start();
}

void PlatformServices::OpenWithDefaults() {
  RegisterConfig();
  Config::UseDefaults();
  Browser::SetMode(Browser::Mode::Record);
  Start();
}

void PlatformServices::Start() {
  // The held token keeps a repeated Start from adding a second hook, which would advance the
  // advertisements twice per frame.
  if (!g_frameHook)
    g_frameHook = FrameHooks::AddFrameStart([](float gameSeconds) {
      Ads::Advance(gameSeconds);
      GameServices::RetryUnwritten();
    });
}

void PlatformServices::Shutdown() {
  if (g_frameHook) FrameHooks::Remove(*g_frameHook);
  g_frameHook.reset();
  Http::Shutdown();
  Ads::ResetAll();
  // The last try for a store that could not be written; UnwrittenStores keeps what it found.
  GameServices::Flush();
  // Must follow Flush, since it forgets the state that Flush writes out.
  GameServices::Reset();
}

}  // namespace engine
