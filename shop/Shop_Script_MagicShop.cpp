// The shop's magic shop: six slots rolled by rarity (slot 0 free, 1-2 gold, 3-4 gems, 5 an
// advertisement), each bought once per shelf; the free and the gem reroll; and the one-day
// exchange beside it.

#include "shop/Shop_Script.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/AdRewardType.h"
#include "core/services/DataStreamManager.h"
#include "core/services/ShopCooldowns.h"
#include "core/tables/TableOf.h"
#include "data/RefMagicshop.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/UIEF_W_Script.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "shop/Btn_Shop_MagicShop.h"
#include "shop/Btn_Shop_MagicShop2.h"
#include "shop/FullAD_Ingame.h"

namespace {
constexpr std::int32_t kVideoSlot = 5;
constexpr float kRerollSeconds = ShopCooldowns::Of(ShopTimer::SHOP_TIMER_MAGICSHOP_RESET);

const RefMagicshop& Offer(std::int32_t row) { return TableOf<RefMagicshop>(RulesTables::Get()).at(row); }

// What every purchase and trade of this page ends with.
void Bought(Shop_Script& shop) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (lobby) lobby->SAVE_DATA(false);
  shop.SetUI_MagicShop_OnOff();
  if (EffectManager* fx = SceneService<EffectManager>())
    if (RulesTables::Find()) fx->SystemMessage(RulesText::Ui(268), 0);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
  if (lobby) lobby->SetUI_Material();
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->Make_UI_Effect(0);
}

// Both rerolls once paid: the reroll timer starts (again) and a new shelf is rolled.
void Rerolled(Shop_Script& shop) {
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->Make_UI_Effect(0);
  if (DataStreamManager* stream = SceneService<DataStreamManager>()) {
    stream->TimeBuff[ShopTimer::SHOP_TIMER_MAGICSHOP_RESET] = kRerollSeconds;
    stream->BuffBool[ShopTimer::SHOP_TIMER_MAGICSHOP_RESET] = true;
  }
  shop.reset_Magicshop_Data();
  if (Lobby_Wallet* lobby = SceneService<Lobby_Wallet>()) lobby->SAVE_DATA(false);
  shop.Check_Time_Btn();
  shop.SetUI_MagicShop_OnOff();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
}
}  // namespace

// ---- Buying a slot ----

void Shop_Script::tobuy_ms_free(std::int32_t numb) {
  // The slot is marked bought only where a wallet takes what it holds.
  if (!SceneService<Lobby_Wallet>()) return;
  RulesRecord::Get().Magic_Shop_Buyed[numb] = true;
  Get_Item_By_MagicShop(RulesRecord::Get().Magic_Shop_Index[numb]);
  Bought(*this);
}

void Shop_Script::tobuy_ms_gold(std::int32_t numb) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  const std::int32_t row = RulesRecord::Get().Magic_Shop_Index[numb];
  const std::int32_t price = Offer(row).PRICE_GOLD;
  if (lobby->Now_Gold() < price) return engine::Input::RefuseShort("gold for this offer", lobby->Now_Gold(), price);
  lobby->Minus_Gold(price);
  RulesRecord::Get().Magic_Shop_Buyed[numb] = true;
  Get_Item_By_MagicShop(row);
  Bought(*this);
}

void Shop_Script::tobuy_ms_gem(std::int32_t numb) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  const std::int32_t row = RulesRecord::Get().Magic_Shop_Index[numb];
  const std::int32_t price = Offer(row).PRICE_GEM;
  if (lobby->Now_Gem() < price) return engine::Input::RefuseShort("gems for this offer", lobby->Now_Gem(), price);
  lobby->Minus_Gem(price);
  RulesRecord::Get().Magic_Shop_Buyed[numb] = true;
  Get_Item_By_MagicShop(row);
  Bought(*this);
}

void Shop_Script::tobuy_ms_video(std::int32_t) {
  if (FullAD_Ingame::instance)
    FullAD_Ingame::instance->Show_Video_Ads_Admob(static_cast<std::int32_t>(AdRewardType::AD_MAGICSHOP_SLOT), 0);
}

void Shop_Script::toend_tobuy_ms_video() {
  // A second completion for one shelf (or one after the slot was bought) pays nothing.
  if (RulesRecord::Get().Magic_Shop_Buyed[kVideoSlot]) {
    engine::Log::Dev("Magic shop: the video slot is already bought; nothing given");
    return;
  }
  if (!SceneService<Lobby_Wallet>()) return;
  RulesRecord::Get().Magic_Shop_Buyed[kVideoSlot] = true;
  Get_Item_By_MagicShop(RulesRecord::Get().Magic_Shop_Index[kVideoSlot]);
  Bought(*this);
}

void Shop_Script::Get_Item_By_MagicShop(std::int32_t index) {
  if (Lobby_Wallet* lobby = SceneService<Lobby_Wallet>()) lobby->Plus_Material(index, Offer(index).MGS_NUMB);
}

// ---- Rerolls ----

void Shop_Script::reset_Magicshop_Data() {
  GameData& record = RulesRecord::Get();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  for (std::int32_t slot = 0; slot < Btn_Shop_MagicShop::kSlots; slot++) {
    record.Magic_Shop_Buyed[slot] = false;
    record.Magic_Shop_Index[slot] = rules->Get_Index_Draw_Magicshop();
    record.Magic_Shop_Numb[slot] = 1;
  }
}

void Shop_Script::toreset_magicshop() {
  // The free reroll costs 0 gems: refused for a balance below 0, and where no wallet stands to
  // judge the balance.
  const Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby || lobby->Now_Gem() < 0) return;
  Rerolled(*this);
}

void Shop_Script::toreset_magicshop_gem() {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  const std::int32_t price = RequiredService<DataBaseScript>().Get_Price_Reset_MagicShop();
  if (!lobby) return;
  if (lobby->Now_Gem() < price) return engine::Input::RefuseShort("gems for a new shelf", lobby->Now_Gem(), price);
  lobby->Minus_Gem(price);
  Rerolled(*this);
}

// ---- The one-day exchange ----

void Shop_Script::tobuy_ms2(std::int32_t numb) {
  GameData& record = RulesRecord::Get();
  // A row past the record's flags has no "traded" mark to keep: refused.
  if (numb < 0 || numb >= record.Oneday_Shop_Buyed.Length()) {
    engine::Log::Error("Exchange row " + std::to_string(numb) + " has no flag in the record; nothing traded");
    return;
  }
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!rules || !lobby) return;
  const MagicShop2Row row = rules->Get_Data_Magicshop_2(numb);
  // The record equals the wallet after every save: the balance is read there.
  if (const double have = rules->Now_Item_By_Type(row[3], row[4]); have < row[5])
    return engine::Input::RefuseShort("of what this trade takes", have, row[5]);
  lobby->Item_Minus(row[3], row[4], row[5]);
  record.Oneday_Shop_Buyed[numb] = true;
  lobby->Item_Plus(row[0], row[1], row[2]);
  Bought(*this);
}

// ---- Redraws ----

void Shop_Script::SetUI_MagicShop_OnOff() {
  Btns_Magicshop1.Each([](std::int32_t, Btn_Shop_MagicShop& slot) { slot.SetUI(); });
  Btns_Magicshop2.Each([](std::int32_t, Btn_Shop_MagicShop2& row) { row.SetUI(); });
  SetUI_MS_UI();
}

void Shop_Script::SetUI_MS_UI() {
  if (DataBaseScript* rules = SceneService<DataBaseScript>()) PriceResetMagicShop = rules->Get_Price_Reset_MagicShop();
  if (engine::Label* price = Label_Price_Buy_MS_Reset.Get()) price->SetText(std::to_string(PriceResetMagicShop));
  const Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  const bool enough = lobby && lobby->Now_Gem() >= PriceResetMagicShop;
  if (engine::Sprite* buy = Sprite_Buy_MS_Reset.Get()) buy->SetAlpha(enough ? 1.0f : 0.5f);
}
