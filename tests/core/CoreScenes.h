#pragma once
// Scenes and doubles shared by the core service tests: the start scene with the persistent
// managers of the shipped template, bare lobby, map, battle and loading scenes, and a lobby
// double that answers the timer keeper's calls.

#include <string>

#include "core/HookSlot.h"
#include "core/save/GameDataFwd.h"
#include "engine/Component.h"
#include "tests/support/EngineHarness.h"

namespace coretest {

// "0_Logo" (the persistent object "MAIN_DONTDES"), "4_Lobby" (with LobbyDouble),
// "7_Select", "Gameplay_BKH", "5_Loading_togame" and "Other".
void RegisterScenes();

// The lobby's wallet (Lobby_Wallet) as the timer keeper sees it: SAVE_DATA saves through the save service.
class LobbyDouble : public engine::Component {
 public:
  static inline int saves = 0;
  static inline int refreshes = 0;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  HookLeases hooks_;
};

// Keys the encrypted store as the save service does at its creation.
void InitStore();
// Writes a record into the store and flushes it, as a previous run would have left it.
void StoreRecord(const GameData& record);
// The stored entry's text as flushed (what a relaunch reads), empty when none.
std::string FlushedEntry(const EngineHarness& harness);
// The record in the settings store now.
GameData StoredRecord();
// Saves recorded since the engine started.
int SaveCount();

// An engine test with the core scenes registered and the hooks and notices cleared.
class CoreTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace coretest
