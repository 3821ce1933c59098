// The twenty products of the shop and the coupon bundles: what each hands out, its counters and
// the saves.

#include "shop/Shop_Script.h"

#include <array>
#include <string>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/services/DataStreamManager.h"
#include "core/services/EventService.h"
#include "core/services/TrackingManager.h"
#include "engine/Log.h"
#include "equipment/Lobby_Equipment.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "shop/Check_7.h"

namespace {

// Gives an empty string while no rules tables are found, so a message built from it turns out
// blank instead of reading text that has no table behind it.
std::string UiLine(std::int32_t id) { return RulesTables::Find() ? RulesText::Ui(id) : std::string(); }

// A skin owned already comes as a spare copy.
void GrantSkin(std::int32_t skin) {
  GameData& record = RulesRecord::Get();
  if (record.Skin_Bool[skin])
    record.Skin_Have[skin] = amounts::Grow(record.Skin_Have[skin], 1);
  else
    record.Skin_Bool[skin] = true;
}

// Ownership and wearing are separate: with `equip` false only the owned flag is set and the soul
// now worn stays on. Products 7 and 15 put their soul on at once, product 13 adds souls 6 and 7
// without touching the choice.
void GrantSoul(std::int32_t soul, bool equip) {
  GameData& record = RulesRecord::Get();
  record.Eq_17_Swordsoul_Bool[soul] = true;
  if (!equip) return;
  record.Equiped_17_Swordsoul = soul;
  if (Lobby_Equipment* lobby = SceneService<Lobby_Equipment>()) lobby->Set_Soul_Ob();
}

// While the drop event runs, the packs that carry event material add it.
void GrantEventMaterial(Lobby_Wallet& lobby, std::int32_t count) {
  // With no event service, or with the event off, nothing is added and the rest of the pack is
  // unaffected.
  const EventService* events = EventService::instance;
  if (events && events->ON_Event_Drop_Event_Material) lobby.Plus_Material(events->Drop_Event_Material_Index, count);
}

void Message(const std::string& text, std::int32_t style) {
  if (EffectManager* popups = SceneService<EffectManager>()) popups->SystemMessage(text, style);
}

void GemPopup(std::int32_t gems) {
  if (EffectManager* popups = SceneService<EffectManager>()) popups->Make_Popup_Full_Gem(gems);
}

void ProductPopup(std::int32_t n) {
  if (EffectManager* popups = SceneService<EffectManager>()) popups->Make_Popup_Iap(n);
}

// Both numbers are applied by BuySuccess, not by GrantGoods, so a change to a row needs no change
// in the switch unless the popup text differs.
struct ProductRow {
  std::int32_t vip;
  std::int32_t gems;
};

// VIP points and gems of each product; the goods and what is shown are in GrantGoods.
constexpr std::array<ProductRow, Shop_Script::kProductCount> kProducts{{
    {2, 220},     // 0
    {5, 600},     // 1
    {20, 2600},   // 2
    {50, 10000},  // 3
    {10, 0},      // 4
    {50, 1000},   // 5
    {30, 6000},   // 6
    {20, 0},      // 7
    {10, 100},    // 8
    {20, 2000},   // 9
    {20, 2000},   // 10
    {20, 2000},   // 11
    {5, 500},     // 12
    {20, 2000},   // 13
    {10, 1000},   // 14
    {20, 0},      // 15
    {20, 0},      // 16
    {20, 0},      // 17
    {0, 0},       // 18
    {0, 0},       // 19
}};

// Hands out the goods that are not in the table and picks the popup or message. The gems read here
// are only displayed: product 0 shows 220 and BuySuccess credits those 220 afterwards, so adding
// them here too would pay twice. `at` throws on a number outside the table, which is why the
// caller checks the range first.
void GrantGoods(Lobby_Wallet& lobby, std::int32_t n) {
  const std::int32_t gems = kProducts.at(static_cast<std::size_t>(n)).gems;
  switch (n) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 14:
      GemPopup(gems);
      break;
    case 4:
      RulesRecord::Get().SYS_AUTOSKILL = true;
      Message(UiLine(269) + " " + UiLine(268), 9);
      break;
    case 7:
      Message(UiLine(285), 0);
      GrantSoul(17, true);
      break;
    case 8:
      lobby.Plus_Box(2, 11);
      lobby.Plus_Material(12, 25);
      // A repeat of product 8 finds the skin owned and raises its spare count by one instead.
      GrantSkin(19);
      GrantEventMaterial(lobby, 40);
      ProductPopup(8);
      break;
    case 9:
      lobby.Plus_Gold(20000000);
      lobby.Plus_Material(13, 250);
      ProductPopup(9);
      break;
    case 10:
      lobby.Plus_Ruby(1000);
      lobby.Plus_Material(18, 250);
      ProductPopup(10);
      break;
    case 11:
      lobby.Plus_Box(2, 220);
      lobby.Plus_Material(14, 100);
      GrantSkin(61);
      ProductPopup(11);
      break;
    case 12:
      lobby.Plus_Box(2, 55);
      lobby.Plus_Box(4, 55);
      lobby.Plus_Material(12, 100);
      GrantEventMaterial(lobby, 100);
      ProductPopup(12);
      break;
    case 13:
      GrantSoul(6, false);
      GrantSoul(7, false);
      ProductPopup(13);
      break;
    case 15:
      Message(UiLine(285), 0);
      GrantSoul(18, true);
      break;
    // The message is all that happens here; the 20 VIP points and the purchase count of each come
    // from BuySuccess.
    case 16:
    case 17:
      Message(UiLine(285), 0);
      break;
    default:  // 18 and 19 carry nothing of their own
      break;
  }
}

}  // namespace

// Books one purchase: goods, VIP points, gems, counter, then the saves. Product 3, for example,
// gives 50 VIP points and 10000 gems and raises INAPP[3] from 0 to 1, after which CheckInAppBtn
// hides its buy button.
void Shop_Script::BuySuccess(std::int32_t itemnum) {
  // `INAPP` counts products 0 to 19: a coupon may name another number, which grants nothing.
  if (itemnum < 0 || itemnum >= kProductCount) {
    engine::Log::Error("Shop_Script::BuySuccess: no product " + std::to_string(itemnum) + ", nothing granted");
    return;
  }
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  // Tested before anything is granted, so a missing wallet leaves neither half a pack nor a raised
  // counter.
  if (!lobby) {
    engine::Log::Error("Shop_Script::BuySuccess: product " + std::to_string(itemnum) + " needs the lobby's wallet");
    return;
  }
  GrantGoods(*lobby, itemnum);
  const ProductRow& row = kProducts.at(static_cast<std::size_t>(itemnum));
  if (row.vip > 0) lobby->Plus_Vip_IAP(row.vip);
  if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_INAPP_BUY();
  lobby->Plus_Gem(row.gems);
  // Has to precede both the save and CheckInAppBtn, which reads this counter to decide between the
  // buy button and the bought mark.
  RulesRecord::Get().INAPP[itemnum] = amounts::Grow(RulesRecord::Get().INAPP[itemnum], 1);
  lobby->SAVE_DATA(false);
  EffectManager_Click::Success();
  CheckInAppBtn();
  if (Lobby_Pages* pages = SceneService<Lobby_Pages>()) pages->UI_STATE_LOADING = 0;
  Singleton<DataManager>::Instance()->SaveData_Cloud(0);
}

// Sets every timer to 20 seconds and running, whatever it held before: a long wait is cut down and
// an idle timer starts. The check-in reward is asked for last, after the save.
void Shop_Script::Coupon_Fix_Time() {
  if (DataStreamManager* timers = SceneService<DataStreamManager>()) {
    for (std::int32_t i = 0; i < ShopTimer::Count; i++) {
      timers->TimeBuff[i] = 20;
      timers->BuffBool[i] = true;
    }
    timers->Save_Time_Data_no_Save();
  }
  if (Lobby_Wallet* lobby = SceneService<Lobby_Wallet>()) lobby->SAVE_DATA(false);
  if (Check_7* checkIn = Check_7::instance)
    checkIn->GetReward_Coupon();
  else
    engine::Log::Error("Shop_Script::Coupon_Fix_Time: no check-in panel in this scene, no day claimed");
}

void Shop_Script::Coupon_Tellvan() {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  // The skin is written straight to the record and needs no wallet, yet the wallet is tested first
  // so that the coupon gives all its goods or none.
  if (!lobby) return engine::Log::Error("Shop_Script::Coupon_Tellvan needs the lobby's wallet");
  GrantSkin(22);
  lobby->Plus_Box(4, 2);
  if (EffectManager* popups = SceneService<EffectManager>()) popups->SystemMessage_IAP_Buy(0);
  lobby->Plus_Gem(200);
  lobby->SAVE_DATA(false);
  EffectManager_Click::Success();
}

// Gives the same skin 61 as product 11, so a player who bought that pack receives a spare copy.
void Shop_Script::Coupon_Sorry() {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return engine::Log::Error("Shop_Script::Coupon_Sorry needs the lobby's wallet");
  GrantSkin(61);
  lobby->SAVE_DATA(false);
  EffectManager_Click::Success();
}
