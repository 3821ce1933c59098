#pragma once
// The end state of a journey, pinned: every member of the record each run left, every plain
// setting and each kind of event the run recorded, one line each, kept beside the journey as
// NAME.digest. A run that leaves anything else fails with the first member that differs named.
//
//   run 1
//   gold = 90
//   Material_Have = [200] 1:30 6:29        an array: its length, then the elements not 0, false or null
//   setting LOBBY_ATTACK = int 1
//   event scene = 10 events #5d41402abc4b2a76...   each kind of event: how many, a hash of them

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/app/RecordLines.h"

namespace journey {

// Members, settings and event kinds ("event log") whose value follows the wall clock (the
// moment the journey was played), left out of every digest.
extern const std::vector<std::string_view> kFollowsTheClock;

// Per run, (member, value) in stored order, then the settings in key order, then the events by kind.
using Digest = std::vector<std::vector<std::pair<std::string, std::string>>>;

// `recordEntry` is the settings key the record itself is kept under (pinned member by member).
Digest DigestOf(const std::vector<Left>& runs, const std::string& recordEntry);
std::string DigestText(const Digest& digest, const std::string& journey);
// Throws std::invalid_argument on a line it cannot read.
Digest ParseDigest(std::string_view text);
// The first difference, naming the run, the member and the element; empty when they agree.
std::string FirstDifference(const Digest& pinned, const Digest& now);

}  // namespace journey
