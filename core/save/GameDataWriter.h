#pragma once

#include <cstdint>
#include <string>

#include "core/save/GameDataFwd.h"

// Writes the stored form of the save record: one JSON object without white space, members in
// stored order, numbers in the round-trip form every build of the game reads back bit for bit.
// A general JSON library would pick its own digits and int64 form, so the record has its own writer.
class GameDataWriter {
 public:
  static std::string Write(const GameData& record);

  // The number and text forms, one value each (appended to `out`).
  static void AppendDouble(std::string& out, double value);  // 15 digits if exact, else 17
  static void AppendFloat(std::string& out, float value);    // 7 digits if exact, else 9
  static void AppendInt32(std::string& out, std::int32_t value);
  static void AppendInt64(std::string& out, std::int64_t value);  // a string when a double can't hold it
  static void AppendBool(std::string& out, bool value);
  static void AppendString(std::string& out, const SaveString& value);
};
