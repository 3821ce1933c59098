// What a network that drops the time query costs a player: the longest frame of a lobby entry
// and of mine visits (the mine page opened and left three times, and its gold collected), with a
// time server that never answers (a loopback port that is bound and never replies) and with none
// asked; goal: within 50 ms of each other. The start-up's one question (the clock's first
// frame, which waits for the receive time-out once a run) is reported beside them, as are the
// questions the server heard.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "bench/HeadlessStart.h"
#include "content/Content.h"
#include "core/save/DataManager.h"
#include "engine/Application.h"
#include "engine/Arg.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/SettingsBackend.h"
#include "engine/platform/PlatformServices.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
using Wall = std::chrono::steady_clock;

void RegisterOnce() {
  static const bool registered = [] {
    RegisterContent();
    return true;
  }();
  (void)registered;
}

// A UDP port on 127.0.0.1 that takes datagrams and never answers them.
class SilentPort {
 public:
  SilentPort() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  int Port() const { return port_; }
  // The questions that came since the last count (read off the socket, still unanswered).
  int Heard() {
    int n = 0;
    char buffer[512];
    while (::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT) >= 0) n++;
    return n;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The wall time of one step (a frame, or a tap and the frame it takes effect in), in ms.
double Timed(const std::function<void()>& step) {
  const auto t0 = Wall::now();
  step();
  return std::chrono::duration<double, std::milli>(Wall::now() - t0).count();
}

struct Longest {
  double startup = 0, lobby = 0, mine = 0;
  bool played = true;  // the lobby opened (a broken installation stops at the start)
};

// The frames of `seconds` of game time, the first of them after `first` (a load or a tap).
double LongestFrame(const std::function<void()>& first, double seconds) {
  double longest = Timed([&] {
    first();
    engine::Engine::Frame();
  });
  for (int n = static_cast<int>(seconds / kFrameTime); n > 0; --n)
    longest = std::max(longest, Timed([] { engine::Engine::Frame(); }));
  return longest;
}

// A run to the lobby of a player whose mine has run two hours, then three visits to the mine.
Longest PlayLobbyAndMine(int port) {
  RegisterOnce();
  bench::StartHeadless(kFrameTime, port ? "127.0.0.1" : "");
  if (port) engine::Config::Set("timeServer.port", std::int64_t{port});
  Longest longest;
  longest.startup = LongestFrame([] { engine::Scenes::LoadNow("0_Logo"); }, 0);
  GameData& record = DataManager::Instance()->gameData;
  record.playerLevel = 30;
  record.Offline_Working = true;
  record.Saved_Time_Offline = engine::Clock::LocalNow().AddSeconds(-7200).ticks;
  longest.lobby = LongestFrame([] { engine::Scenes::LoadNow("4_Lobby"); }, 2);
  longest.played = !engine::Application::Failed() && engine::Scenes::Current() == "4_Lobby";
  const auto page = [](int number) {
    return [number] {
      if (engine::SceneObject* lobby = engine::FindObject("Canvas/Lobby"))
        lobby->SendMessage("SelectBot", engine::Arg(number));
    };
  };
  for (int visit = 0; visit < 3; ++visit) {
    longest.mine = std::max(longest.mine, LongestFrame(page(5), 0.5));
    longest.mine = std::max(longest.mine, LongestFrame(page(0), 0.5));
  }
  engine::PlatformServices::Shutdown();
  engine::Engine::Shutdown();
  return longest;
}

void BM_LobbyAndMineWithASilentTimeServer(benchmark::State& state) {
  SilentPort silent;
  if (!silent.Port()) state.SkipWithError("no loopback UDP port");
  Longest none, quiet;
  int questions = 0;
  for (auto _ : state) {
    const Longest a = PlayLobbyAndMine(0);
    const Longest b = PlayLobbyAndMine(silent.Port());
    questions += silent.Heard();
    if (!a.played || !b.played) state.SkipWithError("the lobby did not open");
    none = {std::max(none.startup, a.startup), std::max(none.lobby, a.lobby), std::max(none.mine, a.mine)};
    quiet = {std::max(quiet.startup, b.startup), std::max(quiet.lobby, b.lobby), std::max(quiet.mine, b.mine)};
  }
  state.counters["no_server_lobby_entry_ms"] = none.lobby;
  state.counters["no_server_mine_visit_ms"] = none.mine;
  state.counters["silent_lobby_entry_ms"] = quiet.lobby;
  state.counters["silent_mine_visit_ms"] = quiet.mine;
  state.counters["excess_ms"] = std::max(quiet.lobby - none.lobby, quiet.mine - none.mine);
  state.counters["silent_startup_frame_ms"] = quiet.startup;
  state.counters["questions_per_run"] = static_cast<double>(questions) / static_cast<double>(state.iterations());
  state.SetLabel("longest frames; goal: excess within 50 ms");
}
BENCHMARK(BM_LobbyAndMineWithASilentTimeServer)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
