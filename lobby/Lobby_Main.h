#pragma once
// The controller of the lobby scene "4_Lobby": one class for the whole hub. This header holds
// every field group of it; the member functions live in one file per topic, in the folder of
// the screen they belong to:
//   lobby/Lobby_Main.cpp          creation, first frame, the per-frame step, the by-name table
//   lobby/Lobby_Main_Pages.cpp    pages, tabs, covers, shortcuts, exits, the hero header
//   lobby/Lobby_Main_Wallet.cpp   the wallet cache, grants and payments, the save bridge
//   lobby/Lobby_Main_Attack.cpp   the practice fight; lobby/Lobby_Main_LevelUp.cpp the level-up
// and the screens' own files: equipment/Lobby_Main_{Equipment,Weapons,Skins,Craft,Potion}.cpp,
// progression/Lobby_Main_{Hero,Skill,Books}.cpp.
//
// Every screen of the lobby includes this header: keep it to forward declarations and handles.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "lobby/SceneList.h"

namespace engine {
class Sprite;
class Label;
class FillBar;
class Animator;
}  // namespace engine

class Lobby_Player;
class Lobby_Enemy;
class UI_SetUI_Div;
class Lobby_1_Hero_Manager;
class Lobby_2_Skill_Manager;

// `UI_STATE`: the open page.
enum class Lobby_Page : std::int32_t {
  Equipment = 0,
  Hero = 1,
  Skills = 2,
  Workshop = 3,
  Shop = 4,
  Mine = 5,
  Options = 6,
  Information = 7,
  Quests = 8,
  Books = 9,
  Events = 10,
  Bag = 11,
  Potions = 12,
  Collections = 13,
  Mastery = 14,
};
// `UI_STATE_ALL`: what lies over the lobby view.
enum class Lobby_Overlay_State : std::int32_t {
  LobbyView = 0,
  PageOpen = 1,
  ReviewPrompt = 2,
  CloudTransfer = 3,
  CloudSavePanel = 4,
  CloudLoadPanel = 5,
};
// `UI_STATE_MASTER`: the full-screen cover.
enum class Lobby_Cover_State : std::int32_t { None = 0, Black = 1, ExitPanel = 2 };

class Lobby_Main : public engine::Component {
 public:
  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;
  using Labels = SceneList<engine::Label>;

  static Lobby_Main* instance;

  // ==== Spine: entry, pages and exits ====

  // Hero header (scene).
  engine::Handle<engine::Sprite> Sprite_Char_Icon;
  engine::Handle<engine::Sprite> Sprite_Char_Glow_Color;
  engine::Handle<engine::Label> Label_Char_Lv;
  engine::Handle<engine::Label> Label_Char_Exp;
  engine::Handle<engine::Label> Label_Char_Name;
  engine::Handle<engine::FillBar> Bar_Char_Exp;
  // The hero figure: receives the hero-look messages.
  engine::Handle<engine::SceneObject> Player_Items_Send;
  // [0] shown when not busy, [1] the busy overlay.
  Objects UI_LOADING{"UI_LOADING"};
  std::int32_t UI_STATE_LOADING = 0;
  std::int32_t UI_STATE = 0;      // Lobby_Page
  std::int32_t UI_STATE_ALL = 0;  // Lobby_Overlay_State
  Objects UI_MASTER{"UI_MASTER"};
  Objects UI_ALL{"UI_ALL"};
  Objects UI_INVENS{"UI_INVENS"};
  Sprites Sprite_UI_Invens_tap{"Sprite_UI_Invens_tap"};
  std::int32_t UI_STATE_MASTER = 0;  // Lobby_Cover_State
  // Equipment page: the carousel of slot-type icon rows.
  Objects UI_INVENS_0_TYPE{"UI_INVENS_0_TYPE"};
  Sprites Sprite_Tap_Icon_0_Type{"Sprite_Tap_Icon_0_Type"};
  std::int32_t UI_STATE_0_TYPE = 0;
  std::int32_t UI_STATE_0_TYPE_SELECTED = 0;
  engine::Handle<engine::SceneObject> BTN_0_TYPE_RIGHT;
  engine::Handle<engine::SceneObject> BTN_0_TYPE_LEFT;
  std::int32_t UI_STATE_STAT_INFOR = 0;
  Objects UI_INVENS_STAT_INFOR{"UI_INVENS_STAT_INFOR"};
  engine::Handle<engine::SceneObject> BTN_RIGHT_STAT_INFOR;
  engine::Handle<engine::SceneObject> BTN_LEFT_STAT_INFOR;
  // Equipment page: one panel per slot type.
  Objects UI_INVEN_0_EQUIPMENT{"UI_INVEN_0_EQUIPMENT"};
  std::int32_t UI_STATE_0 = 0;

  // Page tabs: panel array, tab sprite array, state int per group, in page order.
  Objects UI_INVENS_1_HERO{"UI_INVENS_1_HERO"};
  Sprites Sprite_Tap_1_Hero{"Sprite_Tap_1_Hero"};
  std::int32_t UI_STATE_1_HERO = 0;
  Objects UI_INVENS_1_1_HERO_TAP{"UI_INVENS_1_1_HERO_TAP"};
  Sprites Sprite_Tap_1_1_Hero_Tap{"Sprite_Tap_1_1_Hero_Tap"};
  std::int32_t UI_STATE_1_1_HERO_TAP = 0;
  Objects UI_INVENS_1_2_MERGE{"UI_INVENS_1_2_MERGE"};
  Sprites Sprite_Tap_1_2_Merge{"Sprite_Tap_1_2_Merge"};
  std::int32_t UI_STATE_1_2_MERGE = 2;
  Objects UI_INVENS_1_3{"UI_INVENS_1_3"};
  Sprites Sprite_Tap_1_3{"Sprite_Tap_1_3"};
  Objects UI_INVENS_1_4{"UI_INVENS_1_4"};
  Sprites Sprite_Tap_1_4{"Sprite_Tap_1_4"};
  Objects UI_INVENS_2_SKILL{"UI_INVENS_2_SKILL"};
  Sprites Sprite_Tap_2_Skill{"Sprite_Tap_2_Skill"};
  std::int32_t UI_STATE_2_SKILL = 0;
  Objects UI_INVEN_2_1{"UI_INVEN_2_1"};
  Sprites Sprite_UI_INVEN_2_1_Tap{"Sprite_UI_INVEN_2_1_Tap"};
  std::int32_t UI_STATE_2_1 = 0;
  Objects UI_INVEN_2_2{"UI_INVEN_2_2"};
  Sprites Sprite_UI_INVEN_2_2_Tap{"Sprite_UI_INVEN_2_2_Tap"};
  std::int32_t UI_STATE_2_2 = 0;
  Objects UI_INVEN_3_POTION{"UI_INVEN_3_POTION"};
  Sprites Sprite_UI_INVEN_3_Tap{"Sprite_UI_INVEN_3_Tap"};
  std::int32_t UI_STATE_3_POTION = 0;
  Objects UI_INVEN_3_1_CRAFT{"UI_INVEN_3_1_CRAFT"};
  Sprites Sprite_UI_INVEN_3_1_CRAFT_Tap{"Sprite_UI_INVEN_3_1_CRAFT_Tap"};
  std::int32_t UI_STATE_3_1_CRAFT = 0;
  Objects UI_INVEN_3_2_CRAFT{"UI_INVEN_3_2_CRAFT"};
  Sprites Sprite_UI_INVEN_3_2_CRAFT_Tap{"Sprite_UI_INVEN_3_2_CRAFT_Tap"};
  std::int32_t UI_STATE_3_2_CRAFT = 0;
  Objects UI_INVEN_3_3{"UI_INVEN_3_3"};
  Sprites Sprite_UI_INVEN_3_3_Tap{"Sprite_UI_INVEN_3_3_Tap"};
  std::int32_t UI_STATE_3_3 = 0;
  Objects UI_INVEN_4_SHOP{"UI_INVEN_4_SHOP"};
  Sprites Sprite_UI_INVEN_4_SHOP_Tap{"Sprite_UI_INVEN_4_SHOP_Tap"};
  std::int32_t UI_STATE_4_SHOP = 0;
  Objects UI_INVEN_4_1{"UI_INVEN_4_1"};
  Sprites Sprite_UI_INVEN_4_1_Tap{"Sprite_UI_INVEN_4_1_Tap"};
  std::int32_t UI_STATE_4_1 = 0;
  Objects UI_INVEN_4_2{"UI_INVEN_4_2"};
  Sprites Sprite_UI_INVEN_4_2_Tap{"Sprite_UI_INVEN_4_2_Tap"};
  std::int32_t UI_STATE_4_2 = 0;
  Objects UI_INVEN_4_3{"UI_INVEN_4_3"};
  Sprites Sprite_UI_INVEN_4_3_Tap{"Sprite_UI_INVEN_4_3_Tap"};
  std::int32_t UI_STATE_4_3 = 0;
  Objects UI_INVEN_4_4{"UI_INVEN_4_4"};
  Sprites Sprite_UI_INVEN_4_4_Tap{"Sprite_UI_INVEN_4_4_Tap"};
  std::int32_t UI_STATE_4_4 = 0;
  Objects UI_INVEN_5_1{"UI_INVEN_5_1"};
  Sprites Sprite_UI_INVEN_5_1_Tap{"Sprite_UI_INVEN_5_1_Tap"};
  std::int32_t UI_STATE_5_1 = 0;
  Objects UI_INVENS_5_DUNGEON{"UI_INVENS_5_DUNGEON"};
  Sprites Sprite_Tap_5_DUNGEON{"Sprite_Tap_5_DUNGEON"};
  std::int32_t UI_STATE_5_DUNGEON = 0;
  Objects UI_INVENS_6_OPTION{"UI_INVENS_6_OPTION"};
  Sprites Sprite_Tap_6_OPTION{"Sprite_Tap_6_OPTION"};
  std::int32_t UI_STATE_6_OPTION = 0;
  Objects UI_INVENS_7_INFOR{"UI_INVENS_7_INFOR"};
  Sprites Sprite_Tap_7_INFOR{"Sprite_Tap_7_INFOR"};
  std::int32_t UI_STATE_7_INFOR = 0;
  Objects UI_INVENS_8_QUEST{"UI_INVENS_8_QUEST"};
  Sprites Sprite_Tap_8_QUEST{"Sprite_Tap_8_QUEST"};
  std::int32_t UI_STATE_8_QUEST = 1;
  Objects UI_INVEN_8_1{"UI_INVEN_8_1"};
  Sprites Sprite_UI_INVEN_8_1_Tap{"Sprite_UI_INVEN_8_1_Tap"};
  std::int32_t UI_STATE_8_1 = 0;
  Objects UI_INVEN_9_BOOK{"UI_INVEN_9_BOOK"};
  Sprites Sprite_UI_INVEN_9_BOOK_Tap{"Sprite_UI_INVEN_9_BOOK_Tap"};
  engine::Handle<engine::SceneObject> UI_INVEN_9_BOOK_3_eqs_Tap;
  engine::Handle<engine::Sprite> Sprite_UI_INVEN_9_BOOK_3_Tap;
  engine::Handle<engine::SceneObject> UI_INVEN_9_BOOK_11_eqs_Tap;
  engine::Handle<engine::Sprite> Sprite_UI_INVEN_9_BOOK_11_Tap;
  std::int32_t UI_STATE_9_BOOK = 0;
  Objects UI_INVEN_9_13_CHARM{"UI_INVEN_9_13_CHARM"};
  Sprites Sprite_UI_INVEN_9_13_CHARM_Tap{"Sprite_UI_INVEN_9_13_CHARM_Tap"};
  std::int32_t UI_STATE_9_13_CHARM = 0;
  Objects UI_INVEN_10_EVENT{"UI_INVEN_10_EVENT"};
  Sprites Sprite_UI_INVEN_10_EVENT_Tap{"Sprite_UI_INVEN_10_EVENT_Tap"};
  std::int32_t UI_STATE_10_EVENT = 0;
  Objects UI_INVEN_10_1{"UI_INVEN_10_1"};
  Sprites Sprite_UI_INVEN_10_1_Tap{"Sprite_UI_INVEN_10_1_Tap"};
  std::int32_t UI_STATE_10_1 = 0;
  Objects UI_INVEN_11_BAG{"UI_INVEN_11_BAG"};
  Sprites Sprite_UI_INVEN_11_BAG_Tap{"Sprite_UI_INVEN_11_BAG_Tap"};
  std::int32_t UI_STATE_11_BAG = 0;
  Objects UI_INVEN_13_CLT{"UI_INVEN_13_CLT"};
  Sprites Sprite_UI_INVEN_13_CLT_Tap{"Sprite_UI_INVEN_13_CLT_Tap"};
  std::int32_t UI_STATE_13_CLT = 0;
  Objects UI_INVEN_13_2_MONCL{"UI_INVEN_13_2_MONCL"};
  Sprites Sprite_UI_INVEN_13_2_MONCL_Tap{"Sprite_UI_INVEN_13_2_MONCL_Tap"};
  std::int32_t UI_STATE_13_2_MONCL = 0;
  Objects UI_INVEN_13_3_EQCL{"UI_INVEN_13_3_EQCL"};
  Sprites Sprite_UI_INVEN_13_3_EQCL_Tap{"Sprite_UI_INVEN_13_3_EQCL_Tap"};
  std::int32_t UI_STATE_13_3_EQCL = 0;
  Objects UI_INVEN_13_4_EQCL{"UI_INVEN_13_4_EQCL"};
  Sprites Sprite_UI_INVEN_13_4_EQCL_Tap{"Sprite_UI_INVEN_13_4_EQCL_Tap"};
  std::int32_t UI_STATE_13_4_EQCL = 0;
  Objects UI_INVEN_13_5_MATCL{"UI_INVEN_13_5_MATCL"};
  Sprites Sprite_UI_INVEN_13_5_MATCL_Tap{"Sprite_UI_INVEN_13_5_MATCL_Tap"};
  Objects UI_INVEN_13_SKINCL{"UI_INVEN_13_SKINCL"};
  Sprites Sprite_UI_INVEN_13_SKINCL_Tap{"Sprite_UI_INVEN_13_SKINCL_Tap"};
  std::int32_t UI_STATE_13_SKINCL = 0;
  Objects UI_INVEN_13_6{"UI_INVEN_13_6"};
  Sprites Sprite_UI_INVEN_13_6_Tap{"Sprite_UI_INVEN_13_6_Tap"};
  std::int32_t UI_STATE_13_6 = 0;
  Objects UI_INVEN_13_7{"UI_INVEN_13_7"};
  Sprites Sprite_UI_INVEN_13_7_Tap{"Sprite_UI_INVEN_13_7_Tap"};
  std::int32_t UI_STATE_13_7 = 0;
  Objects UI_INVEN_13_8{"UI_INVEN_13_8"};
  Sprites Sprite_UI_INVEN_13_8_Tap{"Sprite_UI_INVEN_13_8_Tap"};
  std::int32_t UI_STATE_13_8 = 0;
  Objects UI_INVEN_14_PRO{"UI_INVEN_14_PRO"};
  Sprites Sprite_UI_INVEN_14_PRO_Tap{"Sprite_UI_INVEN_14_PRO_Tap"};
  std::int32_t UI_STATE_14_PRO = 0;
  Objects UI_INVEN_14_1{"UI_INVEN_14_1"};
  Sprites Sprite_UI_INVEN_14_1_Tap{"Sprite_UI_INVEN_14_1_Tap"};
  std::int32_t UI_STATE_14_1 = 0;
  Objects UI_INVEN_14_2{"UI_INVEN_14_2"};
  Sprites Sprite_UI_INVEN_14_2_Tap{"Sprite_UI_INVEN_14_2_Tap"};
  std::int32_t UI_STATE_14_2 = 0;
  Objects UI_INVEN_14_3{"UI_INVEN_14_3"};
  Sprites Sprite_UI_INVEN_14_3_Tap{"Sprite_UI_INVEN_14_3_Tap"};
  std::int32_t UI_STATE_14_3 = 0;

  // Redraws.
  void SetUI();
  void SetUI_Infor_Char();
  void SetUI_Stream();

  // Navigation.
  void SelectBot(std::int32_t numb_);
  void SelectBot_BTN(std::int32_t numb_);
  void OpenUI();
  void CloseUI();
  void toselect_type_0(std::int32_t numb_);
  void toselect_type_0_wp(std::int32_t numb);
  void tochange_equipment();
  void select_tap_top_equipment(std::int32_t numb_);
  void totap_type_0(std::int32_t numb_);
  void toright_type_0();
  void toleft_type_0();
  void toright_stat_infor();
  void toleft_stat_infor();
  void toselect_potion_tap_open();
  void toselect_skin_tap_open();
  void Open_Potion_Craft();
  // The tab selectors, one per tab group.
  void select_tap_1(std::int32_t numb_);
  void select_skin_tap(std::int32_t numb_);
  void select_tap_1_2(std::int32_t numb_);
  void select_tap_1_3(std::int32_t numb_);
  void select_tap_1_4(std::int32_t numb_);
  void select_tap_2(std::int32_t numb_);
  void select_tap_2_1(std::int32_t numb_);
  void select_tap_2_2(std::int32_t numb_);
  void select_tap_3(std::int32_t numb_);
  void select_tap_3_1_craft(std::int32_t numb_);
  void select_tap_3_2_craft(std::int32_t numb_);
  void select_tap_3_3(std::int32_t numb_);
  void select_tap_4(std::int32_t numb_);
  void select_tap_4_1(std::int32_t numb_);
  void select_tap_4_2(std::int32_t numb_);
  void select_tap_4_3(std::int32_t numb_);
  void select_tap_4_4(std::int32_t numb_);
  void select_tap_5_1(std::int32_t numb_);
  void select_tap_5(std::int32_t numb_);
  void select_tap_6(std::int32_t numb_);
  void select_tap_7(std::int32_t numb_);
  void select_tap_8(std::int32_t numb_);
  void select_tap_8_1(std::int32_t numb_);
  void select_tap_9(std::int32_t numb_);
  void select_tap_9_13(std::int32_t numb_);
  void select_tap_10(std::int32_t numb_);
  void select_tap_10_1(std::int32_t numb_);
  void select_tap_11(std::int32_t numb_);
  void select_tap_13(std::int32_t numb_);
  void select_tap_13_2_moncl(std::int32_t numb_);
  void select_tap_13_3_eqcl(std::int32_t numb_);
  void select_tap_13_4_eqc2(std::int32_t numb_);
  void select_tap_13_5_matcl(std::int32_t numb_);
  void select_tap_13_skincl(std::int32_t numb_);
  void select_tap_13_6(std::int32_t numb_);
  void select_tap_13_7(std::int32_t numb_);
  void select_tap_13_8(std::int32_t numb_);
  void select_tap_14(std::int32_t numb_);
  void select_tap_14_1(std::int32_t numb_);
  void select_tap_14_2(std::int32_t numb_);
  void select_tap_14_3(std::int32_t numb_);

  // Shortcuts.
  void to_Shop_Iap();
  void to_gem_shop();
  void to_gold_shop();
  void to_item_shop_Equipment();
  void to_item_shop_Tb();
  void toOpen_Inven(std::int32_t numb_);
  void toopen_adv();
  void toopen_tb();

  // Covers.
  void UI_TO_BLACK();
  void UI_TO_WHITE();
  void to_Loading_Start();
  void to_Loading_End();

  // Exits to the world map.
  void toworld();
  void toworld_with_type(std::int32_t numb_);

  // Entry checks of the first frame.
  void Check_Start_Open_Inven();
  void Check_Review();

  // ==== Wallet cache and save bridge ====

  double Now_Gold() const;
  void Plus_Gold(double getgold_);
  void Minus_Gold(double getgold_);
  void Plus_Gold_Lobby(double getgold_);
  std::int32_t Now_Gem() const;
  void Plus_Gem(std::int32_t getgem_);
  void Minus_Gem(std::int32_t getgem_);
  double Now_Ruby() const;
  void Plus_Ruby(std::int32_t getruby_);
  void Minus_Ruby(std::int32_t getruby_);
  std::int32_t Now_Sp() const;
  void Plus_Sp(std::int32_t plus);
  void Minus_Sp(std::int32_t minu);
  double Now_Material(std::int32_t index_mat_) const;
  void Plus_Material(std::int32_t index_mat_, std::int32_t plus_);
  void Minus_Material(std::int32_t index_mat_, std::int32_t minus_);
  void Reset_Material(std::int32_t index_mat_, std::int32_t set_numb_);
  double Now_Bosscoin() const;
  void Plus_Bosscoin(std::int32_t plus_bc);
  void Minus_Bosscoin(std::int32_t minus_bc);
  std::int32_t Now_Box(std::int32_t index_box_) const;
  void Plus_Box(std::int32_t index_box_, std::int32_t plus_);
  void Minus_Box(std::int32_t index_box_, std::int32_t minus_);
  double Now_Mileage() const;
  void Plus_Mileage(std::int32_t plus_mile);
  void Minus_Mileage(std::int32_t minus_mile);
  double Now_Magicstone() const;
  void Plus_Magicstone(double getnumb_);
  void Minus_Magicstone(std::int32_t getnumb_);
  void Plus_Vip_IAP(std::int32_t vip_num);
  // Potions carried and stored, by kind (0 for a kind outside the stock, logged).
  std::int32_t Now_Potion(std::int32_t kind) const;
  std::int32_t Now_Potion_Warehouse(std::int32_t kind) const;

  void Item_Plus(std::int32_t item_type, std::int32_t item_type_etc_index, double item_get_numb);
  // What the wallet holds of a price's kind: the amount Item_Minus takes from (pieces live in the
  // record only).
  double Item_Now(std::int32_t item_type, std::int32_t item_type_etc_index) const;
  void Item_Minus(std::int32_t item_type, std::int32_t item_type_etc_index, double item_price);
  void Get_Item_Lobby(std::int32_t eq_type, std::int32_t eq_index, std::int32_t get_numb_, bool bool_with_popup_,
                      bool bool_line_);

  void LOAD_DATA();
  void SAVE_DATA(bool bool_with_power_change_);
  void SAVE_DATA_POWER_Change_With_Popup();
  void DATA_CHANGED();
  void SetUI_Material();
  void Stream_Save();
  // Runs a deferred save still pending now (the lobby is about to load another scene).
  void Flush_Deferred_Save();
  // Every way out of the lobby or back into it: the deferred save first, then the scene.
  void Load_Scene_Flushed(const char* scene);
  // The record was replaced by a cloud copy: refill the cache from it, drop the pending save.
  void Reload_Wallet_From_Record();

  // Currency labels (scene).
  engine::Handle<engine::Label> Label_M_Gold, Label_M_Gem, Label_M_Ruby, Label_M_Mileage, Label_M_Sp, Label_M_Bosscoin,
      Label_M_Bosscoin_2, Label_M_Firestone, Label_M_Icestone, Label_M_Leafstone, Label_M_Bosscoin_Potion_Upgrade;
  // The hero's power as last computed (shown in the hero header next to the level).
  engine::Handle<engine::Label> Label_Char_Power;
  std::int32_t Now_Power() const { return POWER; }

  // ==== Idle practice fight ====

  engine::Handle<engine::Animator> Player_Ani;
  engine::Handle<Lobby_Player> Lobby_Player_Script;
  engine::Handle<Lobby_Enemy> Lobby_Enemy_Script;
  engine::Handle<engine::SceneObject> Player_Attack_Pos;
  engine::Handle<engine::SceneObject> Player_Skill_Ping_Pos;
  std::string Bim_Ob;           // template name of the current strike's hit area
  std::string EF_Ping_Passive;  // template name (scene)
  std::int32_t index_slash = 0;
  std::vector<std::int32_t> SEND_DAMAGE_INS = std::vector<std::int32_t>(3, 0);
  std::int32_t INDEX_P_SKILL = 0;
  std::int32_t PERSENT_P_SKILL = 0;
  float DAM_P_SKILL = 1;
  std::vector<std::int32_t> SEND_SP_DATA_P_SKILL = std::vector<std::int32_t>(3, 0);
  float AT_SPEED = 1;
  float AT_SPEED_UP = 1;
  float AT_SPEED_STREAM = 0;
  bool IsAttacking = false;
  float CRI_PERSENT = 0;
  float CRI_DAMAGE = 0;
  float DOUBLESHOT_PERSENT = 0;
  std::int32_t Index_Weapon = 1;
  bool Wait_Auto_Attack = false;

  void Set_Test_Data_Weapon();
  void Set_Send_Normal_Check_Data();
  engine::Routine Wait_Start_AutoAttack();
  void Stream_Attack();
  void toattack();
  engine::Routine WaitSlash();
  void toslash();
  engine::Routine WaitDouble();
  engine::Routine Wait_P_Skill();
  void Set_Send_Passive_Skill_Check_Data();

  // ==== Deferred save and power ====

  bool Saveing = false;
  float Time_Save_Stream = 0;

  // ==== Hero level-up ====

  void Check_Exp();
  void Level_Up();
  void Social_LVUP(std::int32_t Now_Lv);
  engine::Routine Wait_LVUP_Popup(std::int32_t nowlv_get_);
  void Get_Exp(std::int32_t Get_Exp_ins_);
  // Developer buttons: compiled in, bound in no shipped scene.
  void totest_exp();
  void totest_lvup();
  void totest_getgem();
  void totest_getbox();
  void totest_get_helmet();
  void totest_getgold();
  void totest_getmaterial();
  void totest_skin();
  void totest_reset_all_data();

  // ==== Level-up, unlock and tutorial popups ====

  engine::Handle<engine::SceneObject> OB_ARROW_TO_WORLD;
  void Open_New_Lv(std::int32_t lv_);
  void ViewTutorial_Set(std::int32_t numb_);
  void Arrow_On_to_World();
  void toopen_soul();

  // ==== Equipment selection and slot actions ====

  std::int32_t Selected_Skin_Index = 1;
  std::int32_t Selected_Weapon = 0;
  std::int32_t Selected_Weapon_Index = 0;
  std::int32_t Selected_Shield = 0;
  std::int32_t Selected_Shield_Index = 0;
  std::int32_t Selected_Pet = 0;
  std::vector<std::int32_t> Selected_Eq_Index = std::vector<std::int32_t>(50, 0);
  engine::Handle<UI_SetUI_Div> Script_SetUI_Div;

  void Start_Data_Equipment();
  void SetUI_Eq(std::int32_t eq_type_);
  void toEffect_Select(std::int32_t eq_type_);
  void toEffect_Equip(std::int32_t eq_type_);
  void toEffect_unEquip(std::int32_t eq_type_);
  void toEffect_Break(std::int32_t eq_type_);
  void toEffect_Lock(std::int32_t eq_type_);
  void toEffect_Buy(std::int32_t eq_type_);
  void toEffect_Upgrade(std::int32_t eq_type_);
  void Change_Skin();
  void Set_Soul_Ob();
  // Per-slot handlers.
  void toselect_3(std::int32_t numb_);
  void toselect_4(std::int32_t numb_);
  void toselect_5(std::int32_t numb_);
  void toselect_6(std::int32_t numb_);
  void toselect_7(std::int32_t numb_);
  void toselect_8(std::int32_t numb_);
  void toselect_11(std::int32_t numb_);
  void toselect_13(std::int32_t numb_);
  void toselect_15(std::int32_t numb_);
  void toselect_16(std::int32_t numb_);
  void toselect_17(std::int32_t numb_);
  void toselect_19(std::int32_t numb_);
  void toequip_3_helmet();
  void toequip_4_glove();
  void toequip_5();
  void toequip_6();
  void toequip_7();
  void toequip_8();
  void toequip_11();
  void toequip_13();
  void toequip_15();
  void toequip_16();
  void toequip_17();
  void toequip_19();
  void tounequip_3_helmet();
  void tounequip_4_glove();
  void tounequip_5();
  void tounequip_6();
  void tounequip_7();
  void tounequip_8();
  void tounequip_11();
  void tounequip_13();
  void tounequip_15();
  void tounequip_16();
  void tounequip_17();
  void tobreak_3_helmet();
  void tobreak_3_helmet_all();
  void tobreak_4_glove();
  void tobreak_4_glove_all();
  void tobreak_5_armor();
  void tobreak_5_armor_all();
  void tobreak_6_belt();
  void tobreak_6_belt_all();
  void tobreak_7_wing();
  void tobreak_7_wing_all();
  void tobreak_8_shoes();
  void tobreak_8_shoes_all();
  void tobreak_11_ring();
  void tobreak_11_ring_all();
  void tobreak_15_pet();
  void tobreak_15_pet_all();
  void toupgrade_eq_3();
  void toupgrade_eq_4();
  void toupgrade_eq_5();
  void toupgrade_eq_6();
  void toupgrade_eq_7();
  void toupgrade_eq_8();
  void toupgrade_eq_11();
  void toupgrade_eq_13();
  void toupgrade_eq_15();
  void tobuy_eq_17();
  // Slot-type handlers.
  void toselect_eq(std::int32_t eq_type_, std::int32_t eq_index_);
  void toequip_eq(std::int32_t eq_type_);
  void tounequip_eq(std::int32_t eq_type_);
  void toequip_eq_slot(std::int32_t eq_type_, std::int32_t slot_);
  void tounequip_eq_slot(std::int32_t eq_type_, std::int32_t slot_);
  void toupgrade_eq(std::int32_t eq_type_);
  void tobreak_eq(std::int32_t eq_type_);
  void tobreak_eq_all(std::int32_t eq_type_);

  // ==== Weapon and shield lists ====

  std::int32_t Weapon_Primary = 0;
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

  // ==== Skin list ====

  std::int32_t skin_now_lv = 0;
  std::int32_t skin_max_lv = 0;
  std::int32_t skin_upgrade_price = 0;
  std::int32_t skin_passive_default_dam = 0;
  std::int32_t skin_passive_plus_dam = 0;
  engine::Handle<engine::Sprite> Sprite_selected_skin_Icon, Sprite_selected_skin_frame, Sprite_selected_skin_frame_bg,
      Sprite_selected_skin_upgrade_Icon, Sprite_selected_skin_upgrade_btn;
  engine::Handle<engine::Label> Label_selected_skin_Name, Label_selected_skin_Rare, Label_selected_skin_Have,
      Label_selected_skin_Lv, Label_selected_skin_upgrade, Label_selected_skin_passive_data;
  engine::Handle<engine::SceneObject> BTN_SKIN_UPGRADE, BTN_SKIN_MAXLV, BTN_SKIN_EQUIPED, BTN_SKIN_EQUIP,
      BTN_SKIN_LOCKED;
  // The eight ability rows of the skin detail (attack speed, hit, evasion, damage, reduction, HP,
  // potion, skill cooldown): row object, value text, up and down arrows against the worn skin.
  Objects OB_LABEL_SKIN_ABILITY{"OB_LABEL_SKIN_ABILITY"};
  Labels Label_selected_skin_Ability{"Label_selected_skin_Ability"};
  Objects OB_ARROW_SKIN_UP{"OB_ARROW_SKIN_UP"};
  Objects OB_ARROW_SKIN_DOWN{"OB_ARROW_SKIN_DOWN"};

  void SetUI_Skin();
  void SetUI_OnOff_Inven_Skin();
  void toselect_skin(std::int32_t numb_);
  void toequip_skin();
  void toupgrade_skin();

  // ==== Crafting workshop ====

  void tocraft_material(std::int32_t index_);
  void tocraft_material_10x(std::int32_t index_);
  void tocraft_card(std::int32_t numb_);
  void tocraft_wp(std::int32_t wp_rare_);
  void tocraft_wp_11x(std::int32_t wp_rare_);
  void tocraft_sd(std::int32_t wp_rare_);
  void tocraft_sd_11x(std::int32_t wp_rare_);
  void tocraft_eq(std::int32_t eq_rare_);
  void tocraft_eq_11x(std::int32_t eq_rare_);
  void tocraft_pet(std::int32_t eq_rare_);
  void tocraft_pet_11x(std::int32_t eq_rare_);
  void tocraft_ring(std::int32_t eq_rare_);
  void tocraft_ring_11x(std::int32_t eq_rare_);
  void tocraft_all_eq(std::int32_t eq_type_, std::int32_t eq_rare_);
  void tocraft_eq_all_11x(std::int32_t eq_type_, std::int32_t eq_rare_);

  // ==== Potion stock ====

  engine::Handle<engine::Label> Label_Potion_Weight;
  Labels Label_Potion_Weight_Parts{"Label_Potion_Weight_Parts"};
  Labels Label_Potion_Weight_Parts_Lobby{"Label_Potion_Weight_Parts_Lobby"};
  Labels Label_Potion_Duration_Parts{"Label_Potion_Duration_Parts"};
  Labels Label_Potion_Value_Parts{"Label_Potion_Value_Parts"};
  Sprites Sprite_Potion_Icon_Parts{"Sprite_Potion_Icon_Parts"};
  Sprites Sprite_Potion_Icon_Parts_Lobby{"Sprite_Potion_Icon_Parts_Lobby"};
  engine::Handle<engine::Label> Label_Potion_Red_Recovery;
  engine::Handle<engine::FillBar> Bar_Weight;
  Labels Label_Potion_Bag{"Label_Potion_Bag"};
  Sprites Sprite_Potion_toBag{"Sprite_Potion_toBag"};
  Sprites Sprite_Potion_toWarehouse{"Sprite_Potion_toWarehouse"};
  Sprites Sprite_Potion_toBag_All{"Sprite_Potion_toBag_All"};
  Sprites Sprite_Potion_toWarehouse_All{"Sprite_Potion_toWarehouse_All"};
  Objects BTN_POTION_BUY{"BTN_POTION_BUY"};
  Objects BTN_MAX_POTION_BUY{"BTN_MAX_POTION_BUY"};
  Sprites Sprite_Alpha_Potion_Buy{"Sprite_Alpha_Potion_Buy"};
  Labels Label_Price_Potion_Buy{"Label_Price_Potion_Buy"};
  engine::Handle<engine::SceneObject> BTN_POTION_FULL_CHARGE;
  engine::Handle<engine::SceneObject> BTN_POTION_FULL_CHARGED_END;
  engine::Handle<engine::Sprite> Sprite_Alpha_Potion_Full_Charge;
  engine::Handle<engine::Label> Label_Price_Potion_Full_Charge;

  void tobag_potion(std::int32_t numb_);
  void tobag_potion_all(std::int32_t numb_);
  void towarehouse_potion(std::int32_t numb_);
  void towarehouse_potion_all(std::int32_t numb_);
  void tobuy_potion(std::int32_t numb_);
  void tobuy_potion_10x(std::int32_t numb_);
  void tobuy_potion_100x(std::int32_t numb_);
  void tobuy_potion_full_gem();
  void tobuy_potion_full_ads();
  void toend_buy_all_potion();
  void full_charge_potion();
  void SetUI_Potion();

  // ==== Hero, skills, books and merge screens ====

  engine::Handle<Lobby_1_Hero_Manager> Script_1_Hero_Manager;
  engine::Handle<Lobby_2_Skill_Manager> Script_2_Skill_Manager;
  std::int32_t Selected_Skill = 1;
  // The skill page's panels, drawn by SetUI with the tab the skill screen writes.
  Objects UI_INVEN_2_SKILL{"UI_INVEN_2_SKILL"};
  std::int32_t UI_STATE_2_SKILL_TAP = 0;
  Objects OB_SELECTED_SKILL_TAP{"OB_SELECTED_SKILL_TAP"};
  Sprites Sprite_Skill_Color_TAP{"Sprite_Skill_Color_TAP"};
  engine::Handle<engine::SceneObject> OB_LOCKED_ICON_SKILL;
  engine::Handle<engine::Sprite> Sprite_Icon_Selected_Skill, Sprite_Color_Selected_Skill;
  engine::Handle<engine::Label> Label_Rare_Selected_Skill, Label_Name_Selected_Skill, Label_Value_Selected_Skill,
      Label_Coldtime_Selected_Skill;
  Sprites Sprite_Skill_Orbs{"Sprite_Skill_Orbs"};
  Labels Label_Skill_Unlcoked{"Label_Skill_Unlcoked"};
  engine::Handle<engine::SceneObject> BTN_SKILL_ADVANCE, BTN_SKILL_ADVANCE_LOCKED;
  engine::Handle<engine::Label> Label_Price_Skill_Advance;
  engine::Handle<engine::Sprite> Sprite_Alpha_Skill_Advance;

  void SetUI_Skill();
  void toselect_skill(std::int32_t index);
  void toselect_skill_tap(std::int32_t tap);
  void toadvance_skill();
  void upgrade_skill_orbs_1(std::int32_t skill_index);
  void upgrade_skill_orbs_2(std::int32_t skill_index);
  void upgrade_skill_orbs_3(std::int32_t skill_index);
  void upgrade_skill_orbs_4(std::int32_t skill_index);
  void upgrade_skill_orbs_5(std::int32_t skill_index);
  void Skill_Popup_Text(std::int32_t skill_index);
  void tobuy_p_skill(std::int32_t index);
  void toupgrade_p_skill(std::int32_t index);
  void tobuy_p_skill2(std::int32_t index);
  void sp_up(std::int32_t numb);
  void toupgrade_ability_Ruby(std::int32_t numb);
  void toupgrade_ability_Gold(std::int32_t numb);
  void toupgrade_ability_Gem(std::int32_t numb);
  void toupgrade_ability_firestone(std::int32_t numb);
  void toupgrade_ability_icestone(std::int32_t numb);
  void toupgrade_ability_material(std::int32_t numb);
  void SetUI_OnOff_Inven_Books();
  void togetgem_book_all(std::int32_t eq_type);
  void togetgem_book_eq(std::vector<std::int32_t> pair);
  void togetgem_book_eq13(std::int32_t index);
  void togetgem_book_pet(std::int32_t index);
  void togetgem_book_shield(std::int32_t index);
  void togetgem_book_skin(std::int32_t index);
  void togetgem_book_weapon(std::int32_t index);
  void toinfor_book_eq(std::vector<std::int32_t> pair);

  // ==== Engine ====

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  // The number of tab groups SetUI draws, and the ones with a selector.
  static std::int32_t Tab_Group_Count();
  static std::int32_t Tab_Selector_Count();

 private:
  // Wallet cache (mirrors of the save record while the lobby is open).
  std::int32_t GEM = 0;
  double GOLD = 0;
  double MAGIC_STONE = 0;
  double RUBY = 0;
  double MILEAGE = 0;
  std::int32_t SP = 0;
  std::vector<double> MATERIAL_HAVE = std::vector<double>(100, 0.0);
  std::vector<std::int32_t> BOX_HAVE = std::vector<std::int32_t>(50, 0);
  std::vector<std::int32_t> POTION_HAVE = std::vector<std::int32_t>(10, 0);
  std::vector<std::int32_t> POTION_HAVE_WAREHOUSE = std::vector<std::int32_t>(10, 0);
  // Deferred save and power.
  float Time_Save_Max = 2;
  std::int32_t Saved_Power = 0;
  std::int32_t up_power = 0;
  std::int32_t POWER = 0;
  // Hero-page and collection tabs the scene does not set.
  std::int32_t UI_STATE_1_3 = 0;
  std::int32_t UI_STATE_1_4 = 0;
  std::int32_t UI_STATE_13_5_MATCL = 5;

  struct TabGroup;
  static const std::vector<TabGroup>& Tab_Groups();
  void Draw_Tab_Group(const TabGroup& group);
  void Select_Tap(std::int32_t Lobby_Main::*state, std::int32_t numb_);
  void Shortcut(std::int32_t page);
  void Send_Hero_Look();
  // A wallet index from a table: true when it is inside the stock, else logged.
  bool Wallet_Index(const char* stock, std::int32_t index, std::size_t length) const;
  // A level-up gift of a material: raises the count to the gift, never lowers it.
  void Gift_Material_At_Least(std::int32_t index_mat_, std::int32_t count_);

  // The wallet cache holds the player's values only after LOAD_DATA: no write-back before.
  bool cacheLoaded_ = false;
  // A cloud copy replaced the record; the lobby reloads shortly.
  bool walletReplaced_ = false;
  HookSlot<void(bool)>::Lease saveLease_;
  HookSlot<void()>::Lease changedLease_;
  HookSlot<void(double)>::Lease goldLease_;
  HookSlot<void(std::int32_t, std::int32_t)>::Lease potionVideoLease_;
  HookSlot<std::int32_t()>::Lease overlayLease_;
  engine::InstanceClaim<Lobby_Main> claim_{instance, this, "Lobby_Main"};
};
