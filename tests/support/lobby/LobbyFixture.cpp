// The lobby fixture's entry, out of its header so that a test includes the whole controller only
// when it reaches into the controller's own field groups.

#include "tests/support/lobby/LobbyFixture.h"

#include "core/save/DataManager.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/EventLog.h"
#include "lobby/Lobby_Main.h"

GameData& LobbyTest::Record() { return DataManager::Instance()->gameData; }

GameData LobbyTest::Stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::SaveKey); }

Lobby_Main& LobbyTest::Enter() {
  LoadScene("4_Lobby");
  if (openLocks) OpenAllLocks();
  return *Lobby_Main::instance;
}

Lobby_Wallet& LobbyTest::EnterWallet() {
  Enter();
  return Wallet();
}

int LobbyTest::Saves() const { return static_cast<int>(engine::EventLog::OfKind("save").size()); }
int LobbyTest::Popups() const { return static_cast<int>(engine::EventLog::OfKind("template").size()); }
