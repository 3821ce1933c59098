// The doubled quest claims: a video asked for through the advertisement entry; its completion
// comes back through the slots the advertisement service calls (see Quest_Script::OnCreate).

#include "world/Quest_Script.h"

#include "core/services/AdService.h"
#include "engine/Input.h"

void Quest_Script::QuestEnd_Normal_Video(std::int32_t q_n) {
  // Its button shows dimmed until the quest is done.
  if (!CanClaimNormal(q_n)) return engine::Input::Refuse("this quest is not done yet");
  if (AdService::instance)
    AdService::instance->Show_Video_Ads_Admob(static_cast<std::int32_t>(AdRewardType::AD_QUEST_NORMAL_X2), q_n);
}

void Quest_Script::QuestEnd_Video(std::int32_t q_n) {
  if (!CanClaimRepeat(q_n)) return engine::Input::Refuse("this quest is not done yet");
  if (AdService::instance)
    AdService::instance->Show_Video_Ads_Admob(static_cast<std::int32_t>(AdRewardType::AD_QUEST_X2), q_n);
}
