#pragma once
// The advertisement service as the screens see it: rewarded videos and interstitials. The scene's
// advertisement object (FullAD_Ingame) fills `AdService::instance` when it is made; a scene
// without one has none, and the asking screen goes on without a video.
//
// A watched video pays its reward through the reward's slot in `AdRewards`: the owner of each
// reward fills its slot with `Hold(this, ...)` when its instance is set and keeps the lease as a
// member, so every reward is paid one way. An empty slot is an owner this scene lacks, and the
// video pays nothing.

#include <cstdint>

#include "core/HookSlot.h"
#include "core/services/AdRewardType.h"

class AdService {
 public:
  static inline AdService* instance = nullptr;

  // Asks for the video of a reward code and key; the reward is paid once it has been watched.
  virtual void Show_Video_Ads_Admob(std::int32_t numb_type_, std::int32_t numb_key_) = 0;
  // Has an interstitial and a video loaded for later.
  virtual void Requset_FullAds() = 0;
  virtual void Request_Ads_On() = 0;

  // A rewarded video covers the screen, from its show until its end has been heard. It pays
  // through the scene that asked for it, so that scene must not be left meanwhile: the input is
  // shut while it is open (State_Manager::InputOpen) and the automatic exits wait for it.
  static bool VideoOpen();

 protected:
  AdService() = default;
  ~AdService() = default;
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;
};

// The owners of the rewards, one slot each; every slot is called with the request's code and key.
struct AdRewards {
  using Slot = HookSlot<void(std::int32_t code, std::int32_t key)>;

  // Shop_Draw::toend_ads(code): the draws paid by video.
  static inline Slot toend_ads;
  // Shop_Draw::tobuy_skin_ads_end(code): the skin draws paid by video.
  static inline Slot tobuy_skin_ads_end;
  // Shop_Script::tofree_end(code): the free gems and rubies.
  static inline Slot tofree_end;
  // Shop_Script::toend_tobuy_ms_video(): the magic shop's video slot.
  static inline Slot toend_tobuy_ms_video;
  // Lobby_Potions::toend_buy_all_potion(): the lobby's potions.
  static inline Slot toend_buy_all_potion_lobby;
  // GameScript_UI_Battle::toend_buy_all_potion(): the battle's potions.
  static inline Slot toend_buy_all_potion_battle;
  // Time_Lobby::Reward_2x_End(): the doubled mine collection.
  static inline Slot Reward_2x_End;
  // Quest_Script::Quest_End_Normal_VideoView(key) and Quest_End_VideoView(key): doubled claims.
  static inline Slot Quest_End_Normal_VideoView;
  static inline Slot Quest_End_VideoView;

  // The slot that pays a reward code; none for a code that pays nothing.
  static Slot* Of(std::int32_t code) {
    switch (static_cast<AdRewardType>(code)) {
      case AdRewardType::AD_SKIN_DRAW_11X:
      case AdRewardType::AD_EQ_DRAW_1X:
      case AdRewardType::AD_EQ_DRAW_11X:
      case AdRewardType::AD_TB_DRAW_1X:
      case AdRewardType::AD_TB_DRAW_11X:
      case AdRewardType::AD_STONE_DRAW_1X:
      case AdRewardType::AD_STONE_DRAW_11X:
      case AdRewardType::AD_TB_DRAW_55X:
        return &toend_ads;
      case AdRewardType::AD_SKIN_DRAW_1X:
      case AdRewardType::AD_SKIN_DRAW_RARE:
        return &tobuy_skin_ads_end;
      case AdRewardType::AD_FREE_GEM:
      case AdRewardType::AD_FREE_RUBY:
        return &tofree_end;
      case AdRewardType::AD_LOBBY_POTIONS:
        return &toend_buy_all_potion_lobby;
      case AdRewardType::AD_BATTLE_POTIONS:
        return &toend_buy_all_potion_battle;
      case AdRewardType::AD_OFFLINE_X2:
        return &Reward_2x_End;
      case AdRewardType::AD_MAGICSHOP_SLOT:
        return &toend_tobuy_ms_video;
      case AdRewardType::AD_QUEST_NORMAL_X2:
        return &Quest_End_Normal_VideoView;
      case AdRewardType::AD_QUEST_X2:
        return &Quest_End_VideoView;
    }
    return nullptr;
  }
};
