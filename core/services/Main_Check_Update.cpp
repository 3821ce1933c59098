#include "core/services/Main_Check_Update.h"

#include <algorithm>

#include "core/save/DataManager.h"
#include "core/services/CoreUpHooks.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"

void Main_Check_Update::OnFirstFrame() { StartRoutine(Wait_Check(), "Wait_Check"); }

const engine::MethodTable* Main_Check_Update::Methods() const {
  static const auto table = engine::MethodTable::Of<Main_Check_Update>({
      {"Wait_Check", &Main_Check_Update::Wait_Check},
      {"Check_Update", &Main_Check_Update::Check_Update},
  });
  return &table;
}

engine::Routine Main_Check_Update::Wait_Check() {
  co_await engine::Wait(Time_Check);
  Check_Update();
}

void Main_Check_Update::Check_Update() {
  Data_Change_Icestone();
  Data_Change_Charm_20251011();
}

void Main_Check_Update::Data_Change_Icestone() {
  // The rules answer these; without a rules object in the scene there is nothing to compare.
  if (!CoreUpHooks::Now_Player_Total_Icestone.Filled() || !CoreUpHooks::Get_Total_Icestone_This.Filled()) return;
  if (CoreUpHooks::Now_Player_Total_Icestone() <= CoreUpHooks::Get_Total_Icestone_This()) return;
  CoreUpHooks::Reset_Icestone_Upgrade();
  Singleton<DataManager>::Instance()->Save_AutoPass();
}

void Main_Check_Update::Data_Change_Charm_20251011() {
  DataManager& service = *Singleton<DataManager>::Instance();
  GameData& record = service.gameData;
  bool moved = false;
  // A stored or cloud record keeps the lengths it was saved with: walk only as far as all four
  // arrays reach, so a short one cannot stop the move half-way.
  const std::int32_t count = std::min({record.Eq_13_Jewel_Bool.Length(), record.Eq_13_Jewel_Book.Length(),
                                       record.Eq_13_Charm_Bool.Length(), record.Eq_13_Charm_Book.Length()});
  for (std::int32_t i = 0; i < count; ++i) {
    if (!record.Eq_13_Jewel_Bool[i]) continue;
    record.Eq_13_Charm_Bool[i] = true;
    record.Eq_13_Charm_Book[i] = record.Eq_13_Jewel_Book[i];
    record.Eq_13_Jewel_Bool[i] = false;
    record.Eq_13_Jewel_Book[i] = false;
    moved = true;
  }
  if (moved) service.Save_AutoPass();
}
