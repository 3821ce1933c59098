#pragma once
// The potion page, a part of the lobby object: the potions carried (the wallet's stock) against
// the bag's weight, moving them, buying them with gold, gems or a video, and the full charge. Its
// operations and by-name rows are in equipment/Lobby_Potions.cpp.

#include <cstdint>

#include "core/HookSlot.h"
#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "lobby/LobbySibling.h"
#include "lobby/PageScreen.h"

class Lobby_Wallet;

class Lobby_Potions : public engine::Component, public PageScreen {
 public:
  Lobby_Potions();
  const engine::MethodTable* Methods() const override;

  // A page of the lobby: the potion page, filled by a level-up's gift.
  Lobby_Page Page() const override { return Lobby_Page::Potions; }
  void DrawScreens() override { SetUI_Potion(); }
  void LevelUpGift() override { full_charge_potion(); }

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;
  using Labels = SceneList<engine::Label>;

  engine::Handle<engine::Label> Label_Potion_Weight;
  Labels Label_Potion_Weight_Parts{"Label_Potion_Weight_Parts"};
  Labels Label_Potion_Weight_Parts_Lobby{"Label_Potion_Weight_Parts_Lobby"};
  Labels Label_Potion_Duration_Parts{"Label_Potion_Duration_Parts"};
  Labels Label_Potion_Value_Parts{"Label_Potion_Value_Parts"};
  Sprites Sprite_Potion_Icon_Parts{"Sprite_Potion_Icon_Parts"};
  Sprites Sprite_Potion_Icon_Parts_Lobby{"Sprite_Potion_Icon_Parts_Lobby"};
  engine::Handle<engine::Label> Label_Potion_Red_Recovery;
  engine::Handle<engine::FillBar> Bar_Weight;
  Labels Label_Potion_Bag{"Label_Potion_Bag"};
  Sprites Sprite_Potion_toBag{"Sprite_Potion_toBag"};
  Sprites Sprite_Potion_toWarehouse{"Sprite_Potion_toWarehouse"};
  Sprites Sprite_Potion_toBag_All{"Sprite_Potion_toBag_All"};
  Sprites Sprite_Potion_toWarehouse_All{"Sprite_Potion_toWarehouse_All"};
  Objects BTN_POTION_BUY{"BTN_POTION_BUY"};
  Objects BTN_MAX_POTION_BUY{"BTN_MAX_POTION_BUY"};
  Sprites Sprite_Alpha_Potion_Buy{"Sprite_Alpha_Potion_Buy"};
  Labels Label_Price_Potion_Buy{"Label_Price_Potion_Buy"};
  engine::Handle<engine::SceneObject> BTN_POTION_FULL_CHARGE;
  engine::Handle<engine::SceneObject> BTN_POTION_FULL_CHARGED_END;
  engine::Handle<engine::Sprite> Sprite_Alpha_Potion_Full_Charge;
  engine::Handle<engine::Label> Label_Price_Potion_Full_Charge;

  void tobag_potion(std::int32_t numb_);
  void tobag_potion_all(std::int32_t numb_);
  void towarehouse_potion(std::int32_t numb_);
  void towarehouse_potion_all(std::int32_t numb_);
  void tobuy_potion(std::int32_t numb_);
  void tobuy_potion_10x(std::int32_t numb_);
  void tobuy_potion_100x(std::int32_t numb_);
  void tobuy_potion_full_gem();
  void tobuy_potion_full_ads();
  void toend_buy_all_potion();
  void full_charge_potion();
  void SetUI_Potion();

 private:
  Sibling<Lobby_Wallet> wallet_{this};
  HookLeases hooks_;
};
