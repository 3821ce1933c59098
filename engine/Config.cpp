#include "engine/Config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/Printable.h"
#include "engine/UnwrittenStores.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct ConfigEntry {
  Config::Value fallback;
  Config::Secrecy secrecy = Config::Secrecy::Plain;
  std::optional<Config::Value> override;
  // An integer key's range, a real key's, and the words a choice key takes (empty: any text).
  int64_t min = std::numeric_limits<int64_t>::min(), max = std::numeric_limits<int64_t>::max();
  double realMin = -Config::kUnbounded, realMax = Config::kUnbounded;
  std::vector<std::string> choices;
  // A code key's count of letters (0: not a code key).
  size_t letters = 0;
};

struct State {
  std::mutex mutex;
  std::map<std::string, ConfigEntry, std::less<>> entries;
  Json file = Json::object();
  std::filesystem::path filePath;
};

State& Shared() {
  static State state;
  return state;
}

const char* TypeName(const Config::Value& value) {
  static constexpr std::array<const char*, 4> kNames = {"a boolean", "an integer", "a number", "a string"};
  return kNames.at(value.index());
}

std::vector<std::string> SplitKey(std::string_view key) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = key.find('.', start);
    parts.emplace_back(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

const char* JsonKind(const Json& node) {
  if (node.is_string()) return "a string";
  if (node.is_number()) return "a number";
  if (node.is_boolean()) return "a boolean";
  if (node.is_array()) return "an array";
  return "null";
}

// The key's node in the file, or null when the file lacks it. A section on the way ("device"
// of "device.language") that is there but no object is the operator's mistake: it would hide
// every key in it, so it is refused (by its kind only: the value may be a secret).
const Json* FindInFile(const Json& file, std::string_view key, const std::filesystem::path& path) {
  const Json* node = &file;
  std::string section;
  for (const auto& part : SplitKey(key)) {
    if (!node->is_object())
      throw ConfigError("configuration file " + path.string() + ": \"" + section + "\" is " + JsonKind(*node) +
                        ": it must be an object of keys, such as \"" + std::string(key) + "\"");
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
    section += (section.empty() ? "" : ".") + part;
  }
  return node;
}

bool FullRange(const ConfigEntry& entry) {
  return entry.min == std::numeric_limits<int64_t>::min() && entry.max == std::numeric_limits<int64_t>::max();
}

bool FullRealRange(const ConfigEntry& entry) {
  return entry.realMin == -Config::kUnbounded && entry.realMax == Config::kUnbounded;
}

// A real as the messages show it: the shortest text that reads back as it ("600", "0.5", "1e+300").
std::string ShownReal(double value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

// What a key takes, for the messages: "an integer from 1 to 65535", "one of "a", "b"".
// An out-of-range value is told the range even when it is the integers' own.
std::string WhatItTakes(const ConfigEntry& entry, bool withRange = false) {
  std::string what = TypeName(entry.fallback);
  if (entry.fallback.index() == 1 && (withRange || !FullRange(entry)))
    what += " from " + std::to_string(entry.min) + " to " + std::to_string(entry.max);
  if (entry.fallback.index() == 2 && !FullRealRange(entry))
    what += " from " + ShownReal(entry.realMin) + " to " + ShownReal(entry.realMax);
  if (!entry.choices.empty()) {
    what = "one of";
    for (size_t i = 0; i < entry.choices.size(); i++) what += (i ? ", \"" : " \"") + entry.choices[i] + "\"";
  }
  if (entry.letters) what = "a code of " + std::to_string(entry.letters) + " letters, or empty";
  return what;
}

bool IsLetterCode(const std::string& text, size_t letters) {
  return text.empty() || (text.size() == letters && std::all_of(text.begin(), text.end(), [](char c) {
                            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                          }));
}

// A refused text as the messages quote it: printable, and cut when long (a pasted megabyte
// would make a megabyte of message).
std::string Quoted(const std::string& text) {
  constexpr size_t kShown = 40;
  if (text.size() <= kShown) return "\"" + Printable(text) + "\"";
  // Cut before a character's continuation bytes, so the cut shows no broken character.
  size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) cut--;
  return "\"" + Printable(std::string_view(text).substr(0, cut)) + "\"... (" + std::to_string(text.size()) + " bytes)";
}

// Why a value of the key's type is refused (out of range, not a choice), or "".
std::string Refusal(std::string_view key, const ConfigEntry& entry, const Config::Value& value) {
  if (const auto* n = std::get_if<int64_t>(&value); n && (*n < entry.min || *n > entry.max))
    return "\"" + std::string(key) + "\" is " + std::to_string(*n) + ", out of range: it must be " +
           WhatItTakes(entry, true);
  // Written so that NaN, which compares false with everything, is out of any range.
  if (const auto* x = std::get_if<double>(&value);
      x && !FullRealRange(entry) && !(*x >= entry.realMin && *x <= entry.realMax))
    return "\"" + std::string(key) + "\" is " + ShownReal(*x) + ", out of range: it must be " + WhatItTakes(entry);
  if (const auto* text = std::get_if<std::string>(&value);
      text && !entry.choices.empty() &&
      std::find(entry.choices.begin(), entry.choices.end(), *text) == entry.choices.end())
    return "\"" + std::string(key) + "\" is " + Quoted(*text) + ": it must be " + WhatItTakes(entry);
  if (const auto* text = std::get_if<std::string>(&value); text && entry.letters && !IsLetterCode(*text, entry.letters))
    return "\"" + std::string(key) + "\" is " + Quoted(*text) + ": it must be " + WhatItTakes(entry);
  return "";
}

// The file's value converted to the type of the default, or nothing when the
// file lacks the key. A value of another type, out of the key's range or not
// one of its choices is the operator's mistake and must stop the start rather
// than be silently replaced; the message names the key, the cause and what the
// key takes (never the text of a string value that may be a secret).
std::optional<Config::Value> FromFile(const State& state, std::string_view key, const ConfigEntry& entry) {
  const Json* node = FindInFile(state.file, key, state.filePath);
  if (!node) return std::nullopt;
  const std::string where = "configuration file " + state.filePath.string() + ": ";
  std::optional<Config::Value> value;
  switch (entry.fallback.index()) {
    case 0:
      if (node->is_boolean()) value = Config::Value(node->get<bool>());
      break;
    case 1:
      // A whole number too large for the integers (read as a real when past them) is out of
      // range, not of another kind.
      if ((node->is_number_unsigned() && node->get<uint64_t>() > INT64_MAX) ||
          (node->is_number_float() && std::isfinite(node->get<double>()) &&
           node->get<double>() == std::trunc(node->get<double>()) &&
           std::fabs(node->get<double>()) >= 9.2233720368547758e18))
        throw ConfigError(where + "\"" + std::string(key) + "\" is " + node->dump() + ", out of range: it must be " +
                          WhatItTakes(entry, true));
      if (node->is_number_integer()) value = Config::Value(node->get<int64_t>());
      break;
    case 2:
      if (node->is_number()) value = Config::Value(node->get<double>());
      break;
    case 3:
      if (node->is_string()) value = Config::Value(node->get<std::string>());
      break;
  }
  if (!value) throw ConfigError(where + "\"" + std::string(key) + "\" must be " + WhatItTakes(entry));
  if (const std::string why = Refusal(key, entry, *value); !why.empty()) throw ConfigError(where + why);
  return value;
}

Json ToJson(const Config::Value& value) {
  return std::visit([](const auto& v) { return Json(v); }, value);
}

Json DefaultsDocument(const State& state) {
  Json document = Json::object();
  for (const auto& [key, entry] : state.entries) {
    Json* node = &document;
    for (const auto& part : SplitKey(key)) node = &(*node)[part];
    *node = ToJson(entry.fallback);
  }
  return document;
}

// Written beside the target and renamed over it, owner-only: the file holds
// secrets and a half-written file must never be left behind. A failure names
// the file in the way, or the cause, and what to do about it.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  const auto fail = [&](const std::filesystem::path& file, int error) {
    const WriteFault fault =
        DescribeFileWriteFault("cannot create configuration file " + path.string(), path, file, error);
    throw ConfigError(fault.cause, fault.remedy);
  };
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) fail(temporary, errno);
  int failed = 0;
  for (size_t done = 0; done < text.size() && !failed;) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n < 0 && errno != EINTR)
      failed = errno;
  }
  if (::close(fd) != 0 && !failed) failed = errno;
  if (failed) {
    ::unlink(temporary.c_str());
    fail(temporary, failed);
  }
  ::chmod(temporary.c_str(), S_IRUSR | S_IWUSR);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(path, error);
  }
}

Json ParseFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    throw ConfigError("configuration file " + path.string() + " is a directory, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ConfigError("cannot read configuration file " + path.string() + ": " + std::strerror(errno));
  std::stringstream text;
  text << in.rdbuf();
  if (text.str().find_first_not_of(" \t\r\n") == std::string::npos)
    throw ConfigError("configuration file " + path.string() + " is empty");
  try {
    Json document = Json::parse(text.str());
    if (!document.is_object()) throw ConfigError("configuration file " + path.string() + " is not a JSON object");
    return document;
  } catch (const Json::parse_error& error) {
    // Only the position: the parser's own message quotes the text it read,
    // which may be a secret.
    throw ConfigError("configuration file " + path.string() + " does not parse (error near byte " +
                      std::to_string(error.byte) + ")");
  } catch (const Json::exception&) {
    // A number too large for a double, and the like; the message would quote it too.
    throw ConfigError("configuration file " + path.string() +
                      " holds a value the game cannot read (a number out of range)");
  }
}

// "a" and "a.b" cannot both be keys: one is a value, the other needs an object.
void CheckKeyShape(const State& state, std::string_view key) {
  const auto parts = SplitKey(key);
  for (const auto& part : parts) {
    if (part.empty()) throw ConfigError("configuration key \"" + std::string(key) + "\" has an empty part");
  }
  for (const auto& [other, entry] : state.entries) {
    const std::string_view shorter = other.size() < key.size() ? std::string_view(other) : key;
    const std::string_view longer = other.size() < key.size() ? key : std::string_view(other);
    if (longer.size() > shorter.size() && longer.starts_with(shorter) && longer[shorter.size()] == '.') {
      throw ConfigError("configuration keys \"" + other + "\" and \"" + std::string(key) + "\" overlap");
    }
  }
}

void Register(std::string_view key, Config::Value fallback, Config::Secrecy secrecy, ConfigEntry limits = {}) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  CheckKeyShape(state, key);
  auto it = state.entries.find(key);
  if (it != state.entries.end() && it->second.fallback.index() != fallback.index()) {
    throw ConfigError("configuration key \"" + std::string(key) + "\" registered again as " + TypeName(fallback));
  }
  limits.fallback = std::move(fallback);
  if (const std::string why = Refusal(key, limits, limits.fallback); !why.empty())
    throw ConfigError("configuration key " + why + " (its default)");
  ConfigEntry& entry = state.entries[std::string(key)];
  entry.fallback = std::move(limits.fallback);
  entry.secrecy = secrecy;
  entry.min = limits.min;
  entry.max = limits.max;
  entry.realMin = limits.realMin;
  entry.realMax = limits.realMax;
  entry.choices = std::move(limits.choices);
  entry.letters = limits.letters;
}

Config::Value Resolve(std::string_view key, size_t type) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  auto it = state.entries.find(key);
  if (it == state.entries.end()) throw ConfigError("configuration key \"" + std::string(key) + "\" is not registered");
  const ConfigEntry& entry = it->second;
  if (entry.fallback.index() != type) {
    throw ConfigError("configuration key \"" + std::string(key) + "\" is " + TypeName(entry.fallback));
  }
  if (entry.override) return *entry.override;
  if (auto value = FromFile(state, key, entry)) return *value;
  return entry.fallback;
}

}  // namespace

void Config::RegisterBool(std::string_view key, bool fallback) { Register(key, fallback, Secrecy::Plain); }
void Config::RegisterInt(std::string_view key, int64_t fallback, int64_t min, int64_t max) {
  ConfigEntry limits;
  limits.min = min;
  limits.max = max;
  Register(key, fallback, Secrecy::Plain, std::move(limits));
}
void Config::RegisterReal(std::string_view key, double fallback, double min, double max) {
  ConfigEntry limits;
  limits.realMin = min;
  limits.realMax = max;
  Register(key, fallback, Secrecy::Plain, std::move(limits));
}
void Config::RegisterString(std::string_view key, std::string_view fallback, Secrecy secrecy) {
  Register(key, std::string(fallback), secrecy);
}
void Config::RegisterChoice(std::string_view key, std::string_view fallback, std::vector<std::string> choices) {
  ConfigEntry limits;
  limits.choices = std::move(choices);
  Register(key, std::string(fallback), Secrecy::Plain, std::move(limits));
}

void Config::RegisterLetterCode(std::string_view key, std::string_view fallback, size_t letters) {
  ConfigEntry limits;
  limits.letters = letters;
  Register(key, std::string(fallback), Secrecy::Plain, std::move(limits));
}

void Config::Load(const std::filesystem::path& dataDirectory) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  const std::filesystem::path path = dataDirectory / kFileName;
  state.filePath = path;
  for (auto& [key, entry] : state.entries) entry.override.reset();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    std::filesystem::create_directories(dataDirectory, error);
    if (error) throw ConfigError("cannot create data directory " + dataDirectory.string() + ": " + error.message());
    state.file = DefaultsDocument(state);
    WriteFileAtomically(path, state.file.dump(2) + "\n");
    return;
  }
  state.file = ParseFile(path);
  for (const auto& [key, entry] : state.entries) FromFile(state, key, entry);  // checked now
}

void Config::UseDefaults() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.file = Json::object();
  state.filePath.clear();
  for (auto& [key, entry] : state.entries) entry.override.reset();
}

bool Config::GetBool(std::string_view key) { return std::get<bool>(Resolve(key, 0)); }
int64_t Config::GetInt(std::string_view key) { return std::get<int64_t>(Resolve(key, 1)); }
double Config::GetReal(std::string_view key) { return std::get<double>(Resolve(key, 2)); }
std::string Config::GetString(std::string_view key) { return std::get<std::string>(Resolve(key, 3)); }

void Config::Set(std::string_view key, Value value) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  auto it = state.entries.find(key);
  if (it == state.entries.end()) throw ConfigError("configuration key \"" + std::string(key) + "\" is not registered");
  // A whole number is accepted for a real key, as it is in the file.
  if (it->second.fallback.index() == 2 && value.index() == 1) value = static_cast<double>(std::get<int64_t>(value));
  if (it->second.fallback.index() != value.index()) {
    throw ConfigError("configuration key \"" + std::string(key) + "\" is " + TypeName(it->second.fallback));
  }
  if (const std::string why = Refusal(key, it->second, value); !why.empty())
    throw ConfigError("configuration key " + why);
  it->second.override = std::move(value);
}

bool Config::IsSecret(std::string_view key) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  auto it = state.entries.find(key);
  return it != state.entries.end() && it->second.secrecy == Secrecy::Secret;
}

std::string Config::Describe(std::string_view key) {
  if (IsSecret(key)) return std::string(key) + " = <secret>";
  const Value value = [&] {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    auto it = state.entries.find(key);
    if (it == state.entries.end())
      throw ConfigError("configuration key \"" + std::string(key) + "\" is not registered");
    return it->second.fallback;
  }();
  return std::string(key) + " = " + ToJson(Resolve(key, value.index())).dump();
}

std::vector<std::string> Config::Keys() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  std::vector<std::string> keys;
  for (const auto& [key, entry] : state.entries) keys.push_back(key);
  return keys;
}

std::filesystem::path Config::FilePath() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  return state.filePath;
}

void Config::Reset() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.entries.clear();
  state.file = Json::object();
  state.filePath.clear();
}

}  // namespace engine
