#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status = -1;
  std::string out;
};

// Runs the game binary through the shell with its output captured (stderr joined).
Outcome Swordsman(const std::string& args, const std::string& input = "", const std::string& env = "") {
  std::string cmd = env + " " + std::string(SWORDSMAN_BIN) + " " + args + " 2>&1";
  fs::path in = fs::temp_directory_path() / ("swordsman-in-" + std::to_string(getpid()));
  std::ofstream(in) << input;
  cmd += " < " + in.string();
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  fs::remove(in);
  return r;
}

class ScriptRunTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-data-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string DataDir() const { return "--data-dir " + dir.string(); }
};

}  // namespace

TEST_F(ScriptRunTest, ScriptPlaysTheStartSceneAndKeepsTheSettings) {
  fs::create_directories(dir);
  std::ofstream(dir / "journey.txt") << "# a short journey\n"
                                        "tap 1\n"
                                        "tap Canvas/Count\n"
                                        "get demo_taps\n"
                                        "wait 0.5\n"
                                        "tap 7\n"
                                        "dance\n"
                                        "tap Canvas/Nowhere\n";
  Outcome r = Swordsman(DataDir() + " --script " + (dir / "journey.txt").string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("> tap 1\n== Demo ==\n  Canvas/Title  \"Swordsman\"\n  Canvas/Counter  \"Taps: 1\"\n"
                       "  [1] Canvas/Count  \"Count\"\n  [2] Canvas/Quit  \"Quit\"\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("demo_taps = 2 (int)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("error: no button [7] (there are 2)"), std::string::npos);
  EXPECT_NE(r.out.find("error: unknown command 'dance'"), std::string::npos);
  EXPECT_NE(r.out.find("error: no object at Canvas/Nowhere"), std::string::npos);
  EXPECT_EQ(r.out.find("\x1b["), std::string::npos) << "no colour codes off a terminal";
  EXPECT_TRUE(fs::exists(dir / "settings.db"));
  EXPECT_TRUE(fs::exists(dir / "dev.log"));

  // Commands on standard input run the same way; the count was kept from the first run.
  Outcome again = Swordsman(DataDir(), "get demo_taps\ntap 2\nget demo_taps\n");
  EXPECT_EQ(again.status, 0) << again.out;
  EXPECT_NE(again.out.find("demo_taps = 2 (int)"), std::string::npos) << again.out;
  EXPECT_EQ(again.out.find("> get demo_taps\ndemo_taps = 2 (int)\n> tap 2\n== Demo ==") != std::string::npos, true)
      << again.out;
  EXPECT_EQ(again.out.rfind("> get demo_taps"), again.out.find("> get demo_taps")) << "quit ends the script";
}

TEST_F(ScriptRunTest, UnreadableSettingsFileStopsTheGameAndIsKept) {
  fs::create_directories(dir);
  std::ofstream(dir / "settings.db") << "not a database at all, but the player's own bytes";
  Outcome r = Swordsman(DataDir(), "look\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find((dir / "settings.db").string()), std::string::npos) << r.out;
  std::ifstream in(dir / "settings.db");
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "not a database at all, but the player's own bytes");
}

TEST_F(ScriptRunTest, CommandLine) {
  EXPECT_EQ(Swordsman("--version").out, "swordsman 1.0.0\n");
  Outcome help = Swordsman("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
  Outcome bad = Swordsman("--seed banana");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("--seed takes a whole number"), std::string::npos);
  EXPECT_EQ(Swordsman("--frobnicate").status, 2);
  EXPECT_EQ(Swordsman(DataDir() + " --script /nonexistent/file").status, 2);
  // Without --data-dir the data lives under $XDG_DATA_HOME.
  Outcome xdg = Swordsman("", "tap 1\n", "XDG_DATA_HOME=" + dir.string());
  EXPECT_EQ(xdg.status, 0) << xdg.out;
  EXPECT_TRUE(fs::exists(dir / "swordsman" / "settings.db"));
}
