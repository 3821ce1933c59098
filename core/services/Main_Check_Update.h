#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

// Two one-time repairs of records stored by older builds, run a little after its object starts
// (so after the save service has loaded the record). The record is stored only when a repair
// changed it.
class Main_Check_Update : public engine::Component {
 public:
  // Seconds before the repairs.
  float Time_Check = 2;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  engine::Routine Wait_Check();
  void Check_Update();
  // Ice stones held and spent beyond what the cleared stages can have given: the ice-stone
  // abilities and holdings are reset.
  void Data_Change_Icestone();
  // The older charm set moves into the charm members; plus levels and copies stay behind.
  void Data_Change_Charm_20251011();
};
