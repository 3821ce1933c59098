#include "rules/RulesTables.h"

#include "core/DataTableManager.h"
#include "rules/RulesInstance.h"

namespace {
const DataTables* g_override = nullptr;
}  // namespace

const DataTables& RulesTables::Get() {
  if (g_override) return *g_override;
  return RulesInstance(DataTableManager::Instance, "DataTableManager").Tables();
}

void RulesTables::Use(const DataTables* tables) { g_override = tables; }
