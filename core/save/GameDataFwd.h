#pragma once
// The save record by name, for code that only passes it on: a header that takes or hands back
// a GameData without reading its members includes this, and a source that reads them includes
// core/save/GameData.h.

#include <optional>
#include <string>

struct GameData;

// A text member of the record that may be null (never set) as well as empty.
using SaveString = std::optional<std::string>;
