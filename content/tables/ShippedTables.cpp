#include "content/tables/ShippedTables.h"

#include "core/tables/DataTableManager.h"
#include "core/tables/DataTables.h"

void UseShippedTables(DataTableManager& manager) {
  DataTables& tables = manager.Tables();
  tables.BindShippedTables();
  tables.EN = tables.KR = tables.JP = tables.CN = tables.CHA2 = true;
  tables.FRANCE = tables.SPAIN = tables.GER = tables.POR = tables.RUA = true;
  // The remote stage table replaces the shipped one once its address is configured.
  tables.Down_By_Server = DataTableManager::StageSheetConfigured();
}
