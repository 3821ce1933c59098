#pragma once
// The lines of a journey that read or edit what a run stored: the save record (read through the
// game's own reader, by member name) and the plain settings beside it.
//
//   # record: gold = 590                        a check on the record the run left
//   # record: Inven_Weapon_Index[2..12] > 0     every element of a range
//   # record: sum(Skin_Have[1..]) + 2 >= 3      sums, +, -, *, brackets
//   # record: User_ID = run 1                   the same as after an earlier run
//   # setting: LOBBY_ATTACK = 1                 a plain setting (int, float with a point, "text")
//   # seed-record: Material_Have[1..30] = 200   an edit before the run plays
//   # seed-setting: LOBBY_INVEN = 1
//
// Operators: = != < <= > >=. Values: numbers, true, false, null, "text"; `now` is the device
// clock in ticks and `second` the ticks of one second. A trailing ` -- words` says why.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "engine/SettingsBackend.h"

namespace journey {

// What a run left in its data directory.
struct Left {
  engine::SettingMap settings;
  engine::SettingMap startedWith;  // the settings the run found (after its seeds); none in a new game
  GameData record;
  std::string eventLog;  // the program's --event-log: "frame kind text" lines
};

struct Node;

// One parsed line. Parsing checks the member names, so a misspelt line fails before any run.
struct StoredLine {
  enum Kind { RecordCheck, SettingCheck, RecordSeed, SettingSeed } kind = RecordCheck;
  std::string text;    // the line after its keyword, without the reason
  std::string reason;  // after " -- "
  int line = 0;

  std::shared_ptr<const Node> left, right;  // the record's sides
  bool each = false;                        // the left side is a range: every element checked
  int againstRun = 0;                       // `run N` on the right: the left side after run N
  std::string op;
  std::string key;                    // a setting's key
  engine::SettingValue settingValue;  // a setting's value
};

// Parses the text after `# record:`, `# setting:`, `# seed-record:` or `# seed-setting:`.
// Throws std::invalid_argument naming the fault.
StoredLine ParseStoredLine(StoredLine::Kind kind, const std::string& text, int line);

// Checks a record or setting line against the runs so far (the last is the one it belongs to).
// Empty when it holds, else what was found.
std::string Check(const StoredLine& check, const std::vector<Left>& runs);

// Applies a seed line to what the last run stored.
void Apply(const StoredLine& seed, Left& left);

}  // namespace journey
