#include "tests/support/core/SaveService.h"

#include "core/save/DataManager.h"
#include "core/Singleton.h"

namespace testsupport {

DataManager& Service() { return *Singleton<DataManager>::Instance(); }

GameData& Record() { return Service().gameData; }

}  // namespace testsupport
