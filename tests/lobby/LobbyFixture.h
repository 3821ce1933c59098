#pragma once
// The lobby on the shipped content: the start scene's persistent managers (save service,
// tables, rules, sounds), then "4_Lobby" entered on the record a test has set up.

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/PlayerPrefsPro2.h"
#include "core/EffectManager.h"
#include "engine/EventLog.h"
#include "engine/Templates.h"
#include "engine/Settings.h"
#include "lobby/Lobby_Main.h"
#include "tests/support/EngineHarness.h"

class LobbyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The managers that live for the whole run, and a new game's record with the hero past the
    // level locks of the lobby's buttons (a test of the locks sets its own level).
    LoadScene("0_Logo");
    Record().playerLevel = kPastTheLocks;
  }
  static constexpr int kPastTheLocks = 24;

  GameData& Record() { return DataManager::Instance()->gameData; }
  // Opens the lobby and runs its first frame.
  Lobby_Main& Enter() {
    LoadScene("4_Lobby");
    return *Lobby_Main::instance;
  }
  // The record as stored in the settings (what a relaunch would read).
  GameData Stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::SaveKey); }
  int Saves() const { return static_cast<int>(engine::EventLog::OfKind("save").size()); }
  bool Shown(const char* path) const {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  // Popups the shipped content has no template for yet: one stand-in the test can count.
  void StandInPopups() {
    engine::Templates::Register("Test_Popup", [](engine::SceneObject&) {});
    EffectManager::instance->SMSG_IAP_ADS = "Test_Popup";
    EffectManager::instance->SMSG_GET_ITEM_LOBBY = "Test_Popup";
  }
  int Popups() const { return static_cast<int>(engine::EventLog::OfKind("template").size()); }
  bool Logged(const std::string& fragment) const {
    for (const std::string& line : LogLines())
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }
};
