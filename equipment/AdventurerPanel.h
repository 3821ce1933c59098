#pragma once
// The adventurer panel of the equipment page (slot type 19): the selected grade's damage, HP and
// potion bonuses, whether it is owned and whether it is the current grade, and the grade cells.
// It only draws; the lobby's toselect_19 and toequip_19 act and redraw it. Per-scene singleton.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "equipment/SlotPanels.h"

class INVEN_UI_EQ_19 : public engine::Component, public SlotPanel {
 public:
  static INVEN_UI_EQ_19* instance;

  // Scene data.
  std::int32_t EQ_TYPE = 19;
  SceneList<engine::SceneObject> DIV_INVENS_19{"DIV_INVENS_19"};  // BTN_19 cells, drawn from element 0
  engine::Handle<engine::Label> Label_No, Label_selected_eq_Name;
  engine::Handle<engine::Sprite> Sprite_selected_eq_Icon;
  SceneList<engine::Sprite> Sprite_selected_eq_frame{"Sprite_selected_eq_frame"};  // frame and background
  engine::Handle<engine::SceneObject> UI_OB_LOCK;
  engine::Handle<engine::SceneObject> BTN_EQUIP, BTN_EQUIPED, BTN_LOCKED;
  engine::Handle<engine::Label> Label_Damup, Label_Hpup, Label_Potionup;
  // Working values.
  std::int32_t damup = 0, hpup = 0, potionup = 0;
  std::int32_t Index_This = 1;

  void SetUI_This();
  void RedrawSlot() override { SetUI_This(); }
  void SetUI_OnOff_Inven();

  void OnCreate() override;
  const engine::MethodTable* Methods() const override;

 private:
  engine::InstanceClaim<INVEN_UI_EQ_19> claim_{instance, this, "INVEN_UI_EQ_19"};
};
