/*
 * Loads and shows one rewarded placement through the fallback client and passes a finished video
 * on to FullAD_Ingame. The component listens to the client from its creation to its destruction. A
 * completion hands over the stored reward code and loads the next video, while the other callbacks
 * only log.
 */
#include "shop/VideoAds_2018.h"

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Settings.h"
#include "shop/FullAD_Ingame.h"

VideoAds_2018* VideoAds_2018::instance = nullptr;

namespace {
engine::AdClient& Client() { return engine::Ads::FallbackRewarded(); }
}  // namespace

void VideoAds_2018::OnCreate() {
  // Every device family uses the same placement.
  _adUnitId = _androidAdUnitId;
  // Comes after _adUnitId is set, because OnAdCompleted compares placements with it.
  Client().Subscribe(this);
}

// The client must not call back into a component that is gone.
void VideoAds_2018::OnDestroy() { Client().Unsubscribe(this); }

const engine::MethodTable* VideoAds_2018::Methods() const {
  static const auto table = engine::MethodTable::Of<VideoAds_2018>({
      {"LoadAd", &VideoAds_2018::LoadAd},
      {"ShowAd", &VideoAds_2018::ShowAd},
  });
  return &table;
}

void VideoAds_2018::LoadAd() {
  engine::Log::Dev("Loading Ad: " + _adUnitId);
  Client().Load(_adUnitId);
}

void VideoAds_2018::ShowAd() { Client().Show(_adUnitId); }

void VideoAds_2018::OnAdLoaded(const engine::AdClient&, const std::string& placement) {
  engine::Log::Dev("Ad Loaded: " + placement);
}

void VideoAds_2018::OnAdFailedToLoad(const engine::AdClient&, const std::string& placement, const std::string& error,
                                     const std::string& message) {
  engine::Log::Dev("Error loading Ad Unit " + placement + ": " + error + " - " + message);
}

void VideoAds_2018::OnAdFailedToShow(const engine::AdClient&, const std::string& placement, const std::string& error,
                                     const std::string& message) {
  engine::Log::Dev("Error showing Ad Unit " + placement + ": " + error + " - " + message);
}

// Only a video watched to the end pays; a skipped one ends here with nothing more.
void VideoAds_2018::OnAdCompleted(const engine::AdClient&, const std::string& placement) {
  // Another placement's completion neither pays nor loads here.
  if (placement != _adUnitId) return;
  engine::Log::Dev("VideoAds_2018: the rewarded video completed");
  // The code is read when the video ends, so it must be stored before then; with none stored it is
  // 0.
  const std::int32_t code = engine::Settings::GetInt(FullAD_Ingame::kRewardTypeKey, 0);
  if (FullAD_Ingame* ads = FullAD_Ingame::instance) ads->Video_End_Admob(code);
  // Runs even when there is no FullAD_Ingame to pay, so that a next video is requested either way.
  LoadAd();
}
