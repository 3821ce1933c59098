#pragma once

#include "engine/EngineFwd.h"
// The item summary cell and the break windows of the content pack. Reward popups and panels put
// a summary cell where they show an item; the lobby's popup factory is pointed at the break
// windows.

class EffectManager;
class UI_EQ;

namespace EquipmentTemplateNames {
inline constexpr const char* kItemCell = "UI_EQ";
inline constexpr const char* kBreakItems = "SMSG_GET_BREAK_ITEMS";
inline constexpr const char* kBreakWeapon = "SMSG_GET_BREAK_EQ_PIECE_1";
inline constexpr const char* kBreakShield = "SMSG_GET_BREAK_EQ_PIECE_2";
inline constexpr const char* kBreakAll = "SMSG_GET_MAT_10_LOBBY_LINE";
// Cells of the bulk-break list.
inline constexpr int kBreakAllCells = 10;
}  // namespace EquipmentTemplateNames

// A summary cell under parent: icon, piece mark, frame and glow, name, rarity, number, count.
UI_EQ& BuildItemCell(engine::SceneObject& parent, const char* name);
// Points the popup factory at the break windows.
void SetBreakPopups(EffectManager& popups);
