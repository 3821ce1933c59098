#pragma once
// The TB panel of the equipment page (slot type 18). TB items come from the shop's draws and are
// handled here entirely: select, equip, a gold upgrade of their level up to a cap by rarity, five
// spare copies merged into one item of the next index, and spare copies broken into material 49.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "equipment/SlotPanels.h"

class INVEN_UI_EQ_18 : public engine::Component, public SlotPanel {
 public:
  static INVEN_UI_EQ_18* instance;

  // Scene data.
  std::int32_t EQ_TYPE = 18;
  SceneList<engine::SceneObject> Invens_Eq{"Invens_Eq"};
  engine::Handle<engine::Label> Label_no, Label_selected_3_helmet_Name, Label_selected_3_helmet_Rare,
      Label_selected_3_helmet_Plus;
  engine::Handle<engine::Sprite> Sprite_selected_3_helmet_Icon, Sprite_selected_3_helmet_frame,
      Sprite_selected_3_helmet_frame_bg;
  engine::Handle<engine::SceneObject> UI_OB_LOCK;
  engine::Handle<engine::SceneObject> BTN_EQUIP, BTN_EQUIPED, BTN_LOCKED, BTN_MERGE, BTN_UPGRADE, BTN_BREAK;
  engine::Handle<engine::Label> Label_Have;
  engine::Handle<engine::Label> Label_Damup, Label_ATK, Label_DEF, Label_HP;
  engine::Handle<engine::Label> Label_Price_Upgrade, Label_Price_Merge;
  engine::Handle<engine::Sprite> Sprite_Icon_Merge_Now, Sprite_Icon_Merge_Next;
  engine::Handle<engine::Sprite> Sprite_Alpha_Upgrade, Sprite_Alpha_Merge, Sprite_Alpha_Break, Sprite_Alpha_Break_All;

  void SetUI_This();
  void RedrawSlot() override { SetUI_This(); }
  void SetUI_Invens();
  void toselect_18(std::int32_t numb);
  void toequip_18();
  void toupgrade_18();
  void tomerge_18();
  void tobreak_18();
  void tobreak_18_all();

  void OnCreate() override;
  const engine::MethodTable* Methods() const override;

 private:
  engine::InstanceClaim<INVEN_UI_EQ_18> claim_{instance, this, "INVEN_UI_EQ_18"};
};
