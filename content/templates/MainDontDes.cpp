// The persistent object of the start scene, "MAIN_DONTDES": the managers that live for the
// whole run. The order of the components is the order of their creation and first frames:
// the global state before the managers that report to it, and the save service before the
// timer keeper, the counters and the repairs, which all work on the loaded record.

#include "content/templates/Templates.h"
#include "core/Connect_Manager.h"
#include "core/DataManager.h"
#include "core/DataStreamManager.h"
#include "core/FrameManager.h"
#include "core/Global_GameData.h"
#include "core/Main_Check_Update.h"
#include "core/Main_DontDes.h"
#include "core/State_Manager.h"
#include "core/TrackingManager.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"

namespace {

void BuildMainDontDes(engine::SceneObject& root) {
  root.AddComponent<Main_DontDes>();
  root.AddComponent<State_Manager>();
  root.AddComponent<Global_GameData>();
  root.AddComponent<FrameManager>();
  root.AddComponent<Connect_Manager>();
  root.AddComponent<DataManager>([](DataManager& m) { m.ThisScene = "0_Logo"; });
  root.AddComponent<DataStreamManager>();
  root.AddComponent<TrackingManager>();
  root.AddComponent<Main_Check_Update>([](Main_Check_Update& u) { u.Time_Check = 2; });
}

}  // namespace

void RegisterMainDontDesTemplate() { engine::Templates::Register("MAIN_DONTDES", BuildMainDontDes); }
