#include "rules/RulesTables.h"

#include "core/DataTableManager.h"
#include "rules/RulesInstance.h"

const DataTables& RulesTables::Get() { return RulesInstance(DataTableManager::Instance, "DataTableManager"); }
