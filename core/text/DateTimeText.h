#pragma once

#include <string>

#include "engine/DateTime.h"

// A date-time as the game's logs and labels show it: "yyyy-MM-dd HH:mm:ss", digits in the
// invariant form whatever the current culture.
std::string DateTimeText(engine::DateTime time);
