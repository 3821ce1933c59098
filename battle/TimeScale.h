#pragma once
// The one writer of the engine time scale in the battle and the lobby. The options panel, the
// director, the pause screen and the hero all set the game speed through here, so each change is
// recorded (event log kind "timescale", text "<writer> <scale>") and a run shows who set what.

#include <string_view>

class TimeScale {
 public:
  // Sets the engine time scale and records the writer.
  static void Set(float scale, std::string_view writer);
  // The scale in force.
  static float Current();
};
