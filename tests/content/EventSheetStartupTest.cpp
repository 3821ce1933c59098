// The start-up scene against a sheet served on loopback: the stored event values, the splash,
// the switch that turns the game off, and a launch with no sheet at all.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes/EventObjects.h"
#include "core/save/DataManager.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/platform/Browser.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SampleBytes.h"
#include "world/Event_Main.h"
#include "world/GDriver.h"
#include "world/Lobby_Event.h"
#include "world/Lobby_Event_Lobby.h"

namespace {

using testsupport::kPng;

// One event row: the game it is for, the three values and the notice.
struct Row {
  // The fields are in the sheet's column order, which the brace initialisers in the tests rely on.
  // They are all text, so a test can also put in a malformed value such as "E2x".
  std::string app, e1, e2, e3, active;
};

// A sheet of 108 lines: two header lines, five promoted games, a header, 100 event rows.
std::string Sheet(const std::vector<std::string>& promoApps, const std::vector<std::pair<int, Row>>& rows,
                  const std::string& imageBase, const std::string& storeBase) {
  std::string s = "title\tsheet of events\nhead\tAPP\tIMG_P\tIMG_L\tSTORE\n";
  for (int k = 0; k < 5; k++) {
    const std::string n = std::to_string(k);
    // The image base is given without a closing slash, and the game's number is appended straight
    // to the store base. at() throws if fewer than five games are passed.
    s += "g" + n + "\t" + promoApps.at(k) + "\t" + imageBase + "/img/p" + n + ".png\t" + imageBase + "/img/l" + n +
         ".png\t" + storeBase + n + "\n";
  }
  s += "head\tAPP\tE1\tE2\tE3\tACTIVE\n";
  for (int r = 0; r < 100; r++) {
    // Filler for rows a test doesn't set: it belongs to another game, so it must not affect the
    // stored values.
    Row row{"other", "E0", "M0", "X0", "TRUE"};
    // If a row number is given twice the later one wins; a number outside 0 to 99 matches no row
    // and is silently ignored.
    for (const auto& [at, given] : rows)
      if (at == r) row = given;
    s += "ev\t" + row.app + "\t" + row.e1 + "\t" + row.e2 + "\t" + row.e3 + "\t" + row.active + "\n";
  }
  return s;
}

// None of these is the configured appId, so any of the five may be promoted.
const std::vector<std::string> kOtherGames = {"game.a", "game.b", "game.c", "game.d", "game.e"};
// The server compares this whole target, query included. The id in it must stay the same as the
// sheetId set in SetUp, or the sheet turns into a 404.
const std::string kSheetTarget = "/spreadsheets/u/0/d/sheet42/export?format=tsv&id=sheet42&gid=0";

// Runs the start-up scene with a small scene behind it, against a local server whose replies the
// test can change. A test sets the stored values and the server first and loads Event_Start last.
// Where the sheet must name the server's own address, Serve("") comes first, since the address is
// known once the server runs, and SetSheet then supplies the real text.
class EventSheetStartup : public EngineTest {
 protected:
  // Tests with several cases call this again for each one, so settings and configuration special
  // to a case have to be set after it. It leaves sheet_, image_ and server_ as they were.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Scenes::Register("Event_Start", [] {
      auto& root = engine::SceneObject::Create("Root");
      AddEventObjects(root, "Event_Next");
    });
    // The next scene stands in for the lobby: its event banner and board read the stored values.
    engine::Scenes::Register("Event_Next", [] {
      auto& next = engine::SceneObject::Create("Next");
      next.AddComponent<Lobby_Event>();
      next.AddComponent<Lobby_Event_Lobby>();
    });
    // Marks the game as launched before; without this key the scene takes the first-launch path
    // and does not ask for the sheet.
    engine::Settings::SetInt("FIRST_PLAY", 1);
    engine::Config::Set("eventSheet.sheetId", std::string("sheet42"));
    engine::Config::Set("eventSheet.appId", std::string("swordsman"));
    // The tests compare the whole list of opened pages, so pages from an earlier test or case must
    // go.
    engine::Browser::Clear();
  }

  void Serve(std::string sheet) {
    SetSheet(std::move(sheet));
    // The handler runs on the server's thread and reads the fixture through this, hence the lock
    // around the reply.
    server_ = std::make_unique<test::LoopbackHttpServer>([this](const test::HttpExchange& ex) {
      test::HttpReply reply;
      std::lock_guard lock(mutex_);
      if (ex.target == kSheetTarget) {
        reply.body = sheet_;
      } else if (ex.target.starts_with("/img/")) {
        reply.body = image_;
        // The type says PNG whatever the bytes are, so when a test serves HTML here the declared
        // type can't be what gives it away.
        reply.contentType = "image/png";
      } else {
        reply.status = 404;
      }
      return reply;
    });
    engine::Config::Set("eventSheet.serviceUrl", server_->Url(""));
  }

  // The server thread reads these.
  void SetSheet(std::string sheet) {
    std::lock_guard lock(mutex_);
    sheet_ = std::move(sheet);
  }
  void SetImage(std::string image) {
    std::lock_guard lock(mutex_);
    image_ = std::move(image);
  }

  // Valid only while Event_Start is loaded: the next scene has no Root/GDriver, and the result of
  // Find is dereferenced unchecked.
  GDriver& Driver() { return *Find("Root/GDriver")->GetComponent<GDriver>(); }

  // Runs frames with game time held, giving the loopback server real time, until the
  // condition holds: however slow the machine, no game timer runs out meanwhile.
  bool AwaitNetwork(const std::function<bool()>& done) {
    engine::Time::SetTimeScale(0);
    // Up to 10000 rounds of at least a millisecond, so a condition that never comes true fails
    // after some ten seconds or more instead of hanging.
    for (int i = 0; i < 10000 && !done(); i++) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Reached on success and on timeout alike, so the game clock runs again either way.
    engine::Time::SetTimeScale(1);
    return done();
  }
  // Runs frames of game time until the condition holds.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); i++) Frames(1);
    return done();
  }
  // Compares whole lines, so "SHOW ADS" is not satisfied by "SHOW ADS_IMG".
  bool Logged(const std::string& line) const {
    for (const std::string& l : LogLines())
      if (l == line) return true;
    return false;
  }
  bool InNextScene() const { return engine::Scenes::Current() == "Event_Next"; }

  // Guards sheet_ and image_, which the test thread writes and the server thread reads.
  std::mutex mutex_;
  std::string sheet_;
  std::string image_ = kPng;
  // Declared last so that it is destroyed first: the handler uses the members above, which must
  // outlive the server.
  std::unique_ptr<test::LoopbackHttpServer> server_;
};

TEST_F(EventSheetStartup, StoresThisGamesLastRowAndShowsTheSplash) {
  Serve("");
  // Two rows are for this game. Row 40 is expected to win, so E1, M3 and X0 are stored as 1, 3 and
  // 0, and its last column becomes the notice.
  SetSheet(Sheet(kOtherGames,
                 {{3, {"swordsman", "E2", "M5", "X7", "old notice"}},
                  {40, {"swordsman", "E1", "M3", "X0", "2026-12-20 ~ 2026-12-27"}}},
                 server_->Url(""), "https://store.example/app/"));
  LoadScene("Event_Start");

  ASSERT_TRUE(AwaitNetwork([&] { return Logged("SHOW ADS_IMG"); }));
  GDriver& driver = Driver();
  EXPECT_TRUE(Find("Root/GDriver/AD_OB")->ActiveSelf());
  // The promoted game is picked at random, so the expected image and store page are built from the
  // number picked.
  const std::string k = std::to_string(driver.randnum);
  EXPECT_EQ(driver.Img_Texture->Source(), server_->Url("/img/p" + k + ".png"));
  EXPECT_EQ(driver.Img_Texture->Image(), kPng);
  // Row 99 is filler, so its TRUE shows that the sheet was read to its last line.
  EXPECT_EQ(driver.EVENT.at(99).ACTIVE, "TRUE");

  // The event check ran from the last cell: the lower of the two rows for this game wins.
  EXPECT_EQ(engine::Settings::GetInt("EVENT1"), 1);
  EXPECT_EQ(engine::Settings::GetInt("EVENT2"), 3);
  EXPECT_EQ(engine::Settings::GetInt("EVENT3"), 0);
  EXPECT_EQ(engine::Settings::GetString("NOTICE1"), "2026-12-20 ~ 2026-12-27");
  EXPECT_TRUE(Logged("EVENT 1,2,3 : 1/3/0"));

  EXPECT_TRUE(Tap("Root/GDriver/AD_OB/Store"));
  EXPECT_EQ(engine::Browser::Opened(), std::vector<std::string>{"https://store.example/app/" + k});

  // The sheet was downloaded once for all 520 cells.
  size_t sheetRequests = 0;
  // The comparison adds 1 or 0. The 520 cells are 5 games of 4 cells and 100 rows of 5.
  for (const auto& ex : server_->Received()) sheetRequests += ex.target == kSheetTarget;
  EXPECT_EQ(sheetRequests, 1u);

  ASSERT_NE(Event_Main::instance, nullptr);
  EXPECT_FALSE(Event_Main::instance->ON_Event_Drop2x);
  DataManager::Instance()->gameData.playerLevel = 10;
  Seconds(7.5);
  EXPECT_TRUE(InNextScene());
  EXPECT_FALSE(engine::Application::QuitRequested());
  // The lobby turned the stored values into the flags: drop x2 and event material 88.
  ASSERT_NE(Event_Main::instance, nullptr);
  EXPECT_TRUE(Event_Main::instance->ON_Event_Drop2x);
  EXPECT_FALSE(Event_Main::instance->ON_Event_Gold2x);
  EXPECT_TRUE(Event_Main::instance->ON_Event_Drop_Event_Material);
  EXPECT_EQ(Event_Main::instance->Drop_Event_Material_Index, 88);
}

TEST_F(EventSheetStartup, NoServerMovesOnWithTheEventsOff) {
  // Leftovers from an earlier launch; the test expects them to be cleared, not kept, when the
  // sheet can't be reached.
  engine::Settings::SetInt("EVENT1", 2);
  engine::Settings::SetString("NOTICE1", "last week");
  engine::Config::Set("eventSheet.serviceUrl", "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()));
  LoadScene("Event_Start");

  ASSERT_TRUE(AwaitNetwork([&] { return Driver().sheets->ERROR_BOOL; }));
  EXPECT_TRUE(Logged("NO INTERNET"));
  EXPECT_FALSE(Find("Root/GDriver/AD_OB")->ActiveSelf());
  // 450 frames, which is 7.5 seconds at 60 frames a second.
  ASSERT_TRUE(FramesUntil([&] { return InNextScene(); }, 7 * 60 + 30));
  EXPECT_EQ(engine::Settings::GetInt("EVENT1"), 0);
  EXPECT_EQ(engine::Settings::GetInt("EVENT2"), 0);
  EXPECT_EQ(engine::Settings::GetInt("EVENT3"), 0);
  // The fallback "unset" tells a notice stored as empty from one that isn't stored at all.
  EXPECT_EQ(engine::Settings::GetString("NOTICE1", "unset"), "");
  EXPECT_TRUE(Logged("EVENT ERROR 1,2,3 : 0,0,0"));
  EXPECT_TRUE(Logged("Internet Error"));
}

TEST_F(EventSheetStartup, AnErrorPageOrAnEmptySheetIsNoSheet) {
  for (const char* sheetId : {"sheet42", "missing"}) {
    SetUp();
    Serve("");  // the sheet comes back empty, or (another id) as a 404 page
    // Has to follow SetUp, which puts sheet42 back. For "missing" the request no longer equals
    // kSheetTarget, so the server answers 404.
    engine::Config::Set("eventSheet.sheetId", std::string(sheetId));
    engine::Settings::SetInt("EVENT1", 1);
    LoadScene("Event_Start");
    ASSERT_TRUE(AwaitNetwork([&] { return Driver().sheets->ERROR_BOOL; })) << sheetId;
    ASSERT_TRUE(FramesUntil([&] { return InNextScene(); }, 8 * 60)) << sheetId;
    EXPECT_EQ(engine::Settings::GetInt("EVENT1"), 0) << sheetId;
  }
}

TEST_F(EventSheetStartup, TheOffSwitchNeedsExactlyFalseOnAWellFormedRow) {
  struct Case {
    Row row;
    bool quits;
    int event1;
  };
  // The first two cases differ just in the case of FALSE, and both store 2 from "E2". The last two
  // have the exact FALSE but a first value that can't be read as a number.
  const Case cases[] = {
      {{"swordsman", "E2", "M1", "X0", "FALSE"}, true, 2},
      {{"swordsman", "E2", "M1", "X0", "false"}, false, 2},
      {{"swordsman", "E2x", "M1", "X0", "FALSE"}, false, 0},  // a value that is no number: events off, no quit
      {{"swordsman", "", "M1", "X0", "FALSE"}, false, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    // No case expects 5, so a value left untouched would show up as a failure.
    engine::Settings::SetInt("EVENT1", 5);
    Serve(Sheet(kOtherGames, {{0, c.row}}, "http://127.0.0.1:1", "https://store.example/"));
    LoadScene("Event_Start");
    ASSERT_TRUE(AwaitNetwork([&] { return !Driver().sheets->cachedURL.empty(); }));
    Frames(2);
    EXPECT_EQ(engine::Application::QuitRequested(), c.quits) << c.row.e1 << " " << c.row.active;
    EXPECT_EQ(engine::Settings::GetInt("EVENT1"), c.event1) << c.row.e1 << " " << c.row.active;
    // A case that quits is not followed further; the others must still reach the next scene.
    if (!c.quits) {
      ASSERT_TRUE(FramesUntil([&] { return InNextScene(); }, 8 * 60));
    }
  }
}

TEST_F(EventSheetStartup, SheetAddressesThatAreNotWebPagesAreDropped) {
  Serve("");
  SetSheet(Sheet(kOtherGames, {}, "file:///etc", "javascript:alert"));
  LoadScene("Event_Start");
  ASSERT_TRUE(AwaitNetwork([&] { return Logged("SHOW ADS"); }));
  Frames(2);
  EXPECT_TRUE(Logged("Promotion image dropped: not a web address"));
  // The tap itself succeeds, so the button is there and working; it is the address that gets
  // refused.
  EXPECT_TRUE(Tap("Root/GDriver/AD_OB/Store"));
  EXPECT_TRUE(engine::Browser::Opened().empty());
  EXPECT_TRUE(Logged("Store page dropped: not a web address"));
  EXPECT_EQ(server_->Received().size(), 1u);  // only the sheet was fetched
}

TEST_F(EventSheetStartup, ImagesTooLargeOrNotPicturesAreDropped) {
  for (const bool tooLarge : {true, false}) {
    SetUp();
    // Each picture can fail for one reason only. The first starts with genuine PNG bytes but runs
    // past the 1024-byte limit; the second is 26 bytes, well under it, but is no picture.
    SetImage(tooLarge ? kPng + std::string(4096, 'x') : std::string("<html>not a picture</html>"));
    engine::Config::Set("eventSheet.maxImageBytes", int64_t{1024});
    Serve("");
    SetSheet(Sheet(kOtherGames, {}, server_->Url(""), "https://store.example/"));
    LoadScene("Event_Start");
    // Waits for the common start of the message, because the two cases need not be worded alike.
    ASSERT_TRUE(AwaitNetwork([&] {
      for (const std::string& l : LogLines())
        if (l.starts_with("Promotion image")) return true;
      return false;
    }));
    EXPECT_FALSE(Driver().Img_Texture->HasImage());
    EXPECT_FALSE(Logged("SHOW ADS_IMG"));
    if (!tooLarge) {
      EXPECT_TRUE(Logged("Promotion image dropped: not a picture"));
    }
  }
}

TEST_F(EventSheetStartup, NoOtherGameToPromoteChangesSceneSooner) {
  Serve("");
  // All five promoted games are this game itself, which leaves nothing to promote.
  SetSheet(Sheet(std::vector<std::string>(5, "swordsman"), {}, server_->Url(""), "https://store.example/"));
  LoadScene("Event_Start");
  ASSERT_TRUE(AwaitNetwork([&] { return Logged("ERROR NOT HAVE ADS"); }));
  EXPECT_FALSE(Find("Root/GDriver/AD_OB")->ActiveSelf());
  EXPECT_EQ(Driver().MoveNumber, 0);
  // 2.5 seconds, then the one-second wait of the scene change.
  Seconds(3.4);
  EXPECT_FALSE(InNextScene());
  Seconds(0.2);
  EXPECT_TRUE(InNextScene());
}

TEST_F(EventSheetStartup, FirstLaunchReadsNothingAndMovesOnAfterTwoSeconds) {
  // The row would store 1 in EVENT1 if the sheet were read, so the 0 expected below, with no
  // request received, shows that it wasn't.
  Serve(Sheet(kOtherGames, {{0, {"swordsman", "E1", "M1", "X1", "TRUE"}}}, "http://x", "https://store.example/"));
  engine::Settings::DeleteKey("FIRST_PLAY");
  engine::Settings::SetInt("EVENT1", 1);
  LoadScene("Event_Start");
  EXPECT_EQ(engine::Settings::GetInt("FIRST_PLAY"), 1);
  // The two waits bracket the two seconds: not yet moved on at 1.9, moved on by 2.1.
  Seconds(1.9);
  EXPECT_FALSE(InNextScene());
  Seconds(0.2);
  EXPECT_TRUE(InNextScene());
  EXPECT_EQ(engine::Settings::GetInt("EVENT1"), 0);
  EXPECT_TRUE(server_->Received().empty());
}

TEST_F(EventSheetStartup, TheBackKeyLeavesAtOnceOnlyOnce) {
  engine::Config::Set("eventSheet.sheetId", std::string(""));
  LoadScene("Event_Start");
  Back();
  EXPECT_TRUE(Driver().exitbool);
  // Counts the running scene changes. The second press must leave it at 1, or the scene change
  // would be started twice.
  EXPECT_EQ(Driver().RunningRoutines("NextSceneGo"), 1u);
  Back();
  EXPECT_EQ(Driver().RunningRoutines("NextSceneGo"), 1u);
  // Just past the one-second wait of the scene change.
  Seconds(1.05);
  EXPECT_TRUE(InNextScene());
}

}  // namespace
