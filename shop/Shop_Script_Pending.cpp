// Operations of the shop still to come. Until one is built it logs "not built yet" (once per
// shop) and changes nothing. Whoever builds one defines it in its topic's own file and deletes
// its line here.

#include "engine/Routine.h"
#include "shop/Shop_Script.h"

#define SHOP_PENDING0(name) \
  void Shop_Script::name() { Not_Built(#name); }
#define SHOP_PENDING1(name) \
  void Shop_Script::name(std::int32_t) { Not_Built(#name); }
#define SHOP_PENDING_CLAIM(name) \
  void Shop_Script::name(std::int32_t, bool) { Not_Built(#name); }
#define SHOP_PENDING_TEST(name) \
  bool Shop_Script::name() {    \
    Not_Built(#name);           \
    return false;               \
  }

// Magic shop and one-day exchange.
SHOP_PENDING1(tobuy_ms_free)
SHOP_PENDING1(tobuy_ms_gold)
SHOP_PENDING1(tobuy_ms_gem)
SHOP_PENDING1(tobuy_ms_video)
SHOP_PENDING0(toend_tobuy_ms_video)
SHOP_PENDING1(Get_Item_By_MagicShop)
SHOP_PENDING0(toreset_magicshop)
SHOP_PENDING0(toreset_magicshop_gem)
SHOP_PENDING0(reset_Magicshop_Data)
SHOP_PENDING1(tobuy_ms2)
SHOP_PENDING0(SetUI_MagicShop_OnOff)
SHOP_PENDING0(SetUI_MS_UI)

// Goal packs and level passes.
SHOP_PENDING1(get_reward_goalpack)
SHOP_PENDING1(get_reward_goalpack2)
SHOP_PENDING_CLAIM(get_reward_goalpack3)
SHOP_PENDING_CLAIM(get_reward_goalpack4)
SHOP_PENDING_CLAIM(get_reward_goalpack5)
SHOP_PENDING0(Check_GoalPack_UI)
SHOP_PENDING_TEST(Check_Goal_Pack_Exist)
SHOP_PENDING_TEST(Check_Goal_Pack_2_Exist)
SHOP_PENDING_TEST(Check_Goal_Pack_3_Exist)
SHOP_PENDING_TEST(Check_Goal_Pack_4_Exist)
SHOP_PENDING_TEST(Check_Goal_Pack_5_Exist)

// Check-in day rewards.
SHOP_PENDING1(Get_Day_7)
SHOP_PENDING0(Get_Day_7_2Day_Sword)
