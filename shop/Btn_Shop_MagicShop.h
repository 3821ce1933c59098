#pragma once
// One slot of the magic shop's shelf: the offer of its row (icon, amount, rarity frame), the
// price by slot number (0 free, 1-2 gold, 3-4 gems, 5 an advertisement), and the buy button or
// the bought marker. It redraws on its first frame, whenever it is shown again, and every
// Time_Repeat seconds (the wallet changes under it).

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Btn_Shop_MagicShop : public engine::Component {
 public:
  static constexpr std::int32_t kSlots = 6;

  std::int32_t Numb = 0;
  bool StartBool = false;
  engine::Handle<engine::Sprite> Sprite_Item_Icon;
  engine::Handle<engine::Label> Label_Item_Numb;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_RoundFlame;
  engine::Handle<engine::Label> Label_BuyPrice;
  float Stream_Time = 0;
  float Time_Repeat = 1;
  engine::Handle<engine::Sprite> Sprite_Buy;
  engine::Handle<engine::SceneObject> Btn_Buy;
  engine::Handle<engine::SceneObject> Btn_Buyed;
  double Value_Need_Price = 0;
  double Value_Now_Price = 0;

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  void SetUI();
  void CheckBtn();
};
