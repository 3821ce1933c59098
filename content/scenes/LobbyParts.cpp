// The lobby object's one list of parts. The spine draws the pages' tab groups by page number and
// the pages' screens in this order (the skin detail before the weapon and shield details), so the
// list keeps page order after the wallet, the spine, the practice fight and the level-up.

#include "content/scenes/LobbyParts.h"

#include "engine/SceneObject.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/Lobby_Potions.h"
#include "equipment/Lobby_Skins.h"
#include "equipment/Lobby_Weapons.h"
#include "lobby/LobbyCompose.h"
#include "lobby/Lobby_LevelUp.h"
#include "lobby/Lobby_Main.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/Lobby_Books.h"
#include "progression/Lobby_Collection_Tabs.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Mastery_Tabs.h"
#include "progression/Lobby_Skills.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "world/Lobby_Quest_Tabs.h"

LobbyParts ComposeLobby(engine::SceneObject& object) {
  ComposeLobbyParts<Lobby_Wallet,           // the wallet cache and the save bridge
                    Lobby_Pages,            // the spine
                    Lobby_Practice,         // the idle practice fight
                    Lobby_LevelUp,          // the level-up and the tutorials
                    Lobby_Equipment,        // 0 equipment: the slots
                    Lobby_Skins,            // 0 equipment: the skin list
                    Lobby_Weapons,          // 0 equipment: the weapon and shield lists
                    Lobby_Hero,             // 1 hero
                    Lobby_Skills,           // 2 skills
                    Lobby_Craft,            // 3 workshop
                    Lobby_Shop_Tabs,        // 4 shop
                    Lobby_Quest_Tabs,       // 8 quests
                    Lobby_Books,            // 9 books
                    Lobby_Potions,          // 12 potions
                    Lobby_Collection_Tabs,  // 13 collections
                    Lobby_Mastery_Tabs,     // 14 mastery
                    Lobby_Main>             // the controller last: its creation opens the lobby
      (object);
  return LobbyParts(object);
}
