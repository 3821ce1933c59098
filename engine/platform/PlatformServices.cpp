#include "engine/platform/PlatformServices.h"

#include <optional>

#include "engine/FrameHooks.h"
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
std::optional<FrameHooks::Token> g_adsHook;
}  // namespace

void PlatformServices::Start() {
  if (!g_adsHook) g_adsHook = FrameHooks::AddFrameStart([](float gameSeconds) { Ads::Advance(gameSeconds); });
}

void PlatformServices::Shutdown() {
  if (g_adsHook) FrameHooks::Remove(*g_adsHook);
  g_adsHook.reset();
  Http::Shutdown();
  Ads::ResetAll();
  GameServices::Reset();
}

}  // namespace engine
