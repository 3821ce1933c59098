#pragma once
// A battle test: the engine headless with the shipped tables and rules on a persistent object (as
// the start scene leaves them), a fresh save record whose saves are counted, and stand-in monster
// templates under every name the battle scene's EnemyManager lists, so the director's spawns can
// be watched. The hero and the monsters' own actors are not in play: tests drive the director
// through its entry points.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameScript_BKH.h"
#include "core/DataTables.h"
#include "engine/Component.h"
#include "engine/Random.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RecordBuilder.h"

namespace battletest {

// Answers the director's "Crate_This" and remembers what it was made as.
class TestMonster : public engine::Component {
 public:
  static inline std::vector<std::pair<std::string, std::int32_t>> made;  // template, level
  std::string templateName;
  void Crate_This(std::int32_t lv) { made.emplace_back(templateName, lv); }
  const engine::MethodTable* Methods() const override;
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

class BattleTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The shipped tables, read once for the whole test program, with the tests' own stage rows.
  static DataTables& Tables();
  GameData& Record() { return record.Record(); }
  GameScript_BKH& Director();

  // Writes the hand-off and loads "Gameplay_BKH" (its first frame runs).
  void LoadBattle(std::int32_t mode, std::int32_t stage, std::int32_t type = 0, std::int32_t difficult = 0);
  // Runs frames until the state is reached; false after maxSeconds of real time.
  bool RunUntil(BattleState state, double maxSeconds = 20);

  RecordBuilder record;
};

// Normal-chapter stages of the tests, by key: the first shipped stage with other waves and boss.
constexpr std::int32_t kStage3WavesBoss = 901;
constexpr std::int32_t kStage2WavesNoBoss = 902;
constexpr std::int32_t kStage1WaveBoss = 903;
constexpr std::int32_t kStage1WaveNoBoss = 904;
constexpr std::int32_t kStage4WavesBoss = 1;

}  // namespace battletest
