#pragma once
// The operator's configuration: one JSON file, "config.json" in the data
// directory. Each layer registers the keys it owns with a typed default before
// Load(); the file is created with those defaults on the first run, a key the
// file lacks reads as its default, and a file that does not parse (or holds a
// value of the wrong type) stops the start with a ConfigError naming the file.
//
// A value out of its key's range, a word that is not one of a choice key's, a code of the wrong
// form, or a section of keys ("device") given as anything but an object, stops the start the
// same way, naming the key, the cause and what the key takes.
//
// Keys are dotted paths ("device.language") stored as nested JSON objects.
// Keys registered as secret are never written to a log: Describe() masks them.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The remedy, when the cause has one the player can act on ("move FILE out of the way"), says
// what to do; it is empty otherwise (the file itself is to be put right).
class ConfigError : public std::runtime_error {
 public:
  explicit ConfigError(const std::string& what, std::string remedy = {})
      : std::runtime_error(what), remedy_(std::move(remedy)) {}
  const std::string& Remedy() const { return remedy_; }

 private:
  std::string remedy_;
};

class Config {
 public:
  using Value = std::variant<bool, int64_t, double, std::string>;
  enum class Secrecy { Plain, Secret };

  static constexpr std::string_view kFileName = "config.json";
  static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

  // Registration. Registering a key again replaces its default; registering
  // it with another type is a programming error and throws.
  static void RegisterBool(std::string_view key, bool fallback);
  // An integer key takes the whole numbers from `min` to `max`.
  static void RegisterInt(std::string_view key, int64_t fallback, int64_t min = INT64_MIN, int64_t max = INT64_MAX);
  // A real key takes the numbers from `min` to `max`; a ranged key refuses NaN too.
  static void RegisterReal(std::string_view key, double fallback, double min = -kUnbounded, double max = kUnbounded);
  static void RegisterString(std::string_view key, std::string_view fallback, Secrecy secrecy = Secrecy::Plain);
  // A string key that takes one of a few words ("success", "failed", ...): any other is refused
  // with the key and its choices named.
  static void RegisterChoice(std::string_view key, std::string_view fallback, std::vector<std::string> choices);
  // A string key that takes a code of exactly `letters` ASCII letters (a country code), or
  // nothing (the empty text): any other is refused with the key and its form named.
  static void RegisterLetterCode(std::string_view key, std::string_view fallback, size_t letters);

  // Reads <dataDirectory>/config.json, creating it (and the directory) with
  // the registered defaults when it does not exist. Throws ConfigError.
  static void Load(const std::filesystem::path& dataDirectory);
  // Tests and tools: use the defaults with no file at all. Like Load(), it
  // drops the overrides of Set().
  static void UseDefaults();

  // Typed reads of a registered key: the file's value, else the default.
  // An unregistered key or a read of another type throws ConfigError.
  static bool GetBool(std::string_view key);
  static int64_t GetInt(std::string_view key);
  static double GetReal(std::string_view key);
  static std::string GetString(std::string_view key);

  // Overrides for this run only (tests, console commands); never written.
  static void Set(std::string_view key, Value value);

  // "key = value" with secrets shown as "<secret>", for the developer log.
  static std::string Describe(std::string_view key);
  static bool IsSecret(std::string_view key);
  static std::vector<std::string> Keys();

  // Where Load() found the file; empty before Load().
  static std::filesystem::path FilePath();

  // Forgets registrations, loaded values and overrides (tests).
  static void Reset();
};

}  // namespace engine
