// The time server's question at the start, through the real program, when the network does not
// answer: a name server that never replies (named by a resolv.conf of the game's own, in a
// private mount namespace; this needs root and is skipped without it) or a time server that never
// replies. The start reaches the lobby after one wait of at most three seconds, and a signal that
// ends the game ends it at once during that wait, as the end of input at the terminal does.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/GameProcess.h"
#include "tests/support/LoopbackUdpResponder.h"

namespace fs = std::filesystem;
using apptest::GameProcess;

namespace {

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// A name server that never answers: UDP and TCP bound on port 53 of a loopback address of its
// own (other test runs may hold one at the same time), never read.
class SilentNameServer {
 public:
  SilentNameServer() {
    for (int tries = 0; tries < 64 && address_.empty(); ++tries) {
      const std::string address = "127.53." + std::to_string((getpid() + tries) % 250 + 1) + ".1";
      if (Bind(address)) address_ = address;
    }
  }
  ~SilentNameServer() { CloseAll(); }
  SilentNameServer(const SilentNameServer&) = delete;
  SilentNameServer& operator=(const SilentNameServer&) = delete;

  // Empty when no address could be had.
  const std::string& Address() const { return address_; }
  // Whether a question has come within `seconds` (it is left unread).
  bool Asked(double seconds) const {
    pollfd p{udp_, POLLIN, 0};
    return poll(&p, 1, static_cast<int>(seconds * 1000)) > 0;
  }

  // Drops the questions an earlier game left unread, so that Asked waits for the next game's.
  void Forget() const {
    char datagram[512];
    while (recv(udp_, datagram, sizeof datagram, MSG_DONTWAIT) >= 0) {}
  }

 private:
  bool Bind(const std::string& address) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(53);
    inet_pton(AF_INET, address.c_str(), &at.sin_addr);
    udp_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    tcp_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto* any = reinterpret_cast<const sockaddr*>(&at);
    if (udp_ >= 0 && tcp_ >= 0 && bind(udp_, any, sizeof at) == 0 && bind(tcp_, any, sizeof at) == 0 &&
        listen(tcp_, 8) == 0)
      return true;
    CloseAll();
    return false;
  }
  void CloseAll() {
    if (udp_ >= 0) close(udp_);
    if (tcp_ >= 0) close(tcp_);
    udp_ = tcp_ = -1;
  }

  std::string address_;
  int udp_ = -1, tcp_ = -1;
};

// In the child, before the game starts: a mount namespace of its own, where /etc/resolv.conf is
// `file`. Only what the system allows: async-signal-safe calls.
bool PrivateResolver(const char* file) {
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(file, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
}

class TimeQuestionWaitTest : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() / ("swordsman-timeq-" + std::to_string(getpid()));
  fs::path dir = root / "data";
  fs::path resolvConf = root / "resolv.conf";
  SilentNameServer nameServer;

  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(root); }

  // Whether the game can be given a resolver that asks the silent name server only; the reason
  // when not.
  std::string ResolverProblem() {
    if (geteuid() != 0) return "this needs root (a private mount namespace with its own resolv.conf)";
    if (nameServer.Address().empty()) return "no loopback address was free for a name server on port 53";
    std::ofstream(resolvConf) << "nameserver " << nameServer.Address() << "\n";
    const std::string file = resolvConf.string();
    const pid_t child = fork();
    if (child == 0) _exit(PrivateResolver(file.c_str()) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the system refuses a private mount namespace";
    return {};
  }

  // The time server is a host name that only the silent name server is asked about.
  GameProcess::Setup BehindTheSilentNameServer(const std::string& terminal = {}) {
    std::ofstream(dir / "config.json") << R"({"timeServer": {"host": "time.swordsman.test"}})";
    GameProcess::Setup setup{{"--data-dir", dir.string()}, terminal, {}};
    setup.beforeStart = [file = resolvConf.string()] { return PrivateResolver(file.c_str()); };
    return setup;
  }

  std::string DevLog() const {
    std::ifstream in(dir / "dev.log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(TimeQuestionWaitTest, WithANameServerThatNeverAnswersTheStartWaitsOnce) {
  if (const std::string problem = ResolverProblem(); !problem.empty()) GTEST_SKIP() << problem;
  GameProcess game(BehindTheSilentNameServer());
  game.Send("wait-scene 4_Lobby 30\nlook\nquit\n");
  ASSERT_TRUE(nameServer.Asked(30)) << "the game never looked the time server up\n" << game.Output();
  const auto asked = SteadyClock::now();
  ASSERT_EQ(game.Wait(60), 0) << game.Output();
  // The question gives up at three seconds; the system's resolver would hold it ten and more.
  EXPECT_LT(SecondsSince(asked), 7.0);
  EXPECT_EQ(game.Output().find("not reached"), std::string::npos) << game.Output();
  EXPECT_NE(game.Output().find("Canvas/All/LobbyView/WorldMap"), std::string::npos) << game.Output();
  const std::string log = DevLog();
  EXPECT_NE(log.find("time server: no answer to the lookup of \"time.swordsman.test\" before the time-out"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Error? - offline time get"), std::string::npos) << log;
}

// Each way a player ends the game while the question waits: Ctrl-C and Ctrl-D (the end of input)
// at the terminal, SIGTERM, and SIGTERM sent again and again (a signal that does not end the wait
// must not start it afresh).
TEST_F(TimeQuestionWaitTest, ASignalOrTheEndOfInputEndsTheGameAtOnceWhileTheQuestionWaits) {
  const std::string resolverProblem = ResolverProblem();
  struct Case {
    const char* what;
    bool nameServerSilent;  // else the time server is
    bool atTerminal;
    int signals;  // SIGTERMs; 0 types `typed`
    const char* typed;
  } cases[] = {
      {"Ctrl-C at the terminal, no name server answering", true, true, 0, "\x03"},
      {"Ctrl-D at the terminal, the time server silent", false, true, 0, "\x04"},
      {"SIGTERM, no name server answering", true, false, 1, nullptr},
      {"SIGTERM three times, the time server silent", false, false, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.nameServerSilent && !resolverProblem.empty()) {
      std::cout << "[  SKIPPED ] " << c.what << ": " << resolverProblem << "\n";
      continue;
    }
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The game of the case before asked too: its questions must not stand for this one's.
    nameServer.Forget();
    apptest::Terminal terminal;
    test::LoopbackUdpResponder timeServer({});
    GameProcess::Setup setup;
    if (c.nameServerSilent) {
      setup = BehindTheSilentNameServer(c.atTerminal ? terminal.Path() : std::string());
    } else {
      std::ofstream(dir / "config.json") << R"({"timeServer": {"host": "127.0.0.1", "port": )" << timeServer.Port()
                                         << "}}";
      setup = GameProcess::Setup{{"--data-dir", dir.string()}, c.atTerminal ? terminal.Path() : std::string(), {}};
    }
    GameProcess game(setup);
    ASSERT_GT(game.Pid(), 0);
    if (!c.atTerminal) game.Send("wait-scene 4_Lobby 30\n");
    if (c.nameServerSilent) {
      ASSERT_TRUE(nameServer.Asked(30)) << game.Output();
    } else {
      const auto giveUp = SteadyClock::now() + std::chrono::seconds(30);
      while (timeServer.Heard() == 0 && SteadyClock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ASSERT_EQ(timeServer.Heard(), 1u) << game.Output();
    }
    // Well inside the wait: held on to its end, it would last over 2.5 s more.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto signalled = SteadyClock::now();
    if (c.signals == 0) {
      ASSERT_TRUE(terminal.Type(c.typed));
    } else {
      for (int n = 0; n < c.signals; ++n) {
        if (n > 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(game.Pid(), SIGTERM);
      }
    }
    EXPECT_EQ(game.Wait(30), 0) << game.Output();
    // Held on, the lookup would have taken nine seconds more, a restarted reply wait three.
    EXPECT_LT(SecondsSince(signalled), 2.5);
    EXPECT_NE(DevLog().find("time server: stopped: the game is ending"), std::string::npos) << DevLog();
  }
}

// A script's end of input ends the script, not the command it runs: on a pipe closed as soon as
// its lines are written, or given as a file while standard input is empty (as CI starts it), the
// question waits for a slow time server's answer and the script plays on to its end.
TEST_F(TimeQuestionWaitTest, AScriptWhoseInputEndsStillWaitsForTheAnswer) {
  // A server's reply of the computer's own time, a little late.
  std::vector<uint8_t> reply(48, 0);
  reply[0] = 0x24;  // version 4, server
  const uint32_t seconds = static_cast<uint32_t>(time(nullptr) + 2208988800LL);
  for (int i = 0; i < 4; ++i) reply[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
  const std::string lines = "wait-scene 4_Lobby 30\nget MONTH\nquit\n";
  for (const bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "--script FILE, standard input empty" : "the script on standard input");
    fs::remove_all(dir);
    fs::create_directories(dir);
    test::LoopbackUdpResponder timeServer(reply, std::chrono::milliseconds(400));
    std::ofstream(dir / "config.json") << R"({"timeServer": {"host": "127.0.0.1", "port": )" << timeServer.Port()
                                       << "}}";
    GameProcess::Setup setup{{"--data-dir", dir.string()}, {}, {}};
    if (fromFile) {
      std::ofstream(root / "script.txt") << lines;
      setup.args.insert(setup.args.end(), {"--script", (root / "script.txt").string()});
    }
    GameProcess game(setup);
    if (!fromFile) game.Send(lines);
    game.CloseInput();
    EXPECT_EQ(game.Wait(30), 0) << game.Output();
    EXPECT_EQ(timeServer.Heard(), 1u);
    EXPECT_NE(game.Output().find("== 4_Lobby =="), std::string::npos) << game.Output();
    EXPECT_NE(game.Output().find("> quit"), std::string::npos) << game.Output();
    const std::string log = DevLog();
    EXPECT_EQ(log.find("time server:"), std::string::npos) << log;
    EXPECT_EQ(log.find("offline time get"), std::string::npos) << log;
  }
}

}  // namespace
