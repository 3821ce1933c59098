#include "tests/support/rules/RulesFixture.h"

#include "core/Culture.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "tests/support/rules/TestRulesConfig.h"

namespace {

template <class T>
T* AddRules(engine::SceneObject& object, const RulesConfig& config) {
  return &object.AddComponent<T>([&](T& component) { config.ApplyTo(component); });
}

// Classes without scene values.
template <class T>
T* AddPlain(engine::SceneObject& object) {
  return &object.AddComponent<T>();
}

}  // namespace

void RulesFixture::SetUp() {
  engine::Engine::Start(engine::EngineOptions{});
  Culture::SetCurrent(Culture::Id::Invariant);
  record.Start();
  tables.Start();
  RulesConfig config = TestRulesConfig::Parse(TestRulesConfig::Json());
  engine::SceneObject& object = engine::SceneObject::Create("Rules");
  db = AddRules<DataBaseScript>(object, config);
  eq = AddRules<DB_Equipment_Manager>(object, config);
  unlock = AddRules<Unlock_Lv_Manager>(object, config);
  sp = AddRules<Database_Sp>(object, config);
  dungeon = AddPlain<DB_Dungeon_Manager>(object);
  etc = AddPlain<Database_Etc>(object);
  pool = AddPlain<Random_Manager>(object);
}

void RulesFixture::TearDown() {
  engine::Engine::Shutdown();
  Culture::SetCurrent(Culture::Id::Invariant);
}
