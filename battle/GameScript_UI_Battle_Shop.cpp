// The potion shop of both endings: the potions held against a full load, and the full charge for
// gems, for an advertisement, or by itself after a clear once the automatic refill was bought.

#include "battle/GameScript_UI_Battle.h"

#include <string>

#include "battle/GameScript_BKH.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/save/GameData.h"
#include "core/services/AdService.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"

using engine::widgets::Show;

namespace {

// A full load of potion kind k: what the bag carries of it.
std::int32_t FullPotion(const DataBaseScript& db, std::int32_t k) {
  const std::int32_t weight = db.Get_Potion_Weight(k);
  return weight == 0 ? 0 : db.Get_Total_Weight() / weight;
}

}  // namespace

void GameScript_UI_Battle::SetUI_Potion_Shop() {
  DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  const GameData& r = RulesRecord::Get();
  for (std::int32_t k = 0; k < 3; ++k) {
    if (Label_Potion_Now[k] && SceneService<Database_Etc>())
      Label_Potion_Now[k]->SetText(
          RequiredService<Database_Etc>().Get_String_Txt_Now_Need_Full_Potion(r.Potion_Have[k], FullPotion(*db, k)));
  }
  const std::int32_t price = db->Get_Price_Potion_Full_Gem();
  if (Label_Price_Potion_Full_Charge) Label_Price_Potion_Full_Charge->SetText(std::to_string(price));
  if (Sprite_Alpha_Potion_Full_Charge) Sprite_Alpha_Potion_Full_Charge->SetAlpha(r.gem < price ? 0.5f : 1.0f);
  const bool canBuy = db->Can_Buy_Full_Charge_Potion();
  Show(BTN_POTION_FULL_CHARGE, canBuy);
  Show(BTN_POTION_FULL_CHARGED_END, !canBuy);
  if (Potion_State == 0 || Potion_State == 1) {
    Show(UI_POTION_SHOP_OPEN[0], Potion_State == 0);
    Show(UI_POTION_SHOP_OPEN[1], Potion_State == 1);
  }
}

void GameScript_UI_Battle::toopen_potion_shop(std::int32_t n) {
  Potion_State = n;
  engine::Settings::SetInt("Potion_Shop_ingame", n);
  SetUI_Potion_Shop();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

void GameScript_UI_Battle::full_charge_potion() {
  DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  GameData& r = RulesRecord::Get();
  // The fight keeps its own count, which its clear writes over the record: a charge paid while
  // it runs fills that count too.
  GameScript_BKH* fight = GameScript_BKH::instance;
  for (std::int32_t k = 0; k < 3; ++k) {
    const std::int32_t full = FullPotion(*db, k);
    if (r.Potion_Have[k] < full) r.Potion_Have[k] = full;
    if (fight && fight->POTION[k] < full) fight->POTION[k] = full;
  }
}

void GameScript_UI_Battle::toend_buy_all_potion() {
  full_charge_potion();
  RulesRecord::Save();
  SetUI_Potion_Shop();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Buy(0);
}

void GameScript_UI_Battle::tobuy_potion_full_gem() {
  if (!State_Manager::InputOpen()) return;
  DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  const std::int32_t price = db->Get_Price_Potion_Full_Gem();
  GameData& r = RulesRecord::Get();
  // The price art is dimmed beforehand; the tap says what is short.
  if (r.gem < price) return engine::Input::RefuseShort("gems for a full charge", r.gem, price);
  r.gem -= price;
  toend_buy_all_potion();
}

void GameScript_UI_Battle::tobuy_potion_full_ads() {
  if (!State_Manager::InputOpen()) return;
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
  // The advertisement service calls toend_buy_all_potion once the video has been watched.
  if (AdService* ads = AdService::instance)
    ads->Show_Video_Ads_Admob(static_cast<std::int32_t>(AdRewardType::AD_BATTLE_POTIONS), 0);
  else
    engine::Log::Error("GameScript_UI_Battle::tobuy_potion_full_ads: no advertisement service in this scene");
}

engine::Routine GameScript_UI_Battle::Wait_Auto_Potion() {
  co_await engine::Wait(1.0f);
  toauto_potion_full_charge();
}

void GameScript_UI_Battle::toauto_potion_full_charge() {
  if (RulesRecord::Get().INAPP[4] <= 0) return;
  full_charge_potion();
  RulesRecord::Save();
  SetUI_Potion_Shop();
}
