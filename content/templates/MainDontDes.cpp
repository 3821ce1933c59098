// The persistent object of the start scene, "MAIN_DONTDES": the one list of the managers that
// live for the whole run. Nothing makes a persistent manager on first use in the running game;
// a manager that is not on this list is a per-scene one and goes with its scene.
//
// The order of the list is the order of their creation and first frames: the global state
// before the managers that report to it; the save service before the timer keeper, the
// counters and the repairs, which all work on the loaded record; then the tables and the
// rules, which nothing in core's first frames reads; then the network clock, the cloud slot,
// sign-in, the interface sounds, the lobby music, the fonts and the event flags.

#include "content/rules/RulesContent.h"
#include "content/tables/ShippedTables.h"
#include "content/templates/PopupTemplates.h"
#include "content/templates/Templates.h"
#include "core/State_Manager.h"
#include "core/save/DataManager.h"
#include "core/services/DataStreamManager.h"
#include "core/services/Main_Check_Update.h"
#include "core/services/Time_Manager_Main.h"
#include "core/services/TrackingManager.h"
#include "core/social/Connect_Manager.h"
#include "core/social/GPC_SaveLoad.h"
#include "core/social/Google_Login_Auto.h"
#include "core/social/SocialManager.h"
#include "core/startup/FrameManager.h"
#include "core/startup/Global_GameData.h"
#include "core/startup/Main_DontDes.h"
#include "core/tables/DataTableManager.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "world/Event_Main.h"

#include <iterator>

namespace {

using Adder = void (*)(engine::SceneObject&);

template <class T>
void Add(engine::SceneObject& root) {
  root.AddComponent<T>();
}

// Leaderboard identifiers by board number: a clear of each mode (normal chapters by difficulty),
// the hero level, and the options panel's three (VIP and treasure box, total power, grade).
const char* const kLeaderboards[] = {
    "lb_chapters_normal",  // 0
    "lb_dark_castle",      // 1
    "lb_beast_forest",     // 2
    "lb_hero_level",       // 3
    "lb_treasure_mimic",   // 4: damage dealt to the mimic
    "lb_dungeon_4",        // 5
    "lb_dungeon_5",        // 6
    "lb_vip_treasure",     // 7
    "lb_dungeon_6",        // 8
    "lb_dungeon_7",        // 9
    "lb_total_power",      // 10: the player's rank is read from this one
    "lb_adventurer",       // 11
    "lb_chapters_hard",    // 12
    "lb_chapters_hell",    // 13
    "lb_event_dungeon",    // 14
    "lb_golem",            // 15
    "lb_sunken_city",      // 16
};
// Achievement identifiers by number: hero levels 5, 10, 15, 20 and 25.
const char* const kAchievements[] = {"ach_hero_level_5", "ach_hero_level_10", "ach_hero_level_15", "ach_hero_level_20",
                                     "ach_hero_level_25"};

void AddSocialManager(engine::SceneObject& root) {
  root.AddComponent<SocialManager>([](SocialManager& social) {
    social.A_Rank.assign(std::begin(kLeaderboards), std::end(kLeaderboards));
    social.A_Achieve.assign(std::begin(kAchievements), std::end(kAchievements));
  });
}

// Core's managers: the template "MAIN_DONTDES" on its own (core's tests start from it).
constexpr Adder kCoreManagers[] = {
    Add<Main_DontDes>,
    Add<State_Manager>,
    Add<Global_GameData>,
    Add<FrameManager>,
    Add<Connect_Manager>,
    [](engine::SceneObject& root) { root.AddComponent<DataManager>([](DataManager& m) { m.ThisScene = "0_Logo"; }); },
    Add<DataStreamManager>,
    Add<TrackingManager>,
    [](engine::SceneObject& root) {
      root.AddComponent<Main_Check_Update>([](Main_Check_Update& u) { u.Time_Check = 2; });
    },
};

// The rest of the game's, which the start scene adds to the same object.
constexpr Adder kGameManagers[] = {
    [](engine::SceneObject& root) {
      root.AddComponent<DataTableManager>([](DataTableManager& tables) { UseShippedTables(tables); });
    },
    RulesContent::AddTo,
    Add<Time_Manager_Main>,
    Add<GPC_SaveLoad>,
    AddSocialManager,
    Add<Google_Login_Auto>,
    [](engine::SceneObject& root) { AddEffectManager_Click(root); },
    [](engine::SceneObject& root) { AddBgmManager(root); },
    [](engine::SceneObject& root) { AddFontManager(root); },
    Add<Event_Main>,
};

void BuildMainDontDes(engine::SceneObject& root) {
  for (Adder add : kCoreManagers) add(root);
}

}  // namespace

engine::SceneObject* MakePersistentManagers() {
  engine::SceneObject* root = engine::Templates::Instantiate("MAIN_DONTDES");
  if (root)
    for (Adder add : kGameManagers) add(*root);
  return root;
}

void RegisterMainDontDesTemplate() { engine::Templates::Register("MAIN_DONTDES", BuildMainDontDes); }
