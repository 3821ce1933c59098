#pragma once

#include "core/save/GameDataFwd.h"

namespace testsupport {

// A record in which every member, and every array element, differs from the fresh record's:
// fractions, extremes, tick counts beyond 2^53, text with quotes, controls and non-ASCII.
GameData FullyPopulatedRecord();

}  // namespace testsupport
