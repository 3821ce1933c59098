#pragma once
// The lobby on the shipped content: the start scene's persistent managers (save service,
// tables, rules, sounds), then "4_Lobby" entered on the record a test has set up.

#include <stdexcept>
#include <string>
#include <vector>

#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Lobby_Wallet.h"
#include "tests/support/EngineHarness.h"

class Lobby_Main;

// A test of one screen includes that screen's part and enters the lobby as it
// (`EnterAs<Lobby_Weapons>()`); one that pays, grants or saves uses EnterWallet() with the wallet
// part alone. Only a test of the whole controller includes lobby/Lobby_Main.h.
class LobbyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The managers that live for the whole run, and a new game's record.
    LoadScene("0_Logo");
  }

  // The save service's live record (out of line: a test that reads only the record does not
  // compile the service).
  GameData& Record();
  // Opens the lobby and runs its first frame. Unless a test is about the level locks, every
  // lock stands open, so a screen can be tapped at whatever level the test's record has.
  Lobby_Main& Enter();
  // Opens the lobby as Enter() does and hands back its wallet part.
  Lobby_Wallet& EnterWallet();
  // Opens the lobby as Enter() does and hands it back seen as the part P (the test includes P's
  // header).
  template <class P>
  P& EnterAs() {
    Enter();
    return LobbyPart<P>();
  }
  // The open lobby's wallet part.
  Lobby_Wallet& Wallet() { return *Lobby_Wallet::instance; }
  // A part of the open lobby taken from the lobby object, as the parts take each other (the
  // test includes P's header).
  template <class P>
  P& LobbyPart() const {
    engine::SceneObject* lobby = Find("Canvas/Lobby");
    P* part = lobby ? lobby->GetComponent<P>() : nullptr;
    if (!part) throw std::logic_error("the open lobby has no such part");
    return *part;
  }
  void OpenAllLocks() {
    Lobby_UI_Script* locks = Lobby_UI_Script::instance;
    if (!locks) return;
    const std::int32_t level = Record().playerLevel;
    Record().playerLevel = 1000;
    locks->Check_Btn_Unlock();
    locks->Check_Tap_Skill();
    Record().playerLevel = level;
  }
  bool openLocks = true;
  // The record as stored in the settings (what a relaunch would read).
  GameData Stored();
  int Saves() const;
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
  int Popups() const;
  bool Logged(const std::string& fragment) const {
    for (const std::string& line : LogLines())
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }
};
