#pragma once
// The small item cell that shows any reward or item the same way: icon, frames and glow in the
// item's colour, name, rarity name, number, and a count behind "+". Besides the slot types it
// takes the reward kinds 99 (item by item type), 100 material, 101 box, 102 weapon soul,
// 103 shield soul, 104 avatar piece and 105 magic stone. Reward popups and panels fill it
// directly or by the message "Set_Eq" (three ints).

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class UI_EQ : public engine::Component {
 public:
  // Scene or template data; every part but the icon may be left out.
  engine::Handle<engine::Label> Label_Name, Label_Rare, Label_No, Label_Numb;
  engine::Handle<engine::Sprite> Sprite_Item;
  // The mark on soul and piece rewards.
  engine::Handle<engine::Sprite> Sprite_Item_Piece;
  std::vector<engine::Handle<engine::Sprite>> Sprite_Color;
  engine::Handle<engine::Sprite> Sprite_Glow;

  // The rarity of the item shown last.
  std::int32_t Rare_This = 1;

  const engine::MethodTable* Methods() const override;

  // numb_ is the count to show; 0 or less shows none.
  void Set_Eq(std::int32_t eq_type_, std::int32_t eq_index_, std::int32_t numb_);
};
