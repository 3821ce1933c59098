/*
 * Holds the settings in one in-process map that answers every read, and carries changes to a
 * backend in batches. Setters and deletes alter the map at once and mark the key; Flush turns the
 * marks into one SettingChanges for the backend's Write, and a failed Write leaves them for the
 * next Flush. Open fills the map from a backend, while Close and Abandon let the backend go, with
 * or without a last flush. Nothing here locks, so calls must not overlap between threads.
 */
#include "engine/Settings.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/UnwrittenStores.h"

namespace engine {
namespace {

struct SettingsStore {
  std::unordered_map<std::string, SettingValue> values;
  // Keys to send at the next flush; one that is marked here but absent from values goes out as a
  // deletion.
  std::unordered_set<std::string> changed;
  // The backend is to be emptied before the marked keys are written: DeleteAll and then
  // SetInt("a", 1) leave only a after the flush.
  bool clearAll = false;
  std::unique_ptr<SettingsBackend> backend;
  // While flushes fail: why the last one failed, and the causes already logged since the
  // last flush that went through (each is logged once, not once a frame).
  std::string problem;
  std::unordered_set<std::string> logged;
};

constexpr const char* kSettingsStoreName = UnwrittenStores::kSettings;

SettingsStore& Stored() {
  static SettingsStore s;
  return s;
}

// Keys may hold any byte: control bytes are shown escaped in logs.
std::string Printable(const std::string& text, size_t limit = 200) {
  std::string out;
  for (unsigned char ch : text) {
    // The limit is checked before each byte and counts output characters, so the result can run
    // over: at 199 characters a control byte still adds its four, and "..." then makes 206.
    if (out.size() >= limit) {
      out += "...";
      break;
    }
    if (ch < 0x20 || ch == 0x7f) {
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      out += hex[ch >> 4];
      out += hex[ch & 15];
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out;
}

std::string ValueText(const SettingValue& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return IntToText(*i);
  if (auto* f = std::get_if<float>(&v)) {
    char buf[32];
    // Gives the shortest text that reads back as the same float (0.1f is "0.1", 1.0f is "1"); 32
    // bytes hold any float, so the error code can be ignored.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
    (void)ec;
    return std::string(buf, end);
  }
  return "\"" + Printable(std::get<std::string>(v)) + "\"";
}

void Put(const std::string& key, SettingValue value) {
  auto& s = Stored();
  // The text has to be made before the move on the next line takes the value's contents.
  EventLog::Record("setting", Printable(key) + " = " + ValueText(value));
  s.values[key] = std::move(value);
  s.changed.insert(key);
}

template <typename T>
const T* Find(const std::string& key) {
  auto& v = Stored().values;
  auto it = v.find(key);
  // get_if gives null when the key holds another type. The pointer leads into the map, so the
  // getters copy from it at once.
  return it == v.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

int32_t Settings::GetInt(const std::string& key, int32_t def) {
  auto* v = Find<int32_t>(key);
  return v ? *v : def;
}
void Settings::SetInt(const std::string& key, int32_t value) { Put(key, value); }

float Settings::GetFloat(const std::string& key, float def) {
  auto* v = Find<float>(key);
  return v ? *v : def;
}
void Settings::SetFloat(const std::string& key, float value) { Put(key, value); }

std::string Settings::GetString(const std::string& key, const std::string& def) {
  auto* v = Find<std::string>(key);
  return v ? *v : def;
}
void Settings::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }

bool Settings::HasKey(const std::string& key) { return Stored().values.count(key) > 0; }

void Settings::DeleteKey(const std::string& key) {
  auto& s = Stored();
  // An absent key needs no mark. A key set and deleted between two flushes is still sent as a
  // deletion, since the backend may hold an older value.
  if (!s.values.erase(key)) return;
  EventLog::Record("setting", "delete " + Printable(key));
  s.changed.insert(key);
}

void Settings::DeleteAll() {
  auto& s = Stored();
  EventLog::Record("setting", "delete all");
  s.values.clear();
  s.changed.clear();
  s.clearAll = true;
}

bool Settings::HasChanges() { return Stored().clearAll || !Stored().changed.empty(); }

bool Settings::Flush() {
  auto& s = Stored();
  if (!HasChanges()) return true;
  if (!s.backend) {
    // Without a backend the marks are dropped, not saved up, while the values stay readable.
    s.changed.clear();
    s.clearAll = false;
    return true;
  }
  // The values are lent to the write and given back after it, so a large one (the saved game) is
  // not held twice while it is written.
  SettingChanges changes;
  changes.clearAll = s.clearAll;
  changes.keys.reserve(s.changed.size());
  std::vector<std::pair<SettingValue*, std::size_t>> lent;
  for (auto& key : s.changed) {
    auto it = s.values.find(key);
    if (it == s.values.end()) {
      changes.keys.emplace_back(key, std::nullopt);
    } else {
      // Pairs the value's place in the map with the index its key is about to take in
      // changes.keys. The pointers hold because nothing is added to or erased from the map before
      // the values return.
      lent.emplace_back(&it->second, changes.keys.size());
      changes.keys.emplace_back(key, std::move(it->second));
    }
  }
  try {
    struct GiveBack {
      std::vector<std::pair<SettingValue*, std::size_t>>& lent;
      SettingChanges& changes;
      // Runs when the try block is left, by return or by exception, and before the catch body.
      // Without it a failed write would leave moved-from values in the map, and the next flush
      // would send those.
      ~GiveBack() {
        for (auto& [value, at] : lent) *value = std::move(*changes.keys[at].second);
      }
    } giveBack{lent, changes};
    s.backend->Write(changes);
  } catch (const std::exception& e) {
    const std::string cause = e.what();
    // insert reports true only for a cause not yet in the set: failures A, B, A log two lines.
    if (s.logged.insert(cause).second) Log::Error("Settings not written, kept in memory for the next flush: " + cause);
    s.problem = cause;
    const auto* store = dynamic_cast<const SettingsError*>(&e);
    UnwrittenStores::Failed(kSettingsStoreName, cause, dynamic_cast<const SettingsLockedError*>(&e) != nullptr,
                            store ? store->Remedy() : std::string());
    return false;
  }
  s.changed.clear();
  s.clearAll = false;
  // Only the first flush to succeed after a failure comes here, so recovery is reported once.
  if (!s.problem.empty()) {
    Log::Dev("Settings written again, all that was kept in memory");
    s.problem.clear();
    s.logged.clear();
    UnwrittenStores::Written(kSettingsStoreName);
  }
  return true;
}

const std::string& Settings::WriteProblem() { return Stored().problem; }

void Settings::Open(std::unique_ptr<SettingsBackend> backend) {
  auto& s = Stored();
  // Load comes before any change to the store: if it throws, the old values, marks and backend are
  // still in place.
  SettingMap loaded = backend->Load();
  s.values.clear();
  s.changed.clear();
  s.clearAll = false;
  for (auto& [k, v] : loaded) s.values.emplace(k, v);
  s.backend = std::move(backend);
  s.problem.clear();
  s.logged.clear();
  UnwrittenStores::Written(kSettingsStoreName);
}

void Settings::Close() {
  // The last write: a program that held the file while the game played may let go now, and
  // nothing is left to stall by waiting for it.
  if (Stored().backend && HasChanges()) Stored().backend->WaitForLockAgain();
  Flush();
  auto& s = Stored();
  s.backend.reset();
  s.values.clear();
  s.changed.clear();
  s.clearAll = false;
}

void Settings::Abandon() {
  auto& s = Stored();
  // Unlike Close, this keeps the values, so reads go on as before; only the marks and the backend
  // go.
  s.backend.reset();
  s.problem.clear();
  s.logged.clear();
  UnwrittenStores::Written(kSettingsStoreName);
  s.changed.clear();
  s.clearAll = false;
}

std::optional<std::string> Settings::Describe(const std::string& key) {
  auto& v = Stored().values;
  auto it = v.find(key);
  if (it == v.end()) return std::nullopt;
  const char* type = std::holds_alternative<int32_t>(it->second) ? "int"
                     : std::holds_alternative<float>(it->second) ? "float"
                                                                 : "string";
  return ValueText(it->second) + " (" + type + ")";
}

}  // namespace engine
