#pragma once
// The slot panels of the plain equipment kinds on the equipment page: the kind's upgrade bonus,
// a grid of item cells (five columns, owned items only unless Bool_On_All) and the detail of
// the selected item (name, rarity, plus, icon, base ability and its plus bonus, two special
// abilities, passive damage, copies against the next upgrade's price, and the equip, upgrade
// and break controls). The panels only draw; the lobby's equipment part (Lobby_Equipment)
// acts and then asks them to redraw.
//
// INVEN_UI_EQ serves any kind by its EQ_TYPE (9, 10, 12, 14 in the scene) and forwards its
// buttons to the lobby's slot-type handlers; INVEN_UI_EQ_3_HELMET ... INVEN_UI_EQ_11 serve one
// kind each, their buttons bound to the lobby's per-slot handlers. One implementation; each
// class keeps its own `instance`.

#include <cstdint>
#include <string>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "equipment/SlotPanels.h"

struct EquipmentPanelTraits;
class DataBaseScript;
class DB_Equipment_Manager;

class EquipmentPanel : public engine::Component, public SlotPanel {
 public:
  // Scene data.
  std::int32_t EQ_TYPE = 0;
  engine::Handle<engine::Label> Label_UP_Passive;
  // Element i stands for item i; element 0 is never drawn.
  SceneList<engine::SceneObject> DIV_INVENS{"DIV_INVENS"};
  engine::Handle<engine::Label> Label_selected_eq_Name, Label_selected_eq_Rare, Label_selected_eq_Plus;
  engine::Handle<engine::Sprite> Sprite_selected_eq_Icon, Sprite_selected_eq_frame, Sprite_selected_eq_frame_bg;
  engine::Handle<engine::Label> Label_Have;
  engine::Handle<engine::Label> Label_Ability;
  engine::Handle<engine::Label> Label_selected_eq_SP1_NAME, Label_selected_eq_SP2_NAME;
  engine::Handle<engine::Label> Label_selected_eq_SP1, Label_selected_eq_SP2;
  engine::Handle<engine::SceneObject> OB_PASSIVE_DAMUP;
  engine::Handle<engine::Label> Label_Selected_eq_damup;
  engine::Handle<engine::SceneObject> BTN_EQ_EQUIP, BTN_EQ_EQUIPED, BTN_EQ_LOCKED, BTN_EQ_UPGRADE, BTN_EQ_UPGRADE_MAX;
  engine::Handle<engine::SceneObject> BTN_BREAK;
  engine::Handle<engine::Sprite> Sprite_Alpha_Break, Sprite_Alpha_Break_all;
  engine::Handle<engine::Sprite> Sprite_break_Icon_eq, Sprite_break_Icon_mat;
  engine::Handle<engine::Label> Label_Price_Upgrade;
  engine::Handle<engine::Sprite> Sprite_Icon_Upgrade;
  engine::Handle<engine::Sprite> Sprite_Alpha_Upgrade;

  // The generic panel's grid switch (true: every cell, owned or not) and working values.
  bool Bool_On_All = false;
  std::int32_t Index_This = 0;
  std::int32_t Eq_Rare_ins_ = 1;
  std::int32_t Eq_Plus_ins_ = 0;
  bool Eq_Bool_ins_ = false;
  std::int32_t Eq_Max_Plus_ins_ = 10;
  std::int32_t Eq_Have_ins_ = 0;
  std::int32_t Eq_Need_Upgrade_Price_ins_ = 0;
  std::int32_t default_ab_data = 0, plus_ab_data = 0;
  std::int32_t default_sp1_index = 0, default_sp1_value = 0, default_sp2_index = 0, default_sp2_value = 0;
  std::int32_t default_passive_atkup_value = 0;

  // Full redraw: the detail of the selected item, then the grid.
  void SetUI_This();
  void RedrawSlot() override { SetUI_This(); }
  // Grid redraw only.
  void SetUI_OnOff_Inven();

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 protected:
  explicit EquipmentPanel(const EquipmentPanelTraits& traits);

 private:
  void DrawEmpty();
  // The redraw's parts, in the order it draws them.
  void DrawAbility(const DataBaseScript& rules);
  std::string DrawHeader(DB_Equipment_Manager& db, const DataBaseScript& rules, std::int32_t i);
  void DrawSpecial(const DataBaseScript& rules, std::int32_t s, std::int32_t value, engine::Label* name,
                   engine::Label* shown);
  void DrawStateButtons(DB_Equipment_Manager& db, std::int32_t i);
  void DrawUpgradeArea(const DataBaseScript& rules, const std::string& icon);
  void DrawBreakArea(const DataBaseScript& rules, const std::string& icon);
  bool ShownInGrid(std::int32_t index) const;

  const EquipmentPanelTraits& traits_;
};

// The generic panel. The scene has one per kind it serves, so `instance` is the last one made
// (the lobby reaches each through its kind's redraw slot).
class INVEN_UI_EQ : public EquipmentPanel {
 public:
  static INVEN_UI_EQ* instance;
  INVEN_UI_EQ();
  ~INVEN_UI_EQ() override;

  void toequip_eq();
  void tounequip_eq();
  void toupgrade_eq();
  void tobreak_eq();
  void tobreak_eq_all();
  const engine::MethodTable* Methods() const override;
};
extern const EquipmentPanelTraits kPanel3, kPanel4, kPanel5, kPanel6, kPanel7, kPanel8, kPanel11, kPanelEq;

#define EQUIPMENT_PANEL(Name, Row)                             \
  class Name : public EquipmentPanel {                         \
   public:                                                     \
    static Name* instance;                                     \
    Name() : EquipmentPanel(Row) {}                            \
                                                               \
   private:                                                    \
    engine::InstanceClaim<Name> claim_{instance, this, #Name}; \
  };
EQUIPMENT_PANEL(INVEN_UI_EQ_3_HELMET, kPanel3)
EQUIPMENT_PANEL(INVEN_UI_EQ_4_GLOVE, kPanel4)
EQUIPMENT_PANEL(INVEN_UI_EQ_5, kPanel5)
EQUIPMENT_PANEL(INVEN_UI_EQ_6, kPanel6)
EQUIPMENT_PANEL(INVEN_UI_EQ_7, kPanel7)
EQUIPMENT_PANEL(INVEN_UI_EQ_8, kPanel8)
EQUIPMENT_PANEL(INVEN_UI_EQ_11, kPanel11)
#undef EQUIPMENT_PANEL
