#pragma once
// The end state of a journey, pinned as a reviewer reads it: what each run changed, one line
// each, kept beside the journey as NAME.digest. A run that leaves anything else fails with the
// first member, element or event that differs named.
//
//   run 2
//   gold = 90                           a member of the save record the run changed (against
//                                       what run 1 left; run 1's against a new game's)
//   Material_Have = 1:30 6:29           an array: the elements that changed, by index
//   Random_Numb = 100 changed           a pool of draws: how many of its entries changed
//   event scene 7_Select                an event of a kind that carries meaning, in order by kind
//   event setting LOBBY_ATTACK = 1      a write that changed a plain setting
//   event save gameData (12 times)      the same event again and again, on one line
//
// Left out: what follows the wall clock or the frame count (the lists below), and the events
// the screen shows and the journeys' own `# expect` lines check (animation, sound, templates,
// effects) or that restate the journey's commands (taps, the back key, typed text).

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/app/RecordLines.h"

namespace journey {

// Members, settings and event kinds whose value follows the wall clock (the moment the journey
// was played, the machine's timing), left out of every digest.
extern const std::vector<std::string_view> kFollowsTheClock;
// Members that count the frames a run played (the play time, the timers that add each frame's
// time): a journey that runs one frame longer would move them.
extern const std::vector<std::string_view> kFollowsTheFrames;
// Arrays of draws whose values follow from the seed: pinned as how many entries a run changed.
extern const std::vector<std::string_view> kPinnedAsACount;
// Event kinds left out (the screen's, the journey's own commands, and the clock's above).
extern const std::vector<std::string_view> kUnpinnedEvents;

struct RunDigest {
  std::vector<std::pair<std::string, std::string>> stored;  // (member, value) in stored order
  std::map<std::string, std::vector<std::string>> events;   // the texts of each kind, in order
};
using Digest = std::vector<RunDigest>;

// `recordEntry` is the settings key the record itself is kept under (pinned member by member).
// A run's record is compared with the one the run before left (the first with a new game's);
// its writes of settings with `Left::startedWith`.
Digest DigestOf(const std::vector<Left>& runs, const std::string& recordEntry);
std::string DigestText(const Digest& digest, const std::string& journey);
// Throws std::invalid_argument on a line it cannot read.
Digest ParseDigest(std::string_view text);
// The first difference, naming the run and the member, element, setting or event; empty when
// they agree.
std::string FirstDifference(const Digest& pinned, const Digest& now);

}  // namespace journey
