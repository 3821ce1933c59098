#pragma once
// The lobby's spine, a part of the lobby controller: the hero header, the pages and their tabs,
// the covers, the shortcuts, the entry checks and the ways out. Every screen redraws through it
// (SetUI); the screens it redraws in turn are parts above it, reached through the hooks below.
// Its operations and by-name rows are in lobby/Lobby_Pages.cpp.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "lobby/Lobby_Part.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/SceneList.h"

namespace engine {
class Component;
class Sprite;
class Label;
class FillBar;
class SceneObject;
}  // namespace engine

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

class Lobby_Pages : public virtual Lobby_Wallet {
 public:
  // The open lobby seen as this part; nullptr while no lobby is open.
  static Lobby_Pages* Live() { return live_; }
  // The by-name rows of this part, taken into the controller's table.
  static const engine::MethodTable::PartRows<Lobby_Pages>& Rows();

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;
  using Labels = SceneList<engine::Label>;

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
  // Every way out of the lobby or back into it: the deferred save first, then the scene.
  void Load_Scene_Flushed(const char* scene);

  // Entry checks of the first frame.
  void Check_Start_Open_Inven();
  void Check_Review();

  // The skill page's panels, drawn by SetUI with the tab the skill screen writes.
  Objects UI_INVEN_2_SKILL{"UI_INVEN_2_SKILL"};
  std::int32_t UI_STATE_2_SKILL_TAP = 0;

  // What the screens have selected: the weapon slot and the main weapon the spine shows.
  std::int32_t Selected_Weapon = 0;
  std::int32_t Weapon_Primary = 0;

  // The controller these parts make up, as the component that runs their routines.
  virtual engine::Component& Lobby_Component() = 0;

  // The screens the spine redraws or refills, each built by its own part (equipment/, progression/).
  virtual void SetUI_Eq(std::int32_t eq_type_) = 0;
  virtual void SetUI_Weapon() = 0;
  virtual void SetUI_Shield() = 0;
  virtual void SetUI_OnOff_Inven_Weapon_Shield() = 0;
  virtual void SetUI_Skin() = 0;
  virtual void SetUI_Potion() = 0;
  virtual void full_charge_potion() = 0;
  virtual void SetUI_Skill() = 0;

  // The number of tab groups SetUI draws, and the ones with a selector.
  static std::int32_t Tab_Group_Count();
  static std::int32_t Tab_Selector_Count();

 protected:
  ~Lobby_Pages() = default;

 private:
  // Hero-page and collection tabs the scene does not set.
  std::int32_t UI_STATE_1_3 = 0;
  std::int32_t UI_STATE_1_4 = 0;
  std::int32_t UI_STATE_13_5_MATCL = 5;

  struct TabGroup;
  static const std::vector<TabGroup>& Tab_Groups();
  void Draw_Tab_Group(const TabGroup& group);
  void Select_Tap(std::int32_t Lobby_Pages::*state, std::int32_t numb_);
  void Shortcut(std::int32_t page);
  void RedrawBadges(bool flagCleared);

  inline static Lobby_Pages* live_ = nullptr;
  Lobby_Part_Claim<Lobby_Pages> liveClaim_{live_, this};
};
