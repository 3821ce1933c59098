#pragma once
// The game's wrapper of the primary advertisement client: rewarded videos and interstitials.
// A watched or skipped video is passed by name to `SendOb`, the object of FullAD_Ingame.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/platform/Ads.h"

class GAD_Admob : public engine::Component, private engine::AdListener {
 public:
  static GAD_Admob* instance;

  // Scene setting: receives "Video_End_Admob" and "Video_Cancel".
  engine::Handle<engine::SceneObject> SendOb;

  bool isReady_Reward();
  void Request_REWARD();
  void Show_REWARD();
  bool isReady_Fullads();
  void Request_FULLAD();
  void Show_FULLAD();
  void REQUEST_REWARD_ALWAYS();
  void VIEW_REWARD_ALWAYS();

  void OnRewardedAdCompleted(const std::string& network, const std::string& placement);
  void OnRewardedAdSkipped(const std::string& network, const std::string& placement);
  void OnInterstitialAdCompleted(const std::string& network, const std::string& placement);

  void OnEnable() override;
  void OnDisable() override;
  const engine::MethodTable* Methods() const override;

 private:
  void OnAdCompleted(const engine::AdClient& client, const std::string& placement) override;
  void OnAdCancelled(const engine::AdClient& client, const std::string& placement) override;
  void OnAdClosed(const engine::AdClient& client, const std::string& placement) override;

  engine::InstanceClaim<GAD_Admob> claim_{instance, this, "GAD_Admob"};
};
