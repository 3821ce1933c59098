/*
 * Drives the game services through sign-in, saved-game slots, scores, achievements and the text
 * lists, then looks at the files they leave in a temporary data directory. Requests queue their
 * answers, and the callbacks run when Completions::Deliver is called, so a test issues a request,
 * delivers, then checks. GameServices::Reset plays the part of a new run: it ends the session,
 * while what the store kept is read back. Later tests block the disk or damage the store file to
 * check that the player's data outlives both.
 */
#include "engine/platform/GameServices.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/UnwrittenStores.h"
#include "engine/platform/Completions.h"
#include "engine/platform/PlatformScreen.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

class GameServicesTest : public ::testing::Test {
 protected:
  // The data directory is a new one for each test and is set before GameServices::Reset, so no
  // test starts from another's store file.
  void SetUp() override {
    Config::Reset();
    GameServices::RegisterConfig();
    Config::UseDefaults();
    Application::SetDataDir(dir.Path());
    GameServices::Reset();
    Completions::Clear();
  }
  // The in-memory store outlives GameServices::Reset, as the memory round of the slot test relies
  // on, so it has to be erased separately or the next test would find its slots.
  void TearDown() override {
    GameServices::EraseMemoryStore();
    Completions::Clear();
    Config::Reset();
    Application::SetDataDir({});
  }

  // Signing in takes effect at the delivery, not at the call. The ASSERT leaves just this helper
  // when it fails; the calling test carries on.
  void SignIn() {
    GameServices::SignIn();
    Completions::Deliver();
    ASSERT_TRUE(GameServices::IsSignedIn());
  }

  // Returns an empty handle when the open is refused, with the reason in error if the caller
  // passed one. The callback holds references to locals, which is sound because the delivery
  // happens before the return.
  SavedGameHandle Open(const std::string& name, std::string* error = nullptr) {
    SavedGameHandle opened;
    GameServices::OpenSavedGame(name, [&](SavedGameHandle game, const std::string& e) {
      opened = game;
      if (error) *error = e;
    });
    Completions::Deliver();
    return opened;
  }

  test::TempDirectory dir;
};

TEST_F(GameServicesTest, SignInAnswersOnALaterFrameAsConfigured) {
  struct Case {
    std::string behaviour;
    SignInResult result;
  } cases[] = {
      {"success", SignInResult::Success}, {"failed", SignInResult::Failed}, {"cancelled", SignInResult::Cancelled}};
  for (const auto& c : cases) {
    // Signs out the session that the "success" round left, which would otherwise break the
    // signed-out check before the next delivery.
    GameServices::Reset();
    Config::Set("gameServices.signIn", c.behaviour);
    // Starts empty so that an answer given too early differs from a result that merely has the
    // wrong value.
    std::optional<SignInResult> answer;
    GameServices::SignIn([&](SignInResult result) { answer = result; });
    EXPECT_FALSE(answer.has_value()) << "answered inside the call";
    EXPECT_FALSE(GameServices::IsSignedIn());
    Completions::Deliver();
    EXPECT_EQ(answer, c.result) << c.behaviour;
    EXPECT_EQ(GameServices::IsSignedIn(), c.result == SignInResult::Success);
    EXPECT_EQ(GameServices::UserName(), c.result == SignInResult::Success ? "Player" : "");
  }
}

TEST_F(GameServicesTest, SlotIsWrittenReadAndKeptAcrossRuns) {
  // The same steps must hold with a data directory and with an empty path, where the store lives
  // in memory.
  for (bool onDisk : {true, false}) {
    SCOPED_TRACE(onDisk ? "data directory" : "memory");
    GameServices::EraseMemoryStore();
    Application::SetDataDir(onDisk ? dir.Path() : std::filesystem::path());
    SignIn();
    SavedGameHandle game = Open("My_Saved_Game");
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->IsOpen());
    EXPECT_GT(game->ModifiedTicks(), 0);
    const DateTime written = DateTime::FromCivil(2026, 12, 18, 9, 30, 0);
    // A fixed clock lets the slot's time be compared exactly after the write instead of merely
    // being above zero.
    Clock::SetSource(std::make_unique<ManualClock>(written));

    // The zero byte would cut the record short if it were handled as a C string, and 0xFF is not
    // valid UTF-8, so equality on reading back shows that the bytes pass through unchanged.
    const Bytes record = {'A', 'B', 0, 0xFF, '='};
    // An empty error means success, so the variable starts as "unset" to tell a successful answer
    // from no answer yet.
    std::string writeError = "unset";
    GameServices::WriteSavedGame(game, record, [&](SavedGameHandle, const std::string& e) { writeError = e; });
    EXPECT_EQ(writeError, "unset");  // not inside the call
    Completions::Deliver();
    EXPECT_EQ(writeError, "");
    EXPECT_EQ(game->ModifiedTicks(), written.ticks);
    // The manual clock is taken away before the second run, so the matching ticks there have to
    // come from the store.
    Clock::SetSource(nullptr);

    GameServices::Reset();  // a new run
    SignIn();
    game = Open("My_Saved_Game");
    ASSERT_TRUE(game);
    Bytes read;
    std::string readError = "unset";
    GameServices::ReadSavedGame(game, [&](SavedGameHandle, const Bytes& data, const std::string& e) {
      read = data;
      readError = e;
    });
    Completions::Deliver();
    EXPECT_EQ(readError, "");
    EXPECT_EQ(read, record);
    EXPECT_EQ(game->ModifiedTicks(), written.ticks);  // the slot's time survives the run too
    GameServices::Reset();
  }
  // The disk round came first, and its file is still there after the memory round because the
  // directory lasts as long as the fixture.
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "cloud" / "My_Saved_Game.slot"));
}

TEST_F(GameServicesTest, SlotRefusesWhenSignedOutClosedOrConfiguredToFail) {
  std::string error;
  EXPECT_FALSE(Open("My_Saved_Game", &error));
  EXPECT_EQ(error, "not signed in");
  SignIn();
  EXPECT_FALSE(Open("../escape", &error));
  EXPECT_EQ(error, "invalid saved game name");

  SavedGameHandle game = Open("My_Saved_Game");
  // Signing out closes handles already given out, and signing in again does not reopen them: the
  // write below is refused although a session exists. A caller has to open the slot anew.
  GameServices::SignOut();
  EXPECT_FALSE(game->IsOpen());
  SignIn();
  GameServices::WriteSavedGame(game, {'x'}, [&](SavedGameHandle, const std::string& e) { error = e; });
  Completions::Deliver();
  EXPECT_EQ(error, "saved game is not open");

  // The setting takes effect on the next open without a Reset, and its text comes back unchanged
  // as the error.
  Config::Set("gameServices.cloudError", std::string("quota exceeded"));
  game = Open("My_Saved_Game", &error);
  EXPECT_FALSE(game);
  EXPECT_EQ(error, "quota exceeded");
}

TEST_F(GameServicesTest, ScoresAndAchievementsAreKeptLocally) {
  GameServices::ReportScore("board", 50);  // not signed in: dropped
  EXPECT_FALSE(GameServices::KeptScore("board"));
  SignIn();
  GameServices::ReportScore("board", 50);
  GameServices::ReportScore("board", 20);  // a lower score keeps the best
  GameServices::UnlockAchievement("first_clear");
  GameServices::UnlockAchievement("first_clear");

  // The session ends here but the kept values stay readable: KeptScore and IsUnlocked answer while
  // signed out, unlike LoadPlayerScore below.
  GameServices::Reset();
  EXPECT_EQ(GameServices::KeptScore("board"), 50);
  EXPECT_TRUE(GameServices::IsUnlocked("first_clear"));
  // Starts with a made-up score so that an empty answer is a visible change; starting empty, the
  // check would also pass if the callback never ran.
  std::optional<PlayerScore> loaded{PlayerScore{-1, -1}};
  GameServices::LoadPlayerScore("board", [&](std::optional<PlayerScore> s) { loaded = s; });
  Completions::Deliver();
  EXPECT_FALSE(loaded.has_value());  // signed out: no answer
  SignIn();
  GameServices::LoadPlayerScore("board", [&](std::optional<PlayerScore> s) { loaded = s; });
  Completions::Deliver();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->value, 50);
  EXPECT_EQ(loaded->rank, 1);
}

// Gives an empty string for a missing file as well as for an empty one, so comparing with "" does
// not prove that the file exists.
std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The disk full for this process: no file may grow (ulimit -f 0), and a write past the limit
// fails instead of ending the process, as in the game.
class FullDisk {
 public:
  // The signal is ignored before the limit drops, since its default action ends the process. Only
  // the soft limit goes to zero; the hard one stays, which lets Free raise the soft limit again
  // without privileges. The limit covers each regular file the process writes, so the blocked
  // stretch should stay short.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = before_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { Free(); }
  // Puts the limit back before the signal handler, so no write can meet the zero limit with the
  // default action in force. The flag makes a second call, such as the destructor's after an
  // explicit Free, do nothing.
  void Free() {
    if (freed_) return;
    freed_ = true;
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit before_{};
  void (*previous_)(int) = SIG_DFL;
  bool freed_ = false;
};

// A store file that cannot be written costs its callers nothing: a score or an unlock returns,
// what the store holds stays in memory, the trouble is reported once, no temporary file stays
// behind, and a later write takes everything once there is room.
TEST_F(GameServicesTest, AStoreThatCannotBeWrittenKeepsItsChangesForALaterWrite) {
  SignIn();
  // Opening a slot writes the store, so there is a file with contents for the blocked writes to
  // leave untouched.
  ASSERT_TRUE(Open("My_Saved_Game"));
  namespace fs = std::filesystem;
  const fs::path store = dir.Path() / "game_services.json";
  const fs::path temporary = dir.Path() / "game_services.json.tmp";
  // Kept outside the table so the lambdas can switch the limit on and off, and so that its
  // destructor lifts the limit if an ASSERT leaves the test early.
  std::optional<FullDisk> disk;
  // The trouble names the file and the cause, and what to do only where the cause tells it.
  struct Case {
    const char* what;
    std::function<void()> block, unblock;
    std::string problem, remedy;
  } cases[] = {
      {"a full disk", [&] { disk.emplace(); }, [&] { disk.reset(); },
       "cannot write " + store.string() +
           ": the file would pass the limit on the size of files (ulimit -f) (File too large)",
       "raise the game's limit on the size of files (ulimit -f)"},
      {"a directory where the temporary file goes", [&] { fs::create_directory(temporary); },
       [&] { fs::remove(temporary); },
       "cannot write " + store.string() + ": " + temporary.string() + ", where it is written first, is a directory",
       "move " + temporary.string() + " out of the way"},
  };
  // Rises in each round, 11 then 12, because a score no higher than the best would change nothing
  // and leave the blocked write untested.
  int64_t score = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = ReadWholeFile(store);
    // The count runs on across rounds, so each round compares with its own starting value. The
    // score, the unlock and the Flush that fail below must add one between them.
    const uint64_t spells = UnwrittenStores::Spells();
    c.block();
    ++score;
    EXPECT_NO_THROW(GameServices::ReportScore("board", score));
    EXPECT_NO_THROW(GameServices::UnlockAchievement(std::string("unlock ") + c.what));
    EXPECT_FALSE(GameServices::Flush()) << "still no room";
    EXPECT_EQ(ReadWholeFile(store), before) << "the file is as it was";
    // In the second round the directory put there by block() is still in place, so only a regular
    // file would count as a leftover.
    EXPECT_TRUE(!fs::exists(temporary) || fs::is_directory(temporary)) << "no temporary file left";
    EXPECT_EQ(GameServices::KeptScore("board"), score) << "kept in memory";
    EXPECT_EQ(GameServices::WriteProblem(), c.problem);
    const auto trouble = UnwrittenStores::Of(UnwrittenStores::kGameServices);
    ASSERT_TRUE(trouble);
    EXPECT_EQ(trouble->cause, GameServices::WriteProblem());
    EXPECT_EQ(trouble->remedy, c.remedy);
    EXPECT_EQ(UnwrittenStores::Spells(), spells + 1) << "one spell of trouble, however many writes failed";

    c.unblock();
    EXPECT_TRUE(GameServices::Flush());
    EXPECT_EQ(GameServices::WriteProblem(), "");
    EXPECT_FALSE(UnwrittenStores::Of(UnwrittenStores::kGameServices));
    EXPECT_FALSE(fs::exists(temporary));
    // Dropping the state held in memory makes the next two checks prove that the Flush reached the
    // file.
    GameServices::Reset();  // the next run reads what the file holds
    EXPECT_EQ(GameServices::KeptScore("board"), score);
    EXPECT_TRUE(GameServices::IsUnlocked(std::string("unlock ") + c.what));
    // Reset signed the player out, and a score reported while signed out is dropped, so the next
    // round needs a session.
    SignIn();
  }

  // A slot that cannot be written answers its error and leaves the slot as it was.
  SavedGameHandle game = Open("My_Saved_Game");
  ASSERT_TRUE(game);
  const fs::path slot = dir.Path() / "cloud" / "My_Saved_Game.slot";
  disk.emplace();
  std::string error;
  GameServices::WriteSavedGame(game, {'n', 'e', 'w'}, [&](SavedGameHandle, const std::string& e) { error = e; });
  // The limit is lifted before the delivery, yet the error still arrives: the write is attempted
  // inside WriteSavedGame and just the answer waits for a later frame.
  disk.reset();
  Completions::Deliver();
  // The answer is all the player hears of it: it says what to do too.
  EXPECT_EQ(error, "cannot write " + slot.string() +
                       ": the file would pass the limit on the size of files (ulimit -f) (File too large); raise "
                       "the game's limit on the size of files (ulimit -f)");
  EXPECT_FALSE(fs::exists(slot.string() + ".tmp"));
  // The slot was opened but nothing was ever written to it successfully, so being unchanged means
  // being empty here.
  EXPECT_EQ(ReadWholeFile(slot), "");

  // A file where the slots' folder goes is named, with what to do about it.
  const fs::path folder = slot.parent_path();
  fs::remove_all(folder);
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the write below runs into the file.
  std::ofstream(folder) << "in the way";
  GameServices::WriteSavedGame(game, {'n', 'e', 'w'}, [&](SavedGameHandle, const std::string& e) { error = e; });
  Completions::Deliver();
  EXPECT_EQ(error, "cannot write " + slot.string() + ": " + folder.string() +
                       ", where a folder goes, is a file (Not a directory); move " + folder.string() +
                       " out of the way");
  EXPECT_EQ(ReadWholeFile(folder), "in the way");
}

// The client's lists, as the stand-in shows them: what this device keeps, signed in or not.
TEST_F(GameServicesTest, TheListsShowWhatThisDeviceKeeps) {
  // Empties the screen of anything shown earlier, so the comparison below covers just this test's
  // calls.
  PlatformScreen::Take();
  GameServices::ShowLeaderboards();
  SignIn();
  GameServices::ShowAchievements();
  GameServices::ReportScore("board", 50);
  GameServices::ReportScore("other", 7);
  GameServices::UnlockAchievement("first_clear");
  GameServices::ShowLeaderboards();
  GameServices::ShowLeaderboard("other");
  GameServices::ShowLeaderboard("none");
  GameServices::ShowAchievements();
  // The entries follow the order of the calls. The first list was asked for before the sign-in,
  // the second before anything was unlocked; a list for one board leaves the others out, and a
  // board without a score says so instead of coming out blank.
  EXPECT_EQ(PlatformScreen::Take(),
            (std::vector<std::string>{
                "game services: leaderboards (scores kept on this device)\n  not signed in",
                "game services: achievements (unlocked on this device)\n  none unlocked yet",
                "game services: leaderboards (scores kept on this device)\n  board: 50 (rank 1)\n  other: 7 (rank 1)",
                "game services: leaderboards (scores kept on this device)\n  other: 7 (rank 1)",
                "game services: leaderboards (scores kept on this device)\n  none: no score yet",
                "game services: achievements (unlocked on this device)\n  first_clear",
            }));
}

TEST_F(GameServicesTest, DamagedStoreIsSetAsideNotOverwritten) {
  // JSON cut off in the middle. It is written after the Reset in SetUp and is still noticed, so
  // the store is read when it is first needed and not at the Reset.
  std::ofstream(dir.Path() / "game_services.json") << R"({"scores": [1, 2)";
  SignIn();
  EXPECT_FALSE(GameServices::KeptScore("board"));
  // The service goes on with an empty store after the damage, and this write must not cost the
  // player the old text, which is compared byte for byte in the .damaged file.
  GameServices::ReportScore("board", 7);
  EXPECT_EQ(GameServices::KeptScore("board"), 7);
  std::ifstream kept(dir.Path() / "game_services.json.damaged");
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, R"({"scores": [1, 2)");
}

TEST_F(GameServicesTest, ReadsLeaveTheStoreAsItWasAndTheNextRunReadsItBack) {
  SignIn();
  // What a start asks before anything is kept: the best score, an achievement.
  EXPECT_FALSE(GameServices::KeptScore("board"));
  EXPECT_FALSE(GameServices::IsUnlocked("first_clear"));
  const int64_t opened = Open("My_Saved_Game")->ModifiedTicks();  // a write of the store
  std::ifstream in(dir.Path() / "game_services.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Asking for a missing score or achievement must not add an empty entry to the store, which
  // would show up as null in the file.
  EXPECT_EQ(text.find("null"), std::string::npos) << text;

  GameServices::Reset();
  SignIn();
  EXPECT_EQ(Open("My_Saved_Game")->ModifiedTicks(), opened);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "game_services.json.damaged"));

  // A store an earlier build wrote with those reads in it is the player's, not damage.
  GameServices::Reset();
  // The file is replaced after a Reset, so the next use reads this text and not the state of the
  // run before.
  std::ofstream(dir.Path() / "game_services.json")
      << R"({"achievements": null, "scores": null, "slots": {"My_Saved_Game": 638000000000000000}})";
  SignIn();
  EXPECT_EQ(Open("My_Saved_Game")->ModifiedTicks(), 638000000000000000);
  // Adding to sections that were null has to turn them into real ones, and the last Reset checks
  // that they survive in the file.
  GameServices::ReportScore("board", 9);
  GameServices::UnlockAchievement("first_clear");
  GameServices::Reset();
  EXPECT_EQ(GameServices::KeptScore("board"), 9);
  EXPECT_TRUE(GameServices::IsUnlocked("first_clear"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "game_services.json.damaged"));
}

TEST_F(GameServicesTest, ASlotTimeOutOfRangeIsADamagedStore) {
  const std::string kept = R"({"slots": {"My_Saved_Game": 638000000000000000}})";
  // The first two are the ends of the 64-bit signed range, so they parse as integers and must be
  // refused by value. The third is just below zero, and 1.5e3 is 1500 written as a floating-point
  // number.
  for (const std::string ticks : {"9223372036854775807", "-9223372036854775808", "-1", "1.5e3"}) {
    SCOPED_TRACE(ticks);
    GameServices::Reset();
    // Removes the copy set aside in the round before, so the check below cannot pass on an old
    // file.
    std::filesystem::remove(dir.Path() / "game_services.json.damaged");
    const std::string text = R"({"slots": {"My_Saved_Game": )" + ticks + "}}";
    std::ofstream(dir.Path() / "game_services.json") << text;
    SignIn();
    SavedGameHandle game = Open("My_Saved_Game");
    ASSERT_TRUE(game);
    EXPECT_GT(game->ModifiedTicks(), 0) << "the slot starts afresh";
    std::ifstream aside(dir.Path() / "game_services.json.damaged");
    const std::string asideText((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(asideText, text);
  }
  // A time in range is kept.
  GameServices::Reset();
  std::ofstream(dir.Path() / "game_services.json") << kept;
  SignIn();
  EXPECT_EQ(Open("My_Saved_Game")->ModifiedTicks(), 638000000000000000);
}

}  // namespace
}  // namespace engine
