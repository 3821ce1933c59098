// The file-store promotion splash: language from the device, the chosen game's picture and
// link, and leaving at once when the document or its contents cannot be used.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Config.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/platform/Browser.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/rules/ScriptedRandom.h"
#include "world/opernurl.h"

namespace {

using testsupport::kPng;

std::string Document(const std::string& image3, const std::string& link3) {
  nlohmann::json first;
  for (int k = 1; k <= 6; k++) {
    first["UUID_IMG_" + std::to_string(k)] = "img-" + std::to_string(k);
    first["URL_" + std::to_string(k)] = "https://store.example/" + std::to_string(k);
  }
  first["UUID_IMG_3"] = image3;
  first["URL_3"] = link3;
  return nlohmann::json{{"entities", nlohmann::json::array({first})}}.dump();
}

class Opernurl : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Browser::Clear();
    engine::Scenes::Register("Promo_Next", [] { engine::SceneObject::Create("Next"); });
    // The builder runs when the scene loads, not here, so it sees whatever server holds then. Call
    // Serve before LoadScene; with server still null, the base address points at a loopback port
    // nobody listens on and the request fails.
    engine::Scenes::Register("Promo_Start", [this] {
      auto& root = engine::SceneObject::Create("Promo");
      auto& picture = engine::SceneObject::Create("Picture", &root).AddComponent<UITexture>();
      splash = &root.AddComponent<opernurl>([&](opernurl& o) {
        o.server_get = "promo.json";
        o.uitexture = &picture;
        o.NEXTSCENE = "Promo_Next";
        o.FileStoreBase =
            server ? server->Url("/") : "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/";
      });
    });
  }
  // The text is kept in a member because the handler reads it on later requests, after this call
  // has returned. Targets other than the document and the third image get a 404.
  void Serve(std::string document) {
    document_ = std::move(document);
    server = std::make_unique<test::LoopbackHttpServer>([this](const test::HttpExchange& ex) {
      test::HttpReply reply;
      if (ex.target == "/file/promo.json")
        reply.body = document_;
      else if (ex.target == "/file/img-3/data")
        reply.body = kPng;
      else
        reply.status = 404;
      return reply;
    });
  }
  // Runs frames with game time held (the 15-second timer cannot fire), giving the loopback
  // server real time, until the condition holds.
  bool AwaitNetwork(const std::function<bool()>& done) {
    // Scale 0 stops game time while frames still run; it goes back to 1 afterwards so that Seconds
    // advances the splash timer again.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 10000 && !done(); i++) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::Time::SetTimeScale(1);
    return done();
  }
  bool InNextScene() const { return engine::Scenes::Current() == "Promo_Next"; }

  std::string document_;
  // Declared after document_, so it is destroyed first and its handler cannot read a dead string.
  std::unique_ptr<test::LoopbackHttpServer> server;
  // Set while Promo_Start loads; null before that.
  opernurl* splash = nullptr;
};

TEST_F(Opernurl, ShowsTheChosenGameAndOpensItsPage) {
  engine::Config::Set("device.language", std::string("Korean"));
  Serve(Document("img-3", "https://store.example/three"));
  ScriptedRandom draws;
  draws.Int(1, 7, 3);
  LoadScene("Promo_Start");
  EXPECT_EQ(engine::Settings::GetInt("Language"), 1);
  ASSERT_TRUE(AwaitNetwork([&] { return splash->uitexture->HasImage(); }));
  // The server gives these bytes only for img-3, so a match shows that the third pair was picked.
  EXPECT_EQ(splash->uitexture->Image(), kPng);
  splash->intoad();
  EXPECT_EQ(engine::Browser::Opened(), std::vector<std::string>{"https://store.example/three"});
  // 13 seconds stay short of the 15-second timer; 2.5 more make 15.5 and pass it.
  Seconds(13);
  EXPECT_FALSE(InNextScene());
  Seconds(2.5);
  EXPECT_TRUE(InNextScene());
}

TEST_F(Opernurl, LeavesAtOnceWhenTheDocumentCannotBeUsed) {
  struct Case {
    const char* what;
    std::string document;
  };
  const Case cases[] = {
      {"no server", ""},
      {"not json", "<html>"},
      {"no entities", R"({"other": []})"},
      {"image id with a path in it", Document("../../secret", "https://store.example/three")},
  };
  for (const Case& c : cases) {
    // gtest runs SetUp once per test, so each case repeats it to clear the browser and register
    // the scenes again.
    SetUp();
    if (std::string(c.what) != "no server") Serve(c.document);
    ScriptedRandom draws;
    draws.Int(1, 7, 3);
    LoadScene("Promo_Start");
    // Game time is held during the wait, so reaching the next scene comes from the failure and not
    // from the timer.
    EXPECT_TRUE(AwaitNetwork([&] { return InNextScene(); })) << c.what;
    // Stops the old handler before the next Serve overwrites the document_ it reads.
    server.reset();
  }
}

TEST_F(Opernurl, LanguageFromTheDeviceName) {
  // French stands for a name outside the four known ones and gives 0, the same index as English.
  const std::pair<const char*, int> cases[] = {
      {"English", 0}, {"Korean", 1}, {"Japanese", 2}, {"Chinese", 3}, {"French", 0}};
  for (const auto& [name, index] : cases) {
    engine::Config::Set("device.language", std::string(name));
    auto& o = engine::SceneObject::Create("Language").AddComponent<opernurl>();
    o.CheckLanguage();
    EXPECT_EQ(o.lang, index) << name;
    EXPECT_EQ(engine::Settings::GetInt("Language"), index) << name;
  }
}

TEST_F(Opernurl, APageThatIsNoWebAddressIsNotOpened) {
  auto& o = engine::SceneObject::Create("Links").AddComponent<opernurl>();
  o.url_game = "file:///etc/passwd";
  o.intoad();
  EXPECT_TRUE(engine::Browser::Opened().empty());
}

}  // namespace
