#include "rules/RulesTables.h"

#include <stdexcept>

namespace {
const DataTables* g_tables = nullptr;
}

const DataTables& RulesTables::Get() {
  if (!g_tables) throw std::logic_error("the rules were asked for a table before the tables were loaded");
  return *g_tables;
}

void RulesTables::Use(const DataTables* tables) { g_tables = tables; }
