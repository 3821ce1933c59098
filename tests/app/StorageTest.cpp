// What the player keeps in the data directory, shown through the real program: one game per
// directory, a save that cannot be written, a stored game that cannot be read, the game-service
// store across starts.

#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/save/GameData.h"
#include "tests/app/GameProcess.h"
#include "tests/app/StoredGame.h"

namespace fs = std::filesystem;
using apptest::Count;
using apptest::GameProcess;
using apptest::StoredRecord;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class StorageTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-storage-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> Args() const { return {"--data-dir", dir.string()}; }

  // A game played to the lobby and left.
  void PlayToTheLobby(const std::string& more = "") {
    const auto r = apptest::RunScript(Args(), "wait-scene 4_Lobby 30\n" + more + "quit\n");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_NE(r.out.find("== 4_Lobby =="), std::string::npos) << r.out;
  }
};

TEST_F(StorageTest, ASecondCopyOnTheSameDirectoryIsRefusedAndALockOfADeadGameNeverBlocks) {
  GameProcess first({Args(), {}, {}});
  first.Send("wait-scene 4_Lobby 30\n");
  ASSERT_TRUE(first.ReadUntil("== 4_Lobby ==")) << first.Output();
  const std::string settingsBefore = ReadFile(dir / "settings.db");

  // The first copy waits for its next command, holding the directory.
  const auto second = apptest::RunScript(Args(), "wait-scene 4_Lobby 30\nquit\n");
  EXPECT_EQ(second.status, 1) << second.out;
  EXPECT_EQ(second.out, "swordsman: the data directory " + dir.string() +
                            " is in use by another copy of the game (process " + std::to_string(first.Pid()) +
                            "); not starting a second one on it\n");
  EXPECT_EQ(ReadFile(dir / "settings.db"), settingsBefore) << "the second copy wrote nothing";

  // The lock file deleted under the running game: the directory is still the first copy's.
  ASSERT_TRUE(fs::remove(dir / "swordsman.lock"));
  const auto third = apptest::RunScript(Args(), "wait-scene 4_Lobby 30\nquit\n");
  EXPECT_EQ(third.status, 1) << third.out;
  EXPECT_EQ(third.out, "swordsman: the data directory " + dir.string() +
                           " is in use by another copy of the game; not starting a second one on it\n");
  EXPECT_EQ(ReadFile(dir / "settings.db"), settingsBefore) << "the third copy wrote nothing";

  // The first plays on and leaves; then the directory is free again.
  first.Send("get USERID\nquit\n");
  ASSERT_TRUE(first.ReadUntil("USERID = \"")) << first.Output();
  EXPECT_EQ(first.Wait(), 0) << first.Output();
  const std::string user = *StoredRecord(dir).User_ID;
  PlayToTheLobby();

  // A game killed outright leaves its lock file behind; the next start goes ahead.
  GameProcess killed({Args(), {}, {}});
  killed.Send("wait-scene 4_Lobby 30\n");
  ASSERT_TRUE(killed.ReadUntil("== 4_Lobby ==")) << killed.Output();
  kill(killed.Pid(), SIGKILL);
  EXPECT_EQ(killed.Wait(), -1);
  ASSERT_TRUE(fs::exists(dir / "swordsman.lock"));
  PlayToTheLobby();
  EXPECT_EQ(StoredRecord(dir).User_ID, user) << "one game all along";
}

// A hero back with the first level's experience: the lobby raises him as it opens and saves.
// (Progress without a battle: how long the first stage takes is the stage table's business.)
void BackWithTheFirstLevel(const fs::path& dir) {
  GameData record = StoredRecord(dir);
  ASSERT_EQ(record.playerLevel, 0);
  record.playerExp = 200;
  apptest::StoreRecord(dir, record);
}
// The lobby, where the level-up's popup and its tutorial come up over the notice of a full disk;
// the player closes all three.
const char* const kToTheLobby = "wait-scene 4_Lobby 30\nwait 3\n";
const char* const kCloseThePopups = "tap Canvas/Popups/SMSG_LVUP/Close\ntap Canvas/Popups/SMSG_TUTO_1/Close\n";
const char* const kCloseTheNotice = "tap Canvas/Popups/SMSG_NOTICE/Close\n";

TEST_F(StorageTest, ASaveThatCannotBeWrittenIsToldOnceKeptInMemoryAndWrittenWhenItCan) {
  PlayToTheLobby();
  BackWithTheFirstLevel(dir);
  fs::remove(dir / "dev.log");

  // Files may not grow past 32 KiB (ulimit -f 32): the store's journal cannot take the record.
  constexpr rlim_t kSmall = 32 * 1024;
  GameProcess game({Args(), {}, kSmall});
  game.Send(std::string(kToTheLobby) + "look\n" + kCloseThePopups + kCloseTheNotice + "wait 20\nlook\nget USERID\n");
  ASSERT_TRUE(game.ReadUntil("USERID = ")) << game.Output();
  const std::string& played = game.Output();
  const size_t told = played.find("> look\n");
  const size_t closed = played.find(std::string("> ") + kCloseTheNotice);
  ASSERT_NE(told, std::string::npos) << played;
  ASSERT_NE(closed, std::string::npos) << played;
  const std::string lobby = played.substr(told, played.find("\n> ", told + 1) - told);
  EXPECT_EQ(Count(lobby, "SMSG_NOTICE/Close  \"OK\""), 1u) << "one notice:\n" << lobby;
  // Named as the limit it is, with what the player can do about it, not as a disk to clear.
  EXPECT_NE(lobby.find("The game could not be saved: settings file " + (dir / "settings.db").string() +
                       " cannot be written: the file would pass the limit on the size of files (ulimit -f) (File "
                       "too large). It keeps your progress in memory and saves it as soon as it can: raise the "
                       "game's limit on the size of files (ulimit -f) before you quit"),
            std::string::npos)
      << lobby;
  EXPECT_EQ(lobby.find("disk"), std::string::npos) << lobby;
  EXPECT_NE(played.substr(told, closed - told).find("SMSG_NOTICE/Close"), std::string::npos) << "up until closed";
  const std::string screen = played.substr(played.rfind("> look\n"));
  ASSERT_NE(screen.find("Canvas/Header/Level  \"LV.1\""), std::string::npos) << "the hero rose:\n" << screen;
  EXPECT_EQ(played.substr(closed).find("could not be saved"), std::string::npos) << "told once:\n" << screen;
  EXPECT_EQ(StoredRecord(dir).playerLevel, 0) << "nothing of the level reached the disk yet";

  // Room again: the next try writes everything the game kept.
  rlimit limit{};
  ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
  limit.rlim_cur = limit.rlim_max;
  ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
  game.Send("wait 3\nquit\n");
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  const std::string log = ReadFile(dir / "dev.log");
  EXPECT_EQ(Count(log, "Settings not written"), 1u) << log;
  EXPECT_EQ(Count(log, "Settings written again"), 1u) << log;
  const GameData kept = StoredRecord(dir);
  EXPECT_EQ(kept.playerLevel, 1) << "the level was kept";
  EXPECT_EQ(kept.Sp, 1) << "and its stat point";

  // Still no room at the end: the game says that what it kept is lost.
  PlayToTheLobby();
  GameData again = StoredRecord(dir);
  again.playerExp = 400;  // the second level's
  apptest::StoreRecord(dir, again);
  GameProcess full({Args(), {}, kSmall});
  full.Send(std::string(kToTheLobby) + "quit\n");
  EXPECT_EQ(full.Wait(), 1) << full.Output();
  EXPECT_NE(full.Output().find("\nswordsman: the progress since the last save that reached the disk is lost.\n"),
            std::string::npos)
      << full.Output();
}

// Each store that stops taking writes is told with its own cause and remedy, whether or not the
// other fails already, and the quit names every store left unwritten with what it held, and only
// that: the scores' file alone in the way loses no progress. The scores cannot be written from the
// start (a directory where their file is written first); the game's own save fails too when files
// may not grow past 60,000 bytes, set before the scores fail (from the start: the start-up screens
// save before the lobby reports the hero's level) or after (on the running game).
TEST_F(StorageTest, EachStoreThatStopsTakingWritesIsToldAndTheQuitNamesWhatEachHeld) {
  const fs::path store = dir / "game_services.json";
  const fs::path temporary = dir / "game_services.json.tmp";
  const std::string scoresTold = "The leaderboard scores and achievements could not be saved: cannot write " +
                                 store.string() + ": " + temporary.string() + ", where it is written first, is a " +
                                 "directory. The game keeps them in memory and saves them as soon as it can: move " +
                                 temporary.string() + " out of the way before you quit, or they are lost.";
  const std::string saveTold = "The game could not be saved: settings file " + (dir / "settings.db").string() +
                               " cannot be written: the file would pass the limit on the size of files (ulimit -f) "
                               "(File too large). It keeps your progress in memory and saves it as soon as it can: "
                               "raise the game's limit on the size of files (ulimit -f) before you quit";
  const std::string scoresLost = "swordsman: cannot write " + store.string() + ": " + temporary.string() +
                                 ", where it is written first, is a directory\nswordsman: the leaderboard scores "
                                 "and achievements that did not reach the disk are lost.\n";
  const std::string progressLost = "\nswordsman: the progress since the last save that reached the disk is lost.\n";
  constexpr rlim_t kLimit = 60000;
  enum class Save { Written, FailsFirst, FailsAfter };
  for (const Save save : {Save::Written, Save::FailsFirst, Save::FailsAfter}) {
    SCOPED_TRACE(save == Save::Written      ? "the scores alone"
                 : save == Save::FailsFirst ? "the save first"
                                            : "the scores first");
    fs::remove_all(dir);
    PlayToTheLobby();
    BackWithTheFirstLevel(dir);
    fs::create_directory(temporary);
    GameProcess game({Args(), {}, save == Save::FailsFirst ? std::optional<rlim_t>(kLimit) : std::nullopt});
    game.Send(std::string(kToTheLobby) + "look\nget USERID\n");
    ASSERT_TRUE(game.ReadUntil("USERID = ")) << game.Output();
    // The notices stay up until closed: the screen shows each once.
    const std::string lobby = game.Output().substr(game.Output().rfind("> look\n"));
    EXPECT_EQ(Count(lobby, scoresTold), 1u) << lobby;
    EXPECT_EQ(Count(lobby, saveTold), save == Save::FailsFirst ? 1u : 0u) << lobby;
    if (save == Save::FailsAfter) {
      rlimit limit{};
      ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
      limit.rlim_cur = kLimit;
      ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    }
    // Closing the tutorial's popup stores that it was seen.
    game.Send(std::string(kCloseThePopups) +
              (save == Save::FailsFirst ? "tap Canvas/Popups/SMSG_NOTICE#2/Close\n" : "") + kCloseTheNotice +
              "tap Canvas/All/Page/Close\nwait 10\nlook\nget USERID\n");
    ASSERT_TRUE(game.ReadUntil("USERID = ")) << game.Output();
    const std::string later = game.Output().substr(game.Output().rfind("> look\n"));
    EXPECT_EQ(Count(later, scoresTold), 0u) << "told once:\n" << later;
    EXPECT_EQ(Count(later, saveTold), save == Save::FailsAfter ? 1u : 0u) << later;
    const size_t played = game.Output().size();
    game.Send("quit\n");
    const int status = game.Wait();
    const std::string farewell = game.Output().substr(played);
    EXPECT_EQ(Count(farewell, scoresLost), 1u) << farewell;
    EXPECT_EQ(Count(farewell, progressLost), save == Save::Written ? 0u : 1u) << farewell;
    EXPECT_EQ(status, save == Save::Written ? 0 : 1) << farewell;
    if (save == Save::Written) {
      EXPECT_EQ(StoredRecord(dir).playerLevel, 1) << "the settings store holds the whole game";
    }
  }
}

TEST_F(StorageTest, ASaveWhileAnotherProgramHoldsTheFileLockedNamesItAndIsWrittenOnceItLetsGo) {
  PlayToTheLobby();
  GameProcess game({Args(), {}, {}});
  game.Send("wait-scene 4_Lobby 30\nget USERID\n");
  ASSERT_TRUE(game.ReadUntil("USERID = ")) << game.Output();
  // Another program in the middle of writing to the store.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const size_t before = game.Output().size();
  game.Send("touch PracticeFight/AutoAttackSign\nwait 3\nlook\nget USERID\n");
  ASSERT_TRUE(game.ReadUntil("USERID = ")) << game.Output();
  const std::string told = game.Output().substr(before);
  EXPECT_NE(told.find("The game could not be saved: settings file " + (dir / "settings.db").string() +
                      " is locked by another program ("),
            std::string::npos)
      << told;
  EXPECT_NE(told.find("close the program that has the file open before you quit"), std::string::npos) << told;
  EXPECT_EQ(told.find("disk space"), std::string::npos) << told;

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  game.Send("tap Canvas/Popups/SMSG_NOTICE/Close\nwait 2\nquit\n");
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  EXPECT_EQ(std::get<std::int32_t>(apptest::StoredSettings(dir).at("LOBBY_ATTACK")), 1);
}

// A run that started while another program held the store and only waited on it: the program
// lets go as the player quits, the last write waits for it, and nothing is lost.
TEST_F(StorageTest, ARunThatStartedOnALockedStoreWritesAllOnceTheLockGoesAtTheQuit) {
  PlayToTheLobby();
  const GameData before = StoredRecord(dir);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  GameProcess game({Args(), {}, {}});
  game.Send("wait-scene 4_Lobby 30\nwait 3\nget USERID\n");
  ASSERT_TRUE(game.ReadUntil("USERID = ")) << game.Output();
  ASSERT_NE(game.Output().find("is locked by another program"), std::string::npos) << game.Output();
  const size_t played = game.Output().size();
  game.Send("quit\n");
  usleep(500 * 1000);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  EXPECT_EQ(game.Output().find("swordsman:", played), std::string::npos) << game.Output().substr(played);
  EXPECT_GT(StoredRecord(dir).Infor_Total_PlayTime, before.Infor_Total_PlayTime) << "the run's save reached the file";
}

TEST_F(StorageTest, TheMessageThatTheStoredGameCannotBeReadStaysUntilThePlayerClosesIt) {
  PlayToTheLobby();
  // Another pass phrase: the stored record no longer deciphers.
  std::ofstream(dir / "config.json") << R"({"save_pass_phrase": "ANOTHERONE"})";
  const auto r = apptest::RunScript(Args(),
                                    "wait-scene 4_Lobby 30\nwait 20\ntap Canvas/Popups/SMSG_NOTICE/Close\n"
                                    "quit\n");
  EXPECT_EQ(r.status, 0) << r.out;
  const size_t waited = r.out.find("> wait 20\n");
  const size_t tapped = r.out.find("> tap Canvas/Popups/SMSG_NOTICE/Close\n");
  ASSERT_NE(waited, std::string::npos) << r.out;
  ASSERT_NE(tapped, std::string::npos) << r.out;
  const std::string afterWait = r.out.substr(waited, tapped - waited);
  EXPECT_NE(afterWait.find("The saved game could not be read"), std::string::npos) << afterWait;
  EXPECT_NE(afterWait.find("SMSG_NOTICE/Close  \"OK\""), std::string::npos) << afterWait;
  EXPECT_EQ(r.out.substr(tapped).find("could not be read"), std::string::npos) << "closed" << r.out.substr(tapped);
}

TEST_F(StorageTest, AGameStoredByAnOlderVersionWithShorterListsPlays) {
  PlayToTheLobby();
  // Stored when there were five products and five ticket kinds.
  GameData older = StoredRecord(dir);
  older.playerLevel = 24;  // the shop is open
  older.INAPP.Replace(5);
  older.Now_Ticket.Replace(5);
  older.Ticket_Time.Replace(5);
  apptest::StoreRecord(dir, older);
  fs::remove(dir / "dev.log");
  const auto r = apptest::RunScript(Args(), "wait-scene 4_Lobby 30\ntap Canvas/Bottom/Shop\nwait 3\nquit\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Canvas/All/Page/Pages/Page4/Title  \"Shop\""), std::string::npos) << r.out;
  const std::string log = ReadFile(dir / "dev.log");
  EXPECT_EQ(log.find("out of range"), std::string::npos) << log;
  const GameData now = StoredRecord(dir);
  EXPECT_EQ(now.INAPP.Length(), GameData{}.INAPP.Length());
  EXPECT_EQ(now.Now_Ticket.Length(), GameData{}.Now_Ticket.Length());
}

TEST_F(StorageTest, ThreeStartsOnOneDirectoryKeepTheGameServicesStore) {
  // Left as soon as the lobby shows: the options panel has read the best score, nothing has
  // reported one yet.
  std::string slotTime;
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    PlayToTheLobby();
    const std::string store = ReadFile(dir / "game_services.json");
    EXPECT_EQ(store.find("null"), std::string::npos) << store;
    EXPECT_FALSE(fs::exists(dir / "game_services.json.damaged"));
    const size_t slot = store.find("\"My_Saved_Game\": ");
    ASSERT_NE(slot, std::string::npos) << store;
    const std::string time = store.substr(slot, store.find('\n', slot) - slot);
    if (start == 1) slotTime = time;
    EXPECT_EQ(time, slotTime) << "the slot's time is kept";
  }
  EXPECT_EQ(ReadFile(dir / "dev.log").find("damaged"), std::string::npos);
}

// A hero of level 2 who has cleared stages 1-1 and 1-2 clears 1-3 and goes back to the lobby,
// which raises him, while the game-services store (scores, unlocks) cannot be written: the clear
// pays and is stored all the same, the lobby opens as ever, the player hears of it once (in a notice
// of its own, whatever else failed before), and the
// scores reach the store's file once the disk has room again, with no temporary file left behind. The disk is full for
// the game (ulimit -f, so the settings store cannot write either), or a directory stands where the store's temporary
// file goes.
TEST_F(StorageTest, AClearPaysWhenTheGameServicesStoreCannotBeWrittenAndTheScoreFollowsLater) {
  const fs::path store = dir / "game_services.json";
  const fs::path temporary = dir / "game_services.json.tmp";
  for (const bool fullDisk : {false, true}) {
    SCOPED_TRACE(fullDisk ? "a full disk" : "a directory in the way");
    fs::remove_all(dir);
    PlayToTheLobby();
    GameData seasoned = StoredRecord(dir);
    seasoned.playerLevel = 2;
    seasoned.Max_stageclear[0] = 2;
    seasoned.Infor_ClearNumber = 13;
    apptest::StoreRecord(dir, seasoned);
    fs::remove(dir / "dev.log");

    GameProcess game({Args(), {}, {}});
    game.Send(
        "wait-scene 4_Lobby 30\ntap Canvas/All/LobbyView/WorldMap\nwait-scene 7_Select 10\n"
        "tap Canvas/World/World_0/Chapter_1\ntap Canvas/Modes/Mode_0/Chapter_1/Stages/Stage_3\n"
        "wait-scene Gameplay_BKH 10\nget STAGE\n");
    ASSERT_TRUE(game.ReadUntil("STAGE = 3 (int)")) << game.Output();
    if (fullDisk) {
      rlimit limit{};
      ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
      limit.rlim_cur = 64;  // smaller than the store's file
      ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    } else {
      fs::create_directory(temporary);
    }
    if (fullDisk) {
      // The settings store fails first, at the end of the next frame: that is the one notice.
      game.Send("wait 2\nget STAGE\n");
      ASSERT_TRUE(game.ReadUntil("STAGE = 3 (int)")) << game.Output();
      EXPECT_NE(game.Output().rfind("The game could not be saved: settings file "), std::string::npos) << game.Output();
      game.Send("tap Canvas/Popups/SMSG_NOTICE/Close\n");
    }
    game.Send("wait 2\ntap Canvas/Screen/UI_TUTORIAL/Close\n");
    for (int wave = 1; wave < 5; ++wave) game.Send("wait 20\ntap Canvas/Screen/UI_NEXT/NextWave\n");
    game.Send("wait 45\nget MODE\n");
    ASSERT_TRUE(game.ReadUntil("MODE = 0 (int)", 120)) << game.Output();
    const size_t fought = game.Output().size();
    game.Send("look\nget MODE\n");
    ASSERT_TRUE(game.ReadUntil("MODE = 0 (int)")) << game.Output();
    const std::string cleared = game.Output().substr(fought);
    EXPECT_NE(cleared.find("Canvas/Screen/UI_CLEAR_END/Title  \"Stage clear\""), std::string::npos) << cleared;
    EXPECT_NE(cleared.find("Canvas/Screen/UI_CLEAR_END/Hero/Gold  \"+215\""), std::string::npos) << cleared;
    // Told once, in a notice of its own: on a full disk the settings store's came before.
    EXPECT_EQ(Count(cleared, "SMSG_NOTICE/Close  \"OK\""), 1u) << cleared;
    if (fullDisk) {
      EXPECT_NE(cleared.find("The leaderboard scores and achievements could not be saved: cannot write " +
                             store.string() + ": the file would pass the limit on the size of files (ulimit -f)"),
                std::string::npos)
          << cleared;
    } else {
      // Only the scores and achievements were not stored, and the notice says so, naming what
      // is in the way and what to do about it (no full disk is guessed at).
      EXPECT_NE(cleared.find("The leaderboard scores and achievements could not be saved: cannot write " +
                             store.string() + ": " + temporary.string() +
                             ", where it is written first, is a directory. "
                             "The game keeps them in memory and saves them as soon as it can: move " +
                             temporary.string() + " out of the way before you quit, or they are lost."),
                std::string::npos)
          << cleared;
      EXPECT_EQ(cleared.find("The game could not be saved"), std::string::npos) << cleared;
      EXPECT_EQ(cleared.find("free some disk space"), std::string::npos) << cleared;
      // The settings store is written: the clear is on the disk already.
      const GameData now = StoredRecord(dir);
      EXPECT_EQ(now.Max_stageclear[0], 3);
      EXPECT_EQ(now.Infor_ClearNumber, 14);
      EXPECT_EQ(now.gold, seasoned.gold + 215);
    }
    EXPECT_EQ(ReadFile(store).find("lb_chapters_normal"), std::string::npos) << "not written yet";

    // Back in the lobby the clear's experience raises the hero, whose score cannot be written
    // either: the lobby opens as ever, practice fight and all, and says nothing more.
    // The equipment's card lies on top of the notice: closed first.
    game.Send(std::string("tap Canvas/Popups/SMSG_GETEQ_INGAME/Result/Close\ntap Canvas/Popups/SMSG_NOTICE/Close\n") +
              "tap Canvas/Screen/UI_CLEAR_END/Lobby/ToLobby\n"
              "wait-scene 4_Lobby 30\nwait 3\nget MODE\n");
    ASSERT_TRUE(game.ReadUntil("MODE = ", 60)) << game.Output();
    const size_t entered = game.Output().size();
    game.Send("look\nget MODE\n");
    ASSERT_TRUE(game.ReadUntil("MODE = ")) << game.Output();
    const std::string lobby = game.Output().substr(entered);
    EXPECT_NE(lobby.find("Canvas/Header/Level  \"LV.3\""), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("Canvas/Popups/SMSG_LVUP/New  \"3\""), std::string::npos) << lobby;
    EXPECT_EQ(lobby.find("SMSG_NOTICE"), std::string::npos) << "told once:\n" << lobby;

    // Room again: the next try writes the score; the player is not told again.
    if (fullDisk) {
      rlimit limit{};
      ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
      limit.rlim_cur = limit.rlim_max;
      ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    } else {
      fs::remove(temporary);
    }
    const size_t freed = game.Output().size();
    game.Send("wait 3\nlook\nquit\n");
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_EQ(game.Output().substr(freed).find("could not be saved"), std::string::npos) << game.Output().substr(freed);
    EXPECT_NE(ReadFile(store).find("\"lb_chapters_normal\": 3"), std::string::npos) << ReadFile(store);
    EXPECT_NE(ReadFile(store).find("\"lb_hero_level\": 3"), std::string::npos) << ReadFile(store);
    EXPECT_FALSE(fs::exists(temporary));
    const GameData kept = StoredRecord(dir);
    EXPECT_EQ(kept.Max_stageclear[0], 3) << "the stage's progress";
    EXPECT_EQ(kept.Infor_ClearNumber, 14) << "the clear counted";
    EXPECT_EQ(kept.gold, seasoned.gold + 215) << "the clear's gold";
    EXPECT_EQ(kept.playerLevel, 3) << "the level the clear brought";
    if (!fullDisk) {
      const std::string log = ReadFile(dir / "dev.log");
      EXPECT_EQ(Count(log, "game services: store not written"), 1u) << log;
      EXPECT_EQ(Count(log, "game services: store written again"), 1u) << log;
    }
  }
}

// A store the game refuses is left exactly as it was: not a byte changed (not even the journal
// mode in its header), and no journal files beside it.
TEST_F(StorageTest, AStoreTheGameRefusesIsLeftUntouched) {
  const struct {
    const char* what;
    const char* sql;
    const char* says;
  } cases[] = {
      {"another program's database", "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('mine');",
       " is a database of something else"},
      {"a row the store cannot take",
       "CREATE TABLE settings(key BLOB PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID; "
       "INSERT INTO settings VALUES(CAST('Language' AS BLOB), 'int', 'abc');",
       " cannot be read: the row \"Language\" of type 'int' holds a text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(std::system(("sqlite3 " + (dir / "settings.db").string() + " \"" + c.sql + "\"").c_str()), 0);
    const std::string before = ReadFile(dir / "settings.db");
    const auto r = apptest::RunScript(Args(), "look\n");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find((dir / "settings.db").string() + c.says), std::string::npos) << r.out;
    EXPECT_EQ(ReadFile(dir / "settings.db"), before);
    for (const char* beside : {"settings.db-wal", "settings.db-shm", "settings.db-journal"})
      EXPECT_FALSE(fs::exists(dir / beside)) << beside;
  }
}

// A store the game cannot write at the start names the cause and what to do about it, not a
// file to repair: here files may not grow at all (ulimit -f 0), and the file is marked
// immutable.
TEST_F(StorageTest, AStoreThatCannotBeWrittenAtTheStartNamesTheCause) {
  PlayToTheLobby();
  GameProcess limited({Args(), {}, rlim_t{0}});
  limited.CloseInput();
  EXPECT_EQ(limited.Wait(), 1) << limited.Output();
  EXPECT_NE(limited.Output().find("the file would pass the limit on the size of files (ulimit -f) (File too large)\n"
                                  "swordsman: not starting, so that nothing in it is overwritten; raise the game's "
                                  "limit on the size of files (ulimit -f), then start again.\n"),
            std::string::npos)
      << limited.Output();
  EXPECT_EQ(limited.Output().find("repair"), std::string::npos) << limited.Output();

  const fs::path file = dir / "settings.db";
  if (std::system(("chattr +i " + file.string() + " 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "this file system cannot mark a file immutable";
  const std::string before = ReadFile(file);
  const auto r = apptest::RunScript(Args(), "look\n");
  std::system(("chattr -i " + file.string()).c_str());
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_EQ(r.out, "swordsman: settings file " + file.string() +
                       " cannot be written: the system does not let it be changed (it is marked immutable or "
                       "append-only) (Operation not permitted)\nswordsman: not starting, so that nothing in it is "
                       "overwritten; let the file be changed (chattr -i -a on it), then start again.\n");
  EXPECT_EQ(ReadFile(file), before);
}

// A directory where a file the game writes goes, or a file where its folder goes, is named, with
// what to do about it: moved out of the way, not the saved game or the configuration repaired.
TEST_F(StorageTest, WhatStandsInTheWayOfAFileTheGameWritesIsNamedWithWhatToDo) {
  const std::string toTheCloudSave =
      "wait-scene 4_Lobby 30\ntap Canvas/Bottom/Options\ntap Canvas/All/Page/Pages/Page6/OptionTabs/Tabs/Tab1\n"
      "wait 61\ntap Canvas/All/Page/Pages/Page6/OptionTabs/Panels/Panel1/Cloud/Save\ntap Canvas/All/CloudSave/Save\n"
      "quit\n";
  const auto in = [&](const char* name) { return (dir / name).string(); };
  const std::string refused = "swordsman: not starting, so that nothing in it is overwritten; move ";
  const struct {
    const char* what;
    bool played;  // a game was played on the directory first
    const char* inTheWay;
    bool folder;  // a folder stands there (else a file)
    std::string script, says;
    int status;
  } cases[] = {
      {"the configuration's copy, on a first run", false, "config.json.tmp", true, "look\n",
       "swordsman: cannot create configuration file " + in("config.json") + ": " + in("config.json.tmp") +
           ", where it is written first, is a directory\nswordsman: not starting; move " + in("config.json.tmp") +
           " out of the way, then start again.\n",
       1},
      {"the settings store's log", true, "settings.db-wal", true, "look\n",
       "swordsman: settings file " + in("settings.db") + " cannot be read: " + in("settings.db-wal") +
           ", which the store writes beside it, is a directory (Is a directory)\n" + refused + in("settings.db-wal") +
           " out of the way, then start again.\n",
       1},
      {"the index of its log", true, "settings.db-shm", true, "wait-scene 4_Lobby 30\nquit\n",
       "The game could not be saved: settings file " + in("settings.db") +
           " cannot be written: " + in("settings.db-shm") +
           ", which the store writes beside it, is a directory (Is a directory). It keeps your progress in memory "
           "and saves it as soon as it can: move " +
           in("settings.db-shm") + " out of the way before you quit",
       1},
      {"the cloud slot's folder", true, "cloud", false, toTheCloudSave,
       "The cloud save failed: cannot write " + in("cloud/My_Saved_Game.slot") + ": " + in("cloud") +
           ", where a folder goes, is a file (Not a directory); move " + in("cloud") + " out of the way.",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    if (c.played) PlayToTheLobby();
    fs::create_directories(dir);
    if (c.folder)
      fs::create_directory(dir / c.inTheWay);
    else
      std::ofstream(dir / c.inTheWay) << "in the way";
    const auto r = apptest::RunScript(Args(), c.script);
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("repair"), std::string::npos) << r.out;
    EXPECT_EQ(fs::is_directory(dir / c.inTheWay), c.folder) << "left where it was";
  }
}

// What stands where the data directory or its lock file goes is named, with what to do; the game
// starts nothing on the directory.
TEST_F(StorageTest, WhatStandsInTheWayOfTheDataDirectoryOrItsLockIsNamedWithWhatToDo) {
  const fs::path lock = dir / "swordsman.lock";
  const std::string locking = "swordsman: the data directory " + dir.string() +
                              " cannot be locked through its lock file " + lock.string() + ": ";
  const std::string refused = "swordsman: not starting; ";
  // The directory on a read-only mount of its own, in a private mount namespace (root only).
  const auto readOnly = [d = dir.string()] {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(d.c_str(), d.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, d.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  };
  const struct {
    const char* what;
    std::function<void()> spoil;
    fs::path dataDir;
    std::string says;
    bool needsRoot = false;
  } cases[] = {
      {"a directory where the lock file goes", [&] { fs::create_directories(lock); }, dir,
       locking + "it is a directory\n" + refused + "move " + lock.string() + " out of the way, then start again.\n"},
      {"a link to a folder that is gone", [&] { fs::create_symlink(dir / "gone" / "lock", lock); }, dir,
       locking + "it is a link to " + (dir / "gone" / "lock").string() +
           ", which cannot be opened (No such file or directory)\n" + refused + "remove the link " + lock.string() +
           " (the game makes a new lock file), then start again.\n"},
      {"a read-only mount", [] {}, dir,
       locking + "it is on a read-only file system (Read-only file system)\n" + refused +
           "make the disk writable, or play with another --data-dir, then start again.\n",
       true},
      {"--data-dir naming a file",
       [&] {
         fs::remove_all(dir);
         std::ofstream(dir) << "notes";
       },
       dir,
       "swordsman: cannot create the data directory " + dir.string() + ": " + dir.string() +
           ", where a folder goes, is a file (Not a directory)\n" + refused + "move " + dir.string() +
           " out of the way, then start again.\n"},
      {"--data-dir under a file",
       [&] {
         fs::remove_all(dir);
         std::ofstream(dir) << "notes";
       },
       dir / "game",
       "swordsman: cannot create the data directory " + (dir / "game").string() + ": " + dir.string() +
           ", where a folder goes, is a file (Not a directory)\n" + refused + "move " + dir.string() +
           " out of the way, then start again.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && geteuid() != 0) {
      std::cout << "[  SKIPPED ] " << c.what << ": this needs root (a read-only mount of its own)\n";
      continue;
    }
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.spoil();
    GameProcess::Setup setup{{"--data-dir", c.dataDir.string()}, {}, {}};
    if (c.needsRoot) setup.beforeStart = readOnly;
    GameProcess game(setup);
    game.Send("look\n");
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 1) << game.Output();
    EXPECT_EQ(game.Output(), c.says);
    EXPECT_FALSE(fs::exists(c.dataDir / "settings.db")) << "nothing started on it";
  }
}

// A value of the configuration out of its key's range stops the start with the key, the value
// and what the key takes, before anything is played; the ends of each range start.
TEST_F(StorageTest, AConfiguredValueOutOfItsRangeStopsTheStartNamingTheKey) {
  const struct {
    const char* file;
    std::string says;
  } cases[] = {
      {R"({"coupon": {"timeoutSeconds": -3}})",
       "\"coupon.timeoutSeconds\" is -3, out of range: it must be a number from 0.1 to 3600"},
      {R"({"coupon": {"timeoutSeconds": 0}})", "\"coupon.timeoutSeconds\" is 0, out of range"},
      {R"({"coupon": {"timeoutSeconds": 5000}})", "\"coupon.timeoutSeconds\" is 5000, out of range"},
      {R"({"cloud": {"answerSeconds": 0.5}})",
       "\"cloud.answerSeconds\" is 0.5, out of range: it must be a number from 1 to 600"},
      {R"({"cloud": {"answerSeconds": 1e9}})", "\"cloud.answerSeconds\" is 1e+09, out of range"},
      {R"({"cloud": {"answerSeconds": "soon"}})", "\"cloud.answerSeconds\" must be a number from 1 to 600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "config.json") << c.file;
    const auto r = apptest::RunScript(Args(), "look\n");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(Count(r.out, c.says), 1u) << r.out;
    EXPECT_EQ(Count(r.out, "\n"), 2u) << "the cause and what the game does, once each\n" << r.out;
    EXPECT_EQ(r.out.find("> look"), std::string::npos) << "nothing is played";
  }
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "config.json") << R"({"coupon": {"timeoutSeconds": 3600}, "cloud": {"answerSeconds": 1}})";
  PlayToTheLobby();
  std::ofstream(dir / "config.json") << R"({"coupon": {"timeoutSeconds": 0.1}, "cloud": {"answerSeconds": 600}})";
  PlayToTheLobby();
}

// What a file held reaches the developer log written out, as the console's "log" shows it: read
// with cat, dev.log never drives the terminal.
TEST_F(StorageTest, ControlCharactersOfAConfiguredValueReachTheDeveloperLogWrittenOut) {
  fs::create_directories(dir);
  std::ofstream(dir / "config.json") << R"({"timeServer": {"host": "\u001b[2J\u0007x"}})";
  const auto r = apptest::RunScript(Args(), "wait-scene 4_Lobby 30\nlog 200\nquit\n");
  EXPECT_EQ(r.status, 0) << r.out;
  const std::string log = ReadFile(dir / "dev.log");
  EXPECT_NE(log.find("\\x1b[2J\\x07x"), std::string::npos) << log;
  for (const char control : {'\x1b', '\x07'}) {
    EXPECT_EQ(log.find(control), std::string::npos) << log;
    EXPECT_EQ(r.out.find(control), std::string::npos) << r.out;
  }
}

// A file in the data directory the game cannot take stops the start with one message that names
// the file, the key and the cause, and what the key takes; the file is left as it was.
TEST_F(StorageTest, ABrokenFileIsNamedOnceWithItsKeyTheCauseAndTheChoices) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    std::string says;
  } cases[] = {
      {"a bad row",
       [](const fs::path& d) {
         ASSERT_EQ(std::system(("sqlite3 " + (d / "settings.db").string() +
                                " \"INSERT OR REPLACE INTO settings VALUES(CAST('Language' AS BLOB), 'int', 'abc')\"")
                                   .c_str()),
                   0);
       },
       (dir / "settings.db").string() + " cannot be read: the row \"Language\" of type 'int' holds a text"},
      {"a directory",
       [](const fs::path& d) {
         fs::remove(d / "config.json");
         fs::create_directory(d / "config.json");
       },
       (dir / "config.json").string() + " is a directory, not a file"},
      {"an empty file", [](const fs::path& d) { std::ofstream(d / "config.json", std::ios::trunc); },
       (dir / "config.json").string() + " is empty"},
      {"a port out of range",
       [](const fs::path& d) { std::ofstream(d / "config.json") << R"({"timeServer": {"port": 70000}})"; },
       "\"timeServer.port\" is 70000, out of range: it must be an integer from 1 to 65535"},
      {"an unknown word",
       [](const fs::path& d) { std::ofstream(d / "config.json") << R"({"gameServices": {"signIn": "maybe"}})"; },
       "\"gameServices.signIn\" is \"maybe\": it must be one of \"success\", \"failed\", \"cancelled\""},
      {"a section given as a string",
       [](const fs::path& d) { std::ofstream(d / "config.json") << R"({"device": "x"})"; },
       "\"device\" is a string: it must be an object of keys, such as \"device.countryCode\""},
      {"a country code of three letters",
       [](const fs::path& d) { std::ofstream(d / "config.json") << R"({"device": {"countryCode": "usa"}})"; },
       "\"device.countryCode\" is \"usa\": it must be a code of 2 letters, or empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    PlayToTheLobby();
    c.spoil(dir);
    const auto r = apptest::RunScript(Args(), "look\n");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(Count(r.out, c.says), 1u) << r.out;
    EXPECT_EQ(Count(r.out, "\n"), 2u) << "the cause and what the game does, once each\n" << r.out;
  }
}

}  // namespace
