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
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "core/widgets/MessageButton.h"
#include "engine/Arg.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "tests/content/ActionTable.h"
#include "tests/content/ButtonLists.h"
#include "tests/content/PlayByNumber.h"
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

}  // namespace
