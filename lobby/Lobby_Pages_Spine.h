#pragma once
// The lobby's spine, a component of the lobby object: the hero header, the pages and the tabs of
// the lobby's own pages, the covers, the shortcuts, the entry checks and the ways out. Every screen
// redraws through it (SetUI); the pages it redraws in turn are the parts of its object that keep a
// page (lobby/PageScreen.h): their tab groups drawn in page order, their screens in composition
// order. A screen reaches it as a service of its scene (SceneService<Lobby_Pages>()).
// Its operations and by-name table are in lobby/Lobby_Pages_Spine.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbyPageEnum.h"
#include "lobby/LobbySibling.h"

class PageScreen;
class Lobby_Wallet;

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

class Lobby_Pages : public engine::Component {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Pages* instance = nullptr;
  const engine::MethodTable* Methods() const override;
  void OnDestroy() override;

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

  // Page tabs: panel array, tab sprite array, state int per group, in page order (the pages
  // whose screens live above the lobby keep their own).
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
  Objects UI_INVEN_10_EVENT{"UI_INVEN_10_EVENT"};
  Sprites Sprite_UI_INVEN_10_EVENT_Tap{"Sprite_UI_INVEN_10_EVENT_Tap"};
  std::int32_t UI_STATE_10_EVENT = 0;
  Objects UI_INVEN_10_1{"UI_INVEN_10_1"};
  Sprites Sprite_UI_INVEN_10_1_Tap{"Sprite_UI_INVEN_10_1_Tap"};
  std::int32_t UI_STATE_10_1 = 0;
  Objects UI_INVEN_11_BAG{"UI_INVEN_11_BAG"};
  Sprites Sprite_UI_INVEN_11_BAG_Tap{"Sprite_UI_INVEN_11_BAG_Tap"};
  std::int32_t UI_STATE_11_BAG = 0;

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
  void tochange_equipment();
  void select_tap_top_equipment(std::int32_t numb_);
  void totap_type_0(std::int32_t numb_);
  void toright_type_0();
  void toleft_type_0();
  void toright_stat_infor();
  void toleft_stat_infor();
  void Open_Potion_Craft();
  // The tab selectors, one per tab group.
  void select_tap_5_1(std::int32_t numb_);
  void select_tap_5(std::int32_t numb_);
  void select_tap_6(std::int32_t numb_);
  void select_tap_7(std::int32_t numb_);
  void select_tap_10(std::int32_t numb_);
  void select_tap_10_1(std::int32_t numb_);
  void select_tap_11(std::int32_t numb_);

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
  void LoadSceneFlushed(const char* scene);

  // The lobby view with nothing over it: no page or panel open and no cover (the world's taps
  // answer only then).
  bool LobbyViewAlone() const;
  // What lies over the lobby view ("a page", "the review prompt", ...), for a refused tap on the
  // world to name; "" when nothing does.
  std::string WhatCoversLobbyView() const;

  // A road to a page or tab that a level lock guards (the lock as its popup index names it):
  // true, with the lock's answer, until the hero's level opens it.
  bool LockedRoad(std::int32_t lock_);
  // The badges redrawn after a screen cleared new-item flags (stored at once) or none.
  void RedrawBadges(bool flagCleared);
  // The tab locks of the locked popup's table (the main buttons' locks are their page numbers).
  static constexpr std::int32_t kLockSkins = 101;
  static constexpr std::int32_t kLockSecretBook = 102;

  // The pages told, in composition order: one page's screens drawn, an equipment slot type's
  // panel, the weapon and shield grids, a page opened on its tabs (kLobbyKeepTab leaves a
  // row), a level-up's gift to their holdings.
  void DrawScreens(Lobby_Page page);
  void DrawSlot(std::int32_t eq_type_);
  void DrawGrids();
  void OpenTabs(Lobby_Page page, std::int32_t tab, std::int32_t inner = kLobbyKeepTab,
                std::int32_t inner2 = kLobbyKeepTab);
  void LevelUpGift();

  // Entry checks of the first frame.
  void Check_Start_Open_Inven();
  void Check_Review();

 private:
  void DrawPageTabs();
  void DrawOwnTabs(Lobby_Page page);
  bool Shortcut(std::int32_t page);

  // Calls f on each page of the object, in composition order.
  template <class F>
  void EachPage(F f) const;

  Sibling<Lobby_Wallet> wallet_{this};
  engine::InstanceClaim<Lobby_Pages> claim_{instance, this, "Lobby_Pages"};
};
