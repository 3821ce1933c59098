#include "core/services/AdService.h"

#include "engine/platform/Ads.h"

bool AdService::Video_Open() {
  return engine::Ads::PrimaryRewarded().IsShowing() || engine::Ads::FallbackRewarded().IsShowing();
}
