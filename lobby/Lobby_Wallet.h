#pragma once
// The lobby's wallet, a component of the lobby object: the cache
// of money, materials, boxes and potions while the lobby is open, the grants and payments every
// screen makes through it, the currency labels, and the save bridge that writes the cache back
// into the save record. A screen that only pays, grants or saves includes this header, not the
// whole controller. Its operations are in lobby/Lobby_Wallet.cpp, with its by-name rows.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Lobby_Wallet : public engine::Component {
 public:
  // The open lobby's wallet; nullptr while no lobby is open.
  inline static Lobby_Wallet* instance = nullptr;
  const engine::MethodTable* Methods() const override;

  double Now_Gold() const;
  void Plus_Gold(double getgold_);
  void Minus_Gold(double getgold_);
  void Plus_Gold_Lobby(double getgold_);
  std::int32_t Now_Gem() const;
  void Plus_Gem(std::int32_t getgem_);
  void Minus_Gem(std::int32_t getgem_);
  double Now_Ruby() const;
  void Plus_Ruby(std::int32_t getruby_);
  void Minus_Ruby(std::int32_t getruby_);
  std::int32_t Now_Sp() const;
  void Plus_Sp(std::int32_t plus);
  void Minus_Sp(std::int32_t minu);
  double Now_Material(std::int32_t index_mat_) const;
  void Plus_Material(std::int32_t index_mat_, std::int32_t plus_);
  void Minus_Material(std::int32_t index_mat_, std::int32_t minus_);
  void Reset_Material(std::int32_t index_mat_, std::int32_t set_numb_);
  double Now_Bosscoin() const;
  void Plus_Bosscoin(std::int32_t plus_bc);
  void Minus_Bosscoin(std::int32_t minus_bc);
  std::int32_t Now_Box(std::int32_t index_box_) const;
  void Plus_Box(std::int32_t index_box_, std::int32_t plus_);
  void Minus_Box(std::int32_t index_box_, std::int32_t minus_);
  double Now_Mileage() const;
  void Plus_Mileage(std::int32_t plus_mile);
  void Minus_Mileage(std::int32_t minus_mile);
  double Now_Magicstone() const;
  void Plus_Magicstone(double getnumb_);
  void Minus_Magicstone(std::int32_t getnumb_);
  void Plus_Vip_IAP(std::int32_t vip_num);
  // Potions carried, by kind (0 for a kind outside the stock, logged).
  std::int32_t NowPotion(std::int32_t kind) const;
  // The count carried of a kind, for the potion page that moves, buys and charges them; null (a
  // kind outside the stock, logged) refuses the change.
  std::int32_t* PotionCarried(std::int32_t kind);

  void Item_Plus(std::int32_t item_type, std::int32_t item_type_etc_index, double item_get_numb);
  // What the wallet holds of a price's kind: the amount Item_Minus takes from (pieces live in the
  // record only).
  double ItemNow(std::int32_t item_type, std::int32_t item_type_etc_index) const;
  void Item_Minus(std::int32_t item_type, std::int32_t item_type_etc_index, double item_price);
  void Get_Item_Lobby(std::int32_t eq_type, std::int32_t eq_index, std::int32_t get_numb_, bool bool_with_popup_,
                      bool bool_line_);

  void LOAD_DATA();
  void SAVE_DATA(bool bool_with_power_change_);
  void SAVE_DATA_POWER_Change_With_Popup();
  void DATA_CHANGED();
  void SetUI_Material();
  void Stream_Save();
  // Runs a deferred save still pending now (the lobby is about to load another scene).
  void FlushDeferredSave();
  // The record was replaced by a cloud copy: refill the cache from it, drop the pending save.
  void ReloadWalletFromRecord();

  // Currency labels (scene).
  engine::Handle<engine::Label> Label_M_Gold, Label_M_Gem, Label_M_Ruby, Label_M_Mileage, Label_M_Sp, Label_M_Bosscoin,
      Label_M_Bosscoin_2, Label_M_Firestone, Label_M_Icestone, Label_M_Leafstone, Label_M_Bosscoin_Potion_Upgrade;
  // The hero's power in the hero header, next to the level: drawn with the currency labels.
  engine::Handle<engine::Label> Label_Char_Power;
  // The power as last recounted for the record (the figure the power popup compares with).
  std::int32_t NowPower() const { return POWER; }

  // Deferred save: gold of the idle fight arms a save two seconds after the last drop.
  bool Saveing = false;
  float Time_Save_Stream = 0;

 private:
  // Wallet cache (mirrors of the save record while the lobby is open).
  std::int32_t GEM = 0;
  double GOLD = 0;
  double MAGIC_STONE = 0;
  double RUBY = 0;
  double MILEAGE = 0;
  std::int32_t SP = 0;
  std::vector<double> MATERIAL_HAVE = std::vector<double>(100, 0.0);
  std::vector<std::int32_t> BOX_HAVE = std::vector<std::int32_t>(50, 0);
  std::vector<std::int32_t> POTION_HAVE = std::vector<std::int32_t>(10, 0);
  std::vector<std::int32_t> POTION_HAVE_WAREHOUSE = std::vector<std::int32_t>(10, 0);
  // Deferred save and power: the power as last recounted, and its change at that recount.
  float Time_Save_Max = 2;
  std::int32_t up_power = 0;
  std::int32_t POWER = 0;

  // A wallet index from a table: true when it is inside the stock, else logged.
  bool WalletIndex(const char* stock, std::int32_t index, std::size_t length) const;

  // The wallet cache holds the player's values only after LOAD_DATA: no write-back before.
  bool cacheLoaded_ = false;
  // A cloud copy replaced the record; the lobby reloads shortly.
  bool walletReplaced_ = false;

  engine::InstanceClaim<Lobby_Wallet> claim_{instance, this, "Lobby_Wallet"};
};
