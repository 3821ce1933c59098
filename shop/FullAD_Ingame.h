#pragma once
// The one entry of the game to rewarded videos and interstitials, the scene's `AdService`. A
// screen asks for a video with a reward code and a key; once the video has been watched the
// reward's owner is called back through its slot in `AdRewards` (Video_End_Admob). Nothing is
// paid at the request.
//
// The request waiting for its video is kept here, in memory: it is paid once, and a completion
// with none waiting (a repeated event) pays nothing. While a video is being shown no other
// request is taken, so one video never pays another's reward, and the scene is not left: the
// input is shut and the automatic exits wait (AdService::VideoOpen), so the video's end is
// heard here, where its reward's owner is.

#include <cstdint>

#include "core/services/AdService.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/InstanceClaim.h"

class FullAD_Ingame : public engine::Component, public AdService {
 public:
  static FullAD_Ingame* instance;

  // Scene setting: every rewarded request is paid at once, without a video.
  bool Free_Pass = false;

  // Stored settings of the pending request.
  static constexpr const char* kRewardTypeKey = "ADMOB_REWARD_TYPE";
  static constexpr const char* kRewardKeyKey = "ADMOB_REWARD_KEY";

  void Show_Video_Ads_Admob(std::int32_t numb_type_, std::int32_t numb_key_) override;
  void Video_End_Admob(std::int32_t ad_type_numb);
  void Video_Cancel();
  void Requset_FullAds() override;
  void Request_Ads_On() override;
  bool IsReady_Video_Ads();
  void ShowAds_Full();
  engine::Routine Wait_Request();
  engine::Routine Wait_Request_Video();

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  // Calls the owner of the code; false when the code has an owner that this scene lacks.
  bool Dispatch(std::int32_t code, std::int32_t key);

  bool pending_ = false;
  std::int32_t pendingType_ = 0;
  std::int32_t pendingKey_ = 0;
  engine::InstanceClaim<FullAD_Ingame> claim_{instance, this, "FullAD_Ingame"};
  engine::InstanceClaim<AdService> service_{AdService::instance, this, "AdService"};
};
