#pragma once
// The live save record as the rules reach it: anew on every call, since a cloud load replaces the
// record object, and the save that a rule asks for (the random pool's refill).

#include "core/GameData.h"

class RulesRecord {
 public:
  static GameData& Get();
  static void Save();
};
