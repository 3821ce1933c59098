#pragma once
// The honor panel of the equipment page (slot type 16): honor items are bought with the material
// or currency their row names and upgraded with a second one; every owned item adds its damage
// and HP bonus, whose totals the panel shows. Selecting, equipping and taking off are the lobby
// controller's handlers.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "equipment/SlotPanels.h"

class INVEN_UI_EQ_16 : public engine::Component, public SlotPanel {
 public:
  static INVEN_UI_EQ_16* instance;

  // Scene data.
  std::int32_t EQ_TYPE = 16;
  SceneList<engine::SceneObject> Btns_Invens{"Btns_Invens"};
  engine::Handle<engine::Label> Label_UP_Passive_ATK, Label_UP_Passive_HP;
  engine::Handle<engine::Label> Label_no, Label_selected_Name, Label_selected_Rare, Label_selected_Plus;
  engine::Handle<engine::Sprite> Sprite_selected_EQ_Icon;
  SceneList<engine::Sprite> Sprite_selected_EQ_frame{"Sprite_selected_EQ_frame"};
  engine::Handle<engine::SceneObject> UI_OB_LOCK;
  engine::Handle<engine::Label> Label_selected_DAMUP_VALUE, Label_selected_HPUP_VALUE;
  engine::Handle<engine::SceneObject> BTN_ALL_OWNED, BTN_ALL_LOCKED;
  engine::Handle<engine::SceneObject> BTN_EQUIP, BTN_UNEQUIP, BTN_LOCKED, BTN_BUY, BTN_UPGRADE, BTN_UPGRADE_MAX;
  engine::Handle<engine::Label> Label_Price_Buy;
  engine::Handle<engine::Sprite> Sprite_Icon_Buy, Sprite_Alpha_Buy;
  engine::Handle<engine::Label> Label_Price_Upgrade;
  engine::Handle<engine::Sprite> Sprite_Icon_Upgrade, Sprite_Alpha_Upgrade;

  // What the last redraw read.
  std::int32_t Index_This = 1;
  std::int32_t Rare_This = 1;
  std::int32_t Plus_This = 0;
  std::int32_t Max_Plus = 10;
  std::int32_t Default_Damup = 0, Plus_Damup = 0, Default_Hpup = 0;
  std::int32_t Need_Mat_Index_Buy = 11, Need_Mat_Numb_Buy = 1;
  double Now_Mat_Numb_Buy = 1;
  std::int32_t Need_Mat_Index_Upgrade = 11;
  std::int32_t Need_Mat_Numb_Upgrade_Default = 1, Need_Mat_Numb_Upgrade = 1;
  double Now_Mat_Numb_Upgrade = 1;
  std::int32_t Buy_Type = 0, Upgrade_Type = 0;
  std::int32_t Plus_Passive_ATK = 0, Plus_Passive_HP = 0;

  void SetUI_This();
  void RedrawSlot() override { SetUI_This(); }
  void tobuy_eq_16();
  void toupgrade_eq_16();

  void OnCreate() override;
  const engine::MethodTable* Methods() const override;

 private:
  // Reads the selected item's row, prices and stocks into the fields; false (logged) when the
  // selection is no honor item.
  bool Read();

  engine::InstanceClaim<INVEN_UI_EQ_16> claim_{instance, this, "INVEN_UI_EQ_16"};
};
