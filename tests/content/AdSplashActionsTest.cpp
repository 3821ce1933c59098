// The ad splash's store button: once the event sheet, served on loopback, has picked another game
// of the maker, the splash shows it and its button opens that game's store page; the lobby follows
// at the splash's usual time.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Config.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "tests/content/ActionTable.h"
#include "tests/support/LoopbackHttpServer.h"
#include "world/GDriver.h"

namespace {

const std::string kSplash = "Canvas/GDriver";
const std::string kStorePage = "https://store.example/app/";

// The sheet's promotion block: two header lines, then five other games with their store pages. Its
// images are no web addresses, so none is fetched; it has no event rows.
std::string PromotionSheet() {
  std::string s = "title\tsheet of events\nhead\tAPP\tIMG_P\tIMG_L\tSTORE\n";
  for (int k = 0; k < 5; ++k) {
    const std::string n = std::to_string(k);
    s += "g" + n + "\tgame." + n + "\tnone\tnone\t" + kStorePage + n + "\n";
  }
  return s;
}

// A launch after the first, with the sheet served; the server lives as long as the screen.
std::function<void()> SheetServed() {
  auto server = std::make_shared<std::unique_ptr<test::LoopbackHttpServer>>();
  return [server] {
    const std::string sheet = PromotionSheet();
    *server = std::make_unique<test::LoopbackHttpServer>([sheet](const test::HttpExchange& ex) {
      test::HttpReply reply;
      if (ex.target.find("/export?format=tsv") != std::string::npos)
        reply.body = sheet;
      else
        reply.status = 404;
      return reply;
    });
    engine::Config::Set("eventSheet.serviceUrl", (*server)->Url(""));
    engine::Config::Set("eventSheet.sheetId", std::string("sheet42"));
    engine::Config::Set("eventSheet.appId", std::string("swordsman"));
    engine::Settings::SetInt("FIRST_PLAY", 1);
  };
}

// Game time held while the loopback server answers, until the splash shows its game.
void SplashShown() {
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 10000; ++i) {
    const engine::SceneObject* splash = engine::FindObject(kSplash + "/AD_OB");
    if (splash && splash->ActiveInHierarchy()) break;
    engine::Engine::RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  engine::Time::SetTimeScale(1);
}

// The last address opened is the store page of the game the splash picked.
std::function<std::string()> StorePageOpened() {
  return []() -> std::string {
    const engine::SceneObject* driver = engine::FindObject(kSplash);
    const GDriver* d = driver ? driver->GetComponent<GDriver>() : nullptr;
    if (!d) return "the splash is gone";
    const std::vector<engine::Event> opened = engine::EventLog::OfKind("url");
    const std::string want = kStorePage + std::to_string(d->randnum);
    if (opened.empty()) return "no address was opened";
    return opened.back().text == want ? "" : "the address opened is " + opened.back().text;
  };
}

std::vector<ActionScreen> TheSplashStoreOpensThePromotedGameRows(const GameData& start) {
  ActionScreen screen = OnRecord(
      start,
      {"ad splash",
       {},
       {{kSplash + "/AD_OB/Store", {"scene 1_AD"}, AllOf({StorePageOpened(), AfterSeconds(5, {"scene 4_Lobby"})})}}});
  screen.scene = "1_AD";
  screen.beforeOpening = SheetServed();
  screen.onceSettled = SplashShown;
  return {screen};
}

const bool kTheSplashStoreOpensThePromotedGameTable =
    ActionTables::Add("AdSplash", "TheSplashStoreOpensThePromotedGame", &TheSplashStoreOpensThePromotedGameRows);

}  // namespace
