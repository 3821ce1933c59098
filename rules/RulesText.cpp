#include "rules/RulesText.h"

#include "core/DataTableManager.h"
#include "rules/RulesTables.h"

// Read from the tables the rules use (the table manager's, or a whole set put in their place), in
// the player's language as the table manager picks it.

std::string RulesText::Ui(int32_t id) {
  const DataTables& t = RulesTables::Get();
  return t.TextIn(t.refLanguage, id, DataTableManager::Language_Index());
}

std::string RulesText::UiOrEmpty(int32_t id) {
  const DataTables& t = RulesTables::Get();
  return t.refLanguage.ContainsKey(id) ? t.TextIn(t.refLanguage, id, DataTableManager::Language_Index())
                                       : std::string();
}

std::string RulesText::Name(int32_t id) {
  const DataTables& t = RulesTables::Get();
  return t.TextIn(t.refInforText, id, DataTableManager::Language_Index());
}
