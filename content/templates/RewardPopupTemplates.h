#pragma once
// The reward popups of the content pack: the product popups, the two goal packs' claim popups,
// the lobby reward windows (full and one line), the four-cell sweep window and the offline gold
// popup.

class EffectManager;

namespace RewardPopupTemplateNames {
inline constexpr const char* kItemLobby = "SMSG_GET_ITEM_LOBBY";
inline constexpr const char* kItemLobbyLine = "SMSG_GET_ITEM_LOBBY_LINE";
inline constexpr const char* kItems4 = "SMSG_GET_ITEMS_4";
inline constexpr const char* kItems4Avator = "SMSG_GET_ITEMS_4_AVATOR";
inline constexpr const char* kOfflineReward = "OB_GET_OFFLINE_REWARD";
inline constexpr const char* kGoalPack = "SMSG_IAP_GOALPACK";
inline constexpr const char* kGoalPack2 = "SMSG_IAP_GOALPACK2";
// The product popups "SMSG_IAP_<n>", n = 0 to 19.
inline constexpr int kProducts = 20;
}  // namespace RewardPopupTemplateNames

// Points the popup factory at the reward popups.
void SetRewardPopups(EffectManager& popups);
