// Every slider the game shows can be set from the terminal: a walk through the real program taps
// its way over the screens of the lobby, the world map and a battle, and sets each slider it is
// shown with the console's `slide`, reading the new value back from the screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMark = "slider-walk-mark";

// One screen as the console printed it.
struct Screen {
  std::string scene;
  std::vector<std::string> buttons;            // paths, in their numbering
  std::map<std::string, std::string> sliders;  // path -> the value shown
};

Screen Read(const std::string& out) {
  Screen s;
  static const std::regex scene(R"(^== (\S+) ==$)");
  static const std::regex button(R"(^\s*\[(\d+)\] (\S+))");
  // "[s1] PATH  "what it sets"  slider 0.30": the caption is optional.
  static const std::regex slider(R"(\[s\d+\] (\S+)(?:  "[^"]*")?  slider ([0-9.]+))");
  std::istringstream lines(out);
  std::string line;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, m, scene)) s = Screen{m[1], {}, {}};
    if (std::regex_search(line, m, button)) s.buttons.push_back(m[2]);
    if (std::regex_search(line, m, slider)) s.sliders[m[1]] = m[2];
  }
  return s;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

class SliderWalk {
 public:
  explicit SliderWalk(const fs::path& dir) : game_({{"--data-dir", dir.string()}, {}, {}}) {}

  // Runs a command; what it printed.
  std::string Do(const std::string& command) {
    game_.Send(command + "\nget " + kMark + "\n");
    game_.ReadUntil(std::string(kMark) + " = (not set)\n");
    std::string out = game_.Output().substr(from_);
    from_ = game_.Output().size();
    return out;
  }

  // Sets every slider of the screen not set yet and checks that the screen shows the value.
  void SetSliders(const Screen& screen) {
    for (const auto& [path, shown] : screen.sliders) {
      if (set_.count(path)) continue;
      set_.insert(path);
      const std::string value = shown == "0.65" ? "0.35" : "0.65";
      const Screen after = Read(Do("slide " + path + " " + value));
      EXPECT_EQ(after.sliders.count(path) ? after.sliders.at(path) : "(not shown)", value) << path;
    }
  }

  // Taps its way through the screens: on each, the first button not tapped yet in its scene
  // (none that leaves the game), else the back key; a scene that loads passes on its own.
  void Walk(int steps) {
    Screen screen = Read(Do("look"));
    int backs = 0;
    for (int i = 0; i < steps && backs < 4; i++) {
      SetSliders(screen);
      std::string next;
      for (const std::string& path : screen.buttons) {
        const std::string lower = Lower(path);
        if (lower.find("exit") != std::string::npos || lower.find("quit") != std::string::npos) continue;
        if (tapped_[screen.scene].insert(path).second) {
          next = path;
          break;
        }
      }
      std::string out = next.empty() ? Do("back") : Do("tap " + next);
      backs = next.empty() ? backs + 1 : 0;
      // A video that came up ends; a loading scene runs on.
      if (out.find("error:") != std::string::npos && out.find("video") != std::string::npos) Do("ad cancel");
      if (Read(out).scene.find("Loading") != std::string::npos) out = Do("wait 5");
      screen = Read(Do("look"));
      scenes_.insert(screen.scene);
    }
  }

  const std::set<std::string>& Set() const { return set_; }
  const std::string& Output() const { return game_.Output(); }
  const std::set<std::string>& Scenes() const { return scenes_; }
  void Quit() {
    game_.Send("quit\n");
    game_.CloseInput();
    EXPECT_EQ(game_.Wait(), 0);
  }

 private:
  apptest::GameProcess game_;
  size_t from_ = 0;
  std::map<std::string, std::set<std::string>> tapped_;
  std::set<std::string> set_;
  std::set<std::string> scenes_;
};

class SliderCrawlTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-sliders-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(SliderCrawlTest, ACrawlOverEveryShownSliderSetsItFromTheTerminal) {
  std::set<std::string> set, scenes;
  // Each leg starts the game again on the same directory, reaches its scene and walks from there.
  const std::vector<std::vector<std::string>> legs = {
      {"wait-scene 4_Lobby 30"},
      {"wait-scene 4_Lobby 30", "tap Canvas/All/LobbyView/WorldMap", "wait-scene 7_Select 10"},
      {"wait-scene 4_Lobby 30", "tap Canvas/All/LobbyView/WorldMap", "wait-scene 7_Select 10",
       "tap Canvas/World/World_0/Chapter_1", "tap Canvas/Modes/Mode_0/Chapter_1/Stages/Stage_1",
       "wait-scene Gameplay_BKH 10", "wait 2"},
  };
  for (const auto& road : legs) {
    SliderWalk walk(dir);
    for (const std::string& command : road) walk.Do(command);
    walk.Walk(300);
    set.insert(walk.Set().begin(), walk.Set().end());
    scenes.insert(walk.Scenes().begin(), walk.Scenes().end());
    walk.Quit();
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << walk.Output();
      return;
    }
  }
  for (const char* scene : {"4_Lobby", "7_Select", "Gameplay_BKH"})
    EXPECT_TRUE(scenes.count(scene)) << scene << " not walked";
  // The battle options' red-potion threshold is the game's one slider a player sets.
  EXPECT_EQ(set, std::set<std::string>{"Canvas/Option/Panel/Page0/PotionBar"});
}
