#pragma once
// One row of the one-day exchange: what is got for what is paid, once until the next daily
// reset. It redraws on its first frame and whenever it is shown again.

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Btn_Shop_MagicShop2 : public engine::Component {
 public:
  std::int32_t Numb = 0;
  bool StartBool = false;
  engine::Handle<engine::Sprite> Sprite_Item_Icon;
  engine::Handle<engine::Label> Label_Item_Numb;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_RoundFlame;
  engine::Handle<engine::Sprite> Sprite_Buy;
  engine::Handle<engine::SceneObject> Btn_Buy;
  engine::Handle<engine::SceneObject> Btn_Buyed;
  engine::Handle<engine::Label> Label_BuyPrice;
  engine::Handle<engine::Sprite> Sprite_Icon_Buy_Item;
  double Value_Need_Price = 0;
  double Value_Now_Price = 0;
  std::int32_t item_type = 0;
  std::int32_t item_index = 1;
  std::int32_t item_numb = 1;
  std::int32_t buy_item_type = 0;
  std::int32_t buy_item_etc_index = 0;
  std::int32_t buy_item_price = 0;
  bool Bool_Can_Buy = false;

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;

  void SetUI();
  void CheckBtn();
  void tobuy_Item();
};
