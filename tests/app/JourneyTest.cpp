// Every journey of tests/journeys/ played through the real program on a new data directory.
//
// A journey is a command script as a player would type it. Its comment lines carry the checks:
//   # expect: TEXT       the output of the command above shows TEXT
//   # expect-not: TEXT   it does not
//   # next run           the game ends here and starts again on the same data directory
// Every run must end cleanly and print no console error. Checks that need the stored record
// go into kRecordChecks below, under the journey's file name.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameDataReader.h"
#include "core/GameDataWriter.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/SettingsBackend.h"

namespace fs = std::filesystem;

namespace {

const fs::path kJourneys = fs::path(SWORDSMAN_SOURCE_DIR) / "tests" / "journeys";

struct Expectation {
  bool present = true;
  std::string text;
  int line = 0;
};
struct Command {
  std::string text;
  std::vector<Expectation> expectations;
};
struct ScriptRun {
  std::string script;
  std::vector<Command> commands;
};

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) i++;
  return s.substr(i);
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::vector<ScriptRun> ReadJourney(const fs::path& file) {
  std::vector<ScriptRun> runs(1);
  std::ifstream in(file);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    number++;
    const std::string t = Trim(line);
    if (t == "# next run") {
      runs.emplace_back();
      continue;
    }
    ScriptRun& run = runs.back();
    for (const auto& [prefix, present] : {std::pair{std::string("# expect: "), true}, {"# expect-not: ", false}}) {
      if (!StartsWith(t, prefix)) continue;
      if (run.commands.empty()) {
        ADD_FAILURE() << file << ":" << number << ": a check before any command";
      } else {
        run.commands.back().expectations.push_back({present, t.substr(prefix.size()), number});
      }
    }
    run.script += line + "\n";
    if (!t.empty() && t.front() != '#') run.commands.push_back({t, {}});
  }
  return runs;
}

struct Outcome {
  int status = -1;
  std::string out;
};

Outcome Play(const fs::path& dataDir, const fs::path& script) {
  const std::string cmd =
      std::string(SWORDSMAN_BIN) + " --data-dir " + dataDir.string() + " --script " + script.string() + " 2>&1";
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// The output of each command: from its echoed line "> command" to the next command's.
std::vector<std::string> Segments(const std::string& out, const std::vector<Command>& commands) {
  std::vector<size_t> starts;
  size_t from = 0;
  for (const Command& c : commands) {
    const size_t at = out.find("> " + c.text + "\n", from);
    starts.push_back(at);
    if (at != std::string::npos) from = at + 1;
  }
  std::vector<std::string> segments;
  for (size_t i = 0; i < starts.size(); i++) {
    if (starts[i] == std::string::npos) {
      segments.emplace_back();
      continue;
    }
    size_t end = out.size();
    for (size_t j = i + 1; j < starts.size(); j++)
      if (starts[j] != std::string::npos) {
        end = starts[j];
        break;
      }
    // Without the echoed command line itself.
    const size_t body = std::min(end, out.find('\n', starts[i]) + 1);
    segments.push_back(out.substr(body, end - body));
  }
  return segments;
}

// What a run left in its data directory.
struct Left {
  engine::SettingMap settings;
  GameData record;
};

Left Stored(const fs::path& dir) {
  Left left;
  left.settings = engine::OpenSqliteSettings(dir / "settings.db")->Load();
  engine::Config::Reset();
  PlayerPrefsPro2::RegisterConfig();
  engine::Config::Load(dir);
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  const auto entry = left.settings.find(PlayerPrefsPro2::EntryName("gameData"));
  if (entry != left.settings.end())
    left.record = GameDataReader::Read(PlayerPrefsPro2::Unseal(std::get<std::string>(entry->second), "gameData"));
  engine::Config::Reset();
  return left;
}

// A record a journey starts a later run from: after run `run` of the journey (a new game made
// in that run), the stored record is edited and stored again, with a few plain settings, before
// the next run plays. For journeys whose start no new player reaches by taps yet.
struct Seed {
  size_t afterRun = 0;
  std::function<void(GameData&)> record;
  std::vector<std::pair<std::string, engine::SettingValue>> settings;
};

void Plant(const fs::path& dir, const Seed& seed) {
  Left left = Stored(dir);
  seed.record(left.record);
  engine::Config::Reset();
  PlayerPrefsPro2::RegisterConfig();
  engine::Config::Load(dir);
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  engine::SettingChanges changes;
  changes.keys.push_back({PlayerPrefsPro2::EntryName("gameData"),
                          engine::SettingValue{PlayerPrefsPro2::Seal(GameDataWriter::Write(left.record))}});
  for (const auto& [key, value] : seed.settings) changes.keys.push_back({key, value});
  engine::OpenSqliteSettings(dir / "settings.db")->Write(changes);
  engine::Config::Reset();
}

// A hero back from a battle with the experience of his next level, asking for the equipment page.
Seed NextLevelAfterRun(size_t run) {
  return {run, [](GameData& r) { r.playerExp = 200.0 * r.playerLevel * r.playerLevel + 200; }, {{"LOBBY_INVEN", 1}}};
}

// A level past the locks of every lobby button, for the journeys of one screen.
constexpr int kPastTheLocks = 24;

// A hero who has reached a level, with no experience towards the next.
Seed LevelAfterRun(size_t run, int level) {
  return {run, [level](GameData& r) { r.playerLevel = level; }, {}};
}

// A hero at a level whose mine was started `seconds` ago on the device's clock.
Seed MineStartedAfterRun(size_t run, int level, double seconds) {
  return {run,
          [level, seconds](GameData& r) {
            r.playerLevel = level;
            r.Offline_Working = true;
            r.Saved_Time_Offline = engine::Clock::LocalNow().ticks - static_cast<int64_t>(seconds * 1e7);
          },
          {}};
}

// A hero past every unlock level with gold, the materials of the first skill orb and the first
// passive's level, the parry's boss coins and the kills of the first monster entry.
Seed ProgressionAfterRun(size_t run) {
  return {run,
          [](GameData& r) {
            r.playerLevel = 100;
            r.gold = 10000;
            for (int m = 1; m <= 30; m++) r.Material_Have[m] = 200;
            r.Material_Have[99] = 10;
            r.KILL_MON[1] = 20;
          },
          {}};
}

// A hero past the locks back from his first chapters with gold and the materials they drop.
Seed MaterialsAfterRun(size_t run) {
  return {run,
          [](GameData& r) {
            r.playerLevel = kPastTheLocks;
            r.gold = 5000;
            for (int m = 1; m <= 10; m++) r.Material_Have[m] = 30;
          },
          {}};
}

const std::map<std::string, std::vector<Seed>> kSeeds = {
    {"progression_screens", {ProgressionAfterRun(0)}},
    {"options_and_mine", {MineStartedAfterRun(0, 9, 7200)}},
    {"hero_level_up", {NextLevelAfterRun(0), NextLevelAfterRun(1)}},
    {"equipment_slot_panels", {LevelAfterRun(0, 8)}},
    {"draw_shop_free_skins", {LevelAfterRun(0, kPastTheLocks)}},
    {"equipment_kind_panels", {LevelAfterRun(0, kPastTheLocks)}},
    {"potions_and_workshop", {LevelAfterRun(0, kPastTheLocks)}},
    {"shop_products_and_gifts", {LevelAfterRun(0, kPastTheLocks)}},
    {"skin_list", {LevelAfterRun(0, 8)}},
    {"weapon_and_shield_lists", {LevelAfterRun(0, 1)}},
    {"pet_honor_soul_tb_panels", {LevelAfterRun(0, 1)}},
    {"weapon_sale_break_and_upgrade", {LevelAfterRun(0, 8)}},
    {"tb_panel_after_draws", {LevelAfterRun(0, 8)}},
    {"new_player_first_day", {LevelAfterRun(0, 8)}},
    {"check_in_and_magic_shop", {LevelAfterRun(0, kPastTheLocks)}},
    {"draw_shop_weapons_for_gems", {LevelAfterRun(0, kPastTheLocks)}},
    {"lobby_pages_and_tabs", {LevelAfterRun(1, kPastTheLocks)}},
    {"workshop_weapon_craft", {MaterialsAfterRun(0)}},
    {"stage_lost", {{0, [](GameData& r) { r.Max_stageclear[0] = 9; }, {}}}},
    {"cloud_save_and_load", {{0, [](GameData& r) { r.gold += 5000; }, {}}}},
    {"quest_claims_after_a_battle",
     {{0,
       [](GameData& r) {
         r.playerLevel = kPastTheLocks;
         r.Quest_Daily_Value[1] = 98;
         r.Fast_Quest_Now_Value[1] = 8;
       },
       {}}}},
    {"one_day_exchange_keeps_what_was_bought",
     {{0,
       [](GameData& r) {
         r.playerLevel = kPastTheLocks;
         r.Material_Have[99] = 6;  // boss coins for the two stone rows of old
       },
       {}}}},
    {"draw_shop_counts_free_entries",
     {{0,
       [](GameData& r) {
         // A list from an older or cloud record, not packed: only entries 89 and 99 are free.
         r.playerLevel = kPastTheLocks;
         r.gem = 3000;
         for (int i = 0; i < r.Inven_Weapon_Index.Length(); ++i) r.Inven_Weapon_Index[i] = i == 89 || i == 99 ? 0 : 1;
       },
       {}}}},
    {"world_map_modes",
     {{0,
       [](GameData& r) {
         r.playerLevel = kPastTheLocks;
         r.Max_stageclear[1] = 1;
       },
       {}}}},
};

// Checks on what each run stored, by journey file name.
const std::map<std::string, std::function<void(const std::vector<Left>&)>> kRecordChecks = {
    {"stage_lost",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 2u);
       EXPECT_EQ(runs[1].record.Max_stageclear[0], 9) << "a defeat clears nothing";
       EXPECT_EQ(runs[1].record.playerLevel, runs[0].record.playerLevel);
     }},
    {"cloud_save_and_load",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       EXPECT_DOUBLE_EQ(runs[0].record.gold, 0);
       EXPECT_DOUBLE_EQ(runs[1].record.gold, 0) << "the cloud copy replaced the device's record";
       EXPECT_DOUBLE_EQ(runs[2].record.gold, 0);
     }},
    {"quest_claims_after_a_battle",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       const GameData& record = runs[2].record;
       EXPECT_TRUE(record.Fast_Quest[1]) << "the guided step claimed";
       EXPECT_FALSE(record.Fast_Quest[2]);
       EXPECT_TRUE(record.Quest_Daily_End[1]) << "the daily quest claimed";
       EXPECT_EQ(record.Quest_Daily_Value[1], 102);
       EXPECT_DOUBLE_EQ(record.gold, 590) << "90 from the stage, 500 from the guided step";
     }},
    {"workshop_weapon_craft",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       const GameData& record = runs[2].record;
       EXPECT_EQ(record.Inven_Weapon_Index[2], 10) << "the first crafted weapon";
       EXPECT_TRUE(record.FIRST_CRAFT_WP);
       EXPECT_EQ(record.Material_Have[1], 20);
       EXPECT_EQ(record.Material_Have[6], 29);
       EXPECT_DOUBLE_EQ(record.gold, 4500);
     }},
    {"draw_shop_weapons_for_gems",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       const GameData& record = runs[2].record;
       EXPECT_EQ(record.gem, 200) << "3,200 bought, 3,000 for the draw";
       for (int entry = 2; entry <= 12; entry++) EXPECT_GT(record.Inven_Weapon_Index[entry], 0) << entry;
       EXPECT_EQ(record.Inven_Weapon_Index[13], 0) << "eleven weapons, no more";
     }},
    {"progression_screens",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 2u);
       EXPECT_EQ(runs[1].record.Skill_Lv[1], 1) << "one skill orb";
       EXPECT_TRUE(runs[1].record.Skill_Jewel_1[1]);
       EXPECT_EQ(runs[1].record.Skill_Lv_Passive[1], 1) << "the first passive bought and levelled";
       EXPECT_TRUE(runs[1].record.Skill_Passive_2[1]) << "the parry";
       EXPECT_TRUE(runs[1].record.MONSTER_COLLECTION[1]);
       EXPECT_EQ(runs[1].record.KILL_MON[1], 0);
     }},
    {"hero_level_up",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       EXPECT_EQ(runs[1].record.playerLevel, 1);
       EXPECT_EQ(runs[1].record.playerExp, 0);
       EXPECT_EQ(runs[1].record.Material_Have[11], 1) << "the level reward";
       EXPECT_EQ(std::get<int32_t>(runs[1].settings.at("LOBBY_ATTACK")), 1) << "the first level turns it on";
       EXPECT_EQ(runs[2].record.playerLevel, 2);
       EXPECT_EQ(runs[2].record.Sp, 1) << "two points earned, one spent";
       EXPECT_EQ(runs[2].record.Staus_Abiliy[0], 1);
       EXPECT_EQ(runs[2].record.Material_Have[11], 4);
     }},
    {"lobby_pages_and_tabs",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       EXPECT_TRUE(runs[0].record.User_ID.has_value());
       EXPECT_EQ(runs[1].record.User_ID, runs[0].record.User_ID) << "the second run played the same game";
       EXPECT_EQ(runs[1].record.Equiped_Skin, 1);
       EXPECT_EQ(std::get<int32_t>(runs[1].settings.at("LOBBY_INVEN")), 0);
     }},
    {"practice_fight",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 2u);
       // The first clear paid 90; the practice fight's coins came on top and were saved.
       EXPECT_GT(runs[0].record.gold, 90.0);
       EXPECT_DOUBLE_EQ(runs[1].record.gold, runs[0].record.gold);
       EXPECT_EQ(runs[0].record.playerLevel, 1);
       EXPECT_EQ(std::get<int32_t>(runs[1].settings.at("LOBBY_ATTACK")), 0) << "the sign turned it off";
     }},
    {"check_in_and_magic_shop",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       EXPECT_EQ(runs[1].record.Now_Day, 1);
       EXPECT_TRUE(runs[1].record.Get_Reward_7_Day[0]);
       EXPECT_EQ(runs[1].record.DAY7_GET_NUM, 1);
       EXPECT_NE(runs[1].record.Saved_7_Day_Time_long, 0);
       EXPECT_TRUE(runs[1].record.Magic_Shop_Buyed[0]);
       EXPECT_EQ(runs[2].record.DAY7_GET_NUM, 1) << "no second claim on the same day";
     }},
    {"quests_after_battles",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 2u);
       const GameData& r = runs[0].record;
       EXPECT_FALSE(r.Fast_Quest[1]);
       EXPECT_EQ(r.Fast_Quest_Now_Value[1], 4) << "the battle's kills count for the guided step";
       EXPECT_EQ(r.Fast_Quest_Now_index, 1);
     }},
    {"main_road",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 1u);
       const GameData& r = runs[0].record;
       EXPECT_EQ(r.Max_stageclear[0], 1);
       EXPECT_GE(r.Star_Dungeon_0_Normal[1], 1);
       EXPECT_DOUBLE_EQ(r.gold, 90.0) << "the clear screen's gold";
       // The first clear brings more than the first level needs: the lobby levelled the hero up
       // (one level; the rest is dropped) and filled his potions.
       EXPECT_EQ(r.playerLevel, 1);
       EXPECT_DOUBLE_EQ(r.playerExp, 0.0);
       EXPECT_GE(r.Potion_Have[0], 8) << "none drunk in the fight, the level-up's charge on top";
     }},
    {"shop_products_and_gifts",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       const GameData& record = runs[2].record;
       EXPECT_EQ(record.INAPP[8], 1);
       EXPECT_EQ(record.INAPP[0], 1);
       EXPECT_EQ(record.INAPP_BUY, 2);
       EXPECT_EQ(record.Box_Have[2], 11);
       EXPECT_EQ(record.gem, 335);
       EXPECT_EQ(record.Reward_Ads_View, 1);
       EXPECT_TRUE(record.Skin_Bool[19]);
     }},
    {"equipment_slot_panels",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       const GameData& record = runs[2].record;
       EXPECT_EQ(record.gem, 20) << "320 gems less one armour draw of 300";
       EXPECT_TRUE(record.Eq_8_Shoes_Bool[5]);
       EXPECT_EQ(record.Equiped_8_Shoes, 5);
       EXPECT_EQ(record.Eq_8_Have[5], 0) << "the one drawn is the one worn, no spare";
     }},
    {"skin_list",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       const GameData& record = runs[2].record;
       EXPECT_EQ(record.Equiped_Skin, 21);
       EXPECT_TRUE(record.Skin_Bool[21]);
       EXPECT_TRUE(record.Skin_Bool[19]) << "the box pack's skin";
       EXPECT_EQ(record.Box_Have[2], 10) << "eleven rare skin boxes, one opened";
     }},
    {"new_player_first_day",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 2u);
       EXPECT_EQ(runs[0].record.playerLevel, 1) << "the first clear's experience";
       EXPECT_EQ(runs[0].record.Infor_Draw_Eq, 0);
       const GameData& record = runs[1].record;
       EXPECT_EQ(record.Max_stageclear[0], 1) << "the stage given up is not cleared";
       EXPECT_GE(record.Star_Dungeon_0_Normal[1], 1);
       EXPECT_EQ(record.Star_Dungeon_0_Normal[2], 0);
       EXPECT_DOUBLE_EQ(record.gold, 90.0) << "the defeat brought no gold";
       EXPECT_TRUE(record.Eq_3_Helmet_Bool[1]);
       EXPECT_EQ(record.Equiped_3_Helmet, 1);
       EXPECT_EQ(record.Infor_Draw_Eq, 1) << "the watched video's one item; the cancelled one drew none";
       EXPECT_EQ(std::get<int32_t>(runs[1].settings.at("ADMOB_REWARD_TYPE")), 7);
     }},
    {"one_day_exchange_keeps_what_was_bought",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       EXPECT_EQ(runs[1].record.Material_Have[99], 0) << "both rows paid";
       for (const Left& run : {runs[1], runs[2]}) {
         const GameData& record = run.record;
         EXPECT_EQ(record.Material_Have[1], 5);
         EXPECT_EQ(record.Material_Have[2], 5);
         EXPECT_EQ(record.Material_Have[47] + record.Material_Have[48], 0) << "no stones sold";
       }
       EXPECT_TRUE(runs[2].record.Oneday_Shop_Buyed[1] && runs[2].record.Oneday_Shop_Buyed[2]);
       // The start-up checks take back nothing that was bought.
       for (int m = 1; m < runs[1].record.Material_Have.Length(); ++m)
         EXPECT_EQ(runs[2].record.Material_Have[m], runs[1].record.Material_Have[m]) << "material " << m;
     }},
    {"draw_shop_counts_free_entries",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 2u);
       const GameData& record = runs[1].record;
       EXPECT_EQ(record.gem, 3000) << "refused before paying";
       int free = 0;
       for (int i = 0; i < record.Inven_Weapon_Index.Length(); ++i) free += record.Inven_Weapon_Index[i] == 0;
       EXPECT_EQ(free, 2);
       EXPECT_EQ(record.Infor_Draw_Eq, 0);
     }},
    {"world_map_modes",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 2u);
       const GameData& record = runs[1].record;
       EXPECT_EQ(record.Now_Ticket[1], 0) << "the sweep's ticket";
       EXPECT_EQ(record.Max_stageclear[1], 1) << "a sweep clears nothing new";
       EXPECT_DOUBLE_EQ(record.gold, 205.0);
       EXPECT_DOUBLE_EQ(record.ruby, 6.0);
       EXPECT_TRUE(record.Eq_17_Swordsoul_Bool[1]) << "the sweep's sword soul";
     }},
    {"draw_shop_free_skins",
     [](const std::vector<Left>& runs) {
       ASSERT_EQ(runs.size(), 3u);
       const auto& record = runs[2].record;
       EXPECT_TRUE(record.Oneday_Shop_Buyed[52]);
       int skins = 0;
       for (int i = 2; i < record.Skin_Bool.Length(); ++i) skins += (record.Skin_Bool[i] ? 1 : 0) + record.Skin_Have[i];
       // Skin 1 is worn from the start; the eleven came on top (a copy of skin 1 may be among them).
       skins += record.Skin_Have[1];
       EXPECT_EQ(skins, 11);
       EXPECT_FALSE(record.FIRST_GET_SKIN_RARE);
       EXPECT_EQ(record.Infor_Draw_Eq, 11) << "the video's eleven items";
     }},
};

std::vector<std::string> JourneyNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kJourneys))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class JourneyTest : public ::testing::TestWithParam<std::string> {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-journey-" + std::to_string(getpid()) + "-" + GetParam());
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_P(JourneyTest, PlaysThroughWithItsChecks) {
  const fs::path file = kJourneys / (GetParam() + ".txt");
  const std::vector<ScriptRun> runs = ReadJourney(file);
  std::vector<Left> left;
  for (size_t r = 0; r < runs.size(); r++) {
    const ScriptRun& run = runs[r];
    fs::create_directories(dir);
    const fs::path script = dir / ("run" + std::to_string(r) + ".txt");
    std::ofstream(script) << run.script;
    if (auto seeds = kSeeds.find(GetParam()); r > 0 && seeds != kSeeds.end())
      for (const Seed& seed : seeds->second)
        if (seed.afterRun == r - 1) Plant(dir, seed);
    const Outcome o = Play(dir, script);
    SCOPED_TRACE("run " + std::to_string(r + 1) + " of " + file.string());
    EXPECT_EQ(o.status, 0) << o.out;
    std::istringstream lines(o.out);
    for (std::string line; std::getline(lines, line);) EXPECT_FALSE(StartsWith(line, "error:")) << line;
    const std::vector<std::string> segments = Segments(o.out, run.commands);
    for (size_t c = 0; c < run.commands.size(); c++) {
      const Command& command = run.commands[c];
      if (segments[c].empty() && !command.expectations.empty()) {
        ADD_FAILURE() << "command '" << command.text << "' did not run";
        continue;
      }
      for (const Expectation& e : command.expectations) {
        const bool found = segments[c].find(e.text) != std::string::npos;
        EXPECT_EQ(found, e.present) << file.filename().string() << ":" << e.line << ": after '" << command.text << "' "
                                    << (e.present ? "expected" : "did not expect") << " \"" << e.text << "\"\n"
                                    << segments[c];
      }
    }
    left.push_back(Stored(dir));
  }
  if (auto check = kRecordChecks.find(GetParam()); check != kRecordChecks.end()) check->second(left);
}

INSTANTIATE_TEST_SUITE_P(Journeys, JourneyTest, ::testing::ValuesIn(JourneyNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
