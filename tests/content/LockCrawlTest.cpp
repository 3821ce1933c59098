// The check that keeps the level locks honest, over the shipped lobby and battle: a player one
// level below a lock, tapping every button the screens offer from the lobby down, reaches nothing
// the lock names (no page, tab, slot, draw or action it locks), and at the lock's level he does;
// no lock mark is shown on a button that works; a cover over the lobby leaves only its own
// buttons, and the pot under it pays nothing; no button of a running shop timer is offered; and
// every lock mark the lobby shows is one of the locks listed here.
//
// The player climbs the levels the locks name, and the lobby is opened afresh at each. Tapping
// every button again at every level would take minutes, so each level taps what can act
// differently there: the buttons never tapped before, the ones a lock refused before (they answer
// with the locked message), the ones the level switched on or off (their tap areas, their shown
// holders), and in a panel, the buttons after one of those and the ones it brings up, since a
// choice made there (a slot) changes what they do. A button that did its work at a lower level
// does the same at a higher one but for what the locks opened since, and those are tapped again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/GameScript_BKH.h"
#include "core/save/DataManager.h"
#include "core/services/DataStreamManager.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiText.h"
#include "equipment/Lobby_Weapons.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::SceneObject;
using Road = std::vector<std::string>;

constexpr const char* kLobby = "4_Lobby";
constexpr const char* kBattle = "Gameplay_BKH";
constexpr const char* kPages = "Canvas/All/Page/Pages/Page";
constexpr const char* kPopups = "Canvas/Popups/";
constexpr const char* kBack = "<back key>";
constexpr const char* kClose = "Canvas/All/Page/Close";
constexpr const char* kOpening = "<the screen as it opens>";
constexpr const char* kBattleOptions = "Canvas/Option/Open";
constexpr const char* kBattleOptionsClose = "Canvas/Option/Panel/Close";

bool Shown(const std::string& path) {
  const SceneObject* o = engine::FindObject(path);
  return o && o->ActiveInHierarchy();
}
bool PageOpen(int page) { return Shown("Canvas/All/Page") && Shown(kPages + std::to_string(page)); }
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
int Skins(const GameData& r) {
  int n = 0;
  for (std::int32_t i = 1; i < r.Skin_Bool.Length(); ++i) n += (i > 1 && r.Skin_Bool[i] ? 1 : 0) + r.Skin_Have[i];
  return n;
}

// The record after a tap and just before it (the screen is read where it stands).
struct Seen {
  const GameData& now;
  const GameData& before;
};

// A lock by level and what it names: `reached` tells from what the screen shows and the record
// whether the player got to it. `opens` is the level from which he can get to it at all (a lock
// inside a page that opens later); `marks` the places of the lock marks that stand for it.
struct Lock {
  std::string name;
  std::int32_t level;
  std::function<bool(const Seen&)> reached;
  std::vector<std::string> marks;
  std::int32_t opens = 0;
};

std::vector<Lock> LobbyLocks() {
  const Unlock_Lv_Manager& u = *Unlock_Lv_Manager::instance;
  auto page = [](int p) { return [p](const Seen&) { return PageOpen(p); }; };
  auto shown = [](std::string path) { return [path](const Seen&) { return Shown(path); }; };
  auto tab = [](int p, std::string panel) {
    return [p, panel](const Seen&) { return PageOpen(p) && Shown(kPages + std::to_string(p) + "/" + panel); };
  };
  const std::string bottom = "Canvas/Bottom/";
  std::vector<Lock> locks = {
      {"the equipment page", u.LV_Equipment_BTN, page(0), {bottom + "Equipment/Lock"}},
      {"the hero page", u.LV_Hero_BTN, page(1), {bottom + "Hero/Lock"}},
      {"the skill page", u.LV_Skill_BTN, page(2), {bottom + "Skills/Lock"}},
      {"the workshop", u.LV_CRAFT_BTN, page(3), {bottom + "Workshop/Lock"}},
      {"the pot", u.LV_CRAFT_BTN, shown("PracticeFight/Pot"), {}},
      {"the shop", u.LV_Shop_BTN, page(4), {bottom + "Shop/Lock"}},
      {"the header's shop buttons", u.LV_Shop_BTN, shown("Canvas/Header/BuyGold"), {}},
      {"the mine", u.LV_Mine_BTN, page(5), {bottom + "Mine/Lock"}},
      {"the quests", u.LV_Quest_BTN, page(8), {bottom + "Quests/Lock"}},
      {"the events", u.LV_Event_BTN, page(10), {bottom + "Events/Lock"}},
      {"the potions", u.Tap_LV_Potion, page(12), {bottom + "Potions/Lock"}},
      {"the potion stand", u.Tap_LV_Potion, shown("PracticeFight/PotionStand"), {}},
      {"the skins tab",
       u.Tap_LV_Skin,
       tab(1, "HeroTabs/Panels/Panel1"),
       {std::string(kPages) + "1/HeroTabs/Tabs/Tab1/Lock", std::string(kPages) + "0/Shortcuts/Skins/Lock"},
       std::max(u.Tap_LV_Skin, u.LV_Hero_BTN)},
      {"the skin merge tab",
       u.Tap_LV_Skin,
       tab(1, "HeroTabs/Panels/Panel2"),
       {std::string(kPages) + "1/HeroTabs/Tabs/Tab2/Lock"},
       std::max(u.Tap_LV_Skin, u.LV_Hero_BTN)},
      {"the abilities tab",
       u.Tap_LV_Secretbook,
       tab(1, "HeroTabs/Panels/Panel3"),
       {std::string(kPages) + "1/HeroTabs/Tabs/Tab3/Lock"},
       std::max(u.Tap_LV_Secretbook, u.LV_Hero_BTN)},
      {"the stat points' shortcut",
       u.Tap_LV_Secretbook,
       shown(std::string(kPages) + "1/HeroTabs/Panels/Panel0/ToAbilities"),
       {},
       std::max(u.Tap_LV_Secretbook, u.LV_Hero_BTN)},
      {"the magic shop",
       u.Tap_MagicShop,
       tab(4, "ShopTabs/Panels/Panel3"),
       {std::string(kPages) + "4/ShopTabs/Tabs/Tab3/Lock"},
       std::max(u.Tap_MagicShop, u.LV_Shop_BTN)},
      {"the support weapon",
       u.LV_Weapon_On,
       [](const Seen&) {
         const Lobby_Weapons* lobby = Lobby_Weapons::instance;
         return lobby && lobby->Weapon_Primary == 1 && PageOpen(0) && Shown(std::string(kPages) + "0/Slots/Slot1");
       },
       {std::string(kPages) + "0/Slots/Slot1/Support/Lock"},
       std::max(u.LV_Weapon_On, u.LV_Equipment_BTN)},
      {"the break choosers",
       u.LV_BTN_BREAK,
       shown(std::string(kPages) + "0/Slots/Slot1/List/BreakChooser"),
       {},
       std::max(u.LV_BTN_BREAK, u.LV_Equipment_BTN)},
      {"the skin upgrade",
       u.LV_BTN_BREAK,
       shown(std::string(kPages) + "1/HeroTabs/Panels/Panel1/SkinDetail/Upgrades"),
       {},
       std::max({u.LV_BTN_BREAK, u.Tap_LV_Skin, u.LV_Hero_BTN})},
      {"the adventurer shortcut",
       u.LV_MODE_8,
       shown(std::string(kPages) + "0/Shortcuts/Adventurer"),
       {},
       std::max(u.LV_MODE_8, u.LV_Equipment_BTN)},
      {"the 55 skin draws",
       u.Unlock_Lv_Draw_55x,
       [](const Seen& s) { return Skins(s.now) - Skins(s.before) >= 55 || s.now.Oneday_Shop_Buyed[53]; },
       {std::string(kPages) + "4/ShopTabs/Panels/Panel1/ItemTabs/Panels/Panel0/Draw55Locked"},
       std::max(u.Unlock_Lv_Draw_55x, u.LV_Shop_BTN)},
  };
  for (std::int32_t s = 0; s < 5; ++s) {
    const std::int32_t level = u.UNLOCK_LV_SKILL[s];
    locks.push_back({"skill slot " + std::to_string(s + 1),
                     level,
                     [s](const Seen& seen) { return seen.now.Skill_Lv[s + 1] > 0; },
                     {std::string(kPages) + "2/SkillTabs/Panels/Panel0/Choose/Skill" + std::to_string(s + 1) + "/Lock"},
                     std::max(level, u.LV_Skill_BTN)});
  }
  for (std::int32_t s = 0; s < 5; ++s) {
    const std::int32_t level = u.UNLOCK_LV_ARTIFACT[s];
    locks.push_back({"artifact slot " + std::to_string(s + 1),
                     level,
                     [s](const Seen& seen) { return seen.now.Equiped_21_Artifact[s] != 0; },
                     {std::string(kPages) + "0/Slots/Slot21/Panel/EquipSlots/Slot" + std::to_string(s) + "/Lock"},
                     std::max(level, u.LV_Equipment_BTN)});
  }
  for (Lock& l : locks) l.opens = std::max(l.opens, l.level);
  return locks;
}

// The locks of the battle's screen, and the lobby pages its clear screen leads to.
std::vector<Lock> BattleLocks() {
  const Unlock_Lv_Manager& u = *Unlock_Lv_Manager::instance;
  auto offered = [](std::string path) {
    return [path](const Seen&) {
      for (SceneObject* b : engine::UiText::Buttons())
        if (StartsWith(b->Path(), path)) return true;
      return false;
    };
  };
  auto setting = [](const char* key, std::int32_t value) {
    return [key, value](const Seen&) { return engine::Settings::GetInt(key, 0) == value; };
  };
  // A potion the fight has drunk: its count below what the hero brought (the crawl's fights run
  // with the automatic potions on, so the buff potions go at once when they may).
  auto drunk = [](const Seen& seen) {
    const GameScript_BKH* d = GameScript_BKH::instance;
    if (!d || engine::Scenes::Current() != kBattle) return false;
    for (std::int32_t k = 0; k < 4; ++k)
      if (d->POTION[k] < seen.now.Potion_Have[k]) return true;
    return false;
  };
  const std::string hud = "GameScript/HUD/";
  const std::string play = "Canvas/Option/Panel/Page0/";
  std::vector<Lock> locks = {
      {"the potions", u.LV_Potion_On, offered(hud + "Potions/"), {}},
      {"the automatic potions", u.LV_Potion_On, drunk, {}},
      {"the skills", u.LV_Skill_On, offered(hud + "OB_UI_SKILLS/"), {}},
      {"the weapon change", u.LV_Weapon_On, offered(hud + "OB_UI_WEAPON_CHANGE/BTN_WEAPON_CHANGE"), {}},
      {"the auto move button", u.LV_AutoMove_On, offered(play + "AutoMove"), {}},
      {"the battle speed", u.LV_SPD_PLAY, offered(play + "Speed"), {}},
      {"the fastest battle speed", u.LV_SPD_2X_PLAY, setting("play15x", 2), {}},
  };
  for (std::int32_t s = 0; s < 5; ++s)
    locks.push_back({"skill " + std::to_string(s + 1) + " in battle",
                     u.UNLOCK_LV_SKILL[s],
                     offered(hud + "OB_UI_SKILLS/Skill_" + std::to_string(s)),
                     {},
                     std::max(u.UNLOCK_LV_SKILL[s], u.LV_Skill_On)});
  for (Lock& l : locks) l.opens = std::max(l.opens, l.level);
  return locks;
}

// The shop timer a button's tap starts (or -1): its videos, the gifts, the reroll and the pot.
int TimerOf(const engine::Button& b) {
  const std::string& m = b.Method();
  const engine::Arg& a = b.Argument();
  const int arg = a.Kind() == engine::ArgKind::Int ? a.As<std::int32_t>() : -1;
  if (m == "toview_ads" || m == "tobuy_skin_ads" || m == "tofree_video") return arg;
  if (m == "tobuy_material_ads") return 12;
  if (m == "Click_Chest") return 14;
  if (m == "tofree_gift") return 15;
  if (m == "toreset_magicshop") return 18;
  return -1;
}

// A level lock's mark: the lock picture, or a "locked" caption with the level it opens at.
bool LockMark(const SceneObject& o) {
  if (!o.ActiveInHierarchy()) return false;
  if (const auto* s = o.GetComponent<engine::Sprite>(); s && s->Visible() && s->SpriteName() == "icon_lock")
    return true;
  const auto* l = o.GetComponent<engine::Label>();
  if (!l) return false;
  std::string text = l->Text();
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  const SceneObject* level = o.Find("Level");
  return text.find("locked") != std::string::npos &&
         (text.find("lv.") != std::string::npos || (level && level->ActiveInHierarchy()));
}

class LockCrawl : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("0_Logo");
    start = DataManager::Instance()->gameData;
  }

  // A player some weeks in at a level: money and materials for everything the screens sell, and
  // some of each kind to equip.
  GameData Player(std::int32_t level) const {
    GameData r = start;
    r.playerLevel = level;
    r.playerExp = 0;
    r.gold = 1e10;
    r.gem = 10000000;
    r.ruby = 10000000;
    r.Sp = 50;
    for (std::int32_t i = 1; i < 100; ++i) r.Material_Have[i] = 100000;
    for (std::int32_t i = 1; i <= 6; ++i) r.Artipact_Bool[i] = r.Eq_15_Pet_Bool[i] = r.Eq_16_Honor_Bool[i] = true;
    for (std::int32_t i = 2; i <= 6; ++i) r.Inven_Weapon_Index[i] = i;
    return r;
  }

  // The lobby opened afresh by a player at `level`, with half the shop timers running (the even
  // ones; the pot's stays idle, so the pot is there to try).
  void Open(std::int32_t level) {
    DataManager::Instance()->gameData = Player(level);
    engine::Settings::SetInt("REVIEWED", 1);
    engine::Settings::SetInt("IAP_ADS_ONCE", 1);
    engine::Settings::SetInt("LOBBY_INVEN", 0);
    LoadScene(kLobby);
    Frames(2);
    if (DataStreamManager* timers = DataStreamManager::instance)
      for (int t = 0; t < 20; ++t) {
        timers->BuffBool[t] = t % 2 == 0 && t != kPotTimer;
        timers->TimeBuff[t] = timers->BuffBool[t] ? 3000.0f : 0.0f;
      }
    if (Lobby_Wallet* wallet = Lobby_Wallet::instance) wallet->DATA_CHANGED();  // the screens follow the timers
    Frames(1);
    ClosePopups();
    last = DataManager::Instance()->gameData;
    Look(kOpening);
  }

  // The buttons offered now, popups' aside, in screen order.
  static std::vector<std::string> Offered(bool popups = false) {
    std::vector<std::string> paths;
    for (SceneObject* b : engine::UiText::Buttons())
      if (popups == StartsWith(b->Path(), kPopups)) paths.push_back(b->Path());
    return paths;
  }
  // Closes what popped up, by its close button where it has one.
  void ClosePopups() {
    for (int k = 0; k < 12; ++k) {
      const std::vector<std::string> popups = Offered(true);
      if (popups.empty()) return;
      std::string pick = popups.back();
      for (const std::string& p : popups)
        if (p.size() >= 6 && p.compare(p.size() - 6, 6, "/Close") == 0) pick = p;
      Tap(pick);
      Frames(1);
      Look(pick);
    }
  }

  // Every button of the scene as the level left it: its tap area and the holders it sits in.
  static std::map<std::string, std::string> Latent() {
    std::map<std::string, std::string> latent;
    for (SceneObject* root : engine::Scenes::Roots())
      for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true)) {
        std::string bits = b->Enabled() ? "e" : "-";
        if (auto* area = b->Object().GetComponent<engine::Collider>()) bits += area->Enabled() ? "c" : "-";
        for (const SceneObject* o = &b->Object(); o; o = o->Parent()) bits += o->ActiveSelf() ? '1' : '0';
        latent[b->Object().Path()] = bits;
      }
    return latent;
  }

  // A button of a long row of ones alike but for their number (list cells, steps): the first two
  // the crawl meets are tapped and stand for the others.
  bool Folded(const std::string& path) {
    // The last component with a number, and the holder of its row.
    size_t end = path.size();
    while (end > 0) {
      const size_t begin = path.rfind('/', end - 1);
      const size_t from = begin == std::string::npos ? 0 : begin + 1;
      const std::string name = path.substr(from, end - from);
      if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
        const SceneObject* holder = begin == std::string::npos ? nullptr : engine::FindObject(path.substr(0, begin));
        if (!holder || holder->ChildCount() <= kShortList) return false;
        std::string stem = name;
        while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
        std::vector<std::string>& met = alike[path.substr(0, from) + stem + "#" + path.substr(end)];
        const std::string cell = path.substr(0, end);
        if (std::find(met.begin(), met.end(), cell) == met.end()) met.push_back(cell);
        return std::find(met.begin(), met.end(), cell) - met.begin() >= 2;
      }
      if (begin == std::string::npos) return false;
      end = begin;
    }
    return false;
  }

  // What a tap led to: the locks it reached, the lock marks and covers it showed.
  void Look(const std::string& tapped) {
    const GameData& now = DataManager::Instance()->gameData;
    if (engine::Scenes::Current() == kLobby || engine::Scenes::Current() == kBattle) {
      const Seen seen{now, last};
      for (const Lock& l : locks) {
        if (!l.reached(seen)) continue;
        if (level < l.level && reportedBelow.insert(l.name).second)
          Fault(l.name + " (level " + std::to_string(l.level) + ") reached at level " + std::to_string(level) + " by " +
                RoadText(tapped));
        if (!firstReached.count(l.name)) firstReached[l.name] = level;
      }
      if (engine::Scenes::Current() == kLobby) CheckScreen();
    }
    last = now;
  }

  // A cover (the exit panel) leaves only its own buttons; no button whose shop timer runs is
  // offered; every lock mark shown is one of the locks'.
  void CheckScreen() {
    const Lobby_Pages* lobby = Lobby_Pages::instance;
    const std::vector<std::string> offered = Offered();
    if (lobby && lobby->UI_STATE_MASTER != 0)
      for (const std::string& p : offered)
        if (!StartsWith(p, "Canvas/Master/"))
          Fault("the cover " + std::to_string(lobby->UI_STATE_MASTER) + " leaves " + p);
    for (const std::string& p : offered) {
      const engine::Button* b = engine::FindObject(p)->GetComponent<engine::Button>();
      const int timer = b ? TimerOf(*b) : -1;
      if (timer >= 0 && DataStreamManager::instance && DataStreamManager::instance->BuffBool[timer])
        Fault(p + " is offered while its shop timer " + std::to_string(timer) + " runs");
    }
    for (SceneObject* root : engine::Scenes::Roots()) MarksUnder(*root);
  }
  // Each lock mark shown must be one of the locks' own.
  void MarksUnder(SceneObject& o) {
    if (!o.ActiveInHierarchy()) return;
    if (LockMark(o)) {
      const std::string path = o.Path();
      bool known = false;
      for (const Lock& l : locks)
        for (const std::string& m : l.marks) known = known || StartsWith(path, m);
      if (!known) Fault("a lock mark the locks do not know: " + path);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) MarksUnder(o.Child(i));
  }
  // Whether a button carries a level lock's mark: the mark on it, or a bare lock picture right
  // after it (a mark with its own caption says what it stands for itself).
  static bool Marked(const SceneObject& b) {
    if (LockMark(b)) return true;
    for (size_t i = 0; i < b.ChildCount(); ++i)
      if (LockMark(b.Child(i)) && !b.Child(i).GetComponent<engine::Button>()) return true;
    const SceneObject* parent = b.Parent();
    if (!parent) return false;
    for (size_t i = 0; i + 1 < parent->ChildCount(); ++i)
      if (&parent->Child(i) == &b) {
        const SceneObject& next = parent->Child(i + 1);
        const auto* caption = next.GetComponent<engine::Label>();
        return LockMark(next) && (!caption || caption->Text().empty());
      }
    return false;
  }

  void Fault(const std::string& f) {
    if (faults.size() < 40 && std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
  }
  std::string RoadText(const std::string& tapped) const {
    std::string text;
    auto at = roads.find(tapped);
    if (at != roads.end())
      for (const std::string& step : at->second) text += step + " > ";
    return text + tapped;
  }
  // The road recorded for a path or its nearest ancestor.
  Road RoadTo(std::string path) const {
    for (;;) {
      auto at = roads.find(path);
      if (at != roads.end()) return at->second;
      const size_t slash = path.rfind('/');
      if (slash == std::string::npos) return {};
      path.resize(slash);
    }
  }
  void Remember(const std::vector<std::string>& offered, const Road& road) {
    for (const std::string& p : offered)
      for (std::string path = p;;) {
        if (!roads.emplace(path, road).second) break;
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos) break;
        path.resize(slash);
      }
  }

  // Taps one button (or presses the back key) and looks at what followed.
  void Press(const std::string& path) {
    ++taps;
    const bool marked = path != kBack && Marked(*engine::FindObject(path));
    const std::string scene = engine::Scenes::Current();
    const std::string screen = marked ? engine::UiText::Render() : std::string();
    const Lobby_Pages* lobby = Lobby_Pages::instance;
    const bool viewAlone = lobby && lobby->LobbyViewAlone();
    const bool potShut = !PotTimer();
    if (path == kBack)
      Back();
    else
      Tap(path);
    Frames(1);
    WatchVideos();
    refused = LockedMessage();
    // A marked button answers with its lock's message, or does nothing at all.
    if (marked && !refused &&
        (engine::Scenes::Current() != scene || engine::UiText::Render() != screen ||
         !(DataManager::Instance()->gameData == last)))
      Fault("a lock mark sits on a button that works: " + path);
    // The pot in the world pays only the lobby view, with nothing over it.
    if (potShut && PotTimer() && !viewAlone) Fault("the pot pays behind a page, panel or cover: " + path);
    Look(path);
    ClosePopups();
  }

  // Back to the lobby view: the open page closed, or the lobby opened afresh.
  void Home() {
    here.clear();
    const Lobby_Pages* lobby = Lobby_Pages::instance;
    if (engine::Scenes::Current() == kLobby && lobby && lobby->UI_STATE_MASTER == 0) {
      if (lobby->LobbyViewAlone()) return;
      const std::vector<std::string> offered = Offered();
      if (lobby->UI_STATE_ALL == 1 && std::find(offered.begin(), offered.end(), kClose) != offered.end()) {
        Press(kClose);
        if (Lobby_Pages::instance && Lobby_Pages::instance->LobbyViewAlone()) return;
      }
    }
    Open(level);
  }

  // Replays a road: from where the lobby stands when it lies on the road there (buttons that
  // switch things on and off would undo the way), else from a fresh lobby.
  bool Reach(const Road& road) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (attempt == 1) {
        Open(level);
        here.clear();
      } else {
        Resume(road);
      }
      bool ok = true;
      for (size_t k = here.size(); k < road.size() && ok; ++k) {
        const std::vector<std::string> offered = Offered();
        ok = std::find(offered.begin(), offered.end(), road[k]) != offered.end();
        if (ok) Press(road[k]);
        ok = ok && engine::Scenes::Current() == kLobby;
      }
      here = ok ? road : Road{};
      if (ok) return true;
    }
    return false;
  }

  // Where a road can go on from the lobby as it stands: its part already behind, when the lobby
  // stands on it; the open page, when the road starts at that page's button (a second tap would
  // close it); another page's button switches pages; else the lobby view.
  void Resume(const Road& road) {
    if (engine::Scenes::Current() == kLobby && here.size() <= road.size() &&
        std::equal(here.begin(), here.end(), road.begin()))
      return;
    const Lobby_Pages* lobby = Lobby_Pages::instance;
    const engine::SceneObject* first = road.empty() ? nullptr : engine::FindObject(road.front());
    const engine::Button* b = first ? first->GetComponent<engine::Button>() : nullptr;
    const bool pageButton = b && b->Method() == "SelectBot" && b->Argument().Kind() == engine::ArgKind::Int;
    if (engine::Scenes::Current() == kLobby && lobby && lobby->UI_STATE_MASTER == 0 && lobby->UI_STATE_ALL == 1 &&
        pageButton) {
      here.clear();
      if (b->Argument().As<std::int32_t>() == lobby->UI_STATE) here.push_back(road.front());
      return;
    }
    Home();
  }

  // Taps, from the screen the road reached, every button of it the level may act on, and what
  // they open, in screen order.
  void Walk(Road road) {
    if (!Reach(road)) return;
    std::vector<std::string> revealed;
    for (;;) {
      if (engine::Scenes::Current() != kLobby || DataManager::Instance()->gameData.playerLevel != level) {
        if (DataManager::Instance()->gameData.playerLevel != level) Fault("the crawl's player changed level");
        Open(level);
        road.clear();
        here.clear();
      }
      std::vector<std::string> offered = Offered();
      if (!done.count(kBack) && Lobby_Pages::instance && Lobby_Pages::instance->LobbyViewAlone())
        offered.insert(offered.begin(), kBack);
      Remember(offered, road);
      // Deepest first among what the last tap revealed, then deepest first: a page's contents
      // before its tabs, its tabs before its close button.
      std::string pick;
      auto depth = [](const std::string& p) { return std::count(p.begin(), p.end(), '/'); };
      auto better = [&](const std::string& a, const std::string& b) {
        const bool ra = std::find(revealed.begin(), revealed.end(), a) != revealed.end();
        const bool rb = std::find(revealed.begin(), revealed.end(), b) != revealed.end();
        return ra != rb ? ra : depth(a) > depth(b);
      };
      for (const std::string& p : offered)
        if (Eligible(p) && (pick.empty() || better(p, pick))) pick = p;
      if (pick.empty() || taps > kTapBudget) return;
      tappedHere.insert(Key(pick));
      const bool fresh = !done.count(Key(pick)) || again.count(pick);
      const Road to = pick == kBack ? Road{} : roads[pick];
      Press(pick);
      if (refused) {
        // A road the lock refused may open at a later level; the lock's own button never does.
        if (!LockMark(*engine::FindObject(pick))) retry.insert(pick);
      } else {
        done.insert(Key(pick));
        retry.erase(pick);
      }
      road = to;
      if (pick != kBack) road.push_back(pick);
      here = road;
      revealed.clear();
      const std::vector<std::string> now = Offered();
      for (const std::string& p : now)
        if (std::find(offered.begin(), offered.end(), p) == offered.end()) revealed.push_back(p);
      Remember(now, road);
      // A choice made in a panel of a page (a slot, an item) changes what the panel's later
      // buttons and the ones it brings up do: they are tapped again at this level.
      const size_t parent = pick.rfind('/');
      const size_t panel = parent == std::string::npos ? std::string::npos : pick.rfind('/', parent - 1);
      if (fresh && !refused && StartsWith(pick, kPages) && panel != std::string::npos) {
        const std::string prefix = pick.substr(0, panel + 1);
        bool after = false;
        for (const std::string& p : offered) {
          after = after || p == pick;
          if (after && StartsWith(p, prefix)) again.insert(p);
        }
        for (const std::string& p : revealed)
          if (StartsWith(p, prefix)) again.insert(p);
      }
    }
  }

  // Whether this level taps a button: one it may act on, not tapped yet here.
  bool Eligible(const std::string& p) {
    if (tappedHere.count(Key(p))) return false;
    if (p == kBack) return !done.count(p);
    if (Ends(p) || Folded(p)) return false;
    return !done.count(Key(p)) || again.count(p) || retry.count(p) || changed.count(p);
  }
  // A button in the lobby's world (the pot) lies under every page and panel: it is tapped once
  // from each of them.
  static std::string Key(const std::string& p) {
    const Lobby_Pages* lobby = Lobby_Pages::instance;
    if (StartsWith(p, "Canvas/") || !lobby) return p;
    return p + "@" + std::to_string(lobby->UI_STATE_ALL) + "/" + std::to_string(lobby->UI_STATE_MASTER);
  }

  // One level: the lobby afresh, then the roads to what this level may have changed.
  void Crawl(std::int32_t at) {
    level = at;
    tappedHere.clear();
    again.clear();
    changed.clear();
    Open(level);
    // What this level switched on or off since the last one.
    const std::map<std::string, std::string> now = Latent();
    for (const auto& [path, bits] : now) {
      auto was = latent.find(path);
      if (latent.empty() || (was != latent.end() && was->second == bits)) continue;
      changed.insert(path);
      tried.erase(path);
    }
    latent = now;
    Walk({});
    for (const std::string& path : std::set<std::string>(changed))
      if (Eligible(path)) Walk(RoadTo(path));
    for (const std::string& path : std::set<std::string>(retry))
      if (Eligible(path)) Walk(RoadTo(path));
    // Then every button seen and not tapped yet, by its road; one its road does not offer waits
    // for a level that switches it.
    for (bool more = true; more && taps <= kTapBudget;) {
      more = false;
      for (const auto& [path, road] : std::map<std::string, Road>(roads)) {
        const engine::SceneObject* o = engine::FindObject(path);
        if (!o || !o->GetComponent<engine::Button>() || done.count(Key(path)) || tried.count(path) || !Eligible(path))
          continue;
        Walk(road);
        if (!tappedHere.count(Key(path))) tried.insert(path);
        more = true;
      }
    }
  }

  // The first stage at the crawl's level, in its fight, or on its clear screen (a clear that
  // brought no new piece: nothing holds the input).
  bool OpenBattle(bool cleared) {
    DataManager::Instance()->gameData = Player(level);
    engine::Settings::SetInt("MODE", 0);
    engine::Settings::SetInt("STAGE", 1);
    engine::Settings::SetInt("STAGE_DIFFICULT", 0);
    for (const char* key : {"auto_move", "play15x", "play10x", "LOBBY_INVEN"}) engine::Settings::SetInt(key, 0);
    // The automatic potions on, for every kind: the potion lock holds them too.
    engine::Settings::SetInt("auto_potion", 1);
    for (const char* key : {"Potion_on_0", "Potion_on_1", "Potion_on_2", "Potion_on_3"})
      engine::Settings::SetInt(key, 0);
    LoadScene(kBattle);
    for (int frame = 0; frame < 12 * 60; ++frame) {
      GameScript_BKH* d = GameScript_BKH::instance;
      if (!d) return false;
      if (d->InFight()) break;
      if (Shown("Canvas/Screen/UI_TUTORIAL/Close")) Tap("Canvas/Screen/UI_TUTORIAL/Close");
      Frames(1);
    }
    GameScript_BKH* d = GameScript_BKH::instance;
    if (!d || !d->InFight()) return false;
    if (cleared) {
      d->GET_ITEM_EQ_BOOL = false;
      d->UI_STATE = static_cast<std::int32_t>(BattleState::ClearEnd);
      Frames(2);
    } else if (Shown(kBattleOptions)) {
      // The fight's options wait folded behind their button: unfolded, they are tapped one by one.
      Tap(kBattleOptions);
      Frames(1);
    }
    ClosePopups();
    last = DataManager::Instance()->gameData;
    Look(kOpening);
    return true;
  }

  // Taps every button of the fight's screen (or the clear screen's) once, each from the screen
  // freshly opened when the last one left it; a way to the lobby is followed into it.
  void Battle(bool cleared) {
    std::set<std::string> tapped;
    bool open = false;
    auto eligible = [&](const std::string& p) {
      if (p == kBattleOptions || p == kBattleOptionsClose) return false;  // kept unfolded
      return !tapped.count(p) && (!cleared || StartsWith(p, "Canvas/Screen/UI_CLEAR_END/")) &&
             (!done.count(p) || retry.count(p));
    };
    for (int guard = 0; guard < 200; ++guard) {
      if (!open && !OpenBattle(cleared)) {
        Fault("the battle does not reach its " + std::string(cleared ? "clear screen" : "fight") + " at level " +
              std::to_string(level));
        return;
      }
      open = true;
      std::string pick;
      for (const std::string& p : Offered())
        if (eligible(p)) {
          pick = p;
          break;
        }
      if (pick.empty()) return;
      tapped.insert(pick);
      Press(pick);
      if (refused)
        retry.insert(pick);
      else
        done.insert(pick), retry.erase(pick);
      const std::string scene = engine::Scenes::Current();
      if (scene == kBattle) {
        if (!GameScript_BKH::instance || GameScript_BKH::instance->InFight() == cleared) open = false;
        continue;
      }
      open = false;
      if (scene != "6_Loading_tolobby") continue;
      const std::int32_t asked = engine::Settings::GetInt("LOBBY_INVEN", 0);
      if (level < Unlock_Lv_Manager::instance->LobbyInvenLevel(asked))
        Fault(pick + " leaves for a lobby page the level " + std::to_string(level) + " player cannot open yet");
      for (int frame = 0; frame < 20 * 60 && engine::Scenes::Current() != kLobby; ++frame) Frames(1);
      Frames(2);
      ClosePopups();
      Look(pick);
    }
  }

  // A video a tap started is watched to the end, as a player would: it holds every tap meanwhile.
  void WatchVideos() {
    for (engine::AdClient* ads : {&engine::Ads::PrimaryRewarded(), &engine::Ads::FallbackRewarded()})
      if (ads->IsShowing()) ads->Finish(engine::AdOutcome::Completed);
    Frames(1);
  }

  // Whether a popup says a level lock's message ("... Lv." and the level).
  static bool LockedMessage() {
    const SceneObject* popups = engine::FindObject("Canvas/Popups");
    if (!popups) return false;
    for (const engine::Label* l : popups->GetComponentsInChildren<engine::Label>(false))
      if (l->Text().find("Lv.") != std::string::npos) return true;
    return false;
  }

  static constexpr int kPotTimer = 14;
  static bool PotTimer() { return DataStreamManager::instance && DataStreamManager::instance->BuffBool[kPotTimer]; }

  // The buttons that end the game: nothing lies past them.
  static bool Ends(const std::string& path) {
    const engine::Button* b = engine::FindObject(path)->GetComponent<engine::Button>();
    return b && (b->Method() == "toexit" || b->Method() == "toreset");
  }

  static constexpr int kTapBudget = 12000;
  static constexpr size_t kShortList = 8;
  GameData start;
  std::vector<Lock> locks;
  std::int32_t level = 0;
  GameData last;
  std::map<std::string, Road> roads;
  std::set<std::string> done, retry, tried, tappedHere, again, changed;
  Road here;  // the road the lobby stands at the end of
  std::map<std::string, std::vector<std::string>> alike;
  std::map<std::string, std::string> latent;
  std::map<std::string, std::int32_t> firstReached;
  std::set<std::string> reportedBelow;
  std::vector<std::string> faults;
  bool refused = false;  // the last tap answered with a lock's message
  int taps = 0;
};

// The battle: its own locks on the fight's screen, and the ways of its clear screen to a lobby
// page, each followed into the lobby.
TEST_F(LockCrawl, TheBattleScreenAndItsWaysToTheLobbyKeepTheLocks) {
  const std::vector<Lock> battle = BattleLocks();
  const std::vector<Lock> lobby = LobbyLocks();
  locks = battle;
  locks.insert(locks.end(), lobby.begin(), lobby.end());
  std::set<std::int32_t> levels;
  for (const Lock& l : battle)
    for (std::int32_t at : {l.level - 1, l.level, l.opens})
      if (at >= 0) levels.insert(at);
  for (const char* page : {"the equipment page", "the potions", "the skill page", "the workshop", "the shop"})
    for (const Lock& l : lobby)
      if (l.name == page)
        for (std::int32_t at : {l.level - 1, l.level}) levels.insert(std::max(at, 0));
  for (std::int32_t at : levels) {
    level = at;
    Battle(false);
    Battle(true);
  }
  for (const Lock& l : battle) {
    auto at = firstReached.find(l.name);
    if (at == firstReached.end() || at->second != l.opens)
      Fault(l.name + " is not first reached at level " + std::to_string(l.opens));
  }
  std::string text;
  for (const std::string& f : faults) text += "  " + f + "\n";
  EXPECT_TRUE(faults.empty()) << text;
}

TEST_F(LockCrawl, ALockLocksWhatItNamesOnEveryRoadAndOpensAtItsLevel) {
  locks = LobbyLocks();
  std::set<std::int32_t> levels;
  for (const Lock& l : locks)
    for (std::int32_t at : {l.level - 1, l.level, l.opens})
      if (at >= 0) levels.insert(at);
  for (std::int32_t at : levels) Crawl(at);
  for (const Lock& l : locks) {
    auto at = firstReached.find(l.name);
    if (at == firstReached.end())
      Fault(l.name + " is never reached, up to level " + std::to_string(*levels.rbegin()));
    else if (at->second != l.opens)
      Fault(l.name + " is first reached at level " + std::to_string(at->second) + ", not at " +
            std::to_string(l.opens));
  }
  EXPECT_LE(taps, kTapBudget);
  std::string text;
  for (const std::string& f : faults) text += "  " + f + "\n";
  EXPECT_TRUE(faults.empty()) << text;
}

}  // namespace
