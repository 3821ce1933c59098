// The content check over every shipped scene and template: each button calls a method its
// target registers, with an argument that method takes; each scene opens without an error;
// and a tap on any button a scene shows leaves no error behind (no missing method, template,
// table row or text, no list read past its end).

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "battle/Bim_Trigger_Skill_Buff.h"
#include "battle/Bim_Trigger_Skill_Heal.h"
#include "battle/Enemy_InGame.h"
#include "battle/GameScript_BKH.h"
#include "battle/ItemManager.h"
#include "core/audio/EffectManager_Sfx.h"
#include "core/audio/FxManager_GamePlay.h"
#include "core/audio/INGAME_SFX_ATTACK.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/tables/DataTableManager.h"
#include "core/text/Language_Set_Csv.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "lobby/UIEF_W_Script.h"
#include "rules/Database_Etc.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/content/PlayByNumber.h"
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

  // Errors logged since the event log's index `from`.
  std::vector<std::string> ErrorsSince(size_t from) const {
    std::vector<std::string> errors;
    const auto& events = Events();
    for (size_t i = from; i < events.size(); ++i) {
      const std::string& line = events[i].text;
      if (events[i].kind != "log" || line.rfind("Error: ", 0) != 0) continue;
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

// Every scene with screens (buttons, and the player stays to tap them: the passage scenes move on
// by themselves) has its popup factory: the screens tell the player things through it, and a
// scene without one says nothing.
TEST_F(ContentCheck, EverySceneWithScreensHasItsPopupFactory) {
  std::vector<std::string> faults;
  for (const std::string& scene : engine::Scenes::Names()) {
    Open(scene);
    Seconds(10);
    if (engine::Scenes::Current() != scene) {
      LoadScene("0_Logo");
      continue;
    }
    bool screens = false;
    for (engine::SceneObject* root : engine::Scenes::Roots())
      screens = screens || !root->GetComponentsInChildren<engine::Button>(true).empty();
    if (screens && !EffectManager::instance) faults.push_back(scene + " has screens and no EffectManager");
    LoadScene("0_Logo");
  }
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The battle screen shows one set of panels per battle state. None may hold the player: either a
// button it shows or the back key leaves it (the state or the scene changes), or the director
// leaves it by itself, which is played here from each way in.
class BattleWaysOut : public ContentCheck {
 protected:
  GameScript_BKH& Director() { return *GameScript_BKH::instance; }

  // The first stage, past the walk-in: the first monster is on the field.
  bool Fighting() {
    record.playerLevel = 8;  // no tutorial page
    Open("Gameplay_BKH");
    return RunWhile(BattleState::Opening, 10) && GameScript_BKH::instance && Director().InFight();
  }
  // Runs while the battle stays in `state`; false when it is still there after `seconds`.
  bool RunWhile(BattleState state, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (engine::Scenes::Current() != "Gameplay_BKH" || !GameScript_BKH::instance) return true;
      if (Director().State() != state) return true;
      Frames(1);
    }
    return false;
  }
  bool Left(BattleState state) {
    return engine::Scenes::Current() != "Gameplay_BKH" || !GameScript_BKH::instance || Director().State() != state;
  }
  // The battle in `state` as its screen shows it. An ending first brings what it brings (the
  // card of a new piece after a clear holds the input until it is closed), and the player closes
  // it.
  void Show(BattleState state) {
    Director().UI_STATE = static_cast<std::int32_t>(state);
    Frames(1);
    if (state != BattleState::ClearEnd && state != BattleState::DefeatEnd) return;
    Seconds(6);
    for (int closed = 0; closed < 5; ++closed) {
      const std::vector<std::string> popups = Buttons("Canvas/Popups/");
      if (popups.empty()) break;
      Tap(popups.front());
      Frames(1);
    }
  }
  // The buttons shown under a path.
  static std::vector<std::string> Buttons(const std::string& under) {
    std::vector<std::string> paths;
    for (engine::SceneObject* b : engine::UiText::Buttons())
      if (b->Path().rfind(under, 0) == 0) paths.push_back(b->Path());
    return paths;
  }
};

TEST_F(BattleWaysOut, EveryPanelOfTheBattleScreenHasAWayOut) {
  const BattleState byButtonOrKey[] = {BattleState::Fight,     BattleState::Pause,    BattleState::WaveCleared,
                                       BattleState::DefeatEnd, BattleState::ClearEnd, BattleState::Tutorial};
  for (BattleState state : byButtonOrKey) {
    SCOPED_TRACE("state " + std::to_string(static_cast<int>(state)));
    ASSERT_TRUE(Fighting());
    Show(state);
    const std::vector<std::string> buttons = Buttons("Canvas/Screen/");
    bool out = false;
    // The back key, then each button, each from the panel freshly shown.
    Back();
    out = Left(state);
    for (const std::string& path : buttons) {
      if (out) break;
      ASSERT_TRUE(Fighting());
      Show(state);
      if (!WhyNotTappable(path).empty()) continue;
      Tap(path);
      Frames(1);
      out = Left(state);
    }
    EXPECT_TRUE(out) << "no button and no key leaves it; shown:\n" << Ui();
    LoadScene("0_Logo");
  }

  // The panels of the director's own steps: each is left by the director in time.
  struct Timed {
    const char* way;
    BattleState from;
    void (GameScript_BKH::*start)();
  };
  const Timed timed[] = {
      {"the walk-in", BattleState::Opening, nullptr},
      {"a wave's kill", BattleState::Walk, &GameScript_BKH::tonext_wave},
      {"the boss's kill", BattleState::Hold, &GameScript_BKH::Enemy_Die_Boss},
      {"the boss's kill", BattleState::ClearWait, &GameScript_BKH::Enemy_Die_Boss},
      {"the hero's death", BattleState::Hold, &GameScript_BKH::Player_Die},
      {"the hero's death", BattleState::DefeatWait, &GameScript_BKH::Player_Die},
  };
  for (const Timed& t : timed) {
    SCOPED_TRACE(t.way);
    if (t.start) {
      ASSERT_TRUE(Fighting());
      (Director().*t.start)();
      bool reached = false;
      for (int frame = 0; frame < 10 * 60 && !reached; ++frame) {
        reached = Director().State() == t.from;
        if (!reached) Frames(1);
      }
      ASSERT_TRUE(reached);
    } else {
      record.playerLevel = 8;
      Open("Gameplay_BKH");
      ASSERT_EQ(Director().State(), BattleState::Opening);
    }
    EXPECT_TRUE(RunWhile(t.from, 8));
    LoadScene("0_Logo");
  }
  // The walk-in of a stage its table lacks: the scene itself is left.
  record.playerLevel = 8;
  DataManager::Instance()->gameData = record;
  engine::Settings::SetInt("MODE", 8);
  engine::Settings::SetInt("STAGE", 99);
  LoadScene("Gameplay_BKH");
  EXPECT_TRUE(RunWhile(BattleState::Opening, 8));
  EXPECT_NE(engine::Scenes::Current(), "Gameplay_BKH");
}

// Every skill kind a monster template casts has its charge effect and its sound in the battle
// scene, and so have the hero's charge kinds 0 to 2; the same kind picks the skill's HUD icon, which
// says what the skill's area does (attack, buff or heal).
TEST_F(ContentCheck, EveryMonsterSkillKindHasItsChargeEffectSoundAndIcon) {
  Open("Gameplay_BKH");
  ASSERT_NE(ItemManager::instance, nullptr);
  ASSERT_NE(EffectManager_Sfx::instance, nullptr) << "the battle has no skill sounds";
  ASSERT_NE(Database_Etc::instance, nullptr);
  const auto effects = static_cast<std::int32_t>(ItemManager::instance->FX_SKILL_CHARGE.size());
  const auto sounds = static_cast<std::int32_t>(EffectManager_Sfx::instance->SFX_Skill_Use.size());
  EXPECT_GE(effects, 3) << "the hero's charge kinds";
  std::set<std::int32_t> kinds;
  for (const std::string& name : engine::Templates::Names()) {
    if (name.rfind("EnemyOb", 0) != 0) continue;
    engine::SceneObject* made = engine::Templates::Instantiate(name);
    ASSERT_NE(made, nullptr) << name;
    if (const Enemy_InGame* monster = made->GetComponent<Enemy_InGame>())
      for (std::int32_t k = 0; k < Enemy_InGame::kSkills; ++k) {
        if (!monster->BOOL_A_SKILL[k]) continue;
        const std::int32_t kind = monster->S_ACTIVE_SKILL_TYPE[k];
        kinds.insert(kind);
        engine::SceneObject* area = engine::Templates::Instantiate(monster->SKILL_ACTIVE[k]);
        ASSERT_NE(area, nullptr) << name << " skill " << k;
        const char* does = area->GetComponent<Bim_Trigger_Skill_Heal>()   ? "Icon_Skill_Heal"
                           : area->GetComponent<Bim_Trigger_Skill_Buff>() ? "Icon_Skill_Buff"
                                                                          : "Icon_Skill_Attack";
        EXPECT_EQ(Database_Etc::instance->Get_Sprite_Skill_Icon_Type(kind), does)
            << name << " skill " << k << " (" << monster->SKILL_ACTIVE[k] << ") is of kind " << kind;
        engine::Destroy(area);
      }
    engine::Destroy(made);
  }
  Frames(1);
  ASSERT_FALSE(kinds.empty());
  for (std::int32_t kind : kinds) {
    EXPECT_TRUE(kind >= 0 && kind < effects) << "no charge effect of kind " << kind;
    EXPECT_TRUE(kind >= 0 && kind < sounds) << "no skill sound of kind " << kind;
  }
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
    if (const std::string stuck = bynumber::Stuck(*this); !stuck.empty())
      faults.push_back(where + ": the screen leaves the player stuck:\n" + stuck);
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

// Every popup a scene's screens can ask its factory for has a template set, and every name a
// factory holds is a template the content makes: an empty name shows nothing and only logs.
// The lobby's screens ask for every kind (its shop, goal packs and passes among them); the map
// for its sweep and reward windows; the battle for its new-item card; every factory for its
// messages, at each colour and, in the lobby, at each product and tutorial number.
TEST_F(ContentCheck, EveryPopupTheScreensAskForHasItsTemplate) {
  using Name = std::string EffectManager::*;
  using Names = std::vector<std::string> EffectManager::*;
  struct One {
    const char* field;
    Name name;
  };
#define ONE(f) \
  One { #f, &EffectManager::f }
  const std::vector<One> kMessages = {ONE(Ob_SystemMsg), ONE(SMSG_LOCKED), ONE(SMSG_NOTICE), ONE(SMSG_Sp),
                                      ONE(SMSG_Box)};
  const std::vector<One> kLobby = {ONE(SMSG_Get_Break_Items),
                                   ONE(UIEF_UPGRADE),
                                   ONE(SMSG_IAP_GOALPACK),
                                   ONE(SMSG_IAP_GOALPACK2),
                                   ONE(SMSG_IAP_ADS),
                                   ONE(SMSG_LVUP),
                                   ONE(SMSG_GETWP_1X),
                                   ONE(SMSG_GETWP_11X),
                                   ONE(SMSG_GETSD_1X),
                                   ONE(SMSG_GETSD_11X),
                                   ONE(SMSG_GETEQ_1X),
                                   ONE(SMSG_GETEQ_11X),
                                   ONE(SMSG_GETEQ_55X),
                                   ONE(SMSG_GET_SKIN_1X),
                                   ONE(SMSG_GET_SKIN_11X),
                                   ONE(SMSG_GET_MAT_1X),
                                   ONE(SMSG_GET_MAT_11X),
                                   ONE(SMSG_GET_ITEM_LOBBY),
                                   ONE(SMSG_GET_ITEM_LOBBY_LINE),
                                   ONE(SMSG_GET_MAT_10_LOBBY_LINE),
                                   ONE(OB_GET_Offline_Reward),
                                   ONE(SMSG_POWER_UPDOWN)};
  const std::vector<One> kMap = {ONE(SMSG_GET_ITEMS_4), ONE(SMSG_GET_ITEMS_4_Avator), ONE(SMSG_GET_ITEM_LOBBY),
                                 ONE(SMSG_GET_ITEM_LOBBY_LINE)};
  const std::vector<One> kBattle = {ONE(SMSG_GETEQ_INGAME)};
#undef ONE
  struct Listed {
    const char* field;
    Names names;
    int from, to;  // the indices the game passes
  };
  const std::vector<Listed> kMessageLists = {
      {"SystemMessageOb", &EffectManager::SystemMessageOb, 0, 10},
      {"SystemMessageOb_Gold", &EffectManager::SystemMessageOb_Gold, 0, 0},
      {"SystemMessageOb_Material", &EffectManager::SystemMessageOb_Material, 0, 0}};
  const std::vector<Listed> kLobbyLists = {{"SMSG_IAP", &EffectManager::SMSG_IAP, 0, 19},
                                           {"SMSG_TUTO", &EffectManager::SMSG_TUTO, 1, 22},
                                           {"SMSG_Get_Break_Eq_Piece", &EffectManager::SMSG_Get_Break_Eq_Piece, 1, 2}};
  struct Scene {
    const char* name;
    std::vector<One> ones;
    std::vector<Listed> lists;
  };
  const Scene scenes[] = {{"4_Lobby", kLobby, kLobbyLists}, {"7_Select", kMap, {}}, {"Gameplay_BKH", kBattle, {}}};

  std::vector<std::string> faults;
  auto check = [&](const std::string& scene, const std::string& what, const std::string& name) {
    if (name.empty())
      faults.push_back(scene + ": " + what + " is not set");
    else if (!engine::Templates::Exists(name))
      faults.push_back(scene + ": " + what + " names no template: " + name);
  };
  for (const Scene& s : scenes) {
    Open(s.name);
    ASSERT_NE(EffectManager::instance, nullptr) << s.name;
    const EffectManager& fx = *EffectManager::instance;
    std::vector<One> ones = kMessages;
    ones.insert(ones.end(), s.ones.begin(), s.ones.end());
    for (const One& o : ones) check(s.name, o.field, fx.*o.name);
    std::vector<Listed> lists = kMessageLists;
    lists.insert(lists.end(), s.lists.begin(), s.lists.end());
    for (const Listed& l : lists)
      for (int i = l.from; i <= l.to; ++i) {
        const std::vector<std::string>& names = fx.*l.names;
        const std::string what = std::string(l.field) + "[" + std::to_string(i) + "]";
        check(s.name, what, static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : "");
      }
    LoadScene("0_Logo");
  }
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The battle's tutorial page of each hero level teaches only what the screen does at that level:
// no feature before the level that opens it, and no tap on Next wave once the level-1 lesson has
// switched the automatic walk on.
TEST_F(ContentCheck, TutorialPagesSpeakOnlyOfWhatTheirLevelHasOpened) {
  Open("Gameplay_BKH");
  const Unlock_Lv_Manager* u = Unlock_Lv_Manager::instance;
  ASSERT_NE(u, nullptr);
  ASSERT_NE(DataTableManager::Instance, nullptr);
  const std::pair<const char*, std::int32_t> opens[] = {
      {"potion", u->LV_Potion_On},
      {"skill", u->LV_Skill_On},
      {"craft", u->LV_CRAFT_BTN},
      {"workshop", u->LV_CRAFT_BTN},
      {"shop", u->LV_Shop_BTN},
      {"mine", u->LV_Mine_BTN},
      {"quest", u->LV_Quest_BTN},
      {"break", u->LV_BTN_BREAK},
      {"dark castle", u->LV_MODE_1_DARKTOWN},
      {"sword soul", u->Tap_Soul},
      {"support weapon", u->LV_Weapon_On},
  };
  for (int lv = 0; lv <= 20; ++lv) {
    engine::SceneObject* page = engine::FindObject("Canvas/Screen/UI_TUTORIAL/Page_" + std::to_string(lv));
    ASSERT_NE(page, nullptr) << lv;
    const Language_Set_Csv* text = page->GetComponent<Language_Set_Csv>();
    ASSERT_NE(text, nullptr) << lv;
    std::string lesson = DataTableManager::Instance->GetLanguageData(text->CSVNUM);
    for (char& c : lesson) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A word, not a part of one ("shop" in "workshop").
    const auto speaksOf = [&lesson](const std::string& word) {
      for (size_t at = lesson.find(word); at != std::string::npos; at = lesson.find(word, at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(lesson[at - 1]))) return true;
      return false;
    };
    for (const auto& [word, level] : opens) {
      EXPECT_TRUE(lv >= level || !speaksOf(word))
          << "the level-" << lv << " page speaks of " << word << ", which opens at " << level << ": " << lesson;
    }
    if (lv >= 1) {
      EXPECT_FALSE(speaksOf("next wave")) << "level " << lv << ": " << lesson;
    }
  }
}

// Every slash the hero's strikes show plays an attack sound the battle has.
TEST_F(ContentCheck, EverySlashHasItsAttackSound) {
  Open("Gameplay_BKH");
  ASSERT_NE(ItemManager::instance, nullptr);
  ASSERT_NE(FxManager_GamePlay::instance, nullptr) << "the battle has no attack sounds";
  const auto sounds = static_cast<std::int32_t>(FxManager_GamePlay::instance->SFX_ATTACK.size());
  std::vector<std::string> slashes = ItemManager::instance->SLASH_OB;
  slashes.insert(slashes.end(), ItemManager::instance->SLASH_OB_DOUBLE.begin(),
                 ItemManager::instance->SLASH_OB_DOUBLE.end());
  ASSERT_FALSE(slashes.empty());
  for (const std::string& name : slashes) {
    engine::SceneObject* made = engine::Templates::Instantiate(name);
    ASSERT_NE(made, nullptr) << name;
    const INGAME_SFX_ATTACK* sound = made->GetComponent<INGAME_SFX_ATTACK>();
    ASSERT_NE(sound, nullptr) << name << " plays no attack sound";
    EXPECT_TRUE(sound->ATTACK_SOUND_NUM >= 0 && sound->ATTACK_SOUND_NUM < sounds) << name;
    engine::Destroy(made);
  }
  Frames(1);
}
