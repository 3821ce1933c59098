// What the player hears, through the real program: the sounds of a run read from its event log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"

namespace fs = std::filesystem;

namespace {

class SoundTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-sound-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // The event log of a script played on the test's data directory, one "frame kind text" a line.
  std::vector<std::string> Events(const std::string& script) {
    const fs::path log = dir / "events.log";
    const apptest::Run r =
        apptest::RunScript({"--data-dir", dir.string(), "--script", "/dev/stdin", "--event-log", log.string()}, script);
    EXPECT_EQ(r.status, 0) << r.out;
    std::vector<std::string> events;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) events.push_back(line.substr(line.find(' ') + 1));
    return events;
  }
};

// The events from the load of a scene (its n-th load) to the next scene load.
std::vector<std::string> InScene(const std::vector<std::string>& events, const std::string& scene, int n = 1) {
  std::vector<std::string> in;
  bool inside = false;
  for (const std::string& e : events) {
    if (e.rfind("scene ", 0) == 0) inside = e == "scene " + scene && --n == 0;
    if (inside) in.push_back(e);
  }
  return in;
}

bool Has(const std::vector<std::string>& events, const std::string& text) {
  for (const std::string& e : events)
    if (e.find(text) != std::string::npos) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& events) {
  std::string all;
  for (const std::string& e : events) all += e + "\n";
  return all;
}

}  // namespace

// The lobby's music lives on across scenes: a battle holds it muted, the battle's own music
// switch leaves it so, and the lobby brings it back. The hero's strikes sound.
TEST_F(SoundTest, TheBattleHoldsTheLobbyMusicAndTheHeroStrikesAloud) {
  const std::vector<std::string> events = Events(std::string(apptest::kToTheFirstBattle) +
                                                 "tap Canvas/Screen/UI_TUTORIAL/Close\n"
                                                 "wait 4\n"
                                                 "tap Canvas/Option/Open\n"
                                                 "tap Canvas/Option/Panel/Tabs/Screen\n"
                                                 "tap Canvas/Option/Panel/Page1/Music\n"
                                                 "tap Canvas/Option/Panel/Page1/Music\n"
                                                 "back\n"
                                                 "wait 0.5\n"
                                                 "tap Canvas/Screen/UI_PAUSE/GiveUp\n"
                                                 "wait-scene 4_Lobby 30\n"
                                                 "quit\n");
  const std::vector<std::string> battle = InScene(events, "Gameplay_BKH");
  ASSERT_FALSE(battle.empty()) << Joined(events);
  EXPECT_TRUE(Has(battle, "sound mute bgm_lobby")) << Joined(battle);
  EXPECT_FALSE(Has(battle, "sound unmute bgm_lobby")) << "the battle's music switch is the battle's\n"
                                                      << Joined(battle);
  EXPECT_TRUE(Has(battle, "sound play bgm_battle_")) << Joined(battle);
  EXPECT_TRUE(Has(battle, "sound one-shot sfx_attack_")) << Joined(battle);
  const std::vector<std::string> lobby = InScene(events, "4_Lobby", 2);
  EXPECT_TRUE(Has(lobby, "sound unmute bgm_lobby")) << Joined(lobby);
  EXPECT_TRUE(Has(lobby, "sound play bgm_lobby")) << Joined(lobby);
}
