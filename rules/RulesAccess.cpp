/*
 * Defined out of line, so the header needs only GameData's forward declaration.
 */
#include "rules/RulesAccess.h"

#include "core/save/DataManager.h"

namespace rules_access {

GameData& Record() { return DataManager::Instance()->gameData; }

}  // namespace rules_access
