/*
 * Ties the shop controller to the running lobby. On creation it puts its own methods behind the
 * lobby's redraw, badge and timer hooks and behind two advertisement rewards, so that other code
 * reaches the shop without holding a pointer to it. The first frame then draws the page's
 * sections, and later frames refresh the countdowns and the check-in's day. A table by name offers
 * a second way in to part of the same methods.
 */
#include "shop/Shop_Script.h"

#include "core/SceneService.h"
#include "core/services/AdService.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "lobby/LobbyUpHooks.h"
#include "shop/Check_7.h"

Shop_Script* Shop_Script::instance = nullptr;

// The lambdas capture this, so the hooks must not outlive the shop; their leases are therefore
// kept in its members.
void Shop_Script::OnCreate() {
  // The lobby redraws these after every save.
  screenLeases_ += LobbyUpHooks::Check_Time_Btn.Hold(this, [this] { Check_Time_Btn(); });
  screenLeases_ += LobbyUpHooks::Check_GoalPack_UI.Hold(this, [this] { Check_GoalPack_UI(); });
  screenLeases_ += LobbyUpHooks::Setui_Reset_Stat.Hold(this, [this] { Setui_Reset_Stat(); });
  // The lobby's badges and pot.
  screenLeases_ += LobbyUpHooks::Check_Goal_Pack_Exist.Hold(this, [this](std::int32_t pack) {
    // Packs 1 and 2 are the goal packs, 3 to 5 the level passes. A number outside 1 to 5 answers
    // false, so it counts as nothing to claim.
    switch (pack) {
      case 1:
        return Check_Goal_Pack_Exist();
      case 2:
        return Check_Goal_Pack_2_Exist();
      case 3:
        return Check_Goal_Pack_3_Exist();
      case 4:
        return Check_Goal_Pack_4_Exist();
      case 5:
        return Check_Goal_Pack_5_Exist();
      default:
        return false;
    }
  });
  screenLeases_ += LobbyUpHooks::tofree_end.Hold(this, [this](std::int32_t timer) { tofree_end(timer); });
  // The gifts that a watched video pays.
  rewardLeases_ += AdRewards::tofree_end.Hold(this, [this](std::int32_t code, std::int32_t) { tofree_end(code); });
  // Both arguments are dropped because the method works on one fixed slot and checks that slot's
  // bought flag itself.
  rewardLeases_ +=
      AdRewards::toend_tobuy_ms_video.Hold(this, [this](std::int32_t, std::int32_t) { toend_tobuy_ms_video(); });
  SetUI_Shop_Event();
}

void Shop_Script::OnFirstFrame() {
  CheckInAppBtn();
  Check_Time_Btn();
  Check_GoalPack_UI();
  SetUI_MS_UI();
  SetUI_GoldShop();
  Setui_Reset_Stat();
  // Runs as a routine, so it can go on after this call has returned.
  StartRoutine(Wait_Check_Iap_Text(), "Wait_Check_Iap_Text");
}

void Shop_Script::OnFrame() {
  SetUITimeLabels();
  // The check-in's panel sleeps while the event page is closed; a lobby left open across
  // midnight still offers the new day's claim, and its dots show it, at once.
  if (Check_7* check = Check_7::instance) check->CheckNewDay();
}

// The static local is built on the first call and shared by later ones. The strings are keys
// separate from the C++ names: renaming a method leaves its key as it was, and a new method can be
// found by name only once a row is added here.
const engine::MethodTable* Shop_Script::Methods() const {
  static const auto table = engine::MethodTable::Of<Shop_Script>({
      // Products.
      {"BuySuccess", &Shop_Script::BuySuccess},
      {"Coupon_Fix_Time", &Shop_Script::Coupon_Fix_Time},
      {"Coupon_Tellvan", &Shop_Script::Coupon_Tellvan},
      {"Coupon_Sorry", &Shop_Script::Coupon_Sorry},
      // Shop screen.
      {"CheckInAppBtn", &Shop_Script::CheckInAppBtn},
      {"CheckInAppBtn_Buyed", &Shop_Script::CheckInAppBtn_Buyed},
      {"Check_InApp_Text", &Shop_Script::Check_InApp_Text},
      {"Check_Time_Btn", &Shop_Script::Check_Time_Btn},
      {"Setui_Reset_Stat", &Shop_Script::Setui_Reset_Stat},
      {"SetUI_Shop_Event", &Shop_Script::SetUI_Shop_Event},
      {"SetUI_GoldShop", &Shop_Script::SetUI_GoldShop},
      {"tofree_gift", &Shop_Script::tofree_gift},
      {"tofree_video", &Shop_Script::tofree_video},
      {"tofree_end", &Shop_Script::tofree_end},
      {"tobuy_goldpack", &Shop_Script::tobuy_goldpack},
      {"toreset_stat", &Shop_Script::toreset_stat},
      {"toreset_firestone", &Shop_Script::toreset_firestone},
      {"toreset_icestone", &Shop_Script::toreset_icestone},
      {"Wait_Check_Iap_Text", &Shop_Script::Wait_Check_Iap_Text},
      // Magic shop and one-day exchange.
      {"tobuy_ms_free", &Shop_Script::tobuy_ms_free},
      {"tobuy_ms_gold", &Shop_Script::tobuy_ms_gold},
      {"tobuy_ms_gem", &Shop_Script::tobuy_ms_gem},
      {"tobuy_ms_video", &Shop_Script::tobuy_ms_video},
      {"toend_tobuy_ms_video", &Shop_Script::toend_tobuy_ms_video},
      {"toreset_magicshop", &Shop_Script::toreset_magicshop},
      {"toreset_magicshop_gem", &Shop_Script::toreset_magicshop_gem},
      {"tobuy_ms2", &Shop_Script::tobuy_ms2},
      {"SetUI_MagicShop_OnOff", &Shop_Script::SetUI_MagicShop_OnOff},
      {"SetUI_MS_UI", &Shop_Script::SetUI_MS_UI},
      // Goal packs.
      {"get_reward_goalpack", &Shop_Script::get_reward_goalpack},
      {"get_reward_goalpack2", &Shop_Script::get_reward_goalpack2},
      {"Check_GoalPack_UI", &Shop_Script::Check_GoalPack_UI},
  });
  // The table is static, so the returned pointer stays valid after the call.
  return &table;
}

SW_SCENE_SERVICE(Shop_Script);
