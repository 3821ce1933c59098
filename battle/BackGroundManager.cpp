/*
 * Hands a request to save the time on to the scene's Time_Manager_Main, and does nothing when the
 * scene has none; the method table makes both methods callable by name.
 */
#include "battle/BackGroundManager.h"

#include "core/ServiceLookup.h"
#include "core/services/Time_Manager_Main.h"
#include "engine/MethodTable.h"

const engine::MethodTable* BackGroundManager::Methods() const {
  static const auto table = engine::MethodTable::Of<BackGroundManager>({
      {"Save_RewardTime", &BackGroundManager::Save_RewardTime},
      {"Get_Check_Reward_Offline", &BackGroundManager::Get_Check_Reward_Offline},
  });
  return &table;
}

void BackGroundManager::Save_RewardTime() {
  if (Time_Manager_Main* clock = SceneService<Time_Manager_Main>()) clock->Save_Time_Data();
}
