#pragma once
// The charm panel of the equipment page (slot type 13): three series of up to a hundred charms
// on three tabs, the owned count against the catalogue, a grid of charm cells for the shown tab
// (owned charms only unless switched) and the detail of the selected charm. Every owned charm
// counts for the hero, so the detail shows it worn and offers no equip or upgrade button. The
// lobby's charm handlers act and then ask this panel to redraw. Per-scene singleton.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "equipment/SlotPanels.h"

class INVEN_UI_EQ_13 : public engine::Component, public SlotPanel {
 public:
  static INVEN_UI_EQ_13* instance;

  // Scene data.
  engine::Handle<engine::Label> Label_Charm_Now_On;
  std::int32_t EQ_TYPE = 13;
  std::int32_t State_Tap = 0;
  SceneList<engine::Sprite> Sprite_Tap{"Sprite_Tap"};
  SceneList<engine::SceneObject> INVENS_DIFFICULT{"INVENS_DIFFICULT"};
  // Cell k of tab t stands for charm 100 * t + k; element 0 is never drawn.
  SceneList<engine::SceneObject> DIV_INVENS_0{"DIV_INVENS_0"};
  SceneList<engine::SceneObject> DIV_INVENS_1{"DIV_INVENS_1"};
  SceneList<engine::SceneObject> DIV_INVENS_2{"DIV_INVENS_2"};
  engine::Handle<engine::Label> Label_no;
  engine::Handle<engine::Label> Label_selected_3_helmet_Name, Label_selected_3_helmet_Rare,
      Label_selected_3_helmet_Plus;
  engine::Handle<engine::Sprite> Sprite_selected_3_helmet_Icon, Sprite_selected_3_helmet_frame,
      Sprite_selected_3_helmet_frame_bg;
  engine::Handle<engine::SceneObject> UI_OB_LOCK;
  engine::Handle<engine::Label> Label_selected_3_helmet_SP1_NAME, Label_selected_3_helmet_SP2_NAME,
      Label_selected_3_helmet_SP1, Label_selected_3_helmet_SP2;
  engine::Handle<engine::SceneObject> BTN_3_HELMET_EQUIP, BTN_3_HELMET_EQUIPED, BTN_3_HELMET_LOCKED,
      BTN_3_HELMET_UPGRADE, BTN_3_HELMET_UPGRADE_MAX;
  engine::Handle<engine::Label> Label_Have;
  engine::Handle<engine::Label> Label_Defense;
  engine::Handle<engine::Label> Label_Price_Upgrade;
  engine::Handle<engine::Sprite> Sprite_Icon_Upgrade, Sprite_Alpha_Upgrade;
  engine::Handle<engine::Sprite> Sprite_Mark;
  bool Bool_View_All = true;  // true: charms not owned are hidden
  // Working values.
  std::int32_t Index_This = 0, Max_Index_This = 0, Now_Owned_This = 0;

  void SetUI_This();
  void RedrawSlot() override { SetUI_This(); }
  void SetUI_OnOff_Inven();
  void totap(std::int32_t numb);
  void toview();

  void OnCreate() override;
  const engine::MethodTable* Methods() const override;

 private:
  void DrawDetail(std::int32_t index);
  const SceneList<engine::SceneObject>* TabCells(std::int32_t tab) const;

  engine::InstanceClaim<INVEN_UI_EQ_13> claim_{instance, this, "INVEN_UI_EQ_13"};
};
