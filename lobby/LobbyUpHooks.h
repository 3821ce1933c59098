#pragma once
// What the lobby asks of the screens above it (shop/, world/, equipment/, progression/) that are
// not parts of the lobby object: the redraws after a save, and the few answers the badges need.
// Each screen fills its slot with `Hold(this, ...)` when its instance is set and keeps the lease as
// a member; an empty slot is a screen this scene does not have, and the lobby goes on without it.
// The lobby's own screens (the badges, the pot, the options) are called directly; the parts of the
// lobby object that keep a page are told through lobby/PageScreen.h.

#include <cstdint>

#include "core/HookSlot.h"
#include "engine/EngineFwd.h"

struct LobbyUpHooks {
  // Shop_Draw::SetUI_Draw_UI(): draw prices and the boxes held against them.
  static inline HookSlot<void()> SetUI_Draw_UI;
  // Shop_Script::Check_Time_Btn(), Check_GoalPack_UI(), Setui_Reset_Stat().
  static inline HookSlot<void()> Check_Time_Btn;
  static inline HookSlot<void()> Check_GoalPack_UI;
  static inline HookSlot<void()> Setui_Reset_Stat;
  // Shop_Script::Check_Goal_Pack_Exist(), Check_Goal_Pack_2_Exist() ... Check_Goal_Pack_5_Exist()
  // by pack 1 to 5, as the red-dot badges read them.
  static inline HookSlot<bool(std::int32_t)> Check_Goal_Pack_Exist;
  // Shop_Script::tofree_end(timer): a free gift's timer armed, the wallet saved, the timer
  // buttons redrawn (the pot's gold).
  static inline HookSlot<void(std::int32_t)> tofree_end;
  // Check_7::Check_Bool_Redon_D7(): the check-in's next day can be claimed.
  static inline HookSlot<bool()> Check_Bool_Redon_D7;
  // Lobby_1_Hero_Manager::SetUI_Hero() of the lobby's Script_1_Hero_Manager.
  static inline HookSlot<void()> SetUI_Hero;
  // Quest_Script::Check_Red_Icon() and FastQuest::Check_Fast_Quest_Clear().
  static inline HookSlot<void()> QuestCheckRedIcon;
  static inline HookSlot<void()> Check_Fast_Quest_Clear;
  // Lobby_Book_Manager::SetUI_Book().
  static inline HookSlot<void()> SetUI_Book;
  // INVEN_UI_EQ_1_WP::reset_open() and INVEN_UI_EQ_2_SD::reset_open() of the page holder's
  // INVEN_EQ_1 and INVEN_EQ_2: the weapon and shield grids back to their closed state.
  static inline HookSlot<void()> reset_open_wp;
  static inline HookSlot<void()> reset_open_sd;
  // The passive-skill cell anchors (`Pos_Skill`) of the skill screen's two passive lists (list 1
  // or 2, cell index), where the lobby's effects play: Lobby_2_Skill_Manager fills it.
  static inline HookSlot<engine::SceneObject*(std::int32_t list, std::int32_t cell)> PassiveSkillAnchor;
};
