// Operations of lobby screens still to come: the idle fight, the level-up, the tutorials, the
// equipment, weapon, skin, workshop, potion, skill and book pages. Until a screen is built its
// operations log "not built yet" (once per lobby) and change nothing. Whoever builds one defines
// it in the screen's own file and deletes its line here.

#include "lobby/Lobby_Main.h"

#include "engine/Routine.h"

#define LOBBY_PENDING0(name) \
  void Lobby_Main::name() { Not_Built(#name); }
#define LOBBY_PENDING1(name) \
  void Lobby_Main::name(std::int32_t) { Not_Built(#name); }
#define LOBBY_PENDING2(name) \
  void Lobby_Main::name(std::int32_t, std::int32_t) { Not_Built(#name); }
#define LOBBY_PENDING_ROUTINE0(name)   \
  engine::Routine Lobby_Main::name() { \
    Not_Built(#name);                  \
    co_return;                         \
  }

// Hero level-up and its developer buttons.
LOBBY_PENDING0(Level_Up)
LOBBY_PENDING1(Social_LVUP)
LOBBY_PENDING1(Get_Exp)
LOBBY_PENDING0(totest_exp)
LOBBY_PENDING0(totest_lvup)
LOBBY_PENDING0(totest_getgem)
LOBBY_PENDING0(totest_getbox)
LOBBY_PENDING0(totest_get_helmet)
LOBBY_PENDING0(totest_getgold)
LOBBY_PENDING0(totest_getmaterial)
LOBBY_PENDING0(totest_skin)
LOBBY_PENDING0(totest_reset_all_data)
engine::Routine Lobby_Main::Wait_LVUP_Popup(std::int32_t) {
  Not_Built("Wait_LVUP_Popup");
  co_return;
}

// Level-up, unlock and tutorial popups.
LOBBY_PENDING1(Open_New_Lv)
LOBBY_PENDING1(ViewTutorial_Set)
LOBBY_PENDING0(Arrow_On_to_World)
LOBBY_PENDING0(toopen_soul)

// Weapon and shield lists.
LOBBY_PENDING0(SetUI_Weapon)
LOBBY_PENDING0(SetUI_Shield)
LOBBY_PENDING0(SetUI_OnOff_Inven_Weapon_Shield)
LOBBY_PENDING1(toselect_wp)
LOBBY_PENDING1(toselect_sd)
LOBBY_PENDING0(toequip_wp)
LOBBY_PENDING0(toequip_sd)
LOBBY_PENDING0(tosell_wp)
LOBBY_PENDING0(tosell_sd)
LOBBY_PENDING1(tobreak_wp_all_rare)
LOBBY_PENDING1(tobreak_sd_all_rare)
LOBBY_PENDING0(tolock_wp)
LOBBY_PENDING0(tounlock_wp)
LOBBY_PENDING0(tolock_sd)
LOBBY_PENDING0(tounlock_sd)
LOBBY_PENDING0(toupgrade_wp)
LOBBY_PENDING0(toupgrade_sd)

// Hero, skills and books.
LOBBY_PENDING0(SetUI_Skill)
LOBBY_PENDING1(toselect_skill)
LOBBY_PENDING1(toselect_skill_tap)
LOBBY_PENDING0(toadvance_skill)
LOBBY_PENDING0(upgrade_skill_orbs_1)
LOBBY_PENDING0(upgrade_skill_orbs_2)
LOBBY_PENDING0(upgrade_skill_orbs_3)
LOBBY_PENDING0(upgrade_skill_orbs_4)
LOBBY_PENDING0(upgrade_skill_orbs_5)
LOBBY_PENDING1(Skill_Popup_Text)
LOBBY_PENDING1(tobuy_p_skill)
LOBBY_PENDING1(toupgrade_p_skill)
LOBBY_PENDING1(tobuy_p_skill2)
LOBBY_PENDING0(SetUI_OnOff_Inven_Books)
LOBBY_PENDING1(togetgem_book_all)
LOBBY_PENDING2(togetgem_book_eq)
LOBBY_PENDING1(togetgem_book_eq13)
LOBBY_PENDING1(togetgem_book_pet)
LOBBY_PENDING1(togetgem_book_shield)
LOBBY_PENDING1(togetgem_book_skin)
LOBBY_PENDING1(togetgem_book_weapon)
LOBBY_PENDING2(toinfor_book_eq)
