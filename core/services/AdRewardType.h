#pragma once
// `AdRewardType`: the code of a rewarded-video request, and so the reward it pays.

#include <cstdint>

enum class AdRewardType : std::int32_t {
  AD_SKIN_DRAW_11X = 0,
  AD_SKIN_DRAW_1X = 1,
  AD_SKIN_DRAW_RARE = 2,
  AD_EQ_DRAW_1X = 7,
  AD_EQ_DRAW_11X = 8,
  AD_TB_DRAW_1X = 9,
  AD_TB_DRAW_11X = 10,
  AD_STONE_DRAW_1X = 11,
  AD_STONE_DRAW_11X = 12,
  AD_TB_DRAW_55X = 13,
  AD_FREE_GEM = 16,
  AD_FREE_RUBY = 17,
  AD_LOBBY_POTIONS = 90,
  AD_BATTLE_POTIONS = 91,
  AD_OFFLINE_X2 = 92,
  AD_MAGICSHOP_SLOT = 93,
  AD_QUEST_NORMAL_X2 = 99,
  AD_QUEST_X2 = 100,
};
