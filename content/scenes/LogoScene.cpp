// "0_Logo", the start scene: the managers that live for the whole run, and the maker's logo
// that fades out before the game goes on to the consent scene (or past it, once agreed).

#include "content/rules/RulesContent.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/tables/ShippedTables.h"
#include "content/templates/PopupTemplates.h"
#include "core/DataTableManager.h"
#include "core/GPC_SaveLoad.h"
#include "core/Google_Login_Auto.h"
#include "core/SocialManager.h"
#include "core/Time_Manager_Main.h"
#include "core/NextScene_Alpha_Main.h"
#include "engine/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kPersistent = "MAIN_DONTDES";

// Leaderboard identifiers by board number: a clear of each mode (normal chapters by difficulty),
// the hero level, and the options panel's three (VIP and treasure box, total power, grade).
const std::vector<std::string> kLeaderboards = {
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
const std::vector<std::string> kAchievements = {"ach_hero_level_5", "ach_hero_level_10", "ach_hero_level_15",
                                                "ach_hero_level_20", "ach_hero_level_25"};

bool PersistentManagersLive() {
  for (engine::SceneObject* root : engine::Scenes::Roots())
    if (root->SurvivesSceneLoad() && root->Name() == kPersistent && !root->IsDestroying()) return true;
  return false;
}

// One object carries them all, in this order of creation and first frames: core's managers
// (global state, save service, timer keeper, counters), then the tables and the rules, which
// nothing in core's first frames reads, then the network clock, the cloud slot, sign-in,
// the interface sounds and the lobby music.
void BuildPersistentManagers() {
  // Back at the logo within one run (the debug reset) the managers are live already.
  if (PersistentManagersLive()) return;
  engine::SceneObject* managers = engine::Templates::Instantiate(kPersistent);
  if (!managers) return;
  managers->AddComponent<DataTableManager>([](DataTableManager& tables) { UseShippedTables(tables); });
  RulesContent::AddTo(*managers);
  managers->AddComponent<Time_Manager_Main>();
  managers->AddComponent<GPC_SaveLoad>();
  managers->AddComponent<SocialManager>([](SocialManager& social) {
    social.A_Rank = kLeaderboards;
    social.A_Achieve = kAchievements;
  });
  managers->AddComponent<Google_Login_Auto>();
  AddEffectManager_Click(*managers);
  AddBgmManager(*managers);
  AddFontManager(*managers);
  // Event_Main, the event flags, comes with "1_AD".
}

void BuildLogo() {
  BuildPersistentManagers();
  auto& canvas = engine::SceneObject::Create("Canvas");
  auto& logo = scenes::Picture(canvas, "Logo", "logo_quarnwell");
  scenes::Text(logo, "Maker", "[87ceeb]QUARNWELL[-] presents");
  auto* sprite = logo.GetComponent<engine::Sprite>();
  canvas.AddComponent<NextScene_Alpha_Main>([&](NextScene_Alpha_Main& fade) {
    fade.ThisSprite = sprite;
    fade.TransTime = 2.5f;
    fade.WaitTime = 1.5f;
    fade.NextScne = "GDPR_QUARNWELL";
    fade.NextScne_Agreed = "1_AD";
  });
}

}  // namespace

void RegisterLogoScene() { engine::Scenes::Register("0_Logo", BuildLogo); }
