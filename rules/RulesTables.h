#pragma once
// The data tables as the rules read them: the table manager's, reached anew on every call.

#include "core/DataTables.h"

class RulesTables {
 public:
  // The table manager's tables (or the set given to Use); an error naming it when the scene has none.
  static const DataTables& Get();
  // Reads this set instead of the table manager's until Use(nullptr): for checks of a whole
  // table set that no scene has loaded.
  static void Use(const DataTables* tables);
};
