#pragma once
// The parts of reward popups that the popup factory fills by direct call rather than by
// message. The popups themselves belong to the screens that show those rewards (draws, shop,
// inventory); their components implement these so core can fill them without knowing them.

#include <cstdint>
#include <vector>

// The fifty-five-draw grid.
class IPopupGrid55 {
 public:
  virtual ~IPopupGrid55() = default;
  virtual void Get_Array_Type(std::vector<int32_t> types) = 0;
  virtual void Get_Array_Index(std::vector<int32_t> indices) = 0;
  virtual void SetUI_All_Invens() = 0;
};

// The four-slot reward window.
class IPopupItems4 {
 public:
  virtual ~IPopupItems4() = default;
  virtual void SetEq(int32_t eq_type, int32_t eq_index, bool is_new) = 0;
  virtual void SetEq_Avator(int32_t index, int32_t count) = 0;
  virtual void SetItem(int32_t slot, int32_t item_type, int32_t index, int32_t count) = 0;
  virtual void SetItem_Gold_Other(double gold) = 0;
};

// The lobby reward window (full and line style).
class IPopupItemReward {
 public:
  virtual ~IPopupItemReward() = default;
  virtual void Set_Item_Slot(int32_t eq_type, int32_t eq_index, int32_t count, int32_t slot) = 0;
};

// The material list window: parallel lists of material numbers and counts.
class IPopupMaterialList {
 public:
  virtual ~IPopupMaterialList() = default;
  virtual void Set_Materials(std::vector<int32_t> materials, std::vector<int32_t> counts) = 0;
};

// The equipment-piece popup of breaking.
class IPopupBreakEq {
 public:
  virtual ~IPopupBreakEq() = default;
  virtual void Set_Eq(int32_t eq_type, int32_t index, int32_t count) = 0;
};

// The shop pack popup.
class IPopupGetItem {
 public:
  virtual ~IPopupGetItem() = default;
  virtual void SET_Item(int32_t slot, int32_t kind, int32_t index, int32_t count) = 0;
};
