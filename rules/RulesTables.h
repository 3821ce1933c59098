#pragma once
// The data tables as the rules read them.

#include "core/DataTables.h"

class RulesTables {
 public:
  // The loaded tables; throws std::logic_error before any are in place.
  static const DataTables& Get();
  // Points the rules at the table set the game loaded (null: none).
  static void Use(const DataTables* tables);
};
