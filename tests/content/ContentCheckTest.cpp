// The content check over every shipped scene and template: each button calls a method its
// target registers, with an argument that method takes; each scene opens without an error;
// and a tap on any button a scene shows leaves no error behind (no missing method, template,
// table row or text, no list read past its end). Screens still to come log "not built yet":
// those lines are theirs, not faults of the content.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "lobby/UIEF_W_Script.h"
#include "tests/support/EngineHarness.h"

namespace {

class ContentCheck : public EngineTest {
 protected:
  // The persistent managers of the start scene, as every later scene expects them.
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("0_Logo");
    record = DataManager::Instance()->gameData;
  }
  // Opens a scene as the game reaches it, on the record a player brings: the battle with the
  // first stage handed over.
  void Open(const std::string& scene) {
    DataManager::Instance()->gameData = record;
    engine::Settings::SetInt("MODE", 0);
    engine::Settings::SetInt("STAGE", 1);
    engine::Settings::SetInt("STAGE_DIFFICULT", 0);
    LoadScene(scene);
  }

  // "" when the button's call reaches a method of its target that takes its argument.
  // A player some weeks in: every feature unlocked by level, money for what the screens sell,
  // the first chapters cleared.
  static GameData SeasonedRecord(GameData r) {
    r.playerLevel = 60;
    r.gold = 1e9;
    r.gem = 100000;
    r.ruby = 100000;
    r.Sp = 50;
    for (int stage = 1; stage <= 30; ++stage) r.Star_Dungeon_0_Normal[static_cast<size_t>(stage)] = 3;
    r.Max_stageclear[0] = 30;
    return r;
  }

  GameData record;

  static std::string ButtonFault(const engine::Button& button) {
    if (button.Method().empty()) return "";
    const engine::SceneObject* target = button.Target();
    if (!target) return "its target is gone";
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
      const engine::MethodTable* table = target->ComponentAt(i).Methods();
      const engine::MethodEntry* entry = table ? table->Find(button.Method()) : nullptr;
      if (!entry) continue;
      if (entry->kind == engine::ArgKind::None || entry->kind == button.Argument().Kind()) return "";
      return std::string("takes ") + engine::ArgKindName(entry->kind) + ", the button gives " +
             engine::ArgKindName(button.Argument().Kind());
    }
    return "no component of " + target->Path() + " registers it";
  }

  // Every button under the current roots (hidden ones too) that a tap could not serve.
  static std::vector<std::string> ButtonFaults(const std::string& where) {
    std::vector<std::string> faults;
    for (engine::SceneObject* root : engine::Scenes::Roots())
      for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
        const std::string fault = ButtonFault(*button);
        if (!fault.empty())
          faults.push_back(where + ": " + button->Object().Path() + " -> " + button->Method() + ": " + fault);
        if (button->Method().rfind("totest", 0) == 0)
          faults.push_back(where + ": developer button bound: " + button->Object().Path());
      }
    return faults;
  }

  // Errors logged since the event log's index `from`, but for screens still to come.
  std::vector<std::string> ErrorsSince(size_t from) const {
    std::vector<std::string> errors;
    const auto& events = Events();
    for (size_t i = from; i < events.size(); ++i) {
      const std::string& line = events[i].text;
      if (events[i].kind != "log" || line.rfind("Error: ", 0) != 0) continue;
      if (line.find("not built yet") != std::string::npos) continue;
      errors.push_back(line);
    }
    return errors;
  }

  static std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "  " + l + "\n";
    return out;
  }
};

TEST_F(ContentCheck, EverySceneOpensCleanAndItsButtonsReachTheirMethods) {
  std::vector<std::string> faults;
  for (const std::string& scene : engine::Scenes::Names()) {
    const size_t from = Events().size();
    Open(scene);
    Frames(2);
    for (const std::string& e : ErrorsSince(from)) faults.push_back(scene + " opens with " + e);
    for (const std::string& f : ButtonFaults(scene)) faults.push_back(f);
    LoadScene("0_Logo");
  }
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(ContentCheck, EveryTemplateMadeInItsSceneHasButtonsThatReachTheirMethods) {
  // Cells and popups are made under the lobby's screens, monsters and effects in the battle:
  // each template is made in both, and its buttons checked where it was made.
  std::vector<std::string> faults;
  const std::vector<std::string> names = engine::Templates::Names();
  ASSERT_GT(names.size(), 50u);
  for (const char* scene : {"4_Lobby", "Gameplay_BKH"}) {
    Open(scene);
    std::set<const engine::Button*> before;
    for (engine::SceneObject* root : engine::Scenes::Roots())
      for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true)) before.insert(b);
    for (const std::string& name : names) {
      if (name == "MAIN_DONTDES") continue;  // the start scene's managers, made once per run
      engine::SceneObject* made = engine::Templates::Instantiate(name);
      if (!made) {
        faults.push_back(name + ": not made");
        continue;
      }
      for (engine::Button* b : made->GetComponentsInChildren<engine::Button>(true)) {
        const std::string fault = ButtonFault(*b);
        if (!fault.empty())
          faults.push_back(std::string(scene) + ": template " + name + ": " + b->Object().Path() + " -> " +
                           b->Method() + ": " + fault);
      }
      engine::Destroy(made);
    }
    Frames(1);
    LoadScene("0_Logo");
  }
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// Effect anchors are found by row number: the ability tab's upgrade effect needs one for each
// ability the tab lists (0 to 23). The crawl's road cap stops short of those buttons.
TEST_F(ContentCheck, TheAbilityUpgradeEffectHasAnAnchorForEveryAbilityRow) {
  Open("4_Lobby");
  ASSERT_NE(UIEF_W_Script::instance, nullptr);
  const UIEF_W_Script& effects = *UIEF_W_Script::instance;
  EXPECT_GE(effects.POS_HERO_ABILITY_UPGRADE.Length(), 24);
  const size_t from = Events().size();
  for (std::int32_t numb = 0; numb < 24; ++numb) UIEF_W_Script::instance->MAKE_HUD_EF_UPGRADE_HERO_ABILITY(numb);
  EXPECT_TRUE(ErrorsSince(from).empty()) << Lines(ErrorsSince(from));
}

// Which player opens which scene: a new game, and a player some weeks in.
struct Crawl {
  bool seasoned;
  const char* scene;
};

// Printed in a failure (and in CTest's list) as the player and the scene, not as bytes.
void PrintTo(const Crawl& c, std::ostream* os) {
  *os << (c.seasoned ? "a seasoned player in " : "a new player in ") << c.scene;
}

class ContentCrawl : public ContentCheck, public ::testing::WithParamInterface<Crawl> {};

// Every screen of a played scene that taps reach, a few taps deep: each is reached again by its
// taps, and each button it shows that no earlier screen showed is tapped, then a few frames of
// play. Any error in between is a fault of the content or of the code.
TEST_P(ContentCrawl, EveryButtonAScreenShowsCanBeTappedWithoutAnError) {
  // The new player's lobby shows its whole first level at once; the seasoned player's screens
  // lead on further.
  const size_t kDepth = GetParam().seasoned ? 3 : 2;
  // Scene openings, and roads: the seasoned lobby's third level is large, and the first roads
  // of each level (breadth first) are the ones played.
  constexpr size_t kBudget = 600;
  constexpr size_t kRoads = 300;
  const char* player = GetParam().seasoned ? "seasoned player" : "new player";
  const std::string scene = GetParam().scene;
  if (GetParam().seasoned) record = SeasonedRecord(record);
  std::vector<std::string> faults;
  std::set<std::string> seen;    // screens by the buttons they show
  std::set<std::string> tapped;  // each button once, from the first screen that shows it
  std::vector<std::vector<std::string>> queue{{}};
  size_t replays = 0;
  for (size_t next = 0; next < queue.size() && next < kRoads && replays < kBudget; ++next) {
    const std::vector<std::string> road = queue[next];
    // The screen at the end of the road, reached from where the last road left off (the page
    // and tab buttons reach their screens from anywhere); from a freshly opened scene when
    // that fails. Opening the whole lobby again for every road would take minutes.
    size_t from = Events().size();
    bool reached = false;
    for (int attempt = 0; attempt < 2 && !reached; ++attempt) {
      if (attempt == 1 || engine::Scenes::Current() != scene) {
        LoadScene("0_Logo");
        Open(scene);
        ++replays;
      }
      from = Events().size();
      reached = true;
      for (const std::string& path : road) {
        reached = engine::Scenes::Current() == scene && WhyNotTappable(path).empty();
        if (!reached) break;
        Tap(path);
        Frames(3);
      }
    }
    if (!reached) continue;
    std::string where = std::string(player) + ", " + scene;
    for (const std::string& path : road) where += " > " + path;
    for (const std::string& e : ErrorsSince(from)) faults.push_back(where + ": " + e);
    if (engine::Scenes::Current() != scene || road.size() == kDepth) continue;
    std::vector<std::string> shown;
    for (engine::SceneObject* b : engine::UiText::Buttons()) shown.push_back(b->Path());
    std::string screen;
    for (const std::string& path : shown) screen += path + "\n";
    if (!seen.insert(screen).second) continue;
    for (const std::string& path : shown) {
      if (!tapped.insert(path).second) continue;
      std::vector<std::string> longer = road;
      longer.push_back(path);
      queue.push_back(std::move(longer));
    }
  }
  EXPECT_GE(seen.size(), 2u) << "the taps reach no screen past the first";
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(PlayedScenes, ContentCrawl,
                         ::testing::Values(Crawl{false, "4_Lobby"}, Crawl{false, "7_Select"},
                                           Crawl{false, "Gameplay_BKH"}, Crawl{true, "4_Lobby"},
                                           Crawl{true, "7_Select"}, Crawl{true, "Gameplay_BKH"}),
                         [](const ::testing::TestParamInfo<Crawl>& info) {
                           std::string name =
                               std::string(info.param.seasoned ? "Seasoned_" : "New_") + info.param.scene;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
