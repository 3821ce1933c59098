/*
 * Takes one request for a rewarded video, holds it until the video ends and then pays it through
 * the reward's slot in AdRewards. Show_Video_Ads_Admob records the request; Video_End_Admob
 * settles it, called by name from the ad wrapper or directly when no video is needed. GAD_Admob is
 * the first choice for showing, and VideoAds_2018 is asked when the first has nothing loaded.
 * Loading runs alongside, with a new video requested after a payment or a cancel.
 */
#include "shop/FullAD_Ingame.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/services/TrackingManager.h"
#include "core/startup/Global_GameData.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "rules/RulesRecord.h"
#include "shop/GAD_Admob.h"
#include "shop/VideoAds_2018.h"

FullAD_Ingame* FullAD_Ingame::instance = nullptr;

namespace {

bool AdFreeOwned() {
  const GameData& record = RulesRecord::Get();
  // The size test comes first, so a record with fewer than five entries counts as not owned
  // instead of being read past its end.
  return record.INAPP.size() > 4 && record.INAPP[4] >= 1;
}

}  // namespace

void FullAD_Ingame::OnFirstFrame() {
  if (!Global_GameData::Bool_Check_Lobby_Ads_Request()) return;
  Requset_FullAds();
  Request_Ads_On();
}

const engine::MethodTable* FullAD_Ingame::Methods() const {
  // These strings are what other objects call by: GAD_Admob sends "Video_End_Admob" and
  // "Video_Cancel", so a renamed entry has to be renamed there too.
  static const auto table = engine::MethodTable::Of<FullAD_Ingame>({
      {"Show_Video_Ads_Admob", &FullAD_Ingame::Show_Video_Ads_Admob},
      {"Video_End_Admob", &FullAD_Ingame::Video_End_Admob},
      {"Video_Cancel", &FullAD_Ingame::Video_Cancel},
      {"Requset_FullAds", &FullAD_Ingame::Requset_FullAds},
      {"Request_Ads_On", &FullAD_Ingame::Request_Ads_On},
      {"ShowAds_Full", &FullAD_Ingame::ShowAds_Full},
      {"Wait_Request", &FullAD_Ingame::Wait_Request},
      {"Wait_Request_Video", &FullAD_Ingame::Wait_Request_Video},
  });
  return &table;
}

void FullAD_Ingame::Show_Video_Ads_Admob(std::int32_t numb_type_, std::int32_t numb_key_) {
  // One video pays one request: a second request while a video plays would take its reward.
  if (VideoOpen()) {
    engine::Log::Dev("FullAD_Ingame: a video is being shown, request " + std::to_string(numb_type_) + " refused");
    return engine::Input::Refuse("a video is still on screen: another is asked for once it has closed");
  }
  const bool pass = Free_Pass || AdFreeOwned();
  const bool ready = pass || IsReady_Video_Ads();
  // Recorded before any of the ways out below, because a pass calls Video_End_Admob inside this
  // same call and only a pending request is paid.
  pending_ = true;
  pendingType_ = numb_type_;
  pendingKey_ = numb_key_;
  // GAD_Admob reads the type back from the settings when the video completes; the payment itself
  // uses the members above.
  engine::Settings::SetInt(kRewardTypeKey, numb_type_);
  engine::Settings::SetInt(kRewardKeyKey, numb_key_);
  if (pass) return Video_End_Admob(numb_type_);
  if (ready) {
    if (GAD_Admob* primary = GAD_Admob::instance) primary->Show_REWARD();
    return;
  }
  // Nothing is loaded at the primary client, so a video is requested there for a later time while
  // the fallback is asked to show one now.
  Request_Ads_On();
  if (VideoAds_2018* fallback = VideoAds_2018::instance) fallback->ShowAd();
}

void FullAD_Ingame::Video_End_Admob(std::int32_t ad_type_numb) {
  // Paid once: a completion with no request waiting (repeated, or from a scene left behind)
  // pays nothing.
  if (!pending_) {
    engine::Log::Dev("FullAD_Ingame: video " + std::to_string(ad_type_numb) + " ended with no request waiting");
    return;
  }
  // Cleared and copied before Dispatch, because the owner it calls may ask for another video: that
  // request overwrites the members and has to stay pending afterwards.
  pending_ = false;
  const std::int32_t code = pendingType_;
  const std::int32_t key = pendingKey_;
  // The waiting request decides what is paid: if 5 is reported while 8 waits, 8 is paid and the 5
  // only reaches the log.
  if (code != ad_type_numb)
    engine::Log::Dev("FullAD_Ingame: video " + std::to_string(ad_type_numb) + " pays the request waiting, " +
                     std::to_string(code));
  if (!Dispatch(code, key)) {
    engine::Log::Error("FullAD_Ingame: reward " + std::to_string(code) + " has no owner in this scene, nothing paid");
  }
  // Runs whether or not an owner was found, so the next video is requested in both cases.
  StartRoutine(Wait_Request_Video(), "Wait_Request_Video");
}

// There are three outcomes. A code without an owner is counted as a view and returns true, an
// owner with an empty slot returns false uncounted, and a filled slot is counted and then called.
bool FullAD_Ingame::Dispatch(std::int32_t code, std::int32_t key) {
  // The owner of the code, called with what it takes; none for a code without one.
  AdRewards::Slot* owner = AdRewards::Of(code);
  // An owner this scene lacks: nothing is paid or counted.
  if (owner && !*owner) return false;
  RulesRecord::Get().Reward_Ads_View += 1;
  if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_ADS_VIEW();
  if (owner) (*owner)(code, key);
  return true;
}

void FullAD_Ingame::Video_Cancel() { Request_Ads_On(); }

void FullAD_Ingame::Requset_FullAds() {
  if (!Global_GameData::Bool_Check_Lobby_Ads_Request()) return;
  GAD_Admob* primary = GAD_Admob::instance;
  if (primary && !primary->isReady_Fullads()) primary->Request_FULLAD();
}

void FullAD_Ingame::Request_Ads_On() {
  GAD_Admob* primary = GAD_Admob::instance;
  if (primary && !primary->isReady_Reward()) primary->Request_REWARD();
}

bool FullAD_Ingame::IsReady_Video_Ads() {
  GAD_Admob* primary = GAD_Admob::instance;
  return primary && primary->isReady_Reward();
}

void FullAD_Ingame::ShowAds_Full() {
  if (!Global_GameData::Bool_Check_Lobby_Ads_Request() || AdFreeOwned()) return;
  GAD_Admob* primary = GAD_Admob::instance;
  if (primary && primary->isReady_Fullads()) return primary->Show_FULLAD();
  // Nothing is shown by this call when no interstitial is loaded; it only leads to a load a second
  // later, for a later call to show.
  StartRoutine(Wait_Request(), "Wait_Request");
}

engine::Routine FullAD_Ingame::Wait_Request() {
  co_await engine::Wait(1.0f);
  Requset_FullAds();
}

engine::Routine FullAD_Ingame::Wait_Request_Video() {
  co_await engine::Wait(0.5f);
  // Request_Ads_On does not ask the lobby check itself, unlike Requset_FullAds, so it is asked
  // here, once the wait is over.
  if (Global_GameData::Bool_Check_Lobby_Ads_Request()) Request_Ads_On();
}
