/*
 * Hands out the tables set through Use, or DataTableManager's instance while none are set.
 */
#include "core/TablesInUse.h"

#include "core/DataTableManager.h"

namespace {
const DataTables* g_inPlace = nullptr;
}  // namespace

const DataTables* TablesInUse::Get() {
  if (g_inPlace) return g_inPlace;
  return DataTableManager::Instance;
}

void TablesInUse::Use(const DataTables* tables) { g_inPlace = tables; }
