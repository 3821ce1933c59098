#pragma once
// The controller of the lobby's shop page: one class for the product list and its grants, the
// shop timers and the gifts they gate, the gold packs, the three paid resets, the event icons,
// the magic shop and the one-day exchange, the goal packs and level passes, and the check-in's
// day rewards. This header holds every field and operation; the definitions live in one file
// per topic:
//   shop/Shop_Script.cpp           creation, first frame, the per-frame labels, the by-name table
//   shop/Shop_Script_Products.cpp  product grants and the coupon bundles
//   shop/Shop_Script_Screen.cpp    product list, timer buttons, gifts, gold packs, resets, events
// and the magic shop, goal packs and check-in files.
//
// Every shop screen includes this header: keep it to forward declarations and handles.

#include <array>
#include <cstdint>

#include "core/HookSlot.h"
#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Btn_Shop_MagicShop;
class Btn_Shop_MagicShop2;
class Btn_Lvpacks_Pass;

// `ShopTimer`: the twenty timers of the timer keeper that the shop arms and reads.
namespace ShopTimer {
inline constexpr std::int32_t AD_SKIN_DRAW_11X = 0;
inline constexpr std::int32_t AD_SKIN_DRAW_1X = 1;
inline constexpr std::int32_t AD_SKIN_DRAW_RARE = 2;
inline constexpr std::int32_t AD_EQ_DRAW_1X = 7;
inline constexpr std::int32_t AD_EQ_DRAW_11X = 8;
inline constexpr std::int32_t AD_TB_DRAW_1X = 9;
inline constexpr std::int32_t AD_TB_DRAW_11X = 10;
inline constexpr std::int32_t AD_STONE_DRAW_1X = 11;
inline constexpr std::int32_t AD_STONE_DRAW_11X = 12;
inline constexpr std::int32_t AD_TB_DRAW_55X = 13;
inline constexpr std::int32_t SHOP_TIMER_POT_CHEST = 14;
inline constexpr std::int32_t SHOP_TIMER_FREE_GIFT = 15;
inline constexpr std::int32_t AD_FREE_GEM = 16;
inline constexpr std::int32_t AD_FREE_RUBY = 17;
inline constexpr std::int32_t SHOP_TIMER_MAGICSHOP_RESET = 18;
inline constexpr std::int32_t Count = 20;
}  // namespace ShopTimer

class Shop_Script : public engine::Component {
 public:
  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;
  using Labels = SceneList<engine::Label>;

  static Shop_Script* instance;
  // A scene may lack it (the lobby's shop: the map and the battle have none).
  static constexpr bool SceneMayLack = true;

  // Products 0 to 19: `INAPP` has one counter each.
  static constexpr std::int32_t kProductCount = 20;

  // ==== Product list, timers, gifts, gold packs, resets, event icons ====

  // Element = product number.
  Objects BTN_ONEBUYS{"BTN_ONEBUYS"};
  Objects BTN_ONEBUYS_BUYED{"BTN_ONEBUYS_BUYED"};
  Labels Label_IAP_Price_Text{"Label_IAP_Price_Text"};
  Objects OB_EVENT_ITEMS{"OB_EVENT_ITEMS"};
  Sprites Sprite_Icon_Event_Items{"Sprite_Icon_Event_Items"};
  // The four gold packs.
  Sprites Sprite_Btn_Buy_Gold{"Sprite_Btn_Buy_Gold"};
  Labels Label_Buy_Gold{"Label_Buy_Gold"};
  Labels Value_Buy_Gold{"Value_Buy_Gold"};
  // Button pairs: [0] the active button, [1] its stand-by face while the timer runs.
  Objects BTN_BUY_FREE_15{"BTN_BUY_FREE_15"};
  engine::Handle<engine::Label> LABEL_TIME_FREE_15;
  Objects BTN_BUY_ADS_GEM_16{"BTN_BUY_ADS_GEM_16"};
  engine::Handle<engine::Label> LABEL_TIME_ADS_GEM_16;
  Objects BTN_BUY_ADS_RUBY_17{"BTN_BUY_ADS_RUBY_17"};
  engine::Handle<engine::Label> LABEL_TIME_ADS_RUBY_17;
  // [0] the free reroll, [1] the gem reroll.
  Objects BTN_BUY_MAGICSHOP_RESET{"BTN_BUY_MAGICSHOP_RESET"};
  engine::Handle<engine::Label> LABEL_TIME_MAGICSHOP_RESET;
  // The three resets: totals, prices, the dimmed art and the [offered, not offered] pair.
  engine::Handle<engine::Label> Label_Total_Sp_Stat_Reset;
  engine::Handle<engine::Label> Label_Price_Stat_Reset;
  engine::Handle<engine::Sprite> Sprite_Alpha_Stat_Reset;
  Objects BTN_RESET_STAT{"BTN_RESET_STAT"};
  engine::Handle<engine::Label> Label_Total_Firestone_Stat_Reset;
  engine::Handle<engine::Label> Label_Price_Firestone_Reset;
  engine::Handle<engine::Sprite> Sprite_Alpha_Firestone_Reset;
  Objects BTN_RESET_FIRESTONE{"BTN_RESET_FIRESTONE"};
  engine::Handle<engine::Label> Label_Total_Icestone_Stat_Reset;
  engine::Handle<engine::Label> Label_Price_Icestone_Reset;
  engine::Handle<engine::Sprite> Sprite_Alpha_Icestone_Reset;
  Objects BTN_RESET_ICESTONE{"BTN_RESET_ICESTONE"};
  std::int32_t Max_Sp = 0;
  std::int32_t Max_Firestone = 0;
  std::int32_t Max_IceStone = 0;
  // Gold; replaced from the rules on the first frame.
  std::int32_t Price_Reset_Sp = 100;
  std::int32_t Price_Reset_Firestone = 100;
  std::int32_t Price_Reset_IceStone = 100;

  // ==== Magic shop and one-day exchange ====

  engine::Handle<engine::Sprite> Sprite_Buy_MS_Reset;
  engine::Handle<engine::Label> Label_Price_Buy_MS_Reset;
  SceneList<Btn_Shop_MagicShop> Btns_Magicshop1{"Btns_Magicshop1"};
  SceneList<Btn_Shop_MagicShop2> Btns_Magicshop2{"Btns_Magicshop2"};
  // Gems of the paid reroll; replaced from the rules when the reroll area is drawn.
  std::int32_t PriceResetMagicShop = 500;

  // ==== Goal packs and level passes ====

  // Ten rows per pack: name, claim button, its sprite, claimed marker, locked cover.
  Labels Label_Goalpack1_Name{"Label_Goalpack1_Name"};
  Objects BTN_GOALPACK_GET{"BTN_GOALPACK_GET"};
  Sprites SPRITE_BTN_GOALPACK_GET{"SPRITE_BTN_GOALPACK_GET"};
  Objects BTN_GOALPACK_GET_END{"BTN_GOALPACK_GET_END"};
  Objects BTN_GOALPACK_LOCKED{"BTN_GOALPACK_LOCKED"};
  Labels Label_Goalpack2_Name{"Label_Goalpack2_Name"};
  Objects BTN_GOALPACK2_GET{"BTN_GOALPACK2_GET"};
  Sprites SPRITE_BTN_GOALPACK2_GET{"SPRITE_BTN_GOALPACK2_GET"};
  Objects BTN_GOALPACK2_GET_END{"BTN_GOALPACK2_GET_END"};
  Objects BTN_GOALPACK2_LOCKED{"BTN_GOALPACK2_LOCKED"};
  SceneList<Btn_Lvpacks_Pass> Invens_Lvpack_3{"Invens_Lvpack_3"};
  SceneList<Btn_Lvpacks_Pass> Invens_Lvpack_4{"Invens_Lvpack_4"};
  SceneList<Btn_Lvpacks_Pass> Invens_Lvpack_5{"Invens_Lvpack_5"};

  // ==== Product grants ====

  void BuySuccess(std::int32_t itemnum);
  void Coupon_Fix_Time();
  void Coupon_Tellvan();
  void Coupon_Sorry();

  // ==== Shop screen ====

  void CheckInAppBtn();
  void CheckInAppBtn_Buyed();
  void Check_InApp_Text();
  void Check_Time_Btn();
  void Setui_Reset_Stat();
  void SetUI_Shop_Event();
  void SetUI_GoldShop();
  void tofree_gift();
  void tofree_video(std::int32_t numb);
  void tofree_end(std::int32_t index);
  void tobuy_goldpack(std::int32_t numb);
  void toreset_stat();
  void toreset_firestone();
  void toreset_icestone();
  engine::Routine Wait_Check_Iap_Text();

  // ==== Magic shop and one-day exchange ====

  void tobuy_ms_free(std::int32_t numb);
  void tobuy_ms_gold(std::int32_t numb);
  void tobuy_ms_gem(std::int32_t numb);
  void tobuy_ms_video(std::int32_t numb);
  void toend_tobuy_ms_video();
  void Get_Item_By_MagicShop(std::int32_t index);
  void toreset_magicshop();
  void toreset_magicshop_gem();
  void reset_Magicshop_Data();
  void tobuy_ms2(std::int32_t numb);
  void SetUI_MagicShop_OnOff();
  void SetUI_MS_UI();

  // ==== Goal packs and level passes ====

  void get_reward_goalpack(std::int32_t numb);
  void get_reward_goalpack2(std::int32_t numb);
  void get_reward_goalpack3(std::int32_t numb, bool bool_free);
  void get_reward_goalpack4(std::int32_t numb, bool bool_free);
  void get_reward_goalpack5(std::int32_t numb, bool bool_free);
  void Check_GoalPack_UI();
  bool Check_Goal_Pack_Exist();
  bool Check_Goal_Pack_2_Exist();
  bool Check_Goal_Pack_3_Exist();
  bool Check_Goal_Pack_4_Exist();
  bool Check_Goal_Pack_5_Exist();

  // ==== Check-in day rewards ====

  // What check-in day index 0 to 6 pays: Get_Day_7 pays it and the calendar names it.
  struct DayReward {
    enum class Kind { Gems, Weapon, Material, Box } kind;
    std::int32_t index, count;  // the weapon, material or box kind (unused for gems), and how many
  };
  static constexpr std::array<DayReward, 7> kDayRewards{{{DayReward::Kind::Gems, 0, 100},
                                                         {DayReward::Kind::Weapon, 34, 1},
                                                         {DayReward::Kind::Material, 14, 10},
                                                         {DayReward::Kind::Box, 2, 11},
                                                         {DayReward::Kind::Material, 15, 3},
                                                         {DayReward::Kind::Material, 20, 3},
                                                         {DayReward::Kind::Material, 10, 20}}};

  void Get_Day_7(std::int32_t index);
  void Get_Day_7_2Day_Sword();

  // ==== Engine ====

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  // The four countdown labels (each frame).
  void SetUITimeLabels();
  HookLeases screenLeases_;
  HookLeases rewardLeases_;
  engine::InstanceClaim<Shop_Script> claim_{instance, this, "Shop_Script"};
};
