#pragma once
// The controller of the lobby scene "4_Lobby": the life of the lobby object, whose screens are
// components of their own on that object. A part is a component with its own header, field group,
// operations and by-name table (and an instance claim only while code outside the object needs it);
// a by-name call on the lobby object reaches the part that registered the name (one part a name).
// The parts are composed in one list, content/scenes/LobbyParts.cpp:
//   lobby/Lobby_Wallet        the wallet cache, grants and payments, the save bridge
//   lobby/Lobby_Pages_Spine   the spine: hero header, pages, tabs, covers, shortcuts, exits
//   lobby/Lobby_Practice      the idle practice fight
//   lobby/Lobby_LevelUp       the level-up, its popups and the tutorials
//   equipment/Lobby_Equipment, Lobby_Skins, Lobby_Weapons, Lobby_Craft, Lobby_Potions
//   progression/Lobby_Hero, Lobby_Skills, Lobby_Books, Lobby_Collection_Tabs, Lobby_Mastery_Tabs
//   shop/Lobby_Shop_Tabs, world/Lobby_Quest_Tabs
// A part finds the siblings it uses on its own object when it first uses them
// (lobby/LobbySibling.h); the spine tells the parts that keep a page what to draw, and this
// controller tells them the lobby opened, through lobby/PageScreen.h, so the controller stands in
// lobby/ below the pages it opens. A screen's code includes the parts it uses and reaches the open
// lobby through one of them as a service (core/SceneService.h), never this header. This file holds
// what only the whole controller does: its life (creation, first frame, the per-frame step, pause
// and quit), in lobby/Lobby_Main.cpp. It comes after the parts.

#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"

class Lobby_LevelUp;
class Lobby_Pages;
class Lobby_Practice;
class Lobby_Wallet;

class Lobby_Main : public engine::Component {
 public:
  static Lobby_Main* instance;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  // The game ends, or is put away where it may end unseen: the pending deferred save runs first.
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  void SendHeroLook();

  // The parts it drives; a part missing is a fault of the scene, said once, and the callback ends
  // there.
  Sibling<Lobby_Wallet> wallet_{this};
  Sibling<Lobby_Pages> pages_{this};
  Sibling<Lobby_Practice> practice_{this};
  Sibling<Lobby_LevelUp> levelUp_{this};
  HookLeases leases_;
  engine::InstanceClaim<Lobby_Main> claim_{instance, this, "Lobby_Main"};
};
