#pragma once
// The data tables as the rules read them: the table manager's, reached anew on every call.

class DataTables;

class RulesTables {
 public:
  // The table manager's tables (or the set put in their place); an error naming the manager when
  // the scene has none.
  static const DataTables& Get();
  // Puts a whole table set in place of the manager's, for checks of the shipped content (null:
  // the manager's again).
  static void Use(const DataTables* tables);
};
