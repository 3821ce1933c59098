#pragma once
// The stage the world map hands to the battle, through plain stored settings ("MODE", "STAGE",
// "STAGE_TYPE", "STAGE_DIFFICULT"). A missing key reads 0, so a battle started without a
// hand-off is stage 0 of the normal chapters.

#include <cstdint>
#include <string>

struct StageHandoff {
  // `GameMode` of the stage.
  std::int32_t MODE = 0;
  // Stage number within the mode.
  std::int32_t STAGE = 0;
  // Monster set of the event dungeon (mode 9).
  std::int32_t STAGE_TYPE = 0;
  // Difficulty 0, 1 or 2.
  std::int32_t STAGE_DIFFICULT = 0;

  static StageHandoff Read();

  // What keeps the battle from setting this stage up, in words for the developer log; empty
  // when nothing does. The set-up reads the stage's row of its mode's table (and the event
  // dungeon its monster set), so a stage the table lacks must never reach it.
  std::string Fault() const;
};
