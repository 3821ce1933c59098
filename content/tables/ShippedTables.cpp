#include "content/tables/ShippedTables.h"

#include "core/DataTableManager.h"

void UseShippedTables(DataTableManager& manager) {
  manager.BindShippedTables();
  manager.EN = manager.KR = manager.JP = manager.CN = manager.CHA2 = true;
  manager.FRANCE = manager.SPAIN = manager.GER = manager.POR = manager.RUA = true;
  // The remote stage table replaces the shipped one once its address is configured.
  manager.Down_By_Server = DataTableManager::StageSheetConfigured();
}
