#pragma once
// The battle tests' house. BattleFixture is what every battle test stands on: the engine headless
// (the test harness), the rules side of a test (RulesSet: the save record, the tables and the seven
// rules objects, each kind setting up the part it needs) and the director; after each test the
// random source, the rules tables and the culture are put back, and a failing test prints the
// developer log. The kinds of battle test derive from it:
// - BattleTest: the battle scene itself, loaded over the shipped tables and rules with stand-in
//   monster templates, driven through the director's entry points;
// - PiecesTest: a headless stand-in for the battle (or lobby) scene, built piece by piece;
// - CombatFixture (CombatFixture.h): the damage model between test actors under a still director,
//   over the test configuration's rules.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/GameScript_BKH.h"
#include "battle/ItemManager.h"
#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RulesSet.h"

class DataTables;

namespace battletest {

class BattleFixture : public EngineTest, protected RulesSet {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts a director on the object (`director`).
  GameScript_BKH& AddDirector(engine::SceneObject& object);
  // The director in play: the loaded scene's or the one the test put down; throws when none is.
  static GameScript_BKH& Director();
  void SetState(BattleState state) { Director().UI_STATE = static_cast<std::int32_t>(state); }

  GameScript_BKH* director = nullptr;
};

// Answers the director's "Crate_This" in place of a monster and remembers what it was made as.
class StandInMonster : public engine::Component {
 public:
  static inline std::vector<std::pair<std::string, std::int32_t>> made;  // template, level
  std::string templateName;
  void Crate_This(std::int32_t lv) { made.emplace_back(templateName, lv); }
  const engine::MethodTable* Methods() const override;
  // Whether the last monster made was a boss.
  static bool LastIsBoss() { return !made.empty() && made.back().first.rfind("EnemyOb_Boss_", 0) == 0; }
};

// Draws for the drop plan: integer draws of given bounds are dealt from their own queue (others,
// and a queue run dry, give the lower bound); float draws are dealt from a queue, then `floats`.
class PlanRandom : public engine::RandomSource {
 public:
  std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::int32_t>> ints;
  std::vector<float> floatQueue;
  float floats = 0;

  std::int32_t RangeInt(std::int32_t a, std::int32_t b) override;
  float RangeFloat(float a, float b) override;

 private:
  std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> used_;
  std::size_t floatsUsed_ = 0;
};

// The battle scene: the shipped tables, the shipped rules objects on a persistent object (as the
// start scene leaves them), a starting record past the battle tutorial whose saves are counted, and a StandInMonster
// under every template name the scene's EnemyManager lists, so the director's spawns can be watched. The hero and the
// monsters' own actors are not in play: tests drive the director through its entry points.
class BattleTest : public BattleFixture {
 protected:
  void SetUp() override;

  // The seven rules objects on the object, each set by the shipped content's builder, and a fresh
  // record whose saves are counted. The tables are the caller's (RulesTables::Use).
  void StartShippedRules(engine::SceneObject& object);

  // The shipped tables, read once for the whole test program, with the tests' own stage rows.
  static DataTables& Tables();

  // Writes the hand-off and loads "Gameplay_BKH" (its first frame runs).
  void LoadBattle(std::int32_t mode, std::int32_t stage, std::int32_t type = 0, std::int32_t difficult = 0);
  // Runs frames until the state is reached; false after maxSeconds of real time.
  bool RunUntil(BattleState state, double maxSeconds = 20);
};

// Normal-chapter stages of the tests, by key: the first shipped stage with other waves and boss.
constexpr std::int32_t kStage3WavesBoss = 901;
constexpr std::int32_t kStage2WavesNoBoss = 902;
constexpr std::int32_t kStage1WaveBoss = 903;
constexpr std::int32_t kStage1WaveNoBoss = 904;
constexpr std::int32_t kStage4WavesBoss = 1;

// A headless stand-in for the battle (or lobby) scene: bare unlock levels and database, the click
// sound, the drop registry with the content pack's templates, the pick-up sounds and texts, the
// bag, and optionally the director.
class PiecesTest : public BattleFixture {
 protected:
  // Builds the scene; with a director when `battle` is true (the lobby has none).
  void Stage(bool battle = true);

  void SetLevel(int level) { Record().playerLevel = level; }
  // How many events of the kind hold the fragment.
  static int Count(std::string_view kind, std::string_view fragment);
  // How many template copies of this name were made.
  static int Made(std::string_view name) { return Count("template", std::string(name) + " -> "); }

  engine::SceneObject* root = nullptr;
  engine::SceneObject* bag = nullptr;
  ItemManager* items = nullptr;
};

}  // namespace battletest
