// Writes the seed corpus of every fuzz target into DIR/<target>/: the shipped tables, a record
// the game writes (its JSON and its sealed entry), the configuration file and the game-services
// file as the game writes them on a first run, a time server's reply, an event sheet, console
// scripts and command lines.
//
//   fuzz_seeds DIR

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "content/Content.h"
#include "core/save/DataManager.h"
#include "core/save/GameDataWriter.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/platform/Completions.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/PlatformServices.h"
#include "fuzz/FuzzDirectory.h"

namespace fs = std::filesystem;

namespace {

// The target's directory has to exist first, since an ofstream creates the file but not its
// parents; create_directories accepts one already there.
void Write(const fs::path& dir, const std::string& target, const std::string& name, const std::string& bytes) {
  fs::create_directories(dir / target);
  fuzz::WriteFile(dir / target / name, bytes);
}

void TableSeeds(const fs::path& dir) {
  fs::create_directories(dir / "tables");
  // Only .csv files are taken, and an existing copy is overwritten, so a second run into the same
  // DIR refreshes the tables.
  for (const auto& file : fs::directory_iterator(fs::path(SWORDSMAN_SOURCE_DIR) / "content" / "tables"))
    if (file.path().extension() == ".csv")
      fs::copy_file(file.path(), dir / "tables" / file.path().filename(), fs::copy_options::overwrite_existing);
}

void RecordSeeds(const fs::path& dir) {
  GameData fresh;
  GameData starting;
  DataManager::BuildStartingRecord(starting);
  starting.User_ID = "ABCDEF123456";
  starting.gold = 12345.5;
  // The name holds quotes, which JSON must escape, and a three-byte UTF-8 character.
  starting.UserName = std::string("Seed \"player\" \xed\x95\x9c");
  Write(dir, "save_record", "fresh.json", GameDataWriter::Write(fresh));
  Write(dir, "save_record", "starting.json", GameDataWriter::Write(starting));
  // Sealed with the pass phrase main gave to Init, under the same key, gameData, that the
  // sealed_entry target opens it with.
  Write(dir, "sealed_entry", "starting.txt", PlayerPrefsPro2::GetStringData("gameData", starting));
}

// The files a first run writes, made in a scratch data directory.
void FirstRunSeeds(const fs::path& dir) {
  const fs::path& data = fuzz::ScratchDirectory();
  engine::Config::Load(data);  // writes config.json with every registered default
  std::ifstream config(data / engine::Config::kFileName, std::ios::binary);
  Write(dir, "config", "config.json", std::string(std::istreambuf_iterator<char>(config), {}));

  engine::Application::SetDataDir(data);
  engine::GameServices::Reset();
  engine::GameServices::SignIn();
  engine::Completions::Deliver();
  // The slot can be written only from inside the open's answer, because that is where its handle
  // arrives; a null handle writes nothing. Hence the two deliveries that follow.
  engine::GameServices::OpenSavedGame("My_Saved_Game", [](engine::SavedGameHandle game, const std::string&) {
    if (game) engine::GameServices::WriteSavedGame(game, engine::Bytes{'A', 'A', 'A', 'A'}, {});
  });
  engine::Completions::Deliver();
  engine::Completions::Deliver();
  // These are the two ids the cloud_slots target asks for, so its lookups match what this seed
  // reports.
  engine::GameServices::ReportScore("lb_total_power", 1200);
  engine::GameServices::UnlockAchievement("ach_hero_level_5");
  std::ifstream services(data / "game_services.json", std::ios::binary);
  Write(dir, "cloud_slots", "game_services.json", std::string(std::istreambuf_iterator<char>(services), {}));
  engine::Application::SetDataDir({});
}

void TimeReplySeed(const fs::path& dir) {
  std::string reply(48, '\0');
  reply[0] = 0x24;                               // version 4, server mode
  const std::uint32_t seconds = 3'990'000'000u;  // in 2026, seconds since 1900
  // Highest byte first: 3,990,000,000 is 0xEDD29180, so bytes 40 to 43 become ED D2 91 80.
  for (int i = 0; i < 4; ++i) reply[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
  // The fraction follows the seconds; its top bit alone is half a second.
  reply[44] = static_cast<char>(0x80);
  Write(dir, "time_reply", "reply.bin", reply);
}

void EventSheetSeed(const fs::path& dir) {
  std::string sheet = "title\tsheet of events\nhead\tAPP\tIMG_P\tIMG_L\tSTORE\n";
  // Two lines are already there, so these five fill rows 3 to 7; the second head is row 8 and the
  // events take rows 9 to 108.
  for (int k = 0; k < 5; ++k) {
    const std::string n = std::to_string(k);
    sheet += "g" + n + "\tgame." + n + "\thttps://img.example/p" + n + ".png\thttps://img.example/l" + n +
             ".png\thttps://store.example/" + n + "\n";
  }
  sheet += "head\tAPP\tE1\tE2\tE3\tACTIVE\n";
  // Only r = 3, which is row 12, names swordsman; the other 99 rows say other.
  for (int r = 0; r < 100; ++r) sheet += "ev\t" + std::string(r == 3 ? "swordsman" : "other") + "\tE1\tM2\tX0\tTRUE\n";
  Write(dir, "event_sheet", "sheet.tsv", sheet);
}

void ConsoleSeeds(const fs::path& dir) {
  Write(dir, "console", "journey.txt",
        "# a short journey\nlook\nwait-scene GDPR_QUARNWELL 5\ntap 1\ntap 2\nget GDPR_AGREE_KOREA\nwait 0.5\n"
        "wait-scene 4_Lobby 5\nback\nlog 5\nhelp\nad complete\ntap Canvas/Nowhere\nquit\n");
  Write(dir, "console", "errors.txt", "tap\ntap 99\nwait -1\nwait x\nwait-scene\nlog x\nget\ndance\n");
  // One argument a line, the way the command_line target splits its input.
  Write(dir, "command_line", "script.txt", "--data-dir\n/tmp/x\n--seed\n7\n--frame-time\n0.02\n--script\nj.txt\n");
  Write(dir, "command_line", "help.txt", "--help\n--version\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds DIR\n";
    return 2;
  }
  const fs::path dir = argv[1];
  RegisterContent();                           // every configuration key, the pass phrase's among them
  engine::PlatformServices::RegisterConfig();  // and the engine's own
  engine::Config::UseDefaults();
  // Needs the defaults set above for the pass phrase, and must come before RecordSeeds, which
  // seals an entry with it.
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  TableSeeds(dir);
  RecordSeeds(dir);
  FirstRunSeeds(dir);
  TimeReplySeed(dir);
  EventSheetSeed(dir);
  ConsoleSeeds(dir);
  return 0;
}
