#pragma once
// What a run of the game left in its data directory, read as the next start would read it:
// the settings store, and the save record in it deciphered with the directory's pass phrase;
// and a record stored there in its place.

#include <filesystem>
#include <string>
#include <variant>

#include "core/save/GameData.h"
#include "core/save/GameDataReader.h"
#include "core/save/GameDataWriter.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/Config.h"
#include "engine/SettingsBackend.h"

namespace apptest {

inline engine::SettingMap StoredSettings(const std::filesystem::path& dir) {
  return engine::OpenSqliteSettings(dir / "settings.db")->Load();
}

inline GameData StoredRecord(const std::filesystem::path& dir, const engine::SettingMap& settings) {
  engine::Config::Reset();
  PlayerPrefsPro2::RegisterConfig();
  engine::Config::Load(dir);
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  const std::string& entry = std::get<std::string>(settings.at(PlayerPrefsPro2::EntryName("gameData")));
  GameData record = GameDataReader::Read(PlayerPrefsPro2::Unseal(entry, "gameData"));
  engine::Config::Reset();
  return record;
}

inline GameData StoredRecord(const std::filesystem::path& dir) { return StoredRecord(dir, StoredSettings(dir)); }

// Stores a record in place of the directory's, as the game would store it.
inline void StoreRecord(const std::filesystem::path& dir, const GameData& record) {
  engine::Config::Reset();
  PlayerPrefsPro2::RegisterConfig();
  engine::Config::Load(dir);
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  engine::SettingChanges changes;
  changes.keys.push_back({PlayerPrefsPro2::EntryName("gameData"),
                          engine::SettingValue{PlayerPrefsPro2::Seal(GameDataWriter::Write(record))}});
  engine::OpenSqliteSettings(dir / "settings.db")->Write(changes);
  engine::Config::Reset();
}

}  // namespace apptest
