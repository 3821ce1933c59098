#include "engine/platform/Udp.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Application.h"
#include "tests/support/LoopbackUdpResponder.h"

namespace engine {
namespace {

using test::LoopbackUdpResponder;
using Ms = std::chrono::milliseconds;

TEST(UdpTest, ExchangeGetsTheResponderReply) {
  Bytes reply(48, 0);
  reply[40] = 0xE1;
  LoopbackUdpResponder responder(reply);
  Bytes request(48, 0);
  request[0] = 0x1B;
  const Bytes got = UdpSocket::Exchange("127.0.0.1", responder.Port(), request, std::chrono::milliseconds(3000));
  EXPECT_EQ(got, reply);
  EXPECT_EQ(responder.Heard(), 1u);
  EXPECT_EQ(responder.LastRequest(), request);
}

TEST(UdpTest, SilenceHitsTheTimeOut) {
  LoopbackUdpResponder responder({});
  const auto started = std::chrono::steady_clock::now();
  try {
    UdpSocket::Exchange("127.0.0.1", responder.Port(), Bytes(48, 0), std::chrono::milliseconds(200));
    FAIL() << "a reply came from a silent responder";
  } catch (const UdpError& error) {
    EXPECT_STREQ(error.what(), "no reply before the time-out");
  }
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));  // it did wait
}

TEST(UdpTest, LookupAndBadPeersAreErrors) {
  EXPECT_EQ(UdpSocket::LookupIPv4("127.0.0.1"), "127.0.0.1");
  EXPECT_EQ(UdpSocket::LookupIPv4("localhost"), "127.0.0.1");
  EXPECT_THROW(UdpSocket::LookupIPv4(""), UdpError);
  EXPECT_THROW(UdpSocket::Exchange("127.0.0.1", 0, Bytes(1), std::chrono::milliseconds(10)), UdpError);
  EXPECT_THROW(UdpSocket::Exchange("127.0.0.1", 70000, Bytes(1), std::chrono::milliseconds(10)), UdpError);
}

// A stand-in resolver that never answers on its own: each lookup blocks until the test lets it
// go (or ten seconds pass), as the system's does with a name server that stays silent.
struct SilentResolver {
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
  };
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();

  SilentResolver() {
    // The lookup's thread keeps the gate alive: it may outlive the test.
    UdpSocket::ReplaceLookupForTests([gate = gate](const std::string&) -> std::string {
      ++gate->started;
      std::unique_lock lock(gate->mutex);
      gate->opened.wait_for(lock, Ms(10000), [&] { return gate->open; });
      ++gate->finished;
      return "127.0.0.1";
    });
  }
  ~SilentResolver() {
    UdpSocket::ReplaceLookupForTests({});
    const std::lock_guard lock(gate->mutex);
    gate->open = true;
    gate->opened.notify_all();
  }
};

// The game's stop flag, set by a signal handler as the front end's is; a second signal leaves it
// alone, as a signal that does not end the game does.
volatile std::sig_atomic_t g_stop = 0;
void OnStop(int) { g_stop = 1; }
void OnOther(int) {}

class UdpStopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_stop = 0;
    Catch(SIGUSR1, OnStop, &savedStop_);
    Catch(SIGUSR2, OnOther, &savedOther_);
    Application::WatchStopFlag(&g_stop);
  }
  void TearDown() override {
    Application::WatchStopFlag(nullptr);
    sigaction(SIGUSR1, &savedStop_, nullptr);
    sigaction(SIGUSR2, &savedOther_, nullptr);
  }
  // As the terminal front end installs them: with SA_RESTART, which the system's own waits
  // follow, so only a wait that looks at the flag ends.
  static void Catch(int signal, void (*handler)(int), struct sigaction* saved) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, saved);
  }

 private:
  struct sigaction savedStop_ {
  }, savedOther_{};
};

TEST_F(UdpStopTest, ALookupNoOneAnswersIsLeftAtTheTimeOut) {
  SilentResolver resolver;
  LoopbackUdpResponder responder(Bytes(48, 1));
  try {
    UdpSocket::Exchange("time.example.test", responder.Port(), Bytes(48, 0), Ms(300));
    FAIL() << "the exchange waited for the lookup";
  } catch (const UdpError& error) {
    EXPECT_STREQ(error.what(), "no answer to the lookup of \"time.example.test\" before the time-out");
  }
  EXPECT_EQ(resolver.gate->started.load(), 1);
  EXPECT_EQ(resolver.gate->finished.load(), 0) << "the exchange is over while the lookup still blocks";
  EXPECT_EQ(responder.Heard(), 0u);
  EXPECT_THROW(UdpSocket::LookupIPv4("time.example.test", Ms(50)), UdpError);
}

// A stop signal ends the wait at once wherever it is (the lookup, the reply), long before the
// time-out; the caller's thread gets the signal, not the lookup's.
TEST_F(UdpStopTest, AStopSignalEndsTheWaitWhereverItIs) {
  for (const bool inTheLookup : {true, false}) {
    SCOPED_TRACE(inTheLookup ? "the lookup" : "the reply");
    g_stop = 0;
    std::optional<SilentResolver> resolver;
    if (inTheLookup) resolver.emplace();
    LoopbackUdpResponder responder({});
    const pthread_t caller = pthread_self();
    std::atomic<bool> over{false};
    std::thread signaller([&] {
      // Once the wait is under way, the game is told to stop.
      const auto giveUp = std::chrono::steady_clock::now() + Ms(10000);
      while (!over && (inTheLookup ? resolver->gate->started == 0 : responder.Heard() == 0) &&
             std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(Ms(5));
      std::this_thread::sleep_for(Ms(50));
      if (!over) pthread_kill(caller, SIGUSR1);
    });
    try {
      UdpSocket::Exchange(inTheLookup ? "time.example.test" : "127.0.0.1", responder.Port(), Bytes(48, 0), Ms(20000));
      ADD_FAILURE() << "a reply came";
    } catch (const UdpError& error) {
      EXPECT_STREQ(error.what(), "stopped: the game is ending");
    }
    over = true;
    signaller.join();
    if (inTheLookup) {
      EXPECT_EQ(resolver->gate->finished.load(), 0);
    }
    // A wait made once the flag is up gives up before it begins.
    EXPECT_THROW(UdpSocket::Exchange("127.0.0.1", responder.Port(), Bytes(48, 0), Ms(20000)), UdpError);
    EXPECT_EQ(responder.Heard(), inTheLookup ? 0u : 1u);
  }
}

// Signals that do not stop the game (a resize, a child ending) wake the wait for the reply; each
// time it waits on for what is left of the one time-out, never for a new one.
TEST_F(UdpStopTest, OtherSignalsDoNotRestartTheTimeOut) {
  LoopbackUdpResponder responder({});
  const pthread_t caller = pthread_self();
  std::atomic<bool> over{false};
  std::thread signaller([&] {
    const auto giveUp = std::chrono::steady_clock::now() + Ms(4000);
    while (!over && std::chrono::steady_clock::now() < giveUp) {
      pthread_kill(caller, SIGUSR2);
      std::this_thread::sleep_for(Ms(100));
    }
  });
  const auto started = std::chrono::steady_clock::now();
  try {
    UdpSocket::Exchange("127.0.0.1", responder.Port(), Bytes(48, 0), Ms(500));
    ADD_FAILURE() << "a reply came from a silent responder";
  } catch (const UdpError& error) {
    EXPECT_STREQ(error.what(), "no reply before the time-out");
  }
  const auto waited = std::chrono::steady_clock::now() - started;
  over = true;
  signaller.join();
  // Restarted at every signal, the wait would last until the signals stop, and then some.
  EXPECT_LT(waited, Ms(3000));
}

}  // namespace
}  // namespace engine
