#pragma once
// The weapon and shield lists, a part of the lobby object: the selected weapon or shield with its
// figures against the worn one, equipping, selling, breaking by rarity, locking and upgrading.
// Its operations and by-name rows are in equipment/Lobby_Weapons.cpp.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"
#include "lobby/PageScreen.h"

class Lobby_Equipment;
class Lobby_Pages;
class Lobby_Practice;
class Lobby_Wallet;

class Lobby_Weapons : public engine::Component, public PageScreen {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Weapons* instance = nullptr;

  const engine::MethodTable* Methods() const override;

  // A page of the lobby: the equipment page's weapon and shield details and grids.
  Lobby_Page Page() const override { return Lobby_Page::Equipment; }
  void DrawScreens() override {
    SetUI_Weapon();
    SetUI_Shield();
  }
  void DrawGrids() override { SetUI_OnOff_Inven_Weapon_Shield(); }
  // The first weapon and shield of the record selected, their details drawn.
  void OpenLobby() override;

  using Objects = SceneList<engine::SceneObject>;

  // What the lists have selected: the weapon list's entry (0 the main weapon, 1 the support) and
  // the slot it is worked on for (Weapon_Primary: 0 the main weapon's), the shield list's entry,
  // and the weapon and shield the entries hold.
  std::int32_t Selected_Weapon = 0;
  std::int32_t Weapon_Primary = 0;
  std::int32_t Selected_Weapon_Index = 0;
  std::int32_t Selected_Shield = 0;
  std::int32_t Selected_Shield_Index = 0;

  engine::Handle<engine::Label> Label_selected_wp_Name, Label_selected_wp_Rare, Label_selected_wp_Lv,
      Label_selected_wp_Damage, Label_selected_wp_Dex, Label_selected_wp_Passive_Skill, Label_selected_wp_Attack_Speed,
      Label_selected_wp_Power, LABEL_SW_UPGRADE_MATERIAL_HAVE;
  engine::Handle<engine::Sprite> Sprite_selected_wp_frame, Sprite_selected_wp_frame_bg, Sprite_selected_wp_Icon,
      SPRITE_SW_UPGRADE_MATERIAL, SPRITE_ALPHA_SW_UPGRADE;
  engine::Handle<engine::SceneObject> OB_SELECTED_WP_SKILL, OB_ARROW_WP_POWER_UP, OB_ARROW_WP_POWER_DOWN, BTN_SW_EQUIP,
      BTN_SW_EQUIPED, BTN_SW_UPGRADE, BTN_SW_UPGRADE_MAXLV, BTN_SW_UPGRADE_LOCK, BTN_SW_TOUNLOCK, BTN_SW_SELL_LOCKED,
      BTN_SW_TOLOCK, BTN_SW_SELL;
  engine::Handle<engine::Label> Label_selected_sd_Name, Label_selected_sd_Rare, Label_selected_sd_Plus,
      Label_selected_sd_Defense, Label_selected_sd_Miss, Label_selected_sd_Blcking, Label_selected_sd_SP1_NAME,
      Label_selected_sd_SP2_NAME, Label_selected_sd_SP1, Label_selected_sd_SP2, LABEL_SD_UPGRADE_MATERIAL_HAVE;
  engine::Handle<engine::Sprite> Sprite_selected_sd_frame, Sprite_selected_sd_frame_bg, Sprite_selected_sd_Icon,
      SPRITE_SD_UPGRADE_MATERIAL, SPRITE_ALPHA_SD_UPGRADE;
  engine::Handle<engine::SceneObject> BTN_SD_EQUIP, BTN_SD_EQUIPED, BTN_SD_UPGRADE, BTN_SD_UPGRADE_MAXLV,
      BTN_SD_UPGRADE_LOCK, BTN_SD_TOLOCK, BTN_SD_TOUNLOCK, BTN_SD_SELL, BTN_SD_SELL_LOCKED;
  // Shield against the worn one: [0] defence, [1] evasion.
  Objects OB_ARROW_SD_UP{"OB_ARROW_SD_UP"};
  Objects OB_ARROW_SD_DOWN{"OB_ARROW_SD_DOWN"};

  void SetUI_Weapon();
  void SetUI_Shield();
  void SetUI_OnOff_Inven_Weapon_Shield();
  // The equipment page's weapon list, for the main weapon (0) or the support slot.
  void toselect_type_0_wp(std::int32_t numb);
  void toselect_wp(std::int32_t inven_numb_);
  void toselect_sd(std::int32_t inven_numb_);
  void toequip_wp();
  void toequip_sd();
  void tosell_wp();
  void tosell_sd();
  void tobreak_wp_all_rare(std::int32_t under_rare_);
  void tobreak_sd_all_rare(std::int32_t under_rare_);
  void tolock_wp();
  void tounlock_wp();
  void tolock_sd();
  void tounlock_sd();
  void toupgrade_wp();
  void toupgrade_sd();

 private:
  friend struct WeaponListActions;

  Sibling<Lobby_Wallet> wallet_{this};
  Sibling<Lobby_Pages> pages_{this};
  Sibling<Lobby_Equipment> equipment_{this};
  Sibling<Lobby_Practice> practice_{this};
  engine::InstanceClaim<Lobby_Weapons> claim_{instance, this, "Lobby_Weapons"};
};
