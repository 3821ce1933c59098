#include "rules/RulesTables.h"

#include "core/SceneService.h"
#include "core/tables/TablesInUse.h"

class DataTableManager;

// The tables in use are the table manager's (or a set in their place): missing, the manager is.
const DataTables& RulesTables::Get() {
  const DataTables* tables = TablesInUse::Get();
  if (!tables) [[unlikely]]
    FailMissingService(ServiceName<DataTableManager>(), ServiceCaller::current());
  return *tables;
}

void RulesTables::Use(const DataTables* tables) { TablesInUse::Use(tables); }
