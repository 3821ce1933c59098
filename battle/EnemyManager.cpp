/*
 * Builds monster template names from an index: 7 gives "EnemyOb_7" or "EnemyOb_Boss_7".
 */
#include "battle/EnemyManager.h"

EnemyManager* EnemyManager::instance = nullptr;

std::string EnemyManager::NormalTemplateName(std::int32_t index) { return "EnemyOb_" + std::to_string(index); }
std::string EnemyManager::BossTemplateName(std::int32_t index) { return "EnemyOb_Boss_" + std::to_string(index); }
