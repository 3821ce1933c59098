#pragma once
// The lobby's red dots and level locks: every badge recomputed from the record, the wallet, the
// rules and the shop state (nothing kept between two computations), the buttons, tabs and
// slots locked until the hero's level opens them, and the popup a tap on a lock shows.

#include <cstdint>
#include <vector>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Lobby_UI_Script : public engine::Component {
 public:
  static Lobby_UI_Script* instance;

  using Objects = SceneList<engine::SceneObject>;
  using Labels = SceneList<engine::Label>;
  using Object = engine::Handle<engine::SceneObject>;
  using Flags = std::vector<bool>;

  // ---- Locks (scene data) ----
  // Main buttons by page: lock overlay and tap area.
  Objects OB_LOCk_BTN{"OB_LOCk_BTN"};
  Objects Collideer_Btn{"Collideer_Btn"};
  Object OB_LOCk_BTN_QUEST, Collideer_Btn_QUEST, OB_LOCk_BTN_EVENT, Collideer_Btn_EVENT;
  Object BTN_BOT_ADV, BTN_SP_PLUS;
  Objects OB_LOCk_TAP_ARTIFACT{"OB_LOCk_TAP_ARTIFACT"};
  Objects Collideer_TAP_ARTIFACT{"Collideer_TAP_ARTIFACT"};
  Labels Label_Unlock_Lv_ARTIFACT{"Label_Unlock_Lv_ARTIFACT"};
  Objects OB_LOCk_TAP_SKILL{"OB_LOCk_TAP_SKILL"};
  Objects Collideer_TAP_SKILL{"Collideer_TAP_SKILL"};
  Labels Label_Unlock_Lv_Skill{"Label_Unlock_Lv_Skill"};
  Object OB_LOCK_TAP_SECRETBOOK, Collider_TAP_SECRETBOOK, OB_LOCK_TAP_SKIN, Collider_TAP_SKIN, OB_LOCk_EQTAP_SKIN,
      Collideer_EQTAP_SKIN, OB_LOCK_TAP_SKIN_MERGE, Collider_TAP_SKIN_MERGE, OB_LOCk_TAP_POTION, Collider_TAP_POTION;
  Objects OB_LOCk_EQTAP_POTION{"OB_LOCk_EQTAP_POTION"};
  Objects Collideer_EQTAP_POTION{"Collideer_EQTAP_POTION"};
  Object OB_LOCk_SHOP_TAP_MAGICSHOP, Collider_SHOP_TAP_MAGICSHOP;
  Objects OB_POTION{"OB_POTION"};
  Object OB_POT;
  Objects OB_PLUS_SHOP{"OB_PLUS_SHOP"};
  Objects OB_WP_SD_BREAK_BTN{"OB_WP_SD_BREAK_BTN"};
  Object OB_SKIN_UPGRADE_BTN;
  Object UI_BTN_TAP_SUPPORTWEAPON, UI_BTN_TAP_SUPPORTWEAPON_LOCK, COLLIDER_SUPPORT_WEAPON, OB_LOCK_BTN_SUPPORT_WEAPON;
  Object BTN_SKIN_DRAW_55X, BTN_SKIN_DRAW_55X_LOCKED;
  engine::Handle<engine::Label> Label_Locked_Lv_Skin_Draw_55x;

  // ---- Badges (scene data) and their flags ----
  // Equipment.
  Object RedIcon_Equipment, RedIcon_Equipment_Tap_Tb, RedIcon_Equipment_Tap_Advanturer, RedIcon_Equipment_Tap_Avator,
      RedIcon_Equipment_Tap_Soul, RedIcon_Equipment_Tap_21_Artifact;
  Objects RedIcon_Equipment_Tap{"RedIcon_Equipment_Tap"};
  Objects RedIcon_Equipment_Upgrade_Btn{"RedIcon_Equipment_Upgrade_Btn"};
  bool Bool_RI_Equipment = false;
  // Hero.
  Object RedIcon_Hero, RedIcon_Hero_Pupple, RedIcon_Hero_Sp;
  Objects RedIcon_Hero_Tap{"RedIcon_Hero_Tap"};
  Objects RedIcon_Hero_3_Artifact_Tap{"RedIcon_Hero_3_Artifact_Tap"};
  Objects RedIcon_Hero_4_Pro_Tap{"RedIcon_Hero_4_Pro_Tap"};
  bool Bool_RI_Hero = false, Bool_RI_Hero_Pupple = false;
  Flags Bool_RI_Hero_Tap = Flags(10), Bool_RI_Hero_3_Artifact = Flags(10), Bool_RI_Hero_4_Pro = Flags(10);
  // Skills and potions.
  Object RedIcon_Skill;
  Objects RedIcon_Skill_Top_Tap{"RedIcon_Skill_Top_Tap"};
  Objects RedIcon_Skill_Actives{"RedIcon_Skill_Actives"};
  Objects RedIcon_Skill_Passives{"RedIcon_Skill_Passives"};
  Objects RedIcon_Skill_Passives2{"RedIcon_Skill_Passives2"};
  Objects RedIcon_2_3_Tap{"RedIcon_2_3_Tap"};
  bool Bool_RI_Skill = false;
  Flags Bool_RI_Skill_Tap = Flags(10), Bool_RI_Skill_Active = Flags(10), Bool_RI_Skill_Passives = Flags(10),
        Bool_RI_Skill_Passives2 = Flags(10), Bool_RI_2_3 = Flags(10);
  // Workshop: a badge per recipe family and one per rarity of it (entry 0 is never touched).
  Object RedIcon_Craft_Btn, RedIcon_Craft_Tap, RedIcon_Craft_Tap_Wp, RedIcon_Craft_Tap_Sd, RedIcon_Craft_Tap_Eq,
      RedIcon_Craft_Tap_Pet, RedIcon_Craft_Tap_Ring;
  Objects RedIcon_Craft_Tap_Wp_Rare{"RedIcon_Craft_Tap_Wp_Rare"};
  Objects RedIcon_Craft_Tap_Sd_Rare{"RedIcon_Craft_Tap_Sd_Rare"};
  Objects RedIcon_Craft_Tap_Eq_Rare{"RedIcon_Craft_Tap_Eq_Rare"};
  Objects RedIcon_Craft_Tap_Pet_Rare{"RedIcon_Craft_Tap_Pet_Rare"};
  Objects RedIcon_Craft_Tap_Ring_Rare{"RedIcon_Craft_Tap_Ring_Rare"};
  bool Bool_RI_Craft = false, Bool_RI_Craft_Tap = false;
  // Shop.
  Object RedIcon_Shop, RedIcon_Shop_Magicshop_Tap, RedIcon_Shop_Recharge_Tap, RedIcon_Shop_Item_Tap,
      RedIcon_Shop_Recharge_LvPack_Bot, RedIcon_Shop_Recharge_LvPack2, RedIcon_Shop_Recharge_Free_Bot,
      RedIcon_Shop_Item_Skin_Mid, RedIcon_Shop_Item_Equipment_Mid;
  bool Bool_RI_Shop = false, Bool_RI_Shop_MagicShop = false, Bool_RI_Shop_Recharge = false, Bool_RI_Shop_Item = false,
       Bool_RI_Shop_Recharge_Free = false, Bool_RI_Shop_Recharge_LvPack = false, Bool_RI_Shop_Recharge_LvPack2 = false,
       Bool_RI_Shop_Item_Skin = false, Bool_RI_Shop_Item_Equipment = false;
  // Books, by eq_type.
  Object RedIcon_Book, RedIcon_Book_Tap_3_Eqs, RedIcon_Book_Tap_9_Eqs;
  Objects RedIcon_Book_Tap{"RedIcon_Book_Tap"};
  bool Bool_RI_Book = false;
  // Events.
  Object RedIcon_Event;
  Objects RedIcon_Event_Tap{"RedIcon_Event_Tap"};
  Objects RedIcon_Event_10_1_Tap{"RedIcon_Event_10_1_Tap"};
  bool Bool_RI_Event = false;
  Flags Bool_Redon_Event = Flags(10), Bool_Redon_Event_10_1 = Flags(10);
  // Collections: the tab badges (by collection tab) and a sub-badge per rarity of each kind.
  Object RedIcon_Collection;
  Objects RedIcon_Collection_Tap{"RedIcon_Collection_Tap"};
  Objects RedIcon_Collection_Tap0_Moncl{"RedIcon_Collection_Tap0_Moncl"};
  Objects RedIcon_Collection_Tap2_Eqcl{"RedIcon_Collection_Tap2_Eqcl"};
  Objects RedIcon_Collection_Tap2_Eqcl_2{"RedIcon_Collection_Tap2_Eqcl_2"};
  Objects RedIcon_Collection_Tap3_Matcl{"RedIcon_Collection_Tap3_Matcl"};
  Objects RedIcon_Collection_Tap_6{"RedIcon_Collection_Tap_6"};
  Objects RedIcon_Collection_Tap_7{"RedIcon_Collection_Tap_7"};
  Objects RedIcon_Collection_Tap_8{"RedIcon_Collection_Tap_8"};
  bool Bool_RI_Collection = false;
  // Mastery.
  Object RedIcon_14_Pro;
  Objects RedIcon_Pro_14_Tap{"RedIcon_Pro_14_Tap"};
  Objects RedIcon_Pro_14_1_Tap{"RedIcon_Pro_14_1_Tap"};
  Objects RedIcon_Pro_14_2_Tap{"RedIcon_Pro_14_2_Tap"};
  Objects RedIcon_Pro_14_3_Tap{"RedIcon_Pro_14_3_Tap"};
  bool Bool_RI_14_Pro = false;
  Flags Bool_RI_Pro_14 = Flags(10), Bool_RI_Pro_14_1 = Flags(10), Bool_RI_Pro_14_2 = Flags(10),
        Bool_RI_Pro_14_3 = Flags(10);

  // ---- Operations ----
  void Check_ALL_Unlock();
  void Check_Red_Icon();
  void Check_Btn_Unlock();
  void Check_Tap_Skill();
  void Locked_Popup(std::int32_t index_numb_);
  // The level a lock of the popup table opens at (its index as Locked_Popup takes it); -1 for an
  // index the table does not hold.
  static std::int32_t LockLevel(std::int32_t index_numb_);

  void OnFirstFrame() override { Check_ALL_Unlock(); }
  const engine::MethodTable* Methods() const override;

 private:
  void ClearBadges();
  void RulesEquipment(std::int32_t level);
  void RulesHero(std::int32_t level);
  void RulesSkill(std::int32_t level);
  void RulesCraft(std::int32_t level);
  void RulesShop(std::int32_t level);
  void RulesBook(std::int32_t level);
  void RulesEvent(std::int32_t level);
  void RulesCollection();
  void RulesMastery();
  void ApplyFlags();

  engine::InstanceClaim<Lobby_UI_Script> claim_{instance, this, "Lobby_UI_Script"};
};
