#pragma once

#include <string_view>

#include "core/save/GameDataFwd.h"
#include "core/save/SaveFormatError.h"

// Reads the stored form back: a fresh record, then every member present in the text assigned
// (numbers converted to the member's type, an int64 also taken from a string of digits, an array
// replaced whole: a shorter one than today's brought to today's length with the defaults, a
// longer one kept as stored). Members the text lacks keep their defaults; members this build does
// not know are skipped, so records of other versions stay readable.
// Throws SaveFormatError when the text is not JSON or a member's value is not of its kind.
class GameDataReader {
 public:
  static GameData Read(std::string_view json);
};
