#include "tests/battle/BattleFixture.h"

#include <iostream>

#include "battle/EnemyManager.h"
#include "content/rules/RulesContent.h"
#include "core/ContentDirectory.h"
#include "core/DataManager.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "rules/RulesTables.h"

namespace battletest {

const engine::MethodTable* TestMonster::Methods() const {
  static const auto table = engine::MethodTable::Of<TestMonster>({{"Crate_This", &TestMonster::Crate_This}});
  return &table;
}

std::int32_t PlanRandom::RangeInt(std::int32_t a, std::int32_t b) {
  auto found = ints.find({a, b});
  if (found == ints.end()) return a;
  std::size_t& next = used_[{a, b}];
  if (next >= found->second.size()) return a;
  return found->second[next++];
}

float PlanRandom::RangeFloat(float a, float b) {
  (void)a;
  (void)b;
  if (floatsUsed_ < floatQueue.size()) return floatQueue[floatsUsed_++];
  return floats;
}

namespace {

struct ShippedSet : DataTables {
  ShippedSet() {
    ContentDirectory::SetTablesDirectory(SWORDSMAN_SOURCE_DIR "/content/tables");
    BindShippedTables();
    LoadTablesBeforeStage();
    LoadShippedStage();
    LoadTablesAfterStage();
    ContentDirectory::ResetTablesDirectory();
    // Stage shapes the shipped chapters lack: the first stage with other waves and boss.
    auto shape = [this](std::int32_t key, std::initializer_list<std::int32_t> waves, std::int32_t boss) {
      RefStage row = refStage.at(1);
      std::int32_t* wave[] = {&row.STAGE_M1, &row.STAGE_M2, &row.STAGE_M3, &row.STAGE_M4};
      std::size_t k = 0;
      for (std::int32_t w : waves) *wave[k++] = w;
      for (; k < 4; ++k) *wave[k] = 0;
      row.BOSS_INDEX = boss;
      refStage.Add(key, row);
    };
    shape(kStage3WavesBoss, {1, 4, 7}, 201);
    shape(kStage2WavesNoBoss, {1, 4}, 0);
    shape(kStage1WaveBoss, {1}, 201);
    shape(kStage1WaveNoBoss, {1}, 0);
  }
};

void BuildMonster(engine::SceneObject& root, std::string name) {
  root.AddComponent<TestMonster>([&](TestMonster& m) { m.templateName = std::move(name); });
}

}  // namespace

DataTables& BattleTest::Tables() {
  static ShippedSet tables;
  return tables;
}

void BattleTest::SetUp() {
  EngineTest::SetUp();
  RulesTables::Use(&Tables());
  engine::SceneObject& managers = engine::SceneObject::Create("Managers");
  engine::DontDestroyOnLoad(managers);
  RulesContent::AddTo(managers);
  record.Start();
  DataManager::Build_Starting_Record(Record());
  Record().playerLevel = 8;  // no battle tutorial
  TestMonster::made.clear();
  for (std::int32_t i = 1; i < EnemyManager::kMonsters; ++i) {
    for (std::string name : {EnemyManager::Normal_Template_Name(i), EnemyManager::Boss_Template_Name(i)})
      engine::Templates::Register(name, [name](engine::SceneObject& root) { BuildMonster(root, name); });
  }
}

void BattleTest::TearDown() {
  if (HasFailure())
    for (const std::string& line : LogLines()) std::cerr << "  log: " << line << "\n";
  EngineTest::TearDown();
  engine::Random::SetSource(nullptr);
  RulesTables::Use(nullptr);
}

GameScript_BKH& BattleTest::Director() {
  if (!GameScript_BKH::instance) throw std::logic_error("no director in the scene");
  return *GameScript_BKH::instance;
}

void BattleTest::LoadBattle(std::int32_t mode, std::int32_t stage, std::int32_t type, std::int32_t difficult) {
  engine::Settings::SetInt("MODE", mode);
  engine::Settings::SetInt("STAGE", stage);
  engine::Settings::SetInt("STAGE_TYPE", type);
  engine::Settings::SetInt("STAGE_DIFFICULT", difficult);
  LoadScene("Gameplay_BKH");
}

bool BattleTest::RunUntil(BattleState state, double maxSeconds) {
  const auto frames = static_cast<std::int64_t>(maxSeconds * 60);
  for (std::int64_t i = 0; i < frames; ++i) {
    if (Director().State() == state) return true;
    Frames(1);
  }
  return Director().State() == state;
}

}  // namespace battletest
