#pragma once
// The data tables as the rules read them: the table manager's, reached anew on every call.

#include "core/DataTables.h"

class RulesTables {
 public:
  // The table manager's tables; an error naming it when the scene has none.
  static const DataTables& Get();
};
