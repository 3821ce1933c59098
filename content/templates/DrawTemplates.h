#pragma once
// The result cards and multi-draw popups of the draws, and the factory's names for them.

class EffectManager;

namespace DrawTemplateNames {
inline constexpr const char* kWeapon1 = "SMSG_GETWP_1X";
inline constexpr const char* kShield1 = "SMSG_GETSD_1X";
inline constexpr const char* kEquipment1 = "SMSG_GETEQ_1X";
inline constexpr const char* kEquipmentInGame = "SMSG_GETEQ_INGAME";
inline constexpr const char* kMaterial1 = "SMSG_GET_MAT_1X";
inline constexpr const char* kSkin1 = "SMSG_GET_SKIN_1X";
inline constexpr const char* kWeapon11 = "SMSG_GETWP_11X";
inline constexpr const char* kShield11 = "SMSG_GETSD_11X";
inline constexpr const char* kEquipment11 = "SMSG_GETEQ_11X";
inline constexpr const char* kMaterial11 = "SMSG_GET_MAT_11X";
inline constexpr const char* kSkin11 = "SMSG_GET_SKIN_11X";
inline constexpr const char* kEquipment55 = "SMSG_GETEQ_55X";
inline constexpr const char* kWeapon10 = "DRAW_WEAPON_10X";
}  // namespace DrawTemplateNames

// Points the popup factory at the draw cards.
void SetDrawPopups(EffectManager& popups);
