#pragma once
// The save service of a running game and its live record, for core tests that drive it.

class DataManager;
struct GameData;

namespace testsupport {

// The save service the start-up scene made.
DataManager& Service();
// Its record in memory (what a save would write).
GameData& Record();

}  // namespace testsupport
