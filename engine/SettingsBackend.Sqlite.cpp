#include "engine/SettingsBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/Printable.h"
#include "engine/UnwrittenStores.h"

namespace engine {
namespace {

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return rc_ == SQLITE_OK && stmt_; }
  sqlite3_stmt* Get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

// How long a write waits for another program's lock on the file before it gives up.
constexpr int kLockWaitMs = 2000;

class SqliteSettings : public SettingsBackend {
 public:
  explicit SqliteSettings(std::filesystem::path file) : file_(std::move(file)) {
    try {
      Init();
    } catch (...) {
      sqlite3_close(db_);
      throw;
    }
  }

  void Init() {
    if (std::filesystem::is_directory(file_))
      throw SettingsError("settings file " + file_.string() + " is a directory", "move it out of the way");
    bool existed = std::filesystem::exists(file_);
    int flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) Fail("cannot be opened");
    if (sqlite3_db_readonly(db_, "main") == 1) FailReadOnly();
    sqlite3_busy_timeout(db_, kLockWaitMs);
    // Only read until the whole store has been read: a file the game refuses is left as it was.
    // Reading the schema first: a file that is not a database fails here.
    Exec("SELECT count(*) FROM sqlite_master", "cannot be read");
    // A database with tables of its own but none of ours is another program's: not ours to
    // write into. An empty file or an empty database is a new store.
    hasTable_ = CountOf("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'") > 0;
    if (!hasTable_ && CountOf("SELECT count(*) FROM sqlite_master") > 0)
      throw SettingsError("settings file " + file_.string() +
                          " is a database of something else (it has no settings table)");
  }

  // The first change to the file, once it has been read and taken.
  void Prepare() {
    if (prepared_) return;
    Exec("PRAGMA journal_mode=WAL", "cannot be written");
    // A committed flush survives the process being killed; NORMAL skips the fsync per commit.
    Exec("PRAGMA synchronous=NORMAL", "cannot be written");
    // The log is folded into the file once it holds a few pages (every save of the record does)
    // and cut back to nothing when it starts again: a save needs little more free room than the
    // record itself, not a log of a stage's worth of saves. 32 pages are 128 KB.
    Exec("PRAGMA wal_autocheckpoint=32", "cannot be written");
    Exec("PRAGMA journal_size_limit=0", "cannot be written");
    // Without a rowid the key's own index is the table: one b-tree to update per write.
    Exec("CREATE TABLE IF NOT EXISTS settings(key BLOB PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID",
         "cannot be written");
    prepared_ = hasTable_ = true;
  }

  ~SqliteSettings() override {
    upsert_.reset();
    delete_.reset();
    sqlite3_close(db_);
  }

  SettingMap Load() override {
    SettingMap out;
    if (hasTable_) out = ReadAll();
    Prepare();
    return out;
  }

  SettingMap ReadAll() {
    Statement q(db_, "SELECT key, type, value FROM settings");
    if (!q.Ok()) Fail("cannot be read");
    SettingMap out;
    int rc;
    while ((rc = sqlite3_step(q.Get())) == SQLITE_ROW) {
      auto* s = q.Get();
      const void* blob = sqlite3_column_blob(s, 0);  // null for an empty key
      std::string key(blob ? static_cast<const char*>(blob) : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
      const unsigned char* typeText = sqlite3_column_text(s, 1);
      std::string type(typeText ? reinterpret_cast<const char*>(typeText) : "");
      out[key] = ReadValue(s, key, type);
    }
    if (rc != SQLITE_DONE) Fail("cannot be read");
    return out;
  }

  void Write(const SettingChanges& changes) override {
    Prepare();
    if (!upsert_) {
      upsert_ = std::make_unique<Statement>(db_, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?, ?, ?)");
      delete_ = std::make_unique<Statement>(db_, "DELETE FROM settings WHERE key = ?");
      if (!upsert_->Ok() || !delete_->Ok()) {
        upsert_.reset();
        Fail("cannot be written");
      }
    }
    // The wait for a lock is spent once: until a write goes through again, trying is enough.
    if (lockWait_ != (locked_ ? 0 : kLockWaitMs)) {
      lockWait_ = locked_ ? 0 : kLockWaitMs;
      sqlite3_busy_timeout(db_, lockWait_);
    }
    Exec("BEGIN IMMEDIATE", "cannot be written");
    try {
      if (changes.clearAll) Exec("DELETE FROM settings", "cannot be written");
      // In key order: neighbouring writes touch the same pages.
      std::vector<const std::pair<std::string, std::optional<SettingValue>>*> order;
      order.reserve(changes.keys.size());
      for (auto& change : changes.keys) order.push_back(&change);
      std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->first < b->first; });
      for (auto* change : order) {
        if (change->second)
          Upsert(change->first, *change->second);
        else
          Delete(change->first);
      }
      Exec("COMMIT", "cannot be written");
    } catch (...) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    locked_ = false;
  }

  std::string Where() const override { return file_.string(); }
  void WaitForLockAgain() override { locked_ = false; }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    if (!db_) throw SettingsError("settings file " + file_.string() + " " + what + " (out of memory)");
    const int code = sqlite3_errcode(db_) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) locked_ = true;
    Throw(what, code, SystemError(code), sqlite3_errmsg(db_));
  }

  // The system's error behind SQLite's. What SQLite keeps for the connection is the errno of
  // the moment it noticed, which later calls may have changed since; each file keeps the error
  // of its own last failed call (a write to the journal, the database's own read or write).
  int SystemError(int code) {
    const auto told = [code](int error) { return error != 0 && !DescribeSettingsFault(code, error).cause.empty(); };
    const int noticed = sqlite3_system_errno(db_);
    if (told(noticed)) return noticed;
    const auto lastOf = [](sqlite3_file* file) {
      int error = 0;
      if (file && file->pMethods && file->pMethods->xFileControl)
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error);
      return error;
    };
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && told(lastOf(journal)))
      return lastOf(journal);
    int error = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && told(error)) return error;
    return noticed;
  }

  // SQLite opens a file it may not write for reading only, without saying why: the system does.
  [[noreturn]] void FailReadOnly() {
    const int fd = ::open(file_.c_str(), O_RDWR | O_CLOEXEC);
    const int error = fd < 0 ? errno : 0;
    if (fd >= 0) ::close(fd);
    Throw("cannot be written", SQLITE_READONLY, error, "it opens for reading only");
  }

  [[noreturn]] void Throw(const std::string& what, int code, int systemErrno, const std::string& detail) const {
    const SettingsFault fault = DescribeSettingsFault(code, systemErrno);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
      throw SettingsLockedError("settings file " + file_.string() + " " + fault.cause + " (" + detail + ")",
                                fault.remedy);
    // A directory where a file the store writes beside it goes: that is the cause, whatever
    // SQLite made of it ("disk I/O error", "attempt to write a readonly database"), and it is
    // that directory the player moves, not the saved game.
    for (const char* beside : {"-wal", "-shm", "-journal"}) {
      const std::filesystem::path other = file_.string() + beside;
      std::error_code error;
      if (std::filesystem::is_directory(other, error))
        throw SettingsError("settings file " + file_.string() + " " + what + ": " + other.string() +
                                ", which the store writes beside it, is a directory (" + std::strerror(EISDIR) + ")",
                            "move " + other.string() + " out of the way");
    }
    // The system's words where the cause came from the system, SQLite's otherwise.
    const std::string why = fault.cause.empty() ? "" : ": " + fault.cause;
    const std::string said = fault.cause.empty() || !systemErrno ? detail : std::strerror(systemErrno);
    throw SettingsError("settings file " + file_.string() + " " + what + why + " (" + said + ")", fault.remedy);
  }

  void Exec(const char* sql, const char* what) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(what);
  }

  int64_t CountOf(const char* sql) {
    Statement q(db_, sql);
    if (!q.Ok() || sqlite3_step(q.Get()) != SQLITE_ROW) Fail("cannot be read");
    return sqlite3_column_int64(q.Get(), 0);
  }

  // A row the store cannot take names its key, what it holds and what its type needs: the
  // player (or a tool that wrote it) can find it and put it right.
  SettingValue ReadValue(sqlite3_stmt* s, const std::string& key, const std::string& type) const {
    constexpr auto kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    const int stored = sqlite3_column_type(s, 2);
    if (type == "int") {
      const sqlite3_int64 v = sqlite3_column_int64(s, 2);
      if (stored == SQLITE_INTEGER && v >= kMin && v <= kMax) return static_cast<int32_t>(v);
      BadRow(key, type,
             (stored == SQLITE_INTEGER ? "holds " + std::to_string(v) + ", out of range" : "holds " + Held(stored)) +
                 ": an int row holds a whole number from " + std::to_string(kMin) + " to " + std::to_string(kMax));
    }
    if (type == "float") {
      if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER) return static_cast<float>(sqlite3_column_double(s, 2));
      BadRow(key, type, "holds " + Held(stored) + ": a float row holds a number");
    }
    if (type == "string") {
      const unsigned char* text = sqlite3_column_text(s, 2);
      return std::string(reinterpret_cast<const char*>(text ? text : reinterpret_cast<const unsigned char*>("")),
                         static_cast<size_t>(sqlite3_column_bytes(s, 2)));
    }
    BadRow(key, type, "has a type the store does not know: a row's type is 'int', 'float' or 'string'");
  }

  static std::string Held(int stored) {
    switch (stored) {
      case SQLITE_NULL:
        return "no value";
      case SQLITE_TEXT:
        return "a text";
      case SQLITE_FLOAT:
        return "a real number";
      case SQLITE_BLOB:
        return "bytes";
      default:
        return "a whole number";
    }
  }

  [[noreturn]] void BadRow(const std::string& key, const std::string& type, const std::string& why) const {
    // Keys are any bytes (the saved game's holds a NUL): shown printable, and cut when long.
    constexpr size_t kShown = 80;
    const std::string shown = Printable(key.substr(0, kShown)) + (key.size() > kShown ? "..." : "");
    throw SettingsError("settings file " + file_.string() + " cannot be read: the row \"" + shown + "\" of type '" +
                        Printable(type) + "' " + why);
  }

  void Upsert(const std::string& key, const SettingValue& value) {
    sqlite3_stmt* s = upsert_->Get();
    sqlite3_reset(s);
    sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_text(s, 2, "int", 3, SQLITE_STATIC);
      sqlite3_bind_int64(s, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_text(s, 2, "float", 5, SQLITE_STATIC);
      if (std::isfinite(*f))
        sqlite3_bind_double(s, 3, *f);
      else
        sqlite3_bind_double(s, 3, 0.0);  // SQLite stores no NaN; the store keeps what it can read back
    } else {
      auto& text = std::get<std::string>(value);
      sqlite3_bind_text(s, 2, "string", 6, SQLITE_STATIC);
      sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(s) != SQLITE_DONE) Fail("cannot be written");
  }

  void Delete(const std::string& key) {
    sqlite3_stmt* s = delete_->Get();
    sqlite3_reset(s);
    sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(s) != SQLITE_DONE) Fail("cannot be written");
  }

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  // The file has the settings table; the store has made its first change to the file.
  bool hasTable_ = false, prepared_ = false;
  // A write found the file locked and none has gone through since; the busy wait now set.
  bool locked_ = false;
  int lockWait_ = kLockWaitMs;
  std::unique_ptr<Statement> upsert_, delete_;
};

}  // namespace

SettingsFault DescribeSettingsFault(int code, int systemErrno) {
  code &= 0xff;
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
    return {"is locked by another program", "close the program that has the file open"};
  // A write past the last free block.
  if (code == SQLITE_FULL) return {"the disk is full", "free some disk space"};
  // What the system said matters only where SQLite failed at the file (it keeps the error of
  // those calls alone); a damaged database is damaged whatever the last system call did.
  const bool fromSystem = code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_READONLY;
  const WriteFault fault = DescribeWriteFault(fromSystem ? systemErrno : 0);
  return {fault.cause, fault.remedy};
}

std::unique_ptr<SettingsBackend> OpenSqliteSettings(const std::string& file) {
  return std::make_unique<SqliteSettings>(file);
}

}  // namespace engine
