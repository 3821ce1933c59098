#pragma once
// The live save record as the rules reach it: anew on every call, since a cloud load replaces the
// record object, and the save that a rule asks for (the random pool's refill).

#include <functional>

#include "core/save/GameDataFwd.h"

class RulesRecord {
 public:
  // The save service's live record.
  static GameData& Get();
  // Stores the record through the save service.
  static void Save();
  // Where Save sends the record instead of the save service (tests); null: the save service.
  static void SetSaver(std::function<void()> save);
};
