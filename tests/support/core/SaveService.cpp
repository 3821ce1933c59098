/*
 * Both accessors go through DataManager's singleton, so the save service must already exist.
 */
#include "tests/support/core/SaveService.h"

#include "core/Singleton.h"
#include "core/save/DataManager.h"

namespace testsupport {

DataManager& Service() { return *Singleton<DataManager>::Instance(); }

GameData& Record() { return Service().gameData; }

}  // namespace testsupport
