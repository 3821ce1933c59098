#pragma once
// The lobby object's parts, composed in one list (content/scenes/LobbyParts.cpp), then the
// controller that drives them (hub/Lobby_Main). A new page of the lobby is its own part and one
// line of that list.

namespace engine {
class SceneObject;
}  // namespace engine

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
class Lobby_Quest_Tabs;
class Lobby_Shop_Tabs;
class Lobby_Skills;
class Lobby_Skins;
class Lobby_Wallet;
class Lobby_Weapons;

// The components the lobby object is made of; the scene fills their fields.
struct LobbyParts {
  Lobby_Wallet* wallet = nullptr;
  Lobby_Pages* pages = nullptr;
  Lobby_Practice* practice = nullptr;
  Lobby_LevelUp* levelUp = nullptr;
  Lobby_Equipment* equipment = nullptr;
  Lobby_Skins* skins = nullptr;
  Lobby_Weapons* weapons = nullptr;
  Lobby_Hero* hero = nullptr;
  Lobby_Skills* skills = nullptr;
  Lobby_Craft* craft = nullptr;
  Lobby_Shop_Tabs* shopTabs = nullptr;
  Lobby_Quest_Tabs* questTabs = nullptr;
  Lobby_Books* books = nullptr;
  Lobby_Potions* potions = nullptr;
  Lobby_Collection_Tabs* collectionTabs = nullptr;
  Lobby_Mastery_Tabs* masteryTabs = nullptr;
  Lobby_Main* main = nullptr;
};

// Adds every part to the object, each taking the siblings it uses, then the controller.
LobbyParts ComposeLobby(engine::SceneObject& object);
