/*
 * Keeps one process-wide override pointer that wins over the table manager's set.
 */
#include "core/tables/TablesInUse.h"

#include "core/tables/DataTableManager.h"
#include "core/tables/DataTables.h"

namespace {
const DataTables* g_inPlace = nullptr;
}  // namespace

const DataTables* TablesInUse::Get() {
  if (g_inPlace) return g_inPlace;
  return DataTableManager::Instance ? &DataTableManager::Instance->Tables() : nullptr;
}

// Only the pointer is kept, so the set must outlive its use.
void TablesInUse::Use(const DataTables* tables) { g_inPlace = tables; }
