// The lobby's layers, pages and tabs: the one redraw every screen calls after changing a page
// field, the buttons that switch pages and tabs, the shortcuts into the shop, the covers, the
// hero header, the entry checks and the two ways out to the world map.

#include "lobby/Lobby_Pages_Spine.h"

#include <string>

#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefSkin.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/PageScreen.h"
#include "lobby/TabGroup.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/Unlock_Lv_Manager.h"

namespace {

bool Locked() { return !State_Manager::InputOpen(); }

// Hides every entry of a list, then shows the one of the state (none when out of range).
void ShowOnly(const SceneList<engine::SceneObject>& list, std::int32_t state) {
  list.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
  if (engine::SceneObject* shown = list.At(state)) shown->SetActive(true);
}

}  // namespace

// The object's pages, looked up on each pass: a page destroyed since is left out, and a part
// composed alone with pages it adds later sees them.
template <class F>
void Lobby_Pages::EachPage(F f) const {
  for (PageScreen* page : Object().GetComponents<PageScreen>()) f(*page);
}

void Lobby_Pages::SetUI() {
  // Covers and overlays.
  ShowOnly(UI_MASTER, UI_STATE_MASTER);
  ShowOnly(UI_ALL, UI_STATE_ALL);
  // Main page buttons: only the open page's lights, and only while a page is open.
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  Sprite_UI_Invens_tap.Each([&](std::int32_t, engine::Sprite& s) {
    s.SetColor(rules.Get_Color_Btn_Off());
    s.SetSpriteName("btn_bg_grey_off");
  });
  if (UI_STATE_ALL == static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen))
    if (engine::Sprite* s = Sprite_UI_Invens_tap.At(UI_STATE)) {
      s->SetColor(rules.Get_Color_Btn_On());
      s->SetSpriteName("btn_bg_grey_on");
    }
  ShowOnly(UI_INVENS, UI_STATE);
  ShowOnly(UI_INVENS_STAT_INFOR, UI_STATE_STAT_INFOR);
  // The stat sheets' arrows, as the carousel's: only where a further sheet lies.
  if (auto* right = BTN_RIGHT_STAT_INFOR.Get())
    right->SetActive(UI_STATE_STAT_INFOR < UI_INVENS_STAT_INFOR.Length() - 1);
  if (auto* left = BTN_LEFT_STAT_INFOR.Get()) left->SetActive(UI_STATE_STAT_INFOR > 0);

  DrawPageTabs();
  ShowOnly(UI_INVEN_0_EQUIPMENT, UI_STATE_0);

  // The screens that show what the pages hold.
  EachPage([](PageScreen& page) { page.DrawScreens(); });
}

// Every page's tab groups, in page order: the spine's own, and those its pages keep.
void Lobby_Pages::DrawPageTabs() {
  const std::vector<PageScreen*> pages = Object().GetComponents<PageScreen>();
  for (std::int32_t p = 0; p <= static_cast<std::int32_t>(Lobby_Page::Mastery); p++) {
    DrawOwnTabs(static_cast<Lobby_Page>(p));
    for (PageScreen* page : pages)
      if (page->Page() == static_cast<Lobby_Page>(p)) page->DrawTabs();
  }
}

void Lobby_Pages::DrawOwnTabs(Lobby_Page page) {
  switch (page) {
    case Lobby_Page::Equipment:
      // The carousel of slot-type rows, its arrows only where a further row lies.
      DrawTabGroup(UI_INVENS_0_TYPE, &Sprite_Tap_Icon_0_Type, UI_STATE_0_TYPE, TabLook::GrayOrange);
      if (auto* right = BTN_0_TYPE_RIGHT.Get()) right->SetActive(UI_STATE_0_TYPE < UI_INVENS_0_TYPE.Length() - 1);
      if (auto* left = BTN_0_TYPE_LEFT.Get()) left->SetActive(UI_STATE_0_TYPE > 0);
      break;
    case Lobby_Page::Mine:
      DrawTabGroup(UI_INVEN_5_1, &Sprite_UI_INVEN_5_1_Tap, UI_STATE_5_1, TabLook::GrayOrange);
      DrawTabGroup(UI_INVENS_5_DUNGEON, &Sprite_Tap_5_DUNGEON, UI_STATE_5_DUNGEON, TabLook::GrayOrange);
      break;
    case Lobby_Page::Options:
      DrawTabGroup(UI_INVENS_6_OPTION, &Sprite_Tap_6_OPTION, UI_STATE_6_OPTION, TabLook::GrayOrange);
      break;
    case Lobby_Page::Information:
      DrawTabGroup(UI_INVENS_7_INFOR, &Sprite_Tap_7_INFOR, UI_STATE_7_INFOR, TabLook::GrayOrange);
      break;
    case Lobby_Page::Events:
      DrawTabGroup(UI_INVEN_10_EVENT, &Sprite_UI_INVEN_10_EVENT_Tap, UI_STATE_10_EVENT, TabLook::GrayOrange);
      DrawTabGroup(UI_INVEN_10_1, &Sprite_UI_INVEN_10_1_Tap, UI_STATE_10_1, TabLook::Orange);
      break;
    case Lobby_Page::Bag:
      DrawTabGroup(UI_INVEN_11_BAG, &Sprite_UI_INVEN_11_BAG_Tap, UI_STATE_11_BAG, TabLook::GrayOrange);
      break;
    default:
      break;
  }
}

void Lobby_Pages::DrawScreens(Lobby_Page page) {
  EachPage([page](PageScreen& p) {
    if (p.Page() == page) p.DrawScreens();
  });
}

void Lobby_Pages::DrawSlot(std::int32_t eq_type_) {
  EachPage([eq_type_](PageScreen& p) { p.DrawSlot(eq_type_); });
}

void Lobby_Pages::DrawGrids() {
  EachPage([](PageScreen& p) { p.DrawGrids(); });
}

void Lobby_Pages::OpenTabs(Lobby_Page page, std::int32_t tab, std::int32_t inner, std::int32_t inner2) {
  EachPage([&](PageScreen& p) {
    if (p.Page() == page) p.OpenTabs(tab, inner, inner2);
  });
}

void Lobby_Pages::LevelUpGift() {
  EachPage([](PageScreen& p) { p.LevelUpGift(); });
}

void Lobby_Pages::SetUI_Stream() {
  if (UI_STATE_LOADING != 0 && UI_STATE_LOADING != 1) return;
  const bool busy = UI_STATE_LOADING == 1;
  if (auto* normal = UI_LOADING.At(0)) normal->SetActive(!busy);
  if (auto* overlay = UI_LOADING.At(1)) overlay->SetActive(busy);
}

void Lobby_Pages::SetUI_Infor_Char() {
  const GameData& record = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  if (auto* l = Label_Char_Name.Get()) l->SetText("Hero");
  if (auto* l = Label_Char_Lv.Get()) l->SetText("LV." + std::to_string(record.playerLevel));
  const float fraction = static_cast<float>(record.playerExp) / static_cast<float>(rules.Need_Exp(record.playerLevel));
  if (auto* l = Label_Char_Exp.Get()) l->SetText(rules.View_Persent_Exp_String(fraction) + "%");
  if (auto* bar = Bar_Char_Exp.Get()) bar->SetValue(fraction);
  if (auto* s = Sprite_Char_Icon.Get()) s->SetSpriteName("h" + std::to_string(record.Equiped_Skin));
  if (auto* s = Sprite_Char_Glow_Color.Get()) {
    if (const RefSkin* skin = TableOf<RefSkin>(RulesTables::Get()).Find(record.Equiped_Skin))
      s->SetColor(rules.Get_Color_Star(skin->S_RARE));
    else
      engine::Log::Error("Lobby: no skin " + std::to_string(record.Equiped_Skin) + " in refSkin for the header");
  }
}

// ---- Navigation ----

void Lobby_Pages::SelectBot(std::int32_t numb_) {
  // A second tap on the open page's button closes it.
  if (numb_ == UI_STATE && UI_STATE_ALL == static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen))
    CloseUI();
  else
    SelectBot_BTN(numb_);
}

void Lobby_Pages::SelectBot_BTN(std::int32_t numb_) {
  if (Locked()) return;
  OpenUI();
  UI_STATE = numb_;
  if (numb_ == 0) UI_STATE_0 = 0;
  SetUI();
}

void Lobby_Pages::OpenUI() {
  if (Locked()) return;
  UI_STATE_ALL = static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen);
  EffectManager_Click::Click();
}

void Lobby_Pages::CloseUI() {
  if (Locked()) return;
  UI_STATE_ALL = static_cast<std::int32_t>(Lobby_Overlay_State::LobbyView);
  SetUI();
  EffectManager_Click::Click();
}

void Lobby_Pages::toselect_type_0(std::int32_t numb_) {
  UI_STATE_0_TYPE_SELECTED = numb_;
  UI_STATE_0 = numb_;
  SetUI();
  if (numb_ == 1) LobbyUpHooks::reset_open_wp();
  if (numb_ == 2) LobbyUpHooks::reset_open_sd();
  // Slot types above 16 have no new-item flag.
  bool cleared = false;
  if (numb_ >= 0 && numb_ <= 16) {
    auto& flags = RulesRecord::Get().Red_On_Equipment;
    if (numb_ < flags.Length() && flags[numb_]) {
      flags[numb_] = false;
      cleared = true;
    }
  }
  RedrawBadges(cleared);
  DrawSlot(numb_);
  EffectManager_Click::Click();
}

// A new-item flag cleared is stored, or its dot comes back at the next start; the save's own
// refresh redraws the badges.
void Lobby_Pages::RedrawBadges(bool flagCleared) {
  if (flagCleared)
    wallet_->SAVE_DATA(false);
  else if (Lobby_UI_Script* badges = Lobby_UI_Script::instance)
    badges->Check_Red_Icon();
}

// Back to a slot panel chosen earlier: what it shows may have changed since (a craft, a draw),
// so it is drawn again, as choosing it draws it.
void Lobby_Pages::tochange_equipment() {
  UI_STATE_0 = UI_STATE_0_TYPE_SELECTED;
  SetUI();
  DrawSlot(UI_STATE_0);
}

void Lobby_Pages::select_tap_top_equipment(std::int32_t numb_) {
  if (Locked()) return;
  UI_STATE_0 = numb_;
  SetUI();
  DrawSlot(UI_STATE_0);
  EffectManager_Click::Click();
}

void Lobby_Pages::totap_type_0(std::int32_t numb_) {
  UI_STATE_0_TYPE = numb_;
  SetUI();
  EffectManager_Click::Click();
}

// The carousel's arrows are hidden at its ends; a step past an end is ignored all the same.
void Lobby_Pages::toright_type_0() {
  if (UI_STATE_0_TYPE + 1 >= UI_INVENS_0_TYPE.Length()) return;
  UI_STATE_0_TYPE++;
  SetUI();
  EffectManager_Click::Click();
}

void Lobby_Pages::toleft_type_0() {
  if (UI_STATE_0_TYPE <= 0) return;
  UI_STATE_0_TYPE--;
  SetUI();
  EffectManager_Click::Click();
}

// The stat sheets' arrows are hidden at the ends too.
void Lobby_Pages::toright_stat_infor() {
  if (UI_STATE_STAT_INFOR >= UI_INVENS_STAT_INFOR.Length() - 1) return;
  UI_STATE_STAT_INFOR++;
  SetUI();
  EffectManager_Click::Click();
}

void Lobby_Pages::toleft_stat_infor() {
  if (UI_STATE_STAT_INFOR <= 0) return;
  UI_STATE_STAT_INFOR--;
  SetUI();
  EffectManager_Click::Click();
}

void Lobby_Pages::Open_Potion_Craft() {
  UI_STATE = static_cast<std::int32_t>(Lobby_Page::Potions);
  UI_STATE_ALL = static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen);
  SetUI();
}

// ---- Tab selectors ----

#define LOBBY_SELECTOR(name, field) \
  void Lobby_Pages::name(std::int32_t numb_) { SelectTab(field, numb_); }

LOBBY_SELECTOR(select_tap_5_1, UI_STATE_5_1)
LOBBY_SELECTOR(select_tap_5, UI_STATE_5_DUNGEON)
LOBBY_SELECTOR(select_tap_6, UI_STATE_6_OPTION)
LOBBY_SELECTOR(select_tap_7, UI_STATE_7_INFOR)
LOBBY_SELECTOR(select_tap_10, UI_STATE_10_EVENT)
LOBBY_SELECTOR(select_tap_10_1, UI_STATE_10_1)
LOBBY_SELECTOR(select_tap_11, UI_STATE_11_BAG)

#undef LOBBY_SELECTOR

// ---- Shortcuts ----

// Until the hero's level opens it, a locked road answers as the lock on the page's own button does
// and goes nowhere.
bool Lobby_Pages::LockedRoad(std::int32_t lock_) {
  const std::int32_t level = Lobby_UI_Script::LockLevel(lock_);
  if (level < 0 || RulesRecord::Get().playerLevel >= level) return false;
  if (Lobby_UI_Script* locks = Lobby_UI_Script::instance) locks->Locked_Popup(lock_);
  return true;
}

// Opens the page (the overlay and the click only when unlocked), then writes the page fields;
// false, and nothing opened, while the page's level lock holds.
bool Lobby_Pages::Shortcut(std::int32_t page) {
  if (LockedRoad(page)) return false;
  OpenUI();
  UI_STATE = page;
  return true;
}

void Lobby_Pages::to_Shop_Iap() {
  if (!Shortcut(static_cast<std::int32_t>(Lobby_Page::Shop))) return;
  OpenTabs(Lobby_Page::Shop, 0, 0);
  SetUI();
}

void Lobby_Pages::to_gem_shop() {
  if (!Shortcut(static_cast<std::int32_t>(Lobby_Page::Shop))) return;
  OpenTabs(Lobby_Page::Shop, 0, 2);
  SetUI();
}

void Lobby_Pages::to_gold_shop() {
  if (!Shortcut(static_cast<std::int32_t>(Lobby_Page::Shop))) return;
  OpenTabs(Lobby_Page::Shop, 0, 4);
  SetUI();
}

void Lobby_Pages::to_item_shop_Equipment() {
  if (!Shortcut(static_cast<std::int32_t>(Lobby_Page::Shop))) return;
  OpenTabs(Lobby_Page::Shop, 1, kLobbyKeepTab, 1);
  SetUI();
}

void Lobby_Pages::to_item_shop_Tb() {
  if (!Shortcut(static_cast<std::int32_t>(Lobby_Page::Shop))) return;
  OpenTabs(Lobby_Page::Shop, 1, kLobbyKeepTab, 5);
  SetUI();
}

void Lobby_Pages::toOpen_Inven(std::int32_t numb_) {
  if (numb_ == 40200 && LockedRoad(static_cast<std::int32_t>(Lobby_Page::Shop))) return;
  if (numb_ == 10300 && (LockedRoad(static_cast<std::int32_t>(Lobby_Page::Hero)) || LockedRoad(kLockSecretBook)))
    return;
  OpenUI();
  if (numb_ == 40200) {
    UI_STATE = static_cast<std::int32_t>(Lobby_Page::Shop);
    OpenTabs(Lobby_Page::Shop, 2);
  } else if (numb_ == 10300) {
    UI_STATE = static_cast<std::int32_t>(Lobby_Page::Hero);
    OpenTabs(Lobby_Page::Hero, 3, 0);
  }
  SetUI();
}

void Lobby_Pages::toopen_adv() {
  if (!Shortcut(static_cast<std::int32_t>(Lobby_Page::Equipment))) return;
  SetUI();
  toselect_type_0(19);
}

void Lobby_Pages::toopen_tb() {
  if (!Shortcut(static_cast<std::int32_t>(Lobby_Page::Equipment))) return;
  SetUI();
  toselect_type_0(18);
}

// ---- Covers ----

// The black cover holds input for as long as it is up: its own hold, given back when it lifts.
void Lobby_Pages::UI_TO_BLACK() {
  PopupInputLock::TakeForWait(this, "the black screen of an upgrade or a loading");
  UI_STATE_MASTER = static_cast<std::int32_t>(Lobby_Cover_State::Black);
  SetUI();
}

void Lobby_Pages::to_Loading_Start() { UI_TO_BLACK(); }

void Lobby_Pages::UI_TO_WHITE() {
  PopupInputLock::Give(this);
  UI_STATE_MASTER = static_cast<std::int32_t>(Lobby_Cover_State::None);
  SetUI();
}

void Lobby_Pages::to_Loading_End() { UI_TO_WHITE(); }

void Lobby_Pages::OnDestroy() { PopupInputLock::Give(this); }

// ---- Exits ----

// Gold picked up in the last two seconds is stored before the lobby goes.
void Lobby_Pages::LoadSceneFlushed(const char* scene) {
  wallet_->FlushDeferredSave();
  engine::Scenes::Load(scene);
}

void Lobby_Pages::toworld() {
  if (Locked()) return;
  EffectManager_Click::Click();
  LoadSceneFlushed("8_Loading_tomap");
}

void Lobby_Pages::toworld_with_type(std::int32_t numb_) {
  if (Locked()) return;
  engine::Settings::SetInt("LOBBY_MODE_SELECT", numb_);
  EffectManager_Click::Click();
  LoadSceneFlushed("8_Loading_tomap");
}

bool Lobby_Pages::LobbyViewAlone() const {
  return UI_STATE_ALL == static_cast<std::int32_t>(Lobby_Overlay_State::LobbyView) &&
         UI_STATE_MASTER == static_cast<std::int32_t>(Lobby_Cover_State::None);
}

std::string Lobby_Pages::WhatCoversLobbyView() const {
  switch (static_cast<Lobby_Cover_State>(UI_STATE_MASTER)) {
    case Lobby_Cover_State::None:
      break;
    case Lobby_Cover_State::Black:
      return "the black screen";
    case Lobby_Cover_State::ExitPanel:
      return "the exit panel";
  }
  switch (static_cast<Lobby_Overlay_State>(UI_STATE_ALL)) {
    case Lobby_Overlay_State::LobbyView:
      return "";
    case Lobby_Overlay_State::PageOpen:
      return "a page";
    case Lobby_Overlay_State::ReviewPrompt:
      return "the review prompt";
    case Lobby_Overlay_State::CloudTransfer:
      return "the cloud transfer";
    case Lobby_Overlay_State::CloudSavePanel:
      return "the cloud save panel";
    case Lobby_Overlay_State::CloudLoadPanel:
      return "the cloud load panel";
  }
  return "a panel";
}

// ---- Entry checks ----

void Lobby_Pages::Check_Start_Open_Inven() {
  const std::int32_t asked = engine::Settings::GetInt("LOBBY_INVEN", 0);
  if (asked == 0) {
    Check_Review();
    return;
  }
  // The battle's result buttons: equipment, potions, skills, workshop, shop.
  static constexpr Lobby_Page kPages[] = {Lobby_Page::Equipment, Lobby_Page::Potions, Lobby_Page::Skills,
                                          Lobby_Page::Workshop, Lobby_Page::Shop};
  if (asked < 1 || asked > 5) return;  // kept for a later entry
  // A page the hero cannot open yet is not opened, now or at a later entry: the choice is dropped.
  if (RulesRecord::Get().playerLevel < RequiredService<Unlock_Lv_Manager>().LobbyInvenLevel(asked)) {
    engine::Settings::SetInt("LOBBY_INVEN", 0);
    Check_Review();
    return;
  }
  UI_STATE = static_cast<std::int32_t>(kPages[asked - 1]);
  UI_STATE_ALL = static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen);
  SetUI();
  engine::Settings::SetInt("LOBBY_INVEN", 0);
}

void Lobby_Pages::Check_Review() {
  const GameData& record = RulesRecord::Get();
  const Unlock_Lv_Manager& unlock = RequiredService<Unlock_Lv_Manager>();
  if (record.playerLevel < unlock.LV_REVIEW || record.Max_stageclear[0] < 10) return;
  if (engine::Settings::GetInt("REVIEWED", 0) == 0) {
    UI_STATE_ALL = static_cast<std::int32_t>(Lobby_Overlay_State::ReviewPrompt);
    SetUI();
    engine::Settings::SetInt("REVIEWED", 1);
    return;
  }
  if (engine::Settings::GetInt("IAP_ADS_ONCE", 0) != 0 || record.INAPP[4] != 0) return;
  const std::int32_t count = engine::Settings::GetInt("IAP_ADS", 0);
  if (count < 16) {
    engine::Settings::SetInt("IAP_ADS", count + 1);
    return;
  }
  engine::Settings::SetInt("IAP_ADS", 0);
  if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage_IAP_ADS_View();
}

const engine::MethodTable* Lobby_Pages::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Pages>({
      {"SetUI", &Lobby_Pages::SetUI},
      {"SetUI_Infor_Char", &Lobby_Pages::SetUI_Infor_Char},
      {"SelectBot", &Lobby_Pages::SelectBot},
      {"SelectBot_BTN", &Lobby_Pages::SelectBot_BTN},
      {"OpenUI", &Lobby_Pages::OpenUI},
      {"CloseUI", &Lobby_Pages::CloseUI},
      {"toselect_type_0", &Lobby_Pages::toselect_type_0},
      {"tochange_equipment", &Lobby_Pages::tochange_equipment},
      {"select_tap_top_equipment", &Lobby_Pages::select_tap_top_equipment},
      {"totap_type_0", &Lobby_Pages::totap_type_0},
      {"toright_type_0", &Lobby_Pages::toright_type_0},
      {"toleft_type_0", &Lobby_Pages::toleft_type_0},
      {"toright_stat_infor", &Lobby_Pages::toright_stat_infor},
      {"toleft_stat_infor", &Lobby_Pages::toleft_stat_infor},
      {"Open_Potion_Craft", &Lobby_Pages::Open_Potion_Craft},
      {"select_tap_5_1", &Lobby_Pages::select_tap_5_1},
      {"select_tap_5", &Lobby_Pages::select_tap_5},
      {"select_tap_6", &Lobby_Pages::select_tap_6},
      {"select_tap_7", &Lobby_Pages::select_tap_7},
      {"select_tap_10", &Lobby_Pages::select_tap_10},
      {"select_tap_10_1", &Lobby_Pages::select_tap_10_1},
      {"select_tap_11", &Lobby_Pages::select_tap_11},
      {"to_Shop_Iap", &Lobby_Pages::to_Shop_Iap},
      {"to_gem_shop", &Lobby_Pages::to_gem_shop},
      {"to_gold_shop", &Lobby_Pages::to_gold_shop},
      {"to_item_shop_Equipment", &Lobby_Pages::to_item_shop_Equipment},
      {"to_item_shop_Tb", &Lobby_Pages::to_item_shop_Tb},
      {"toOpen_Inven", &Lobby_Pages::toOpen_Inven},
      {"toopen_adv", &Lobby_Pages::toopen_adv},
      {"toopen_tb", &Lobby_Pages::toopen_tb},
      {"UI_TO_BLACK", &Lobby_Pages::UI_TO_BLACK},
      {"UI_TO_WHITE", &Lobby_Pages::UI_TO_WHITE},
      {"to_Loading_Start", &Lobby_Pages::to_Loading_Start},
      {"to_Loading_End", &Lobby_Pages::to_Loading_End},
      {"toworld", &Lobby_Pages::toworld},
      {"toworld_with_type", &Lobby_Pages::toworld_with_type},
  });
  return &table;
}

SW_SCENE_SERVICE(Lobby_Pages);
