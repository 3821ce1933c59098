#pragma once
// The item cells of the equipment page: one scene object per possible item of a slot type. A
// cell draws its item from the save record (icon, rarity frame, plus level, spare copies or
// level, selected, equipped and lock markers, owned or not) and, on the pointer event chosen in
// the scene data, hands its item index to a method named there (CellIndexMessage). BTN_EQ, the
// generic cell of any slot type, selects through Lobby_Equipment::toselect_eq instead.
//
// One implementation for every cell class; what differs between them is a row of traits.

#include <cstdint>
#include <string>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"

struct EquipmentCellTraits;

class EquipmentCell : public engine::Component, public engine::PointerEvents {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

  // Scene data.
  std::int32_t EQ_TYPE = 0;
  std::int32_t Index_This = 0;
  std::int32_t Plus_Index = 0;  // BTN_13 and BTN_EQ: the first item of the cell's tab, less one
  engine::Handle<engine::Sprite> Sprite_EQ;
  SceneList<engine::Sprite> Sprite_Flame{"Sprite_Flame"};
  engine::Handle<engine::Label> Label_Lv;
  engine::Handle<engine::Label> Label_numb;
  engine::Handle<engine::Label> Label_Have;  // BTN_18 and BTN_19
  engine::Handle<engine::SceneObject> UIOB_LOCK;
  engine::Handle<engine::SceneObject> UI_SELECT;
  engine::Handle<engine::SceneObject> UI_EQUIP_Eq;
  engine::Handle<engine::SceneObject> target;
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;

  // What the last draw read.
  bool ACTIVE_BUTTON = false;
  bool FirstRun = false;
  bool mStarted = false;
  std::int32_t EQ_Plus_ = 0;
  std::int32_t EQ_Rare = 1;
  bool EQ_Bool_ = false;
  std::int32_t EQ_Have = 0;
  std::int32_t EQ_LV_ = 0;  // pet or sword-soul level
  std::int32_t Max_Lv_ = 0;
  std::int32_t Equiped_Index = 0;
  std::string Sprite_Name_MM;

  // The item index the cell draws and sends (Index_End, Final_Index).
  std::int32_t ItemIndex() const;

  void SETUI();
  void Send();

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnClick() override;
  void OnDoubleClick() override;
  void OnHover(bool over) override;
  void OnPress(bool pressed) override;
  void OnSelect(bool selected) override;
  const engine::MethodTable* Methods() const override;

 protected:
  explicit EquipmentCell(const EquipmentCellTraits& traits);

 private:
  const EquipmentCellTraits& traits_;
};

// The traits rows, one per class (equipment/EquipmentCells.cpp).
extern const EquipmentCellTraits kCell3, kCell4, kCell5, kCell6, kCell7, kCell8, kCell9, kCell10, kCell11, kCell12,
    kCell13, kCell14, kCell15, kCell16, kCell17, kCell18, kCell19, kCellEq;

#define EQUIPMENT_CELL(Name, Row)     \
  class Name : public EquipmentCell { \
   public:                            \
    Name() : EquipmentCell(Row) {}    \
  };
EQUIPMENT_CELL(BTN_3_Helmet, kCell3)
EQUIPMENT_CELL(BTN_4_Glove, kCell4)
EQUIPMENT_CELL(BTN_5_armor, kCell5)
EQUIPMENT_CELL(BTN_6, kCell6)
EQUIPMENT_CELL(BTN_7, kCell7)
EQUIPMENT_CELL(BTN_8, kCell8)
EQUIPMENT_CELL(BTN_9, kCell9)
EQUIPMENT_CELL(BTN_10, kCell10)
EQUIPMENT_CELL(BTN_11, kCell11)
EQUIPMENT_CELL(BTN_12, kCell12)
EQUIPMENT_CELL(BTN_13, kCell13)
EQUIPMENT_CELL(BTN_14, kCell14)
EQUIPMENT_CELL(BTN_15, kCell15)
EQUIPMENT_CELL(BTN_16, kCell16)
EQUIPMENT_CELL(BTN_17, kCell17)
EQUIPMENT_CELL(BTN_18, kCell18)
EQUIPMENT_CELL(BTN_19, kCell19)
#undef EQUIPMENT_CELL

// The generic cell: slot type 9 and item 1 unless the scene says otherwise.
class BTN_EQ : public EquipmentCell {
 public:
  BTN_EQ();
  std::int32_t Final_Index() const { return ItemIndex(); }
  void toselect_eq();
};
