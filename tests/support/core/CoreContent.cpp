/*
 * Gives the test harness two functions: RegisterCore registers the configuration keys of five core
 * classes and the "MAIN_DONTDES" template, and NoTimeServer sets the time server's host key. The
 * template is built by AddCoreManagers, which can also be called directly on a scene object.
 */
#include "tests/support/core/CoreContent.h"

#include <string>

#include "core/State_Manager.h"
#include "core/save/DataManager.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/services/DataStreamManager.h"
#include "core/services/Main_Check_Update.h"
#include "core/services/Time_Manager_Main.h"
#include "core/services/TrackingManager.h"
#include "core/social/Connect_Manager.h"
#include "core/startup/FrameManager.h"
#include "core/startup/Global_GameData.h"
#include "core/startup/Main_DontDes.h"
#include "core/startup/Policy_Main.h"
#include "core/tables/DataTableManager.h"
#include "engine/Config.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"

void AddCoreManagers(engine::SceneObject& root) {
  root.AddComponent<Main_DontDes>();
  root.AddComponent<State_Manager>();
  root.AddComponent<Global_GameData>();
  root.AddComponent<FrameManager>();
  root.AddComponent<Connect_Manager>();
  // Two of the nine managers, this one and Main_Check_Update, get scene values through a setter;
  // the other seven keep their defaults.
  root.AddComponent<DataManager>([](DataManager& m) { m.ThisScene = "0_Logo"; });
  root.AddComponent<DataStreamManager>();
  root.AddComponent<TrackingManager>();
  root.AddComponent<Main_Check_Update>([](Main_Check_Update& u) { u.Time_Check = 2; });
}

namespace {

void RegisterCore() {
  DataTableManager::RegisterConfig();
  PlayerPrefsPro2::RegisterConfig();
  Global_GameData::RegisterConfig();
  Policy_Main::RegisterConfig();
  Time_Manager_Main::RegisterConfig();
  // The name has to stay the one the start scene uses for its persistent object.
  engine::Templates::Register("MAIN_DONTDES", AddCoreManagers);
}

// Tests never ask a time server on the internet: a test that needs one runs its own.
void NoTimeServer() { engine::Config::Set(Time_Manager_Main::HostKey, std::string()); }

}  // namespace

HarnessContent CoreHarnessContent() { return {RegisterCore, NoTimeServer}; }
