#include "rules/RulesText.h"

#include "core/DataTableManager.h"
#include "rules/RulesInstance.h"

namespace {
const DataTableManager& Manager() { return RulesInstance(DataTableManager::Instance, "DataTableManager"); }
}  // namespace

std::string RulesText::Ui(int32_t id) { return Manager().GetLanguageData(id); }

std::string RulesText::UiOrEmpty(int32_t id) {
  const DataTableManager& manager = Manager();
  return manager.refLanguage.ContainsKey(id) ? manager.GetLanguageData(id) : std::string();
}

std::string RulesText::Name(int32_t id) { return Manager().Get_Name_Data(id); }
