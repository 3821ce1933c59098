// The advertisement service of a scene: the entry the screens call, the primary client's
// wrapper pointed at it, the fallback client and its preloader.

#include "content/scenes/Scenes.h"
#include "engine/SceneObject.h"
#include "shop/FullAD_Ingame.h"
#include "shop/GAD_Admob.h"
#include "shop/Loading_Fullads.h"
#include "shop/ReQuest_Datas_Main.h"
#include "shop/VideoAds_2018.h"

engine::SceneObject& AddAdvertisements(engine::SceneObject& parent) {
  auto& ads = engine::SceneObject::Create("Ads", &parent);
  ads.AddComponent<FullAD_Ingame>();
  ads.AddComponent<GAD_Admob>([&](GAD_Admob& g) { g.SendOb = &ads; });
  ads.AddComponent<VideoAds_2018>();
  ads.AddComponent<ReQuest_Datas_Main>();
  return ads;
}

namespace {

// The loading picture's opening cue: it asks for the interstitial once the screen is up.
class Loading_Ads_Cue : public engine::Component {
 public:
  void OnFirstFrame() override { Object().SendMessage("ShowAds", {}, engine::Receiver::Optional); }
};

}  // namespace

void AddLoadingInterstitial(engine::SceneObject& parent) {
  auto& ads = engine::SceneObject::Create("Ads", &parent);
  ads.AddComponent<FullAD_Ingame>();
  ads.AddComponent<GAD_Admob>([&](GAD_Admob& g) { g.SendOb = &ads; });
  ads.AddComponent<Loading_Fullads>();
  ads.AddComponent<Loading_Ads_Cue>();
}
