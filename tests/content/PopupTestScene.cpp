/*
 * Builds the scene for popup tests: a core object with state, tables and click sounds, then a
 * canvas with the popup factory.
 */
#include "tests/content/PopupTestScene.h"

#include "core/tables/DataTables.h"

void PopupTest::SetUp() {
  EngineTest::SetUp();
  ContentDirectory::SetTablesDirectory(SWORDSMAN_SOURCE_DIR "/content/tables");
  auto& core = engine::SceneObject::Create("Core");
  core.AddComponent<State_Manager>();
  core.AddComponent<DataTableManager>([this](DataTableManager& m) {
    m.BindShippedTables();
    // Set after the shipped tables are bound, so it replaces their language table; languageRows
    // must be changed before this runs.
    m.Tables().csv_Language = TextAsset::FromText("Language.csv", std::string(kTestTextHeader) + languageRows);
    m.Tables().KR = true;
    m.Tables().SPAIN = true;
  });
  AddEffectManager_Click(core);
  canvas = &engine::SceneObject::Create("Canvas");
  effects = &AddEffectManager(*canvas);
  Frames(1);  // tables read, the factory's instance set
}
