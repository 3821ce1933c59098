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

// Product grants and coupon bundles.
SHOP_PENDING1(BuySuccess)
SHOP_PENDING0(Coupon_Tellvan)
SHOP_PENDING0(Coupon_Sorry)

// Shop screen.
SHOP_PENDING0(CheckInAppBtn)
SHOP_PENDING0(CheckInAppBtn_Buyed)
SHOP_PENDING0(Check_InApp_Text)
SHOP_PENDING0(Check_Time_Btn)
SHOP_PENDING0(Setui_Reset_Stat)
SHOP_PENDING0(SetUI_Shop_Event)
SHOP_PENDING0(SetUI_GoldShop)
SHOP_PENDING0(SetUI_Time_Labels)
SHOP_PENDING0(tofree_gift)
SHOP_PENDING1(tofree_video)
SHOP_PENDING1(tofree_end)
SHOP_PENDING1(tobuy_goldpack)
SHOP_PENDING0(toreset_stat)
SHOP_PENDING0(toreset_firestone)
SHOP_PENDING0(toreset_icestone)
engine::Routine Shop_Script::Wait_Check_Iap_Text() {
  Not_Built("Wait_Check_Iap_Text");
  co_return;
}

// Magic shop: the slot paid by a video (the advertisement entry is still to come).
SHOP_PENDING1(tobuy_ms_video)
