#include "tests/core/CoreScenes.h"

#include "core/save/DataManager.h"
#include "core/save/PlayerNotices.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/services/CoreUpHooks.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"

namespace coretest {

void LobbyDouble::OnCreate() {
  hooks_ += CoreUpHooks::SAVE_DATA.Hold(this, [](bool) {
    ++saves;
    Singleton<DataManager>::Instance()->SaveData();
  });
  hooks_ += CoreUpHooks::DATA_CHANGED.Hold(this, [] { ++refreshes; });
}

// Gives up both hooks with the object, so neither counter moves once the lobby is gone.
void LobbyDouble::OnDestroy() { hooks_.Release(); }

void RegisterScenes() {
  engine::Scenes::Register("0_Logo", [] { engine::Templates::Instantiate("MAIN_DONTDES"); });
  engine::Scenes::Register("4_Lobby", [] { engine::SceneObject::Create("Lobby").AddComponent<LobbyDouble>(); });
  for (const char* name : {"7_Select", "Gameplay_BKH", "5_Loading_togame", "Other"})
    engine::Scenes::Register(name, [] {});
}

void InitStore() { PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase()); }

void StoreRecord(const GameData& record) {
  InitStore();
  PlayerPrefsPro2::SetClass(DataManager::SaveKey, record);
  // Without the flush the record would be missing from what FlushedEntry and a relaunch read.
  engine::Settings::Flush();
}

std::string FlushedEntry(const EngineHarness& harness) {
  const auto found = harness.Flushed().find(PlayerPrefsPro2::EntryName(DataManager::SaveKey));
  if (found == harness.Flushed().end()) return {};
  // An entry that holds something other than text also comes back as an empty string.
  const auto* text = std::get_if<std::string>(&found->second);
  return text ? *text : std::string();
}

GameData StoredRecord() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::SaveKey); }

int SaveCount() { return static_cast<int>(engine::EventLog::OfKind("save").size()); }

void CoreTest::SetUp() {
  EngineTest::SetUp();
  RegisterScenes();
  PlayerNotices::Reset();
  LobbyDouble::saves = 0;
  LobbyDouble::refreshes = 0;
}

void CoreTest::TearDown() {
  EngineTest::TearDown();
  // Comes after the engine's teardown, so a notice raised during it does not reach the next test.
  PlayerNotices::Reset();
}

}  // namespace coretest
