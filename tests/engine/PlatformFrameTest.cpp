// The platform services inside the running frame loop: web replies resume a
// waiting routine, advertisements count game time, and calls are recorded.

#include <gtest/gtest.h>

#include <thread>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/EventLog.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlatformServices.h"
#include "tests/support/LoopbackHttpServer.h"

namespace engine {
namespace {

class Fetcher : public Component {
 public:
  std::string url;
  std::string body;
  // -1 stands for "not resumed yet"; the waiting loop in the test runs until this turns into a
  // real frame number.
  int64_t resumedFrame = -1;

  Routine Fetch() {
    // The local keeps hold of the request across the wait, so the reply can still be read after
    // the routine resumes.
    auto request = Http::GetText(url);
    co_await WaitDone(request);
    body = request->Response().body;
    resumedFrame = Time::FrameCount();
  }
};

class PlatformFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keys are registered on an empty Config and given their defaults before the engine and then
    // the services start; TearDown stops them in the reverse order.
    Config::Reset();
    PlatformServices::RegisterConfig();
    Config::UseDefaults();
    Engine::Start(EngineOptions{});
    PlatformServices::Start();
  }
  void TearDown() override {
    PlatformServices::Shutdown();
    Engine::Shutdown();
    Config::Reset();
  }
};

TEST_F(PlatformFrameTest, RoutineWaitingOnAWebRequestResumesWhenTheReplyIsDelivered) {
  test::LoopbackHttpServer server([](const test::HttpExchange&) { return test::HttpReply{.body = "sheet"}; });
  auto& fetcher = SceneObject::Create("fetcher").AddComponent<Fetcher>();
  fetcher.url = server.Url("/export");
  const int64_t startFrame = Time::FrameCount();
  fetcher.StartRoutine(fetcher.Fetch());
  EXPECT_EQ(fetcher.resumedFrame, -1);
  // The reply comes in real time over a socket, so each round sleeps 1 ms and then runs a frame to
  // deliver it. The limit of 5000 rounds ends the test if no reply comes.
  for (int i = 0; i < 5000 && fetcher.resumedFrame < 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Engine::Frame();
  }
  EXPECT_EQ(fetcher.body, "sheet");
  EXPECT_GT(fetcher.resumedFrame, startFrame);
  EXPECT_TRUE(EventLog::Contains("web", "GET " + fetcher.url));
}

TEST_F(PlatformFrameTest, AdvertisementCountsGameSecondsNotFrames) {
  struct Listener : AdListener {
    int completed = 0;
    void OnAdCompleted(const AdClient&, const std::string&) override { ++completed; }
  } listener;
  Config::Set("ads.primaryRewarded.seconds", 1.0);
  AdClient& client = Ads::PrimaryRewarded();
  client.Subscribe(&listener);
  client.Load();
  Engine::Frame();
  client.Show();
  Time::SetTimeScale(0);  // paused: the video does not move on
  Engine::RunFrames(120);
  EXPECT_EQ(listener.completed, 0);
  Time::SetTimeScale(1);
  // At 60 frames a second, 50 frames are about 0.83 s, short of the 1 s set above; 20 more make
  // about 1.17 s.
  Engine::RunFrames(50);
  EXPECT_EQ(listener.completed, 0);
  Engine::RunFrames(20);
  EXPECT_EQ(listener.completed, 1);
  EXPECT_TRUE(EventLog::Contains("platform", "ads: primaryRewarded completed default"));
  // The listener is a local, so it is taken off the client before it goes out of scope.
  client.Unsubscribe(&listener);
}

}  // namespace
}  // namespace engine
