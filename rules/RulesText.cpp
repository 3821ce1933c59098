#include "rules/RulesText.h"

#include "data/TableKeyError.h"
#include "engine/Settings.h"
#include "rules/RulesTables.h"

namespace {
// The player's language, read afresh on every lookup.
int Language() { return engine::Settings::GetInt("Language", 0); }
}  // namespace

std::string RulesText::Ui(int32_t id) {
  const DataTables& t = RulesTables::Get();
  return t.TextIn(t.refLanguage, id, Language());
}

std::string RulesText::UiOrEmpty(int32_t id) {
  const DataTables& t = RulesTables::Get();
  if (!t.refLanguage.ContainsKey(id)) return "";
  return t.TextIn(t.refLanguage, id, Language());
}

std::string RulesText::Name(int32_t id) {
  const DataTables& t = RulesTables::Get();
  return t.TextIn(t.refInforText, id, Language());
}
