/*
 * Runs the built game as a child process and judges it from outside: by exit status, by stdout and
 * stderr joined, and by the files it leaves. Swordsman builds a shell command, feeds the input
 * from a temporary file and collects the output. The fixture gives the tests a data directory that
 * is wiped before and after each one, so runs within a test share what was stored while tests do
 * not. StoredSettings and then StoredRecord read that directory back once the program has ended.
 * The broken-table test starts its own copy of the program instead of using the helper.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/save/GameData.h"
#include "tests/app/StoredGame.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  // Stays -1 when the command did not end by exiting, so it can't be mistaken for one of the
  // program's exit codes.
  int status = -1;
  std::string out;
};

// Runs the game binary through the shell with its output captured (stderr joined).
Outcome Swordsman(const std::string& args, const std::string& input = "", const std::string& env = "") {
  // env is pasted in front as it stands, so it can be a variable, a wrapper such as `timeout 60`,
  // or `cd X && HOME=Y`. In the last form the redirections still belong to the game alone, as it
  // is the final command.
  std::string cmd = env + " " + std::string(SWORDSMAN_BIN) + " " + args + " 2>&1";
  fs::path in = fs::temp_directory_path() / ("swordsman-in-" + std::to_string(getpid()));
  // The temporary stream closes at the end of this statement, so the whole input is on disk before
  // the shell opens it. A file is needed because popen in "r" mode gives a pipe for the output
  // only.
  std::ofstream(in) << input;
  cmd += " < " + in.string();
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // Called only after the loop has read to the end of the output; closing earlier could cut off a
  // program still writing. The result is a wait status, not an exit code: on Linux an exit with 2
  // arrives as 512 and WEXITSTATUS turns it back into 2.
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  fs::remove(in);
  return r;
}

class ScriptRunTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's data.
  fs::path dir = fs::temp_directory_path() / ("swordsman-data-" + std::to_string(getpid()));
  // Only removes the directory: a test that puts files there before the game starts has to create
  // it first.
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string DataDir() const { return "--data-dir " + dir.string(); }
};

using apptest::StoredRecord;
using apptest::StoredSettings;

}  // namespace

TEST_F(ScriptRunTest, ANewPlayerReachesTheLobbyAndTheNextRunLoadsTheSameGame) {
  Outcome first = Swordsman(DataDir() + " --script /dev/stdin", "wait-scene 4_Lobby 30\nlog 40\nquit\n");
  EXPECT_EQ(first.status, 0) << first.out;
  EXPECT_NE(first.out.find("== 4_Lobby =="), std::string::npos) << first.out;
  EXPECT_EQ(first.out.find("error:"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("Data Create : 데이터 생성"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("Language Type : 0"), std::string::npos) << "the consent scene ran" << first.out;

  // Read before the record, since StoredRecord takes these settings to find it.
  const engine::SettingMap settings = StoredSettings(dir);
  EXPECT_EQ(std::get<int32_t>(settings.at("GDPR_COUNTY_AGREE")), 1);
  EXPECT_EQ(settings.count("GDPR_COUNTY"), 0u) << "no privacy consent was asked in the default country";
  const GameData record = StoredRecord(dir, settings);
  EXPECT_EQ(record.Equiped_Skin, 1);
  EXPECT_EQ(record.Inven_Weapon_Index[1], 3);
  // The player's id is stored twice, in the record and as a plain setting, and the two have to
  // agree.
  EXPECT_EQ(record.User_ID, std::get<std::string>(settings.at("USERID")));

  Outcome second = Swordsman(DataDir() + " --script /dev/stdin", "wait-scene 4_Lobby 30\nlog 40\nquit\n");
  EXPECT_EQ(second.status, 0) << second.out;
  EXPECT_NE(second.out.find("== 4_Lobby =="), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("Data Load : 기존데이터"), std::string::npos) << second.out;
  // Finding the load line is not enough: a run that loaded the game and then made a new one would
  // print both.
  EXPECT_EQ(second.out.find("Data Create"), std::string::npos) << second.out;
  EXPECT_EQ(second.out.find("Language Type"), std::string::npos) << "the logo went past the consent scene";
  EXPECT_EQ(StoredRecord(dir, StoredSettings(dir)).User_ID, record.User_ID);
}

TEST_F(ScriptRunTest, ScriptPlaysTheStartSceneAndKeepsTheSettings) {
  fs::create_directories(dir);
  // A Korean player: the consent scene asks for the two agreements.
  std::ofstream(dir / "config.json") << R"({"device": {"language": "Korean", "countryCode": "kr"}})";
  // `tap 1` ticks the first agreement. 7 and 5 are refused, as the screen has four buttons; 4
  // opens the exit question, whose own numbering makes 2 its "Back". After two more bad commands
  // the second agreement is tapped by its path. There is no `quit`: the script ends with its file.
  std::ofstream(dir / "journey.txt") << "# a short journey\n"
                                        "wait-scene GDPR_QUARNWELL 10\n"
                                        "tap 1\n"
                                        "get GDPR_AGREE_KOREA\n"
                                        "wait 0.5\n"
                                        "tap 7\n"
                                        "tap 5\n"
                                        "tap 4\n"
                                        "tap 2\n"
                                        "dance\n"
                                        "tap Canvas/Nowhere\n"
                                        "tap Canvas/All/Korea/Privacy\n"
                                        "get GDPR_AGREE_KOREA\n"
                                        "wait-scene 4_Lobby 30\n";
  Outcome r = Swordsman(DataDir() + " --script " + (dir / "journey.txt").string());
  // Four of the commands fail, yet the status is 0: a bad command prints an error and the script
  // goes on.
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("> tap 1\n== GDPR_QUARNWELL ==\n    Canvas/All/Title  \"Swordsman\"\n"
                       "      Canvas/All/Korea/Text  \"게임을 시작하려면 아래 약관에 모두 동의해 주세요.\"\n"
                       "      [1] Canvas/All/Korea/Terms  \"이용약관 동의 (필수)\"\n"
                       "        Canvas/All/Korea/Terms/Tick  (check_on)\n"
                       "      [2] Canvas/All/Korea/Privacy  \"개인정보 수집 및 이용 동의 (필수)\"\n"),
            std::string::npos)
      << r.out;
  // Printed by the first `get`, when only one of the two agreements was ticked; the setting
  // appears once both are.
  EXPECT_NE(r.out.find("GDPR_AGREE_KOREA = (not set)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("error: no button [7] (there are 4)"), std::string::npos) << r.out;
  // The last number is a button (the exit's question, left by its "Back"); the one after it is not.
  EXPECT_NE(r.out.find("error: no button [5] (there are 4)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("> tap 4\n== GDPR_QUARNWELL ==\n    Canvas/ExitQuestion/Text  \"Quit the game?\"\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("error: unknown command 'dance'"), std::string::npos);
  EXPECT_NE(r.out.find("error: no object at Canvas/Nowhere"), std::string::npos);
  EXPECT_NE(r.out.find("GDPR_AGREE_KOREA = 1 (int)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("> wait-scene 4_Lobby 30\n== 4_Lobby ==\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("\x1b["), std::string::npos) << "no colour codes off a terminal";
  EXPECT_TRUE(fs::exists(dir / "settings.db"));
  EXPECT_TRUE(fs::exists(dir / "dev.log"));

  // Commands on standard input run the same way; the answers were kept from the first run.
  Outcome again = Swordsman(DataDir(), "get GDPR_AGREE_KOREA\nquit\nget GDPR_AGREE_KOREA\n");
  EXPECT_EQ(again.status, 0) << again.out;
  EXPECT_NE(again.out.find("> get GDPR_AGREE_KOREA\nGDPR_AGREE_KOREA = 1 (int)\n> quit"), std::string::npos)
      << again.out;
  // The first and last match are at the same place, so the `get` after `quit` was never echoed.
  EXPECT_EQ(again.out.rfind("> get GDPR_AGREE_KOREA"), again.out.find("> get GDPR_AGREE_KOREA"))
      << "quit ends the script";
}

TEST_F(ScriptRunTest, UnreadableSettingsFileStopsTheGameAndIsKept) {
  fs::create_directories(dir);
  std::ofstream(dir / "settings.db") << "not a database at all, but the player's own bytes";
  Outcome r = Swordsman(DataDir(), "look\n");
  EXPECT_EQ(r.status, 1);
  // The message has to name the file, so the player knows which one could not be read.
  EXPECT_NE(r.out.find((dir / "settings.db").string()), std::string::npos) << r.out;
  std::ifstream in(dir / "settings.db");
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "not a database at all, but the player's own bytes");
}

TEST_F(ScriptRunTest, WaitsThatWouldNeverEndAreRefused) {
  // Under a time limit: before this was refused the first line ran for ever.
  Outcome r = Swordsman(DataDir() + " --script /dev/stdin",
                        "wait inf\nwait infinity\nwait nan\nwait-scene 4_Lobby inf\nquit\n", "timeout 60");
  // If one of these waits did run, `timeout` would end the program with status 124, and the test
  // would fail here instead of hanging.
  EXPECT_EQ(r.status, 0) << r.out;
  size_t refused = 0;
  // Searching on from at + 1 steps past the last match. The prefix also fits the `wait-scene`
  // error, so the four lines give four matches.
  for (size_t at = r.out.find("error: wait"); at != std::string::npos; at = r.out.find("error: wait", at + 1))
    ++refused;
  EXPECT_EQ(refused, 4u) << r.out;
}

TEST_F(ScriptRunTest, ABrokenShippedTableStopsTheStartWithOneMessageAndSavesNothing) {
  // An installation of its own: the program finds content/tables next to itself.
  const fs::path install = dir / "install";
  // fs::copy creates the `tables` folder itself but not its parent, so `content` must exist first.
  fs::create_directories(install / "content");
  fs::copy_file(SWORDSMAN_BIN, install / "swordsman");
  fs::copy(fs::path(SWORDSMAN_SOURCE_DIR) / "content" / "tables", install / "content" / "tables");
  // The leading newline puts the row on a line of its own even if the table ends without one. Its
  // two cells are what the "short row: 2 cells" message counts.
  std::ofstream(install / "content" / "tables" / "skill.csv", std::ios::app) << "\n9,Broken";
  const fs::path data = dir / "data";
  std::string command = (install / "swordsman").string() + " --data-dir " + data.string() + " --script /dev/stdin";
  Outcome r;
  {
    // The shell reports the status of a pipeline's last command, so pclose returns the game's exit
    // code and not echo's.
    FILE* p = popen(("echo look | " + command + " 2>&1").c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  EXPECT_EQ(r.status, 1) << r.out;
  // Stops before the line number, so the test still passes when the shipped table gains or loses
  // rows.
  const std::string where = "skill.csv line ";
  EXPECT_NE(r.out.find("swordsman: broken installation: data table " + where), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(": short row: 2 cells"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("> look"), std::string::npos) << "no command runs";

  std::ifstream log(data / "dev.log");
  std::stringstream logText;
  logText << log.rdbuf();
  EXPECT_NE(logText.str().find("Error: broken installation: data table " + where), std::string::npos);
  const engine::SettingMap settings = StoredSettings(data);
  // The record is kept among the settings under the name EntryName gives. With USERID missing too,
  // the failed start leaves no half-made game behind.
  EXPECT_EQ(settings.count(PlayerPrefsPro2::EntryName("gameData")), 0u) << "nothing saved";
  EXPECT_EQ(settings.count("USERID"), 0u);
}

TEST_F(ScriptRunTest, CommandLine) {
  // An exact match, and stderr is joined in, so the version line must be the only thing printed.
  EXPECT_EQ(Swordsman("--version").out, "swordsman 1.0.0\n");
  Outcome help = Swordsman("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
  // A value the option cannot take stops the program before it starts, naming the option. A
  // frame of no time (or less) would never move the game on.
  struct Refused {
    const char* args;
    const char* named;
  };
  for (Refused r : {Refused{"--seed banana", "--seed takes a whole number"}, Refused{"--frame-time 0", "--frame-time"},
                    Refused{"--frame-time -0.5", "--frame-time"}, Refused{"--frame-time 2", "--frame-time"},
                    Refused{"--frame-time soon", "--frame-time"}}) {
    const Outcome bad = Swordsman(DataDir() + " " + r.args, "quit\n");
    // Status 2 marks a command line that was refused; a start that fails on bad files gives 1 in
    // the tests above.
    EXPECT_EQ(bad.status, 2) << r.args << ": " << bad.out;
    EXPECT_NE(bad.out.find(r.named), std::string::npos) << r.args << ": " << bad.out;
    EXPECT_EQ(bad.out.find("> quit"), std::string::npos) << r.args << ": nothing runs";
  }
  const Outcome slower = Swordsman(DataDir() + " --frame-time 0.05", "wait-scene 4_Lobby 30\nquit\n");
  EXPECT_EQ(slower.status, 0) << slower.out;
  EXPECT_EQ(Swordsman("--frobnicate").status, 2);
  // A frame time the game could not play an hour of in a day is refused like the other bad ones.
  for (const char* refused : {"1e-9", "0.00009", "0", "-0.01", "nan", "inf", "1.5", "soon"}) {
    Outcome frame = Swordsman(DataDir() + " --frame-time " + refused + " --script /dev/stdin", "quit\n");
    EXPECT_EQ(frame.status, 2) << refused << ": " << frame.out;
    EXPECT_NE(frame.out.find("--frame-time takes seconds from 0.0001 to 1"), std::string::npos) << frame.out;
  }
  // Both ends of the allowed range are accepted, while 0.00009 and 1.5 above fall just outside it.
  // At 1 a single frame is longer than the 0.5 second wait, which must still end.
  for (const char* plays : {"1e-4", "1"}) {
    Outcome frame = Swordsman(DataDir() + " --frame-time " + plays + " --script /dev/stdin", "wait 0.5\nquit\n");
    EXPECT_EQ(frame.status, 0) << plays << ": " << frame.out;
  }
  EXPECT_EQ(Swordsman(DataDir() + " --script /nonexistent/file").status, 2);
  // Without --data-dir the data lives under $XDG_DATA_HOME.
  Outcome xdg = Swordsman("", "look\n", "XDG_DATA_HOME=" + dir.string());
  EXPECT_EQ(xdg.status, 0) << xdg.out;
  // The `swordsman` folder tells this file from a settings.db that the earlier runs left directly
  // in dir.
  EXPECT_TRUE(fs::exists(dir / "swordsman" / "settings.db"));
}

// An XDG_DATA_HOME that is empty or relative counts as unset, as the XDG rules have it: the data
// goes under $HOME/.local/share, never into the folder the game was started from.
TEST_F(ScriptRunTest, AnEmptyOrRelativeDataHomeFallsBackToTheHomeFolder) {
  const fs::path home = dir / "home", startedIn = dir / "here";
  for (const char* value : {"", "data", "."}) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=\"") + value + "\"");
    // Wiped for each value, or the settings.db from the round before would satisfy the check even
    // if this run wrote elsewhere.
    fs::remove_all(dir);
    fs::create_directories(home);
    fs::create_directories(startedIn);
    // Starting inside startedIn gives a relative value somewhere to go wrong: "data" taken
    // literally would create here/data, and "." would write into here itself. Either one makes the
    // is_empty check fail.
    const Outcome r =
        Swordsman("", "look\n", "cd " + startedIn.string() + " && HOME=" + home.string() + " XDG_DATA_HOME=" + value);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(home / ".local" / "share" / "swordsman" / "settings.db")) << r.out;
    EXPECT_TRUE(fs::is_empty(startedIn)) << "nothing lands where the game was started";
  }
}
