/*
 * Reaches the live record through DataManager and sends each save to the replacement saver if one
 * is set, otherwise to DataManager.
 */
#include "rules/RulesRecord.h"

#include <utility>

#include "core/save/DataManager.h"

namespace {
std::function<void()> g_save;
}  // namespace

GameData& RulesRecord::Get() { return Singleton<DataManager>::Instance()->gameData; }

void RulesRecord::Save() {
  if (g_save) {
    g_save();
    return;
  }
  Singleton<DataManager>::Instance()->SaveData();
}

void RulesRecord::SetSaver(std::function<void()> save) { g_save = std::move(save); }
