/*
 * Passes load and show calls on to the primary rewarded and interstitial clients, and turns the
 * rewarded client's events into messages for SendOb. A completed video sends the reward type that
 * FullAD_Ingame stored in the settings before the show; a skipped one sends a cancel without a
 * code. Both clients report to this one listener, so the handlers tell them apart by comparing the
 * client's address.
 */
#include "shop/GAD_Admob.h"

#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "shop/FullAD_Ingame.h"

GAD_Admob* GAD_Admob::instance = nullptr;

namespace {
engine::AdClient& Rewarded() { return engine::Ads::PrimaryRewarded(); }
engine::AdClient& Interstitial() { return engine::Ads::PrimaryInterstitial(); }
}  // namespace

const engine::MethodTable* GAD_Admob::Methods() const {
  static const auto table = engine::MethodTable::Of<GAD_Admob>({
      {"Request_REWARD", &GAD_Admob::Request_REWARD},
      {"Show_REWARD", &GAD_Admob::Show_REWARD},
      {"Request_FULLAD", &GAD_Admob::Request_FULLAD},
      {"Show_FULLAD", &GAD_Admob::Show_FULLAD},
      {"REQUEST_REWARD_ALWAYS", &GAD_Admob::REQUEST_REWARD_ALWAYS},
      {"VIEW_REWARD_ALWAYS", &GAD_Admob::VIEW_REWARD_ALWAYS},
  });
  return &table;
}

void GAD_Admob::OnEnable() {
  Rewarded().Subscribe(this);
  Interstitial().Subscribe(this);
}

// Mirrors OnEnable client for client. While disabled the component hears no events, so it has to
// stay enabled until a running video ends or its reward message is not sent.
void GAD_Admob::OnDisable() {
  Rewarded().Unsubscribe(this);
  Interstitial().Unsubscribe(this);
}

bool GAD_Admob::isReady_Reward() { return Rewarded().IsLoaded(); }

void GAD_Admob::Request_REWARD() {
  if (!Rewarded().IsLoaded()) Rewarded().Load();
}

// With nothing loaded this starts a load and shows nothing; the video does not follow by itself,
// so the caller has to ask again.
void GAD_Admob::Show_REWARD() {
  if (Rewarded().IsLoaded())
    Rewarded().Show();
  else
    Request_REWARD();
}

bool GAD_Admob::isReady_Fullads() { return Interstitial().IsLoaded(); }

void GAD_Admob::Request_FULLAD() {
  if (!Interstitial().IsLoaded()) Interstitial().Load();
}

void GAD_Admob::Show_FULLAD() {
  if (Interstitial().IsLoaded())
    Interstitial().Show();
  else
    Request_FULLAD();
}

// Unlike Request_REWARD, this asks for a load even when a video is already loaded.
void GAD_Admob::REQUEST_REWARD_ALWAYS() { Rewarded().Load(); }

void GAD_Admob::VIEW_REWARD_ALWAYS() { Rewarded().Show(); }

void GAD_Admob::OnRewardedAdCompleted(const std::string&, const std::string&) {
  // Reads 0 when no type was ever stored.
  const std::int32_t code = engine::Settings::GetInt(FullAD_Ingame::kRewardTypeKey, 0);
  if (engine::SceneObject* target = SendOb.Get())
    target->SendMessage("Video_End_Admob", code, engine::Receiver::Optional);
}

void GAD_Admob::OnRewardedAdSkipped(const std::string&, const std::string&) {
  if (engine::SceneObject* target = SendOb.Get()) target->SendMessage("Video_Cancel", {}, engine::Receiver::Optional);
}

void GAD_Admob::OnInterstitialAdCompleted(const std::string&, const std::string&) {}

// Only the rewarded client's completion goes on. One from the interstitial is dropped here, so it
// cannot pay a reward.
void GAD_Admob::OnAdCompleted(const engine::AdClient& client, const std::string& placement) {
  if (&client == &Rewarded()) OnRewardedAdCompleted(client.Network(), placement);
}

void GAD_Admob::OnAdCancelled(const engine::AdClient& client, const std::string& placement) {
  if (&client == &Rewarded()) OnRewardedAdSkipped(client.Network(), placement);
}

void GAD_Admob::OnAdClosed(const engine::AdClient& client, const std::string& placement) {
  if (&client == &Interstitial()) OnInterstitialAdCompleted(client.Network(), placement);
}
