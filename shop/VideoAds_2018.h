/*
 * Declares a component that is itself the ad client's listener, so the results of its loads and
 * shows come back to the same object. The listener base is private: other code can ask for a video
 * but cannot use the component as a listener.
 */
#pragma once
// The game's wrapper of the fallback rewarded-video client. It knows one placement.

#include <string>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"
#include "engine/platform/Ads.h"

class VideoAds_2018 : public engine::Component, private engine::AdListener {
 public:
  static VideoAds_2018* instance;

  void LoadAd();
  void ShowAd();

  void OnCreate() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;

 private:
  // Listener callbacks of the client.
  void OnAdLoaded(const engine::AdClient& client, const std::string& placement) override;
  void OnAdFailedToLoad(const engine::AdClient& client, const std::string& placement, const std::string& error,
                        const std::string& message) override;
  void OnAdFailedToShow(const engine::AdClient& client, const std::string& placement, const std::string& error,
                        const std::string& message) override;
  void OnAdCompleted(const engine::AdClient& client, const std::string& placement) override;

  std::string _androidAdUnitId = "rewardedVideo";
  std::string _iOSAdUnitId = "rewardedVideo";
  // Empty until OnCreate copies the placement in, so LoadAd and ShowAd must come after it.
  std::string _adUnitId;
  engine::InstanceClaim<VideoAds_2018> claim_{instance, this, "VideoAds_2018"};
};
