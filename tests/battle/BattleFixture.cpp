#include "tests/battle/BattleFixture.h"

#include <iostream>
#include <stdexcept>

#include "battle/EffectManager_GamePlay.h"
#include "battle/EnemyManager.h"
#include "content/rules/RulesContent.h"
#include "content/templates/BattleTemplates.h"
#include "core/State_Manager.h"
#include "core/audio/BGM_MANAGER.h"
#include "core/audio/EffectManager_Click.h"
#include "core/audio/EffectManager_Sfx.h"
#include "core/save/DataManager.h"
#include "core/startup/FrameManager.h"
#include "core/tables/ContentDirectory.h"
#include "core/tables/DataTables.h"
#include "core/text/Culture.h"
#include "data/RefStage.h"
#include "engine/EventLog.h"
#include "engine/MethodTable.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "rules/RulesTables.h"

namespace battletest {

void BattleFixture::SetUp() {
  EngineTest::SetUp();
  Culture::SetCurrent(Culture::Id::Invariant);
}

void BattleFixture::TearDown() {
  // The log is printed before the engine's own teardown, while the failed test's lines can still
  // be read.
  if (HasFailure())
    for (const std::string& line : LogLines()) std::cerr << "  log: " << line << "\n";
  EngineTest::TearDown();
  // The random source and the rules tables are set through static calls, so without these resets a
  // test's choice would reach into the next one.
  engine::Random::SetSource(nullptr);
  RulesTables::Use(nullptr);
  Culture::SetCurrent(Culture::Id::Invariant);
}

GameScript_BKH& BattleFixture::AddDirector(engine::SceneObject& object) {
  director = &object.AddComponent<GameScript_BKH>();
  return *director;
}

GameScript_BKH& BattleFixture::Director() {
  // Looks up the instance the director class holds, not the fixture's `director` field, so it also
  // finds a director that a loaded scene made.
  if (!GameScript_BKH::instance) throw std::logic_error("no director in the scene");
  return *GameScript_BKH::instance;
}

const engine::MethodTable* StandInMonster::Methods() const {
  static const auto table = engine::MethodTable::Of<StandInMonster>({{"Crate_This", &StandInMonster::Crate_This}});
  return &table;
}

// With ints[{0, 100}] = {7, 42}, the draws for (0, 100) give 7, 42 and then 0 from there on. The
// bounds must match the key exactly, and a queued value is returned without a check against them.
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
  // All float draws share this one queue whatever their bounds, so values must be queued in the
  // order the code under test draws them.
  if (floatsUsed_ < floatQueue.size()) return floatQueue[floatsUsed_++];
  return floats;
}

namespace {

struct ShippedSet : DataTables {
  ShippedSet() {
    // The directory is set only while the tables load and put back afterwards, so later loads
    // don't read from here by accident.
    ContentDirectory::SetTablesDirectory(SWORDSMAN_SOURCE_DIR "/content/tables");
    BindShippedTables();
    LoadTablesBeforeStage();
    LoadShippedStage();
    LoadTablesAfterStage();
    ContentDirectory::ResetTablesDirectory();
    // Stage shapes the shipped chapters lack: the first stage with other waves and boss.
    auto shape = [this](std::int32_t key, std::initializer_list<std::int32_t> waves, std::int32_t boss) {
      // A copy of stage 1, so every column not set below keeps its shipped value and stage 1
      // itself is unchanged.
      RefStage row = refStage.at(1);
      std::int32_t* wave[] = {&row.STAGE_M1, &row.STAGE_M2, &row.STAGE_M3, &row.STAGE_M4};
      std::size_t k = 0;
      // Waves fill the columns from the first and the rest become 0: {1, 4} gives 1, 4, 0, 0. A
      // list may hold four waves at most, the size of the array.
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
  root.AddComponent<StandInMonster>([&](StandInMonster& m) { m.templateName = std::move(name); });
}

}  // namespace

DataTables& BattleTest::Tables() {
  // Loaded at the first call and kept until the program ends, so a row changed by one test stays
  // changed for the tests after it.
  static ShippedSet tables;
  return tables;
}

void BattleTest::StartShippedRules(engine::SceneObject& object) {
  RulesContent::AddTo(object);
  // The lookups need the components AddTo has just put on the object. The pointers are borrowed
  // and last only as long as that object.
  db = object.GetComponent<DataBaseScript>();
  eq = object.GetComponent<DB_Equipment_Manager>();
  unlock = object.GetComponent<Unlock_Lv_Manager>();
  sp = object.GetComponent<Database_Sp>();
  dungeon = object.GetComponent<DB_Dungeon_Manager>();
  etc = object.GetComponent<Database_Etc>();
  pool = object.GetComponent<Random_Manager>();
  record.Start();
}

void BattleTest::SetUp() {
  BattleFixture::SetUp();
  // The tables must be in use before the rules objects are started on them.
  RulesTables::Use(&Tables());
  engine::SceneObject& managers = engine::SceneObject::Create("Managers");
  // LoadBattle changes the scene, and the rules objects must outlive that change.
  engine::DontDestroyOnLoad(managers);
  StartShippedRules(managers);
  // The persistent managers the battle's screens call on their creation, as the start scene makes them.
  managers.AddComponent<State_Manager>();
  managers.AddComponent<FrameManager>();
  managers.AddComponent<BGM_MANAGER>();
  DataManager::BuildStartingRecord(Record());
  Record().playerLevel = 8;  // no battle tutorial
  // The list is static, so it would still hold the monsters of the test before.
  StandInMonster::made.clear();
  for (std::int32_t i = 1; i < EnemyManager::kMonsters; ++i) {
    for (std::string name : {EnemyManager::NormalTemplateName(i), EnemyManager::BossTemplateName(i)})
      engine::Templates::Register(name, [name](engine::SceneObject& root) { BuildMonster(root, name); });
  }
}

void BattleTest::LoadBattle(std::int32_t mode, std::int32_t stage, std::int32_t type, std::int32_t difficult) {
  // All four values are written on every call, before the load, so nothing is left over from an
  // earlier battle.
  engine::Settings::SetInt("MODE", mode);
  engine::Settings::SetInt("STAGE", stage);
  engine::Settings::SetInt("STAGE_TYPE", type);
  engine::Settings::SetInt("STAGE_DIFFICULT", difficult);
  LoadScene("Gameplay_BKH");
}

bool BattleTest::RunUntil(BattleState state, double maxSeconds) {
  // The limit is counted in frames, 60 to the second: 20 seconds allow 1200 frames. The state is
  // checked before each frame, so none runs if it is already reached.
  const auto frames = static_cast<std::int64_t>(maxSeconds * 60);
  for (std::int64_t i = 0; i < frames; ++i) {
    if (Director().State() == state) return true;
    Frames(1);
  }
  // Catches a state reached by the very last frame.
  return Director().State() == state;
}

void PiecesTest::Stage(bool battle) {
  root = &engine::SceneObject::Create("Battle");
  items = &AddItemManager(*root);
  unlock = &root->AddComponent<Unlock_Lv_Manager>();
  db = &root->AddComponent<DataBaseScript>();
  auto& sounds = engine::SceneObject::Create("Sounds", root);
  sounds.AddComponent<engine::AudioSource>();
  sounds.AddComponent<EffectManager_Click>([](EffectManager_Click& c) { c.SFX_Button_Click = {"click"}; });
  sounds.AddComponent<EffectManager_Sfx>([](EffectManager_Sfx& s) { s.SFX_Get_Item = {"coin"}; });
  auto& world = engine::SceneObject::Create("WorldCam", root);
  auto& worldCam = world.AddComponent<engine::Camera>();
  auto& ui = engine::SceneObject::Create("UICam", root);
  // Sets the interface camera apart from the world camera, so a position in one view can't be
  // mistaken for the same position in the other.
  ui.SetPosition({100, 0, 0});
  auto& uiCam = ui.AddComponent<engine::Camera>([](engine::Camera& c) { c.SetInterface(true); });
  AddEffectManagerGamePlay(engine::SceneObject::Create("GamePlayFx", root), &worldCam, &uiCam);
  bag = &BuildBag(*root);
  bag->SetPosition({5, 5, 0});
  if (battle) AddDirector(*root);
  SetLevel(1);
  // One frame runs here so that the pieces have had their first frame before the test acts on
  // them.
  Frames(1);
}

int PiecesTest::Count(std::string_view kind, std::string_view fragment) {
  int n = 0;
  // Matches the fragment anywhere in the text, so a short name is also counted inside a longer
  // one: "Coin -> " is found in "BigCoin -> " too.
  for (const auto& e : engine::EventLog::Events())
    if (e.kind == kind && e.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace battletest
