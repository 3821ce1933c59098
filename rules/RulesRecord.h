#pragma once
// The live save record as the rules reach it: anew on every call, since a cloud load replaces the
// record object, and the save that a rule asks for (the random pool's refill).

#include <functional>

#include "core/GameData.h"

class RulesRecord {
 public:
  // The live record; throws std::logic_error before one is in place.
  static GameData& Get();
  // Stores the record through the save service.
  static void Save();
  // Points the rules at the live record and the save that stores it (null: none).
  static void Use(GameData* record, std::function<void()> save);
};
