#pragma once
// The three windows the popup factory shows when weapons or shields are sold or broken: the
// item sold with the souls it gave, the materials one break gave, and the material list of a
// bulk break. Each only fills itself; how it closes is part of its template.

#include <array>
#include <cstdint>
#include <vector>

#include "core/popups/PopupReceivers.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class UI_EQ;

// The item sold and the souls gained.
class Break_Eq_Message : public engine::Component, public IPopupBreakEq {
 public:
  engine::Handle<engine::Label> Label_Get_Numb;
  engine::Handle<engine::Sprite> Sprite_Eq;
  engine::Handle<engine::Sprite> Sprite_Piece;  // the soul mark, as the template has it

  void Set_Eq(std::int32_t eq_type_, std::int32_t eq_index_, std::int32_t numb_) override;
};

// The materials one weapon or shield gave: material 26 (its icon is the template's), then two
// materials with their icons.
class Break_Item_Message : public engine::Component {
 public:
  std::array<engine::Handle<engine::Label>, 3> Label_Get_Numb;
  engine::Handle<engine::Sprite> Sprite_MAT1, Sprite_MAT2;

  const engine::MethodTable* Methods() const override;
  // The break result: count of material 26, first material and its count, second material and
  // its count.
  void Set_Materials(std::vector<std::int32_t> getdata_);
};

// The materials of a bulk break, one summary cell each, in the order given.
class Break_Item_All_Message : public engine::Component, public IPopupMaterialList {
 public:
  std::vector<engine::Handle<UI_EQ>> Invens;

  // Parallel lists of material numbers and counts, filled from the front; 0 ends the list.
  void Set_Materials(std::vector<std::int32_t> index_, std::vector<std::int32_t> numb_) override;
};
