// No numbered button is silent, and no screen leaves the player stuck: seeded random walks by
// number over the lobby's pages, the map and a battle, from a new player and from players at
// level 10 and 40, short of money and rich, tap the buttons the screen numbers as the console
// does. After each tap the screen, the record or a line the console prints must change (the
// README: a button the game will not take loses its number, or its tap says why), but for the
// buttons that choose what is already chosen; and every screen the walks reach gives the player
// a numbered button, or a back key that does something, unless it waits on its own.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/platform/Ads.h"
#include "tests/content/ActionTable.h"
#include "tests/content/ButtonLists.h"
#include "tests/content/PlayByNumber.h"
#include "tests/support/EngineHarness.h"

// A player the walks start from, printed by name in a failure and in CTest's list.
namespace silent_taps {
struct Player {
  const char* id;
  const char* name;
  std::function<GameData(const GameData&)> record;
};
inline void PrintTo(const Player& p, std::ostream* os) { *os << p.name; }
}  // namespace silent_taps

namespace {

using silent_taps::Player;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Buttons that choose what is already chosen: a tab, a list entry, a quality or a step tapped
// again while it is chosen, a header shortcut to the shop tab that is open, the battle's options
// opened while open, change nothing, by design. By scene and path, numbers folded.
const std::set<std::string> kChoosesTheChosen = {
    "4_Lobby Canvas/All/Page/Pages/Page#/BagTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/BookTabs/JewelleryTabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/BookTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/CollectionTabs/Panels/Panel#/RarityTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/CollectionTabs/Panels/Panel#/SkinTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/CollectionTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/EventTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/HeroTabs/Panels/Panel#/MergeTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/HeroTabs/Panels/Panel#/SkinMerge/Stars/Star#",
    "4_Lobby Canvas/All/Page/Pages/Page#/HeroTabs/Panels/Panel#/StatTabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/HeroTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/InformationTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/MasteryTabs/Panels/Panel#/CardTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/MasteryTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/MineTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/OptionTabs/Panels/Panel#/Quality/High",
    "4_Lobby Canvas/All/Page/Pages/Page#/OptionTabs/Panels/Panel#/Quality/Low",
    "4_Lobby Canvas/All/Page/Pages/Page#/OptionTabs/Panels/Panel#/Quality/Medium",
    "4_Lobby Canvas/All/Page/Pages/Page#/OptionTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/QuestTabs/Panels/Panel#/RewardTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/ShopTabs/Panels/Panel#/ItemTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/ShopTabs/Panels/Panel#/RechargeTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/ShopTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/Shortcuts/Boxes",
    "4_Lobby Canvas/All/Page/Pages/Page#/Shortcuts/Chosen",
    "4_Lobby Canvas/All/Page/Pages/Page#/Shortcuts/EquipmentShop",
    "4_Lobby Canvas/All/Page/Pages/Page#/SkillTabs/Panels/Panel#/Choose/Skill#",
    "4_Lobby Canvas/All/Page/Pages/Page#/SkillTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/Slots/Slot#/List/Cells/Entry#",
    "4_Lobby Canvas/All/Page/Pages/Page#/WorkshopTabs/Panels/Panel#/EquipmentTabs/Tabs/Tab#",
    "4_Lobby Canvas/All/Page/Pages/Page#/WorkshopTabs/Tabs/Tab#",
    "4_Lobby Canvas/Header/BuyGems",
    "4_Lobby Canvas/Header/BuyGold",
    "4_Lobby Canvas/Header/Packs",
    "7_Select Canvas/Modes/Mode_#/Chapter_#/Difficulty/Normal",
    "7_Select Canvas/Modes/Mode_#/Tabs/List",
    "7_Select Canvas/Modes/Mode_#/Tabs/Panel",
    "7_Select Canvas/Modes/Mode_#/Types/Type_#",
    "7_Select Canvas/World/Tabs/Chapters",
    "7_Select Canvas/World/Tabs/Dungeons",
    "7_Select Canvas/World/Tabs/Events",
    "Gameplay_BKH Canvas/Option/Open",
    "Gameplay_BKH Canvas/Option/Panel/Page#/Quality/Q#",
    "Gameplay_BKH Canvas/Option/Panel/Page#/RedPotionOne/N#",
    "Gameplay_BKH Canvas/Option/Panel/Tabs/Play",
    "Gameplay_BKH Canvas/Option/Panel/Tabs/Screen",
};

// A button the coverage check lists as changing nothing the player keeps (a tab, a close).
bool ListedAsChangingNothing(const std::string& key) {
  const auto at = kChangesNothing.lower_bound(key + " -> ");
  return at != kChangesNothing.end() && at->rfind(key + " -> ", 0) == 0;
}

// Buttons a walk leaves alone: they end the game.
bool EndsTheGame(const std::string& path) { return Contains(path, "Exit") || Contains(path, "Quit"); }

GameData AtLevel(GameData r, std::int32_t level, bool rich) {
  if (rich) {
    r = ArmedRecord(r);
    for (std::int32_t e = 0; e < 5; ++e) r.Inven_Weapon_Plus[e] = 6;
    for (std::int32_t e = 0; e < 4; ++e) r.Inven_Shield_Plus[e] = 4;
  } else {
    r.gold = 120;
    r.gem = 3;
  }
  r.playerLevel = level;
  r.Max_stageclear[0] = level >= 40 ? 30 : 8;
  for (std::int32_t stage = 1; stage <= r.Max_stageclear[0]; ++stage)
    r.Star_Dungeon_0_Normal[static_cast<std::size_t>(stage)] = 3;
  return r;
}

const Player kPlayers[] = {
    {"New", "a new player", [](const GameData& r) { return r; }},
    {"Level10Poor", "a level-10 player short of money", [](const GameData& r) { return AtLevel(r, 10, false); }},
    {"Level10Rich", "a rich level-10 player", [](const GameData& r) { return AtLevel(r, 10, true); }},
    {"Level40Poor", "a level-40 player short of money", [](const GameData& r) { return AtLevel(r, 40, false); }},
    {"Level40Rich", "a rich level-40 player", [](const GameData& r) { return AtLevel(r, 40, true); }},
};

// Where a walk starts: the scene, and the taps by path that lead to the screen it starts on.
struct WalkStart {
  const char* scene;
  std::vector<std::string> road;
  int taps;
};

const WalkStart kStarts[] = {
    {"4_Lobby", {}, 220},
    {"4_Lobby", {"Canvas/Bottom/Workshop"}, 80},
    {"4_Lobby", {"Canvas/Bottom/Shop"}, 80},
    {"4_Lobby", {"Canvas/Bottom/Equipment"}, 80},
    // A weapon's upgrade from +6, which plays the result window.
    {"4_Lobby",
     {"Canvas/Bottom/Equipment", "Canvas/All/Page/Pages/Page0/SlotTypes/Row0Slots/Slot1",
      "Canvas/All/Page/Pages/Page0/Slots/Slot1/List/Cells/Entry1",
      "Canvas/All/Page/Pages/Page0/Slots/Slot1/Detail/Upgrade"},
     30},
    {"7_Select", {}, 60},
    {"Gameplay_BKH", {}, 60},
};

class SilentTapWalks : public ActionScreens {
 protected:
  void Open(const GameData& record, const WalkStart& start) {
    LoadScene("0_Logo");
    DataManager::Instance()->gameData = record;
    engine::Settings::SetInt("MODE", 0);
    engine::Settings::SetInt("STAGE", 1);
    engine::Settings::SetInt("STAGE_DIFFICULT", 0);
    LoadScene(start.scene);
    Seconds(3);
    for (const std::string& path : start.road)
      if (WhyNotTappable(path).empty()) {
        Tap(path);
        Frames(3);
      }
  }

  // One walk: what it found, one line each.
  std::vector<std::string> Walk(const Player& player, const WalkStart& start, std::uint32_t seed) {
    std::vector<std::string> faults;
    const GameData record = player.record(base);
    Open(record, start);
    std::mt19937 random(seed);
    const std::string who = std::string(player.name) + " from " + start.scene +
                            (start.road.empty() ? "" : " > " + start.road.back()) + ", tap ";
    bynumber::Screen before = bynumber::Look();
    for (int tap = 0; tap < start.taps && faults.size() < 5; ++tap) {
      // A video plays until the player ends it (the console's `ad complete`).
      if (engine::Input::Held().find("video") != std::string::npos) {
        engine::Ads::Command("complete");
        Frames(2);
        before = bynumber::Look();
      }
      if (before.buttons.empty()) {
        if (const std::string stuck = bynumber::Stuck(*this); !stuck.empty()) {
          faults.push_back(who + std::to_string(tap) + ": the screen leaves the player stuck:\n" + stuck);
          Open(record, start);
        }
        before = bynumber::Look();
        continue;
      }
      Frames(1);
      const bynumber::Screen idle = bynumber::Look();
      std::vector<std::string> choices;
      for (const std::string& path : idle.buttons)
        if (!EndsTheGame(path)) choices.push_back(path);
      if (choices.empty() || random() % 12 == 0) {
        Back();
        Frames(1);
        before = bynumber::Look();
        continue;
      }
      const std::string path = choices[random() % choices.size()];
      const GameData kept = bynumber::Kept(DataManager::Instance()->gameData);
      const std::vector<std::string> printed = bynumber::Tap(path, 1);
      if (engine::Application::QuitRequested()) {
        faults.push_back(who + std::to_string(tap) + ": " + path + " ended the game");
        break;
      }
      const bynumber::Screen after = bynumber::Look();
      const GameData now = bynumber::Kept(DataManager::Instance()->gameData);
      const bool answered =
          !printed.empty() || !(now == kept) || !bynumber::Changes(idle, after, bynumber::Moved(before, idle)).empty();
      before = after;
      const std::string key = idle.scene + " " + bynumber::Folded(path);
      if (!(bynumber::Owned(now) == bynumber::Owned(kept)) && ListedAsChangingNothing(key))
        faults.push_back(who + std::to_string(tap) + ": " + path +
                         " is listed as changing nothing the player keeps, and it changed" +
                         bynumber::ChangedMembers(bynumber::Owned(kept), bynumber::Owned(now)));
      if (answered || kChoosesTheChosen.count(key)) continue;
      std::string number;
      for (std::size_t i = 0; i < idle.buttons.size(); ++i)
        if (idle.buttons[i] == path) number = std::to_string(i + 1);
      faults.push_back(who + std::to_string(tap) + ": [" + number + "] " + path + " (" + key +
                       ") changed nothing on this screen:\n" + idle.text);
    }
    return faults;
  }
};

class SilentTapSweep : public SilentTapWalks, public ::testing::WithParamInterface<Player> {};

TEST_P(SilentTapSweep, EveryNumberedButtonAnswersAndNoScreenLeavesThePlayerStuck) {
  std::vector<std::string> faults;
  std::uint32_t seed = 89;
  for (const WalkStart& start : kStarts) {
    const std::vector<std::string> found = Walk(GetParam(), start, seed++);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  std::string all;
  for (const std::string& f : faults) all += "\n" + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

INSTANTIATE_TEST_SUITE_P(Players, SilentTapSweep, ::testing::ValuesIn(kPlayers),
                         [](const ::testing::TestParamInfo<Player>& info) { return std::string(info.param.id); });

}  // namespace
