#pragma once
// The data tables as every folder above core reads them: the table manager's, reached anew on
// every call. This is the one way up here; core itself reads them through TablesInUse.
//
//   const DataTables& tables = RulesTables::Get();          // missing: its line, the callback ends
//   if (const DataTables* tables = RulesTables::Find())      // missing: its line, the step is left out
//
// and one table of them as core/tables/TableOf.h has it: TableOf<RefWeapon>(RulesTables::Get()).
//
// A missing set is named as the table manager (DataTableManager) and the caller where the call
// is written, one developer-log line per caller and scene, as core/SceneService.h says it.

#include "core/ServiceLookup.h"

class DataTables;

class RulesTables {
 public:
  // The table manager's tables (or the set put in their place); an error naming the manager and
  // the caller when the scene has none.
  static const DataTables& Get(ServiceCaller caller = ServiceCaller::current());
  // The same tables, or null after the same line: for a step that is left out without them.
  static const DataTables* Find(ServiceCaller caller = ServiceCaller::current());
  // Puts a whole table set in place of the manager's, for checks of the shipped content (null:
  // the manager's again).
  static void Use(const DataTables* tables);
};
