#pragma once
// The tables every lookup reads: the table manager's, or a whole set put in their place for a
// check of the shipped content. Nothing when the scene has neither (a tool or test scene
// without the table manager). Core's one way to the tables; above core it is RulesTables.

class DataTables;

class TablesInUse {
 public:
  static const DataTables* Get();
  // Puts a whole table set in place of the manager's (null: the manager's again).
  static void Use(const DataTables* tables);
};
