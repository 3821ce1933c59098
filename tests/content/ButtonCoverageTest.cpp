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
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "core/widgets/MessageButton.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "tests/content/ActionTable.h"
#include "tests/content/ButtonLists.h"
#include "world/Btn_Dg.h"

namespace {

constexpr const char* kPopupsPath = "Canvas/Popups/";

std::string Folded(const std::string& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(path[i]))) {
      out += path[i];
      continue;
    }
    out += '#';
    while (i + 1 < path.size() && std::isdigit(static_cast<unsigned char>(path[i + 1]))) ++i;
  }
  return out;
}

// The method a tap calls: the button's own, else the one its object's message button sends, else
// the pointer-event component that answers the click.
std::string Handler(const engine::Button& button) {
  if (!button.Method().empty()) return button.Method();
  const engine::SceneObject& o = button.Object();
  std::string handler;
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    engine::Component& c = o.ComponentAt(i);
    std::string name;
    if (auto* m = dynamic_cast<MessageButton<std::int32_t>*>(&c))
      name = m->functionName;
    else if (auto* list = dynamic_cast<MessageButton<std::vector<std::int32_t>>*>(&c))
      name = list->functionName;
    else if (auto* stage = dynamic_cast<Btn_Dg*>(&c))
      name = stage->functionName;
    else if (dynamic_cast<engine::PointerEvents*>(&c))
      name = c.TypeName();
    if (!name.empty()) handler += (handler.empty() ? "" : " ") + name;
  }
  return handler.empty() ? "(nothing)" : handler;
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

class ButtonCoverage : public LobbyActionButtons {
 protected:
  // Every button of every scene and template: exact place ("4_Lobby Canvas/..." or
  // "popup SMSG_.../Close") to its key ("... -> method").
  std::map<std::string, std::string> Buttons() {
    std::map<std::string, std::string> buttons;
    const auto walk = [&buttons](const std::string& where, engine::SceneObject& root) {
      for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true)) {
        const std::string path = b->Object().Path();
        buttons[where + " " + path] = where + " " + Folded(path) + " -> " + Handler(*b);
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
    return buttons;
  }
};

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
          unknown += "\n  " + std::string(table.group) + ": " + action.button;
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
