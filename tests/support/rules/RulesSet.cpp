/*
 * Builds what a rules test works on: the record and tables first, then one scene object carrying
 * seven rules components. Four are set from the parsed configuration and three are added plain.
 * The pointers kept in RulesSet do not own the components.
 */
#include "tests/support/rules/RulesSet.h"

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

void RulesSet::StartTestRules() {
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

void RulesSet::CutCollections() {
  // Writes through db, so StartTestRules must have run; a test then raises the counts of the
  // collections it fills.
  db->MAX_MONCL_INDEX = db->MAX_WP_CL_INDEX = db->MAX_SD_CL_INDEX = db->MAX_SKIN_PIECE_CL_INDEX = 0;
  db->MAX_MATCL_INDEX = db->MAX_EQCL_INDEX = db->MAX_EQCL2_INDEX = db->MAX_SKINCL_INDEX = 0;
  db->MAX_P_SKILL_INDEX = 0;
}
