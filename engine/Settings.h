#pragma once
// The player's persistent key-value store: int (32-bit), float (single) and string values.
// An absent key, or a key holding another type, reads as the caller's default. Keys are
// binary-safe byte strings (a key may hold NUL). Writes are visible to reads at once; the
// engine writes them to the backend in one transaction at the end of each frame that made
// them, and at pause and quit (Flush writes at once).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/SettingsBackend.h"

namespace engine {

class Settings {
 public:
  static int32_t GetInt(const std::string& key, int32_t def = 0);
  static void SetInt(const std::string& key, int32_t value);
  static float GetFloat(const std::string& key, float def = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, std::string value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes what changed since the last flush. Returns false when the write failed; the
  // changes are kept in memory for the next flush. Each cause of failure is logged once
  // until a flush goes through again.
  static bool Flush();
  // Why the last flush failed, or empty when it went through. The failure, whether the file
  // was locked and what the player can do about it go to UnwrittenStores, which counts the
  // spells of trouble.
  static const std::string& WriteProblem();

  // Engine set-up: reads everything from the backend (throws SettingsError) and writes to it
  // from then on. Without an open backend the store works in memory only.
  static void Open(std::unique_ptr<SettingsBackend> backend);
  // Flushes and lets go of the backend.
  static void Close();
  // Lets go of the backend without writing what changed since the last flush: from here on
  // the store works in memory only (a run that must not leave anything behind).
  static void Abandon();
  static bool HasChanges();
  // The value as text, for the console ("get KEY"); empty optional when absent.
  static std::optional<std::string> Describe(const std::string& key);
};

}  // namespace engine
