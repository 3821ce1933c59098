#include "rules/RulesTables.h"

#include "core/tables/TablesInUse.h"

class DataTableManager;

// The tables in use are the table manager's (or a set in their place): missing, the manager is.
const DataTables& RulesTables::Get(ServiceCaller caller) {
  const DataTables* tables = TablesInUse::Get();
  if (!tables) [[unlikely]]
    FailMissingService(ServiceName<DataTableManager>(), caller);
  return *tables;
}

const DataTables* RulesTables::Find(ServiceCaller caller) {
  const DataTables* tables = TablesInUse::Get();
  if (!tables) [[unlikely]]
    ReportMissingService(ServiceName<DataTableManager>(), caller);
  return tables;
}

void RulesTables::Use(const DataTables* tables) { TablesInUse::Use(tables); }
