#include "tests/support/core/SaveService.h"

#include "core/DataManager.h"
#include "core/Singleton.h"

namespace testsupport {

DataManager& Service() { return *Singleton<DataManager>::Instance(); }

GameData& Record() { return Service().gameData; }

}  // namespace testsupport
