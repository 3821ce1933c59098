// Every button of the content pack is a row of the action table, is listed as one that changes
// nothing, or is listed as never shown (and found hidden where it sits): each scene is built once
// and its objects' buttons walked, hidden ones too, and every template is made once and its
// popups' and cells' buttons walked. A button is known by its path with the numbers of its rows
// and cells folded ("Ability#/Upgrade": one row stands for the cells one builder made alike) and
// by the method its tap calls, so a new button, or one wired to another method, fails here until
// a row or a list names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/GameScript_BKH.h"
#include "core/save/DataManager.h"
#include "core/widgets/MessageButton.h"
#include "engine/Arg.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/platform/PlatformScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiText.h"
#include "lobby/Lobby_UI_Script.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/content/ActionTable.h"
#include "tests/content/ButtonLists.h"
#include "tests/content/PlayByNumber.h"
#include "tests/support/HarnessSetup.h"
#include "world/Btn_Dg.h"

namespace {

constexpr const char* kPopupsPath = "Canvas/Popups/";

// The numbers of a path, in order ("Page4/ShopTabs/Tab2" -> 4, 2).
std::vector<std::int64_t> PathNumbers(const std::string& path) {
  std::vector<std::int64_t> numbers;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(path[i]))) continue;
    std::int64_t n = 0;
    for (; i < path.size() && std::isdigit(static_cast<unsigned char>(path[i])); ++i) n = n * 10 + (path[i] - '0');
    numbers.push_back(n);
  }
  return numbers;
}

// What a button's tap calls: the method, and the numbers it passes (or the text of another kind
// of argument).
struct Call {
  std::string method;
  std::vector<std::int64_t> numbers;
  std::string text;
};

void AddNumbers(const engine::Arg& a, Call& call) {
  switch (a.Kind()) {
    case engine::ArgKind::None:
      return;
    case engine::ArgKind::Int:
      call.numbers.push_back(a.As<std::int32_t>());
      return;
    case engine::ArgKind::IntPair:
      call.numbers.insert(call.numbers.end(), {a.As<engine::IntPair>().a, a.As<engine::IntPair>().b});
      return;
    case engine::ArgKind::IntTriple: {
      const engine::IntTriple& t = a.As<engine::IntTriple>();
      call.numbers.insert(call.numbers.end(), {t.a, t.b, t.c});
      return;
    }
    case engine::ArgKind::IntList:
      for (std::int32_t v : a.As<std::vector<std::int32_t>>()) call.numbers.push_back(v);
      return;
    default:
      call.text = a.ToText();
  }
}

// The method a tap calls and what it passes: the button's own, else the one its object's message
// button sends, else the pointer-event component that answers the click.
Call Handler(const engine::Button& button) {
  Call call;
  if (!button.Method().empty()) {
    call.method = button.Method();
    AddNumbers(button.Argument(), call);
    return call;
  }
  const engine::SceneObject& o = button.Object();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    engine::Component& c = o.ComponentAt(i);
    std::string name;
    if (auto* m = dynamic_cast<MessageButton<std::int32_t>*>(&c)) {
      name = m->functionName;
      call.numbers.push_back(m->num);
    } else if (auto* list = dynamic_cast<MessageButton<std::vector<std::int32_t>>*>(&c)) {
      name = list->functionName;
      call.numbers.insert(call.numbers.end(), list->num.begin(), list->num.end());
    } else if (auto* stage = dynamic_cast<Btn_Dg*>(&c)) {
      name = stage->functionName;
    } else if (dynamic_cast<engine::PointerEvents*>(&c)) {
      name = c.TypeName();
    }
    if (!name.empty()) call.method += (call.method.empty() ? "" : " ") + name;
  }
  if (call.method.empty()) call.method = "(nothing)";
  return call;
}

// The buttons one folded key stands for, each with its path's numbers and what its tap passes.
struct Alike {
  std::string path;
  std::vector<std::int64_t> pathNumbers;
  Call call;
};

// What the buttons of one key pass, as the key shows it: each number as "#k" where every button
// passes its path's k-th number (each tab its own), else as it stands where all pass the same; a
// button that breaks its siblings' rule is named with what it passes ("#2; Tab3 passes 1"), so a
// tab that calls the right method with another tab's number has a key no list holds.
std::string Passes(const std::vector<Alike>& cells) {
  const Call& first = cells.front().call;
  if (!first.text.empty()) return first.text;
  std::string out, odd;
  for (std::size_t a = 0; a < first.numbers.size(); ++a) {
    const auto value = [a](const Alike& c) { return a < c.call.numbers.size() ? c.call.numbers[a] : -1; };
    std::string rule;
    std::size_t best = 0, bestK = 0;
    for (std::size_t k = cells.front().pathNumbers.size(); k-- > 0;) {
      std::size_t hits = 0;
      for (const Alike& c : cells) hits += k < c.pathNumbers.size() && c.pathNumbers[k] == value(c);
      if (hits > best) best = hits, bestK = k;
    }
    std::size_t same = 0;
    for (const Alike& c : cells) same += value(c) == value(cells.front());
    const bool byPath = best > same || (best == same && cells.size() > 1 && best == cells.size());
    rule = byPath ? "#" + std::to_string(bestK + 1) : std::to_string(value(cells.front()));
    for (const Alike& c : cells) {
      const bool keeps =
          byPath ? bestK < c.pathNumbers.size() && c.pathNumbers[bestK] == value(c) : value(c) == value(cells.front());
      if (!keeps) odd += "; " + c.path.substr(c.path.rfind('/') + 1) + " passes " + std::to_string(value(c));
    }
    out += (out.empty() ? "" : ", ") + rule;
  }
  return out.empty() ? "" : "(" + out + odd + ")";
}

// The content pack's own scenes and templates, taken before any test runs: tests of this program
// register scenes and templates of their own, which stay registered for the rest of the run.
struct PackNames : ::testing::Environment {
  static inline std::vector<std::string> scenes, templates;
  void SetUp() override {
    EngineHarness harness;
    harness.Start();
    scenes = engine::Scenes::Names();
    templates = engine::Templates::Names();
    harness.Stop();
  }
};
::testing::Environment* const kPackNames = ::testing::AddGlobalTestEnvironment(new PackNames);

class ButtonCoverage : public ActionScreens {
 protected:
  // Every button of every scene and template: exact place ("4_Lobby Canvas/..." or
  // "popup SMSG_.../Close") to its key ("... -> method").
  std::map<std::string, std::string> Buttons() {
    // Each button by its place, grouped under its folded path and method first: the key says
    // what the group's buttons pass.
    std::map<std::string, std::vector<Alike>> groups;
    const auto walk = [&groups](const std::string& where, engine::SceneObject& root) {
      for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true)) {
        const std::string path = b->Object().Path();
        const Call call = Handler(*b);
        std::vector<Alike>& group = groups[where + " " + bynumber::Folded(path) + " -> " + call.method];
        if (std::none_of(group.begin(), group.end(), [&](const Alike& a) { return a.path == where + " " + path; }))
          group.push_back({where + " " + path, PathNumbers(path), call});
      }
    };
    LoadScene("0_Logo");
    for (const std::string& scene : PackNames::scenes) {
      LoadScene("0_Logo");
      LoadScene(scene);
      for (engine::SceneObject* root : engine::Scenes::Roots())
        if (!root->SurvivesSceneLoad()) walk(scene, *root);
    }
    LoadScene("0_Logo");
    for (const std::string& name : PackNames::templates)
      if (engine::SceneObject* made = engine::Templates::Instantiate(name)) {
        walk("popup", *made);
        engine::Destroy(*made);
        Frames(1);
      }
    std::map<std::string, std::string> buttons;
    for (const auto& [key, cells] : groups) {
      // A template made in several scenes passes the same in each: one key.
      const std::string passes = Passes(cells);
      for (const Alike& c : cells) buttons[c.path] = key + passes;
    }
    return buttons;
  }
};

// Every registered table, played row by row: a table is played by being registered, and a row
// that did not run (its road failed, a tap before it could not be made) fails here, so the rows
// the coverage check below counts are the rows that ran.
class ActionTable : public ActionScreens, public ::testing::WithParamInterface<ActionTables::Entry> {};

TEST_P(ActionTable, EachRowLeavesWhatItsButtonDoes) {
  std::size_t rows = 0, played = 0;
  std::string unplayed;
  for (const ActionScreen& screen : GetParam().table(base)) {
    rows += screen.actions.size();
    const std::size_t tapped = Play(screen);
    played += tapped;
    for (std::size_t i = tapped; i < screen.actions.size(); ++i)
      unplayed += "\n  " + screen.name + ": " + screen.actions[i].button;
  }
  EXPECT_GT(rows, 0u) << GetParam().name << " has no rows";
  EXPECT_EQ(played, rows) << "rows that did not run:" << unplayed;
}

INSTANTIATE_TEST_SUITE_P(Tables, ActionTable, ::testing::ValuesIn(ActionTables::All()),
                         [](const ::testing::TestParamInfo<ActionTables::Entry>& info) {
                           return std::string(info.param.screens) + "_" + info.param.name;
                         });

// Where a row's button is among the walked ones: a popup's under the popup's template.
std::string Place(const ActionScreen& screen, const std::string& path) {
  if (path.rfind(kPopupsPath, 0) == 0) return "popup " + path.substr(std::string(kPopupsPath).size());
  return screen.scene + " " + path;
}

// The record the never-shown buttons are held hidden on: a seasoned player with two charms, one
// with copies to spare for an upgrade.
GameData NeverShownRecord(const GameData& start) {
  GameData record = ArmedRecord(start);
  record.Eq_13_Charm_Bool[1] = record.Eq_13_Charm_Bool[2] = true;
  record.Eq_13_Charm_Have[2] = 5;
  return record;
}

TEST_F(ButtonCoverage, EveryButtonIsARowChangesNothingOrIsNeverShown) {
  const std::map<std::string, std::string> buttons = Buttons();
  ASSERT_FALSE(buttons.empty());
  std::set<std::string> keys;
  for (const auto& [place, key] : buttons) keys.insert(key);

  const GameData start = DataManager::Instance()->gameData;
  std::set<std::string> rows;
  std::string unknown;
  for (const ActionTables::Entry& table : ActionTables::All())
    for (const ActionScreen& screen : table.table(start))
      for (const LobbyAction& action : screen.actions) {
        auto at = buttons.find(Place(screen, action.button));
        if (at == buttons.end())
          unknown += "\n  " + std::string(table.name) + ": " + action.button;
        else
          rows.insert(at->second);
      }
  EXPECT_TRUE(unknown.empty()) << "rows name buttons the content pack does not have:" << unknown;

  const std::set<std::string> neverShown = [] {
    std::set<std::string> listed;
    for (const auto& [key, at] : kNeverShown) listed.insert(key);
    return listed;
  }();
  std::string missing, stale;
  for (const std::string& key : keys)
    if (!rows.count(key) && !kChangesNothing.count(key) && !neverShown.count(key)) missing += "\n  " + key;
  for (const auto* list : {&kChangesNothing, &neverShown})
    for (const std::string& key : *list)
      if (!keys.count(key) || rows.count(key)) stale += "\n  " + key;
  for (const std::string& key : neverShown)
    if (kChangesNothing.count(key)) stale += "\n  " + key + " (in both lists)";
  EXPECT_TRUE(missing.empty()) << "buttons with no row of the action table, nor in a list:" << missing;
  EXPECT_TRUE(stale.empty()) << "listed buttons the content pack no longer has, or that have a row:" << stale;

  // Each never-shown button, where its road leads on a seasoned record: the listed path is the
  // listed button, and it is hidden.
  for (const auto& [key, at] : kNeverShown) {
    const ActionScreen screen = OnRecord(NeverShownRecord(start), {key, at.road, {}});
    const auto found = buttons.find(Place(screen, at.button));
    if (found == buttons.end() || found->second != key) {
      ADD_FAILURE() << key << ": " << at.button << " is "
                    << (found == buttons.end() ? std::string("no button") : found->second);
      continue;
    }
    Play(screen);
    const engine::SceneObject* button = engine::FindObject(at.button);
    if (!button) {
      ADD_FAILURE() << key << ": the road's screen has no " << at.button;
      continue;
    }
    EXPECT_FALSE(button->ActiveInHierarchy())
        << key << " is shown at the end of its road: it needs a row of the action table\n"
        << Ui();
  }
}

// ---- Every button that changes nothing, played once ----
//
// Each key of the "changes nothing" list is found on a screen the player reaches: a few starting
// screens (lobbies, a map, battles, and some of the action tables' screens) are played tap by tap
// (their roads, then their rows), and the first screen that shows a button of the key is reached
// again, from a game of its own, and the button tapped there. The tap must leave what the player
// keeps as it was, and show what its caption names, by the kind of its method below. The keys are
// shared among parts that play side by side (kParts below).

// A tap under judgement: the button, what it passes, and the screen before it.
struct Tapped {
  std::string path;
  Call call;
  bynumber::Screen before;
};

bool ShownAt(const std::string& path) {
  const engine::SceneObject* o = engine::FindObject(path);
  return o && o->ActiveInHierarchy();
}

std::string Parent(const std::string& path) { return path.substr(0, path.rfind('/')); }

std::string CaptionOf(const std::string& path) {
  const engine::SceneObject* o = engine::FindObject(path);
  const engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr;
  return label ? label->PlainText() : "";
}

// A tab: the panel of the number it passes becomes the one its group shows, the tab's caption
// its title (or the row of tabs the caption names opens: "Armour" its armour books).
std::string TabShowsItsPanel(const Tapped& t) {
  if (t.call.numbers.empty()) return "the tab passes no number";
  const std::string number = std::to_string(t.call.numbers.front());
  for (std::string group = Parent(Parent(t.path)); group.find('/') != std::string::npos; group = Parent(group)) {
    const engine::SceneObject* panels = engine::FindObject(group + "/Panels");
    if (!panels) continue;
    std::string shown;
    for (std::size_t i = 0; i < panels->ChildCount(); ++i)
      if (panels->Child(i).ActiveInHierarchy()) shown += (shown.empty() ? "" : ", ") + panels->Child(i).Name();
    const std::string panel = group + "/Panels/Panel" + number;
    if (shown != "Panel" + number)
      return group + " shows " + (shown.empty() ? "no panel" : shown) + ", not Panel" + number;
    const std::string caption = CaptionOf(t.path), title = CaptionOf(panel + "/Title");
    if (caption.empty() || title.empty() || title.find(caption) != std::string::npos) return "";
    if (ShownAt(group + "/" + caption + "Tabs")) return "";
    return "the tab reads \"" + caption + "\", its panel \"" + title + "\"";
  }
  return "no group of panels holds the tab";
}

// A page button: its page opens, alone.
std::string PageOpens(const Tapped& t) {
  if (t.call.numbers.empty()) return "the button passes no number";
  const std::string pages = "Canvas/All/Page/Pages";
  const engine::SceneObject* holder = engine::FindObject(pages);
  if (!holder || !ShownAt("Canvas/All/Page")) return "no page is open";
  std::string shown;
  for (std::size_t i = 0; i < holder->ChildCount(); ++i)
    if (holder->Child(i).ActiveInHierarchy()) shown += (shown.empty() ? "" : ", ") + holder->Child(i).Name();
  const std::string want = "Page" + std::to_string(t.call.numbers.front());
  return shown == want ? "" : "the lobby shows " + (shown.empty() ? std::string("no page") : shown) + ", not " + want;
}

// A lock's mark: the lock's message, at the level of the lock it passes.
std::string LockSaysItsLevel(const Tapped& t) {
  if (t.call.numbers.empty()) return "the lock passes no number";
  const std::int32_t level = Lobby_UI_Script::LockLevel(static_cast<std::int32_t>(t.call.numbers.front()));
  const std::string text = Unlock_Lv_Manager::LockedText(level);
  for (const std::string& line : bynumber::Look().lines)
    if (line.find("Canvas/Popups/") != std::string::npos && line.find(text) != std::string::npos) return "";
  return "no popup says \"" + text + "\"";
}

// A close, a fold, a card turned over: what holds the button goes (a popup, all of it), and the
// button with it.
std::string HolderGoes(const Tapped& t) {
  if (t.path.rfind(kPopupsPath, 0) == 0) {
    const std::size_t end = t.path.find('/', std::string(kPopupsPath).size());
    const std::string popup = t.path.substr(0, end);
    if (t.call.method == "toOpen") return ShownAt(Parent(t.path)) ? Parent(t.path) + " is still shown" : "";
    return ShownAt(popup) ? popup + " is still shown" : "";
  }
  const std::string holder = Parent(t.path);
  return ShownAt(t.path) ? (ShownAt(holder) ? holder : t.path) + " is still shown" : "";
}

// A page, panel or list the button names: the screen shows something it did not.
std::string ScreenChanges(const Tapped& t) {
  const bynumber::Screen now = bynumber::Look();
  for (const std::string& c : bynumber::Changes(t.before, now, {}))
    if (c.rfind("+ ", 0) == 0 || c.rfind("scene ", 0) == 0) return "";
  return "the screen shows nothing new";
}

// What a tap of each kind shows, by the method it calls (a name ending in '*' names a prefix).
struct Shows {
  const char* method;
  const char* what;
  std::string (*check)(const Tapped&);
};
const Shows kShows[] = {
    {"select_tap_*", "the panel of its number, titled as the tab", TabShowsItsPanel},
    {"select_skin_tap", "the panel of its number, titled as the tab", TabShowsItsPanel},
    {"SelectBot", "the page of its number", PageOpens},
    {"Locked_Popup", "the lock's level", LockSaysItsLevel},
    {"CloseUI", "the page goes", HolderGoes},
    {"CloseUI_ticketshop", "the ticket shop goes", HolderGoes},
    {"DesThis", "the popup goes", HolderGoes},
    {"Desthis", "the popup goes", HolderGoes},
    {"tox", "the panel goes", HolderGoes},
    {"tox_tutorial", "the tutorial goes", HolderGoes},
    {"toclose_panel", "the options go", HolderGoes},
    {"toclose_infor", "the panel goes", HolderGoes},
    {"toclose_break", "the chooser folds", HolderGoes},
    {"toopenclose", "the guide folds, hides or opens", HolderGoes},
    {"toopen_potion_shop", "the potion stand opens or closes", HolderGoes},
    {"toOpen", "the card turns over", HolderGoes},
    {"toopen_infor", "the information opens", HolderGoes},
    {"toopen_wp_pro", "the proficiency opens", HolderGoes},
    {"toopen_break", "the chooser opens", HolderGoes},
    {"toend", "the window goes", HolderGoes},
};

const Shows* KindOf(const std::string& method) {
  for (const Shows& s : kShows) {
    const std::string name = s.method;
    if (name.back() == '*' ? method.rfind(name.substr(0, name.size() - 1), 0) == 0 : method == name) return &s;
  }
  return nullptr;
}
const Shows kAnyChange = {"", "something the screen did not show", ScreenChanges};

// The listed buttons this test does not play yet, each with why: the popups that only a purchase,
// a draw, a level or an absence brings (no road here leads to them yet), and the choices whose
// tap shows nothing new on the screen the road reaches.
constexpr const char* kNoRoadYet = "no road here reaches it yet";
const std::map<std::string, const char*> kNotPlayedYet = [] {
  std::map<std::string, const char*> keys;
  for (const char* key :
       {"4_Lobby Canvas/All/CloudLoad/Back -> tox", "4_Lobby Canvas/All/CloudSave/Back -> tox",
        "popup DRAW_WEAPON_#X/Card#/Closed/Open -> toOpen", "popup SMSG_GETEQ_INGAME/Closed/Open -> toOpen",
        "popup SMSG_GETEQ_INGAME/Result/Close -> Desthis", "popup SMSG_LVUP/Close -> DesThis",
        "popup SMSG_NOTICE/Close -> DesThis", "popup SMSG_SP/Close -> DesThis", "popup SMSG_TUTO_#/Close -> DesThis"})
    keys[key] = kNoRoadYet;
  for (const char* key : {"7_Select Canvas/Modes/Mode_#/Tabs/Panel -> totap_mode_1(0)",
                          "7_Select Canvas/Modes/Mode_#/Tabs/Panel -> totap_mode_2(0)"})
    keys[key] = "the panel view, which the mode shows chosen as it opens";
  keys["4_Lobby Canvas/All/Page/Pages/Page#/Slots/Slot#/Main -> toselect_type_0_wp(0)"] =
      "the main weapon, which the slot shows chosen as it opens";
  keys["4_Lobby Canvas/All/Page/Pages/Page#/HeroTabs/Panels/Panel#/SkinList/View/Owned -> toview_all(1)"] =
      "the seasoned player owns every skin the list shows: both views read alike";
  keys["4_Lobby Canvas/All/Page/Pages/Page#/HeroTabs/Panels/Panel#/SkinList/Scroll/Skin# -> BTN_Skin_Inven"] =
      "shows nothing new on the skin list the road reaches";
  keys["4_Lobby Canvas/All/Page/Pages/Page#/BookTabs/Panels/Panel#/No#/Info -> toinfor_book_eq(0, 0)"] =
      "the entries the road reaches are not owned: each refuses with its line";
  return keys;
}();

// The first stage's fight under way, then cleared with no new piece (whose card would hold the
// input).
void ClearedStage() {
  for (int frame = 0; frame < 12 * 60 && GameScript_BKH::instance && !GameScript_BKH::instance->InFight(); ++frame)
    engine::Engine::RunFrames(1);
  if (GameScript_BKH* d = GameScript_BKH::instance) {
    d->GET_ITEM_EQ_BOOL = d->GET_ITEM_CHARM_BOOL = d->GET_ITEM_ADV_BOOL = false;
    d->UI_STATE = static_cast<std::int32_t>(BattleState::ClearEnd);
  }
  engine::Engine::RunFrames(5);
}

// Screens no table starts from: a seasoned player's lobby, map (a chapter's modes open) and
// battle, fought and cleared; a new player's first battle (its tutorial); the lobbies of players
// below the locks, where the lock marks show (a new player's, one at level 4 with the hero page
// open and its skins and abilities locked, one at level 10 with the shop open and its magic shop
// locked); the consent's question on leaving, asked in a country that asks for consent.
std::vector<ActionScreen> Lobbies(const GameData& start) {
  std::vector<ActionScreen> screens;
  const GameData seasoned = ArmedRecord(start);
  const auto in = [](const char* scene, ActionScreen screen) {
    screen.scene = scene;
    screen.beforeOpening = [] {
      engine::Settings::SetInt("MODE", 0);
      engine::Settings::SetInt("STAGE", 1);
      engine::Settings::SetInt("STAGE_DIFFICULT", 0);
    };
    return screen;
  };
  screens.push_back(OnRecord(seasoned, {"a seasoned player's lobby", {}, {}}));
  screens.push_back(
      OnRecord(seasoned, in("7_Select", {"a seasoned player's map", {"Canvas/World/World_0/Chapter_1"}, {}})));
  screens.push_back(OnRecord(seasoned, in("Gameplay_BKH", {"a seasoned player's battle", {}, {}})));
  ActionScreen cleared = OnRecord(seasoned, in("Gameplay_BKH", {"a seasoned player's stage cleared", {}, {}}));
  cleared.onceSettled = ClearedStage;
  screens.push_back(std::move(cleared));
  screens.push_back(OnRecord(start, in("Gameplay_BKH", {"a new player's first battle", {}, {}})));
  const std::tuple<const char*, std::int32_t, std::vector<std::string>> locked[] = {
      {"a new player's lobby", start.playerLevel, {}},
      {"a level-4 player's hero page", 4, {"Canvas/Bottom/Hero"}},
      {"a level-4 player's equipment", 4, {"Canvas/Bottom/Equipment"}},
      {"a level-10 player's shop", 10, {"Canvas/Bottom/Shop"}},
  };
  for (const auto& [name, level, road] : locked) {
    GameData record = start;
    record.playerLevel = level;
    screens.push_back(OnRecord(record, {name, road, {}}));
  }
  // A weapon's upgrade from +6, which plays the result window.
  GameData upgraded = seasoned;
  for (std::int32_t e = 0; e < 5; ++e) upgraded.Inven_Weapon_Plus[e] = 6;
  const std::string equipment = kEquipmentPage;
  screens.push_back(
      OnRecord(upgraded, {"a weapon upgraded from +6",
                          {"Canvas/Bottom/Equipment", equipment + "SlotTypes/Row0Slots/Slot1",
                           equipment + "Slots/Slot1/List/Cells/Entry1", equipment + "Slots/Slot1/Detail/Upgrade"},
                          {}}));
  // The lobby's offer of the ad-free pack, every seventeenth opening of a player past the review.
  GameData offered = seasoned;
  offered.Max_stageclear[0] = 10;
  ActionScreen offer = OnRecord(offered, {"the ad-free offer", {}, {}});
  offer.beforeOpening = [] {
    engine::Settings::SetInt("REVIEWED", 1);
    engine::Settings::SetInt("IAP_ADS_ONCE", 0);
    engine::Settings::SetInt("IAP_ADS", 16);
  };
  screens.push_back(std::move(offer));
  ActionScreen consent = OnRecord(start, {"the consent's exit question", {"Canvas/All/Exit"}, {}});
  consent.scene = "GDPR_QUARNWELL";
  consent.beforeOpening = [] {
    engine::Config::Set("device.language", "English");
    engine::Config::Set("device.countryCode", "fr");
    for (const char* key : {"GDPR_COUNTY_AGREE", "GDPR_AGREE_KOREA", "GDPR_COUNTY"}) engine::Settings::DeleteKey(key);
  };
  screens.push_back(std::move(consent));
  return screens;
}

class ChangesNothing : public ButtonCoverage {
 protected:
  // Each screen starts from a game of its own: the engine started afresh (a new store of
  // settings, the configuration's defaults, the seed and the clock of the start), the start scene
  // played, then the screen's scene opened on its record. Nothing a screen before it tapped,
  // stored or left running reaches it.
  void Open(const ActionScreen& s) {
    Start(HarnessSetup{});
    LoadScene("0_Logo");
    ActionScreens::Open(s);
  }

  // A screen reached: a starting screen's first taps (its road, then its rows' buttons), then
  // taps of listed buttons.
  struct Node {
    std::size_t screen = 0;
    std::size_t steps = 0;
    std::vector<std::string> taps;
  };

  // A popup a tap brought is given the time it takes to come up: until it numbers a button, for
  // up to six seconds (the upgrade window's hammer falls first).
  void Settle() {
    const auto waiting = [] {
      const engine::SceneObject* popups = engine::FindObject("Canvas/Popups");
      bool shown = false;
      for (std::size_t i = 0; popups && i < popups->ChildCount(); ++i)
        shown = shown || popups->Child(i).ActiveInHierarchy();
      if (!shown) return false;
      for (engine::SceneObject* b : engine::UiText::Buttons())
        if (b->Path().rfind(kPopupsPath, 0) == 0) return false;
      return true;
    };
    Frames(1);
    for (int half = 0; half < 12 && waiting(); ++half) Seconds(0.5);
  }

  bool Press(const std::string& path) {
    if (!WhyNotTappable(path).empty()) return false;
    Tap(path);
    Frames(3);
    Settle();
    return true;
  }

  // Plays a screen's first `steps` taps (each row's check after its tap), looking after the
  // opening and after each tap; returns how many it played.
  std::size_t Walk(const ActionScreen& s, std::size_t steps, const std::function<void(std::size_t)>& look) {
    Open(s);
    if (look) look(0);
    const std::size_t total = std::min(steps, s.road.size() + s.actions.size());
    for (std::size_t step = 0; step < total; ++step) {
      const bool row = step >= s.road.size();
      const LobbyAction* action = row ? &s.actions[step - s.road.size()] : nullptr;
      if (!Press(row ? action->button : s.road[step])) return step;
      if (action && action->check) action->check();
      if (look) look(step + 1);
    }
    return total;
  }

  bool Reach(const std::vector<ActionScreen>& screens, const Node& node) {
    if (Walk(screens[node.screen], node.steps, nullptr) != node.steps) return false;
    for (const std::string& path : node.taps) {
      if (!WhyNotTappable(path).empty()) return false;
      bynumber::Tap(path, 2);
      Settle();
    }
    return true;
  }
};

}  // namespace

// A part of the listed buttons, played from starting screens of its own: it plays the keys that
// hold one of its texts (the first part's whose texts a key holds), found on its screens or on
// what its own buttons and the lobby's page buttons open. The parts run side by side.
namespace listed_buttons {
struct Part {
  const char* id;
  std::vector<const char*> owns;
  std::vector<const char*> from;
};
inline void PrintTo(const Part& p, std::ostream* os) { *os << p.id; }
}  // namespace listed_buttons

namespace {

using listed_buttons::Part;

const Part kParts[] = {
    {"Locks",
     {"-> Locked_Popup", "popup SMSG_LOCKED/"},
     {"a new player's lobby", "a level-4 player's hero page", "a level-4 player's equipment",
      "a level-10 player's shop"}},
    {"Battle",
     {"Gameplay_BKH "},
     {"a seasoned player's battle", "a seasoned player's stage cleared", "a new player's first battle"}},
    {"MapAndConsent",
     {"7_Select ", "GDPR_QUARNWELL "},
     {"a seasoned player's map", "WorldMap: mode 1 list stage", "WorldMap: mode 2 list stage",
      "WorldMap: mode 9 type 2", "WorldMap: ticket shop", "the consent's exit question"}},
    {"Popups",
     {"popup "},
     {"a weapon upgraded from +6", "the ad-free offer", "Workshop: Weapon1 Craft11", "Workshop: Shield1 Craft11",
      "EquipmentSlots: break list 1", "Shop: stone draws", "Shop: skin draws by box, video, gems and the day's gift",
      "Equipment: Inven_Shield_Index", "Events: mine collection", "WorldMap: sweep 1", "WorldMap: sweep 9"}},
    {"HeroAndEquipment",
     {"/HeroTabs/", "/Slots/", "/SlotTypes/", "/Shortcuts/"},
     {"a seasoned player's lobby", "a level-4 player's hero page", "a level-4 player's equipment",
      "a weapon upgraded from +6", "EquipmentSlots: merge mode 2", "EquipmentSlots: charms",
      "EquipmentSlots: artifacts"}},
    {"BooksAndCollections", {"/BookTabs/", "/CollectionTabs/", "/MasteryTabs/"}, {"a seasoned player's lobby"}},
    {"Lobby", {"4_Lobby "}, {"a seasoned player's lobby", "Shop: magic shop shelf and rerolls"}},
};

// The part that plays a key, or none.
const Part* OwnerOf(const std::string& key) {
  for (const Part& part : kParts)
    for (const char* text : part.owns)
      if (key.find(text) != std::string::npos) return &part;
  return nullptr;
}

// The lobby's page buttons: every part taps them, to reach the pages its buttons sit on.
bool OpensAPage(const std::string& key) { return key.find(" -> SelectBot(") != std::string::npos; }

// The starting screens by name: the screens above, then the action tables' screens by the
// table's screens and their own name ("Shop: stone draws"), the tables taken in the order of
// their names (a name two screens share is the first's).
std::map<std::string, ActionScreen> StartingScreens(const GameData& start) {
  std::map<std::string, ActionScreen> screens;
  for (ActionScreen& screen : Lobbies(start)) screens.emplace(screen.name, std::move(screen));
  std::vector<ActionTables::Entry> tables = ActionTables::All();
  std::sort(tables.begin(), tables.end(), [](const ActionTables::Entry& a, const ActionTables::Entry& b) {
    return std::string(a.screens) + " " + a.name < std::string(b.screens) + " " + b.name;
  });
  for (const ActionTables::Entry& table : tables)
    for (ActionScreen& screen : table.table(start))
      screens.emplace(std::string(table.screens) + ": " + screen.name, std::move(screen));
  return screens;
}

// Every listed key is played by a part or set aside, and every key set aside is still listed.
TEST(ChangesNothingKeys, EachIsPlayedByAPartOrSetAside) {
  std::string faults;
  for (const std::string& key : kChangesNothing)
    if (!OwnerOf(key) && !kNotPlayedYet.count(key)) faults += "\n  " + key + " (no part plays it)";
  for (const auto& [key, why] : kNotPlayedYet)
    if (!kChangesNothing.count(key)) faults += "\n  " + key + " (set aside, and no longer listed)";
  EXPECT_TRUE(faults.empty()) << "listed buttons neither played nor set aside:" << faults;
}

class ListedButtons : public ChangesNothing, public ::testing::WithParamInterface<Part> {};

TEST_P(ListedButtons, EachKeepsWhatThePlayerOwnsAndShowsWhatItNames) {
  const Part& part = GetParam();
  const std::map<std::string, std::string> buttons = Buttons();
  std::vector<ActionScreen> screens;
  {
    std::map<std::string, ActionScreen> all = StartingScreens(base);
    for (const char* name : part.from) {
      const auto at = all.find(name);
      if (at == all.end())
        ADD_FAILURE() << "no starting screen is named \"" << name << "\"";
      else
        screens.push_back(at->second);
    }
  }
  // A part is the test's copy of its row of kParts: known by its id.
  const auto owned = [&part](const std::string& key) {
    const Part* owner = OwnerOf(key);
    return owner && std::string(owner->id) == part.id;
  };
  const auto mine = [&](const std::string& key) { return owned(key) && !kNotPlayedYet.count(key); };

  // The key of a button shown now, "" for one no list or row names.
  const auto keyOf = [&buttons](const std::string& path) {
    const std::string place = path.rfind(kPopupsPath, 0) == 0 ? "popup " + path.substr(std::string(kPopupsPath).size())
                                                              : engine::Scenes::Current() + " " + path;
    const auto at = buttons.find(place);
    return at == buttons.end() ? std::string() : at->second;
  };
  // Where each key this part taps first shows, in the order they were found; and the keys set
  // aside as out of reach that its screens show.
  std::map<std::string, Node> found;
  std::vector<std::string> order;
  std::set<std::string> reachedAside;
  // A key of this part whose buttons show with another argument (a tab passing its neighbour's
  // number): the key they show under, by the part of the key before its argument.
  const auto stem = [](const std::string& key) { return key.substr(0, key.find('(')); };
  std::map<std::string, std::string> mineByStem, shownAs;
  for (const std::string& key : kChangesNothing)
    if (mine(key) && key.find('(') != std::string::npos) mineByStem[stem(key)] = key;
  const auto lookFrom = [&](const Node& node) {
    for (engine::SceneObject* b : engine::UiText::Buttons()) {
      const std::string key = keyOf(b->Path());
      if (!kChangesNothing.count(key)) {
        if (const auto at = mineByStem.find(stem(key)); !key.empty() && at != mineByStem.end())
          shownAs.emplace(at->second, key);
        continue;
      }
      if (mine(key) || (OpensAPage(key) && !kNotPlayedYet.count(key))) {
        if (found.emplace(key, node).second) order.push_back(key);
      } else if (owned(key) && kNotPlayedYet.at(key) == kNoRoadYet) {
        reachedAside.insert(key);
      }
    }
  };

  std::string faults;
  const auto play = [&](const std::string& key) {
    const Node& at = found.at(key);
    const std::string where = key + "\n    on " + screens[at.screen].name + " (" + std::to_string(at.steps) + " taps" +
                              (at.taps.empty() ? "" : ", then " + at.taps.back()) + ")";
    if (!Reach(screens, at)) {
      faults += "\n  " + where + ": the road no longer reaches it";
      return;
    }
    const std::string method =
        key.substr(key.find(" -> ") + 4,
                   key.find('(') == std::string::npos ? std::string::npos : key.find('(') - key.find(" -> ") - 4);
    const Shows* kind = KindOf(method);
    if (!kind) kind = &kAnyChange;
    // The button of the key the tap proves most by: one whose tap shows what the screen does not
    // show yet (a tab not chosen), the last such (the last tab of a row, the Pets book).
    Tapped tap;
    tap.before = bynumber::Look();
    std::vector<std::string> alike;
    for (engine::SceneObject* b : engine::UiText::Buttons()) {
      if (keyOf(b->Path()) != key) continue;
      alike.push_back(b->Path());
      if (!kind->check({b->Path(), Handler(*b->GetComponent<engine::Button>()), tap.before}).empty())
        tap.path = b->Path();
    }
    // A choice of a list: its second entry, the first being chosen as the list opens.
    if (kind == &kAnyChange && !alike.empty()) tap.path = alike[std::min<std::size_t>(1, alike.size() - 1)];
    if (tap.path.empty() && !alike.empty()) tap.path = alike.back();
    if (tap.path.empty()) {
      faults += "\n  " + where + ": the screen that showed it shows it no more";
      return;
    }
    tap.call = Handler(*engine::FindObject(tap.path)->GetComponent<engine::Button>());
    const bool judged = mine(key);
    const GameData kept = bynumber::Owned(bynumber::Kept(DataManager::Instance()->gameData));
    engine::Input::TakeRefused();
    engine::PlatformScreen::Take();
    std::vector<std::string> printed = bynumber::Tap(tap.path, 2);
    Settle();
    const GameData now = bynumber::Owned(bynumber::Kept(DataManager::Instance()->gameData));
    if (judged) {
      if (!(now == kept)) faults += "\n  " + where + ": " + tap.path + " changed" + bynumber::ChangedMembers(kept, now);
      for (const std::string& line : printed)
        if (line.rfind("error: " + tap.path, 0) == 0) faults += "\n  " + where + ": " + tap.path + ": " + line;
      if (const std::string missed = kind->check(tap); !missed.empty())
        faults += "\n  " + where + ": " + tap.path + " should show " + kind->what + ": " + missed;
    }
    // What it opened may show more of the listed buttons; so may its siblings, a page's or a
    // tab's, each tapped in turn.
    Node next = at;
    next.taps.push_back(tap.path);
    lookFrom(next);
    // Each of them is held to its own number (the third rarity tab to the third rarity).
    if (kind->check != TabShowsItsPanel && kind->check != PageOpens) return;
    for (const std::string& other : alike) {
      if (other == tap.path || !WhyNotTappable(other).empty()) continue;
      const Tapped sibling{other, Handler(*engine::FindObject(other)->GetComponent<engine::Button>()), {}};
      const GameData before = bynumber::Owned(bynumber::Kept(DataManager::Instance()->gameData));
      bynumber::Tap(other, 2);
      Settle();
      const GameData after = bynumber::Owned(bynumber::Kept(DataManager::Instance()->gameData));
      if (judged && !(after == before))
        faults += "\n  " + where + ": " + other + " changed" + bynumber::ChangedMembers(before, after);
      if (const std::string missed = kind->check(sibling); judged && !missed.empty())
        faults += "\n  " + where + ": " + other + " should show " + kind->what + ": " + missed;
      next.taps.push_back(other);
      lookFrom(next);
    }
  };

  // The part's screens, tap by tap, then what the keys found there open, in the order found.
  for (std::size_t i = 0; i < screens.size(); ++i)
    Walk(screens[i], std::numeric_limits<std::size_t>::max(), [&](std::size_t step) { lookFrom({i, step, {}}); });
  for (std::size_t played = 0; played < order.size(); ++played) play(order[played]);

  std::string unreached;
  for (const std::string& key : kChangesNothing)
    if (mine(key) && !found.count(key))
      unreached += "\n  " + key + (shownAs.count(key) ? " (shown as " + shownAs.at(key) + ")" : "");
  for (const std::string& key : reachedAside) unreached += "\n  " + key + " (set aside as out of reach, and shown)";
  EXPECT_TRUE(faults.empty()) << "listed buttons that change what the player keeps or show not what they name:"
                              << faults;
  EXPECT_TRUE(unreached.empty()) << "listed buttons of this part that its screens do not show (or a key set aside "
                                    "that they now show, to play):"
                                 << unreached;
}

INSTANTIATE_TEST_SUITE_P(Parts, ListedButtons, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<Part>& info) { return std::string(info.param.id); });

}  // namespace
