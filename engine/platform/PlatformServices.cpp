#include "engine/platform/PlatformServices.h"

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

void PlatformServices::Start() {}

void PlatformServices::Shutdown() {
  Http::Shutdown();
  Ads::ResetAll();
  GameServices::Reset();
}

}  // namespace engine
