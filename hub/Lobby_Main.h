#pragma once
// The controller of the lobby scene "4_Lobby": the life of the lobby object, whose screens are
// components of their own on that object. A part is a component with its own header, field group,
// operations, by-name table and instance claim; a by-name call on the lobby object reaches the part
// that registered the name (one part a name). A screen's code includes the parts it uses and
// reaches the open lobby through one of them (`Lobby_Weapons::instance`), never this header:
//   lobby/Lobby_Wallet        the wallet cache, grants and payments, the save bridge
//   lobby/Lobby_Pages         the spine: hero header, pages, tabs, covers, shortcuts, exits
//   lobby/Lobby_Practice      the idle practice fight
//   lobby/Lobby_LevelUp       the level-up, its popups and the tutorials
//   equipment/Lobby_Equipment, Lobby_Weapons, Lobby_Skins, Lobby_Craft, Lobby_Potions
//   progression/Lobby_Skills, Lobby_Hero, Lobby_Books, Lobby_Collection_Tabs, Lobby_Mastery_Tabs
// and, added by the scene beside them (their folders lie above this one), shop/Lobby_Shop_Tabs and
// world/Lobby_Quest_Tabs.
// The parts of lobby/ reach the screens above them through the slots of lobby/LobbyUpHooks.h,
// which those screens fill. This file holds what only the whole controller does: its life
// (creation, first frame, the per-frame step, pause and quit), in hub/Lobby_Main.cpp.

#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

class Lobby_Books;
class Lobby_Collection_Tabs;
class Lobby_Craft;
class Lobby_Equipment;
class Lobby_Hero;
class Lobby_LevelUp;
class Lobby_Main;
class Lobby_Mastery_Tabs;
class Lobby_Pages;
class Lobby_Potions;
class Lobby_Practice;
class Lobby_Skills;
class Lobby_Skins;
class Lobby_Wallet;
class Lobby_Weapons;

// The components the lobby object is made of, as Compose adds them; the scene fills their fields.
struct LobbyParts {
  Lobby_Wallet* wallet = nullptr;
  Lobby_Pages* pages = nullptr;
  Lobby_Practice* practice = nullptr;
  Lobby_LevelUp* levelUp = nullptr;
  Lobby_Equipment* equipment = nullptr;
  Lobby_Weapons* weapons = nullptr;
  Lobby_Skins* skins = nullptr;
  Lobby_Craft* craft = nullptr;
  Lobby_Potions* potions = nullptr;
  Lobby_Skills* skills = nullptr;
  Lobby_Hero* hero = nullptr;
  Lobby_Books* books = nullptr;
  Lobby_Collection_Tabs* collectionTabs = nullptr;
  Lobby_Mastery_Tabs* masteryTabs = nullptr;
  Lobby_Main* main = nullptr;
};

class Lobby_Main : public engine::Component {
 public:
  static Lobby_Main* instance;

  // Adds the lobby's parts to its object, then the controller that drives them.
  static LobbyParts Compose(engine::SceneObject& object);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  // The game ends, or is put away where it may end unseen: the pending deferred save runs first.
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  void Send_Hero_Look();

  HookLeases leases_;
  engine::InstanceClaim<Lobby_Main> claim_{instance, this, "Lobby_Main"};
};
