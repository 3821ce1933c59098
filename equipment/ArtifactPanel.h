#pragma once
// The artifact panel of the equipment page (slot type 21): the equipment slot panel's grid and
// detail, plus a row of five equip slots above the detail. The hero wears up to five artifacts;
// the panel equips into or clears the chosen slot, upgrades to plus 50 and breaks spare copies
// through the lobby's slot-type handlers, which redraw it. Per-scene singleton.

#include <cstdint>

#include "equipment/EquipmentPanels.h"
#include "rules/RuleArrays.h"

class INVEN_UI_EQ_ARTIFACT : public EquipmentPanel {
 public:
  static INVEN_UI_EQ_ARTIFACT* instance;
  static constexpr std::int32_t kSlots = 5;

  // Scene data: one entry per equip slot.
  SceneList<engine::Sprite> Sprite_Equiped_Eq{"Sprite_Equiped_Eq"};
  SceneList<engine::Label> Label_Equiped_Eq_Plus{"Label_Equiped_Eq_Plus"};
  SceneList<engine::Sprite> Sprite_Equiped_Bg{"Sprite_Equiped_Bg"};
  SceneList<engine::Sprite> Sprite_Equiped_Round{"Sprite_Equiped_Round"};
  SceneList<engine::SceneObject> OB_Selected_Eq{"OB_Selected_Eq"};
  std::int32_t State_Selected_Tap = 0;                 // the chosen slot, 0 to 4
  engine::Handle<engine::SceneObject> UI_ACTIVE_THIS;  // the whole detail
  engine::Handle<engine::SceneObject> BTN_ACTIVE;      // the equip buttons
  engine::Handle<engine::SceneObject> BTN_EQ_UNEQUIP;
  std::int32_t Eq_Equiped_This = 0;  // the artifact in the chosen slot
  EqSummary GetData_csv{};

  INVEN_UI_EQ_ARTIFACT();

  void SetUI_This();
  void RedrawSlot() override { SetUI_This(); }
  void SetUI_Tap();
  void toselect_eq_tap(std::int32_t numb);
  void toequip_eq();
  void tounequip_eq();
  void toupgrade_eq();
  void tobreak_eq();
  void tobreak_eq_all();

  void OnCreate() override;
  const engine::MethodTable* Methods() const override;

 private:
  void DrawItem(std::int32_t i);

  engine::InstanceClaim<INVEN_UI_EQ_ARTIFACT> claim_{instance, this, "INVEN_UI_EQ_ARTIFACT"};
};
