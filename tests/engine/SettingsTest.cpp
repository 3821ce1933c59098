/*
 * Checks the settings store at three levels: the static Settings calls over a memory or SQLite
 * backend, a backend used directly, and the engine that flushes changes at the end of a frame.
 * Settings is shared static state, so tests close what they open, and opening again shows what
 * really reached the store. File tests work in a temporary folder, and some run the sqlite3
 * command, which must be installed. The failure tests look at the wording of the error, the bytes
 * left in the file and how often a write is tried.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/UnwrittenStores.h"
#include "tests/support/EngineHarness.h"

using engine::Settings;
namespace fs = std::filesystem;

namespace {

// Owns a new folder and removes it with all its contents at the end of the scope. Declare it
// before a store that uses the folder, so that the store is destroyed first.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/settings-test-XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Reads in binary mode so that two results can be compared byte for byte. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the store's behaviour against one backend, closing and reopening it in between.
void CheckTypesDefaultsAndReopen(const std::function<std::unique_ptr<engine::SettingsBackend>()>& open) {
  // The length is given because the key has a NUL inside: 4 bytes of "save", the NUL and 5 of
  // "entry" make 10. A store that cut keys at the NUL would mix it up with the key "save" written
  // below.
  const std::string nulKey("save\0entry", 10);
  // open runs once for each session, so every backend it returns must sit on the same stored data.
  Settings::Open(open());
  Settings::SetInt("MODE", 3);
  Settings::SetFloat("volume", 0.75f);
  Settings::SetString("name", "용사");
  Settings::SetString(nulKey, "with NUL");
  Settings::SetString("save", "plain");
  Settings::SetInt("gone", 1);
  // The key is set and deleted before any flush, and must still be absent after reopening.
  Settings::DeleteKey("gone");
  Settings::SetInt("min", std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Settings::GetInt("MODE"), 3) << "visible before any flush";
  ASSERT_TRUE(Settings::Flush());
  Settings::Close();

  Settings::Open(open());
  EXPECT_EQ(Settings::GetInt("MODE"), 3);
  EXPECT_EQ(Settings::GetFloat("volume"), 0.75f);
  EXPECT_EQ(Settings::GetString("name"), "용사");
  EXPECT_EQ(Settings::GetString(nulKey), "with NUL");
  EXPECT_EQ(Settings::GetString("save"), "plain");
  EXPECT_EQ(Settings::GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(Settings::HasKey("gone"));
  // Absent and mistyped keys read as the caller's default.
  EXPECT_EQ(Settings::GetInt("absent", 9), 9);
  EXPECT_EQ(Settings::GetInt("volume", -1), -1);
  // MODE holds the int 3, but there is no conversion between types: asked for as a float, it gives
  // the default 2.5.
  EXPECT_EQ(Settings::GetFloat("MODE", 2.5f), 2.5f);
  EXPECT_EQ(Settings::GetString("MODE", "def"), "def");
  // A key changes type when written with another.
  Settings::SetString("MODE", "three");
  EXPECT_EQ(Settings::GetInt("MODE", -1), -1);
  Settings::DeleteAll();
  // Set after DeleteAll and without a Flush, so Close has to write both, and in this order, or the
  // new key would be wiped with the old ones.
  Settings::SetInt("after", 1);
  Settings::Close();

  Settings::Open(open());
  EXPECT_FALSE(Settings::HasKey("name"));
  EXPECT_FALSE(Settings::HasKey("MODE"));
  EXPECT_EQ(Settings::GetInt("after"), 1);
  Settings::Close();
}

}  // namespace

TEST(SettingsTest, MemoryStoreKeepsTypesKeysAndDefaults) {
  // Holds the data outside the backends, so it survives Close as a file would.
  auto store = std::make_shared<engine::MemorySettingsStore>();
  CheckTypesDefaultsAndReopen([&] { return engine::OpenMemorySettings(store); });
}

TEST(SettingsTest, SqliteStoreKeepsTypesKeysAndDefaults) {
  TempDir dir;
  CheckTypesDefaultsAndReopen([&] { return engine::OpenSqliteSettings(dir.Path() / "settings.db"); });
}

TEST(SettingsTest, SqliteFileIsReadableAsOneTableWithKeyBytes) {
  TempDir dir;
  Settings::Open(engine::OpenSqliteSettings(dir.Path() / "settings.db"));
  Settings::SetInt("LOBBY_INVEN", 2);
  // A value of 256,000 bytes shares the table with the small row that the query reads.
  Settings::SetString("big", std::string(250 * 1024, 'x'));
  Settings::Close();
  // SQLite does not treat a text and a blob as equal even when their bytes match, so the query
  // tries the key both ways. The output starts with the journal mode, then gives the row with its
  // columns split by "|".
  std::string cmd = "sqlite3 " + (dir.Path() / "settings.db").string() +
                    " \"PRAGMA journal_mode; SELECT key, type, value FROM settings WHERE key = 'LOBBY_INVEN' OR "
                    "key = CAST('LOBBY_INVEN' AS BLOB);\"";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[256] = {};
  std::string out;
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  EXPECT_EQ(out, "wal\nLOBBY_INVEN|int|2\n");
}

TEST(SettingsTest, UnreadableFileIsRefusedNamedAndLeftUntouched) {
  TempDir dir;
  fs::path file = dir.Path() / "settings.db";
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is the player's data, not a database" << std::string(4096, '\x01');
  }
  std::string before = ReadFile(file);
  try {
    engine::OpenSqliteSettings(file);
    FAIL() << "opened a file that is not a database";
  } catch (const engine::SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  // A refused open must not change a byte of the file, nor leave a write-ahead log beside it.
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_FALSE(fs::exists(dir.Path() / "settings.db-wal"));
}

TEST(SettingsTest, AnotherProgramsDatabaseIsRefusedAndAnEmptyOneIsANewStore) {
  // What decides is whether the database holds anything. A zero-byte file, or a database with just
  // a version number set, has no tables or views and becomes a new store; a table, or even a lone
  // view, means it belongs to something else and is refused.
  struct Case {
    const char* what;
    const char* sql;  // run by sqlite3 on the file first; null: an empty file
    bool refused;
  } cases[] = {
      {"an empty file", nullptr, false},
      {"an empty database", "PRAGMA user_version = 7;", false},
      {"another program's tables",
       "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); "
       "INSERT INTO notes(body) VALUES('the other program''s data');",
       true},
      {"only a view", "CREATE VIEW answer AS SELECT 42;", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::path file = dir.Path() / "settings.db";
    // The SQL reaches the shell inside double quotes, so a case must not contain a double quote, a
    // dollar sign or a backquote.
    if (c.sql)
      ASSERT_EQ(std::system(("sqlite3 " + file.string() + " \"" + c.sql + "\"").c_str()), 0);
    else
      std::ofstream(file).flush();
    const std::string before = ReadFile(file);
    if (c.refused) {
      try {
        engine::OpenSqliteSettings(file);
        ADD_FAILURE() << "opened another program's database as a store";
      } catch (const engine::SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no settings table"), std::string::npos) << e.what();
      }
      EXPECT_EQ(ReadFile(file), before);
      EXPECT_FALSE(fs::exists(dir.Path() / "settings.db-wal"));
    } else {
      Settings::Open(engine::OpenSqliteSettings(file));
      Settings::SetInt("a", 1);
      Settings::Close();
      // Opening a second time shows that the table and the value are in the file, and that the
      // store accepts what it has just created.
      Settings::Open(engine::OpenSqliteSettings(file));
      EXPECT_EQ(Settings::GetInt("a"), 1);
      Settings::Close();
    }
  }
}

// A row the store cannot take makes the file unreadable, and the message names the row's key (in
// a printable form), what it holds and what its type needs.
TEST(SettingsTest, ARowItCannotTakeMakesTheFileUnreadableAndIsNamed) {
  // row is the key, type and value put between the brackets of VALUES; says is a part the message
  // must contain. For example, 30000000000 is a whole number but lies above 2147483647, so it
  // counts as out of range and not as a wrong kind of value.
  struct Case {
    const char* row;
    std::string says;
  } cases[] = {
      {"CAST('b' AS BLOB), 'date', 5",
       "the row \"b\" of type 'date' has a type the store does not know: a row's "
       "type is 'int', 'float' or 'string'"},
      {"CAST('Language' AS BLOB), 'int', 'abc'",
       "the row \"Language\" of type 'int' holds a text: an int row holds a whole number from -2147483648 to "
       "2147483647"},
      {"CAST('big' AS BLOB), 'int', 30000000000", "the row \"big\" of type 'int' holds 30000000000, out of range"},
      {"CAST('f' AS BLOB), 'float', NULL", "the row \"f\" of type 'float' holds no value: a float row holds a number"},
      {"X'6b0001', 'int', 'x'", "the row \"k\\x00\\x01\" of type 'int' holds a text"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::path file = dir.Path() / "settings.db";
    // The store writes a good row first, so that the settings table exists for the insert below.
    Settings::Open(engine::OpenSqliteSettings(file));
    Settings::SetInt("a", 1);
    Settings::Close();
    ASSERT_EQ(std::system(("sqlite3 " + file.string() + " \"INSERT INTO settings VALUES(" + c.row + ")\"").c_str()), 0);
    try {
      // Opening and loading are both inside the try, so the error may come from either.
      engine::OpenSqliteSettings(file)->Load();
      ADD_FAILURE() << "read " << c.row;
    } catch (const engine::SettingsError& e) {
      const std::string message = e.what();
      // With position 0, rfind can match just at the start of the message, so this checks its
      // opening words.
      EXPECT_EQ(message.rfind("settings file " + file.string() + " cannot be read: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

// Why the store failed, by the system's error behind SQLite's: the causes a test cannot make on
// any machine (a full disk, a read-only disk) and the ones that must not be blamed on the system.
TEST(SettingsTest, AFailureIsToldByTheCauseThePlayerCanActOn) {
  // Each case pairs a SQLite result code with the system error behind it, because the code alone
  // may be too vague: SQLITE_READONLY is a marked file with EPERM but a read-only file system with
  // EROFS. SQLITE_FULL goes the other way and wins over a stale EFBIG. Empty texts mean that no
  // cause or remedy is offered.
  const struct {
    int code, systemErrno;
    const char *cause, *remedy;
  } cases[] = {
      {SQLITE_FULL, 0, "the disk is full", "free some disk space"},
      {SQLITE_FULL, EFBIG, "the disk is full", "free some disk space"},  // an error left from before
      {SQLITE_IOERR_SHMSIZE, ENOSPC, "the disk is full", "free some disk space"},
      {SQLITE_IOERR_WRITE, EDQUOT, "your disk quota is used up", "free some space within your disk quota"},
      {SQLITE_IOERR_WRITE, EFBIG, "the file would pass the limit on the size of files (ulimit -f)",
       "raise the game's limit on the size of files (ulimit -f)"},
      {SQLITE_READONLY, EPERM, "the system does not let it be changed (it is marked immutable or append-only)",
       "let the file be changed (chattr -i -a on it)"},
      {SQLITE_CANTOPEN, EACCES, "the game has no permission to write it",
       "give the game write permission on the file and its folder"},
      {SQLITE_READONLY, EROFS, "it is on a read-only file system",
       "make the disk writable, or play with another --data-dir"},
      {SQLITE_IOERR_READ, EIO, "the disk reported an error", "check the disk, or play with another --data-dir"},
      {SQLITE_BUSY, 0, "is locked by another program", "close the program that has the file open"},
      {SQLITE_CORRUPT, ENOSPC, "", ""},  // damaged: the file's fault, whatever the system said last
      {SQLITE_NOTADB, 0, "", ""},
      {SQLITE_IOERR, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.systemErrno));
    const engine::SettingsFault fault = engine::DescribeSettingsFault(c.code, c.systemErrno);
    EXPECT_EQ(fault.cause, c.cause);
    EXPECT_EQ(fault.remedy, c.remedy);
  }
}

TEST(SettingsTest, FlushedValueSurvivesTheProcessBeingKilled) {
  TempDir dir;
  fs::path file = dir.Path() / "settings.db";
  // The writing is done in a child process, which can be killed before Close or any destructor has
  // a chance to write. The parent waits for it to end before opening the file.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Settings::Open(engine::OpenSqliteSettings(file));
    Settings::SetString("gameData", "flushed");
    bool ok = Settings::Flush();
    Settings::SetString("gameData", "never flushed");
    // The kill comes after a second, unflushed write, so finding "flushed" later shows that
    // exactly the flushed state survived. If the flush fails, the child exits with 3 and the
    // parent's check for SIGKILL fails the test. _exit skips the exit handlers copied from the
    // parent.
    if (ok) raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  Settings::Open(engine::OpenSqliteSettings(file));
  EXPECT_EQ(Settings::GetString("gameData"), "flushed");
  Settings::Close();
}

// A stage's worth of saves of a 240 KB record, and the small writes between them: the store's
// log is folded into its file as it goes, so that a save needs little more free room than the
// record itself (left to grow, the log reached megabytes and filled a small disk).
TEST(SettingsTest, TheLogOfManySavesStaysNearTheSizeOfOneRecord) {
  TempDir dir;
  const fs::path file = dir.Path() / "settings.db";
  Settings::Open(engine::OpenSqliteSettings(file));
  std::string record(240 * 1024, 'A');
  std::uintmax_t largest = 0;
  for (int save = 0; save < 40; ++save) {
    // Each save changes another byte, the last at 39 * 4096 = 159744, well inside the 245760 bytes
    // of the record.
    record[static_cast<size_t>(save) * 4096] = 'B';  // a new record each time, as a save is
    Settings::SetString("gameData", record);
    ASSERT_TRUE(Settings::Flush());
    for (int frame = 0; frame < 5; ++frame) {
      Settings::SetInt("STAGE", save * 5 + frame);
      ASSERT_TRUE(Settings::Flush());
      std::error_code error;
      // With an error code, file_size does not throw for a missing file but returns the largest
      // possible number. The log must therefore exist after each of these flushes, or the limit
      // below is broken.
      largest = std::max(largest, fs::file_size(dir.Path() / "settings.db-wal", error));
    }
  }
  // The limit is 245760 + 204800 = 450560 bytes, less than two records, so a log holding two whole
  // saves would fail.
  EXPECT_LT(largest, record.size() + 200 * 1024);
  Settings::Close();
  Settings::Open(engine::OpenSqliteSettings(file));
  EXPECT_EQ(Settings::GetString("gameData"), record);
  // The last write is save 39, frame 4: 39 * 5 + 4 = 199.
  EXPECT_EQ(Settings::GetInt("STAGE"), 199);
  Settings::Close();
}

using SettingsFrameTest = EngineTest;

TEST_F(SettingsFrameTest, ChangesAreFlushedOnceAtTheEndOfTheFrameThatMadeThem) {
  // Changes two keys in each of its first two frames and nothing later, so the flush count tells
  // one flush a frame from one flush a key.
  struct Writer : engine::Component {
    int n = 0;
    void OnFrame() override {
      if (n++ < 2) {
        Settings::SetInt("a", n);
        Settings::SetInt("b", n);
      }
    }
  };
  engine::SceneObject::Create("W").AddComponent<Writer>();
  Frames(1);
  EXPECT_EQ(Store()->flushes, 1);
  Frames(1);
  EXPECT_EQ(Store()->flushes, 2);
  EXPECT_EQ(std::get<int32_t>(Flushed().at("b")), 2);
  Frames(5);
  EXPECT_EQ(Store()->flushes, 2) << "a frame without changes writes nothing";
  Settings::SetInt("paused", 1);
  // Pausing flushes at once; no frame runs between the change and the check.
  engine::Application::SetPaused(true);
  EXPECT_EQ(Store()->flushes, 3);
  Settings::SetInt("quit", 1);
  Restart();
  EXPECT_EQ(Settings::GetInt("quit"), 1) << "flushed on the way out";
}

TEST(SettingsTest, AFileLockedByAnotherProgramIsWaitedForOnceThenTriedWithoutWaiting) {
  TempDir dir;
  const fs::path file = dir.Path() / "settings.db";
  auto store = engine::OpenSqliteSettings(file.string());
  // Another program in the middle of writing to the file.
  sqlite3* other = nullptr;
  // The connection is opened here but used by the release thread too, hence the full mutex mode.
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, though nothing has been changed yet, and holds
  // it until the COMMIT.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  engine::SettingChanges changes;
  changes.keys.push_back({"gold", engine::SettingValue{5}});
  try {
    store->Write(changes);
    ADD_FAILURE() << "written through another program's lock";
  } catch (const engine::SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string() + " is locked by another program"), std::string::npos)
        << e.what();
  }
  // The other program lets go a second into the next try: a try that waited again would write.
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  EXPECT_THROW(store->Write(changes), engine::SettingsError);
  // After the join the COMMIT has run, so the next try finds the file free, and the thread is done
  // with the connection before it is closed.
  release.join();
  store->Write(changes);
  EXPECT_EQ(std::get<int32_t>(store->Load().at("gold")), 5);
  sqlite3_close(other);
}

// A store that refuses writes while `full` is set, as a full disk does.
class FullDiskSettings : public engine::SettingsBackend {
 public:
  explicit FullDiskSettings(std::shared_ptr<bool> full, std::shared_ptr<int> writes,
                            std::shared_ptr<engine::SettingMap> stored)
      : full_(std::move(full)), writes_(std::move(writes)), stored_(std::move(stored)) {}
  engine::SettingMap Load() override { return *stored_; }
  void Write(const engine::SettingChanges& changes) override {
    // Counted before the throw, so that refused tries are counted as well.
    ++*writes_;
    if (*full_) throw engine::SettingsError("settings file full.db cannot be written (database or disk is full)");
    for (auto& [key, value] : changes.keys) {
      // A key without a value is one that was deleted.
      if (value)
        (*stored_)[key] = *value;
      else
        stored_->erase(key);
    }
  }
  std::string Where() const override { return "full.db"; }

 private:
  std::shared_ptr<bool> full_;
  std::shared_ptr<int> writes_;
  std::shared_ptr<engine::SettingMap> stored_;
};

TEST(SettingsTest, AStoreThatCannotBeWrittenKeepsTheChangesLogsOnceAndWritesThemWhenItCan) {
  auto full = std::make_shared<bool>(true);
  auto writes = std::make_shared<int>(0);
  auto stored = std::make_shared<engine::SettingMap>();
  engine::EngineOptions options;
  options.settings = std::make_unique<FullDiskSettings>(full, writes, stored);
  engine::Engine::Start(std::move(options));
  // The counter is static and may already have been raised, so the test compares with this
  // starting value.
  const uint64_t spells = engine::UnwrittenStores::Spells();
  struct Player : engine::Component {
    int n = 0;
    // gold changes in every frame, so there is always something to write. A try in each frame
    // would make about 600 in ten seconds; the limit of 11 allows the first try and one for each
    // second.
    void OnFrame() override { Settings::SetInt("gold", ++n); }
  };
  engine::SceneObject::Create("P").AddComponent<Player>();
  engine::Engine::RunSeconds(10);
  EXPECT_EQ(engine::UnwrittenStores::Spells(), spells + 1);
  EXPECT_NE(Settings::WriteProblem().find("disk is full"), std::string::npos);
  EXPECT_EQ(engine::Log::ErrorCount(), 1u) << "one cause, one line";
  EXPECT_LE(*writes, 11) << "tried again once a second, not every frame";
  EXPECT_TRUE(stored->empty());

  *full = false;
  // Longer than the one second between tries, so at least one of them finds room.
  engine::Engine::RunSeconds(1.5);
  EXPECT_TRUE(Settings::WriteProblem().empty());
  // The refused changes end up as the newest value of gold, not the one first refused.
  EXPECT_EQ(std::get<int32_t>(stored->at("gold")), Settings::GetInt("gold"));
  EXPECT_EQ(engine::Log::ErrorCount(), 1u);

  // Full again: a new spell, told again.
  *full = true;
  // After a write that went through there is no one-second wait, so two frames are enough for the
  // new failure to show.
  engine::Engine::RunFrames(2);
  EXPECT_EQ(engine::UnwrittenStores::Spells(), spells + 2);
  EXPECT_EQ(engine::Log::ErrorCount(), 2u);
  *full = false;
  engine::Engine::Shutdown();
  EXPECT_TRUE(Settings::WriteProblem().empty()) << "the last flush on the way out went through";
}
