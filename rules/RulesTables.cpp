#include "rules/RulesTables.h"

#include "core/tables/TablesInUse.h"
#include "rules/RulesInstance.h"

const DataTables& RulesTables::Get() { return RulesInstance(TablesInUse::Get(), "DataTableManager"); }

void RulesTables::Use(const DataTables* tables) { TablesInUse::Use(tables); }
