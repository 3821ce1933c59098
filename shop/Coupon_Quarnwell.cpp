/*
 * Takes the code the player typed, hands it to CouponManager and acts on the outcome. The client
 * calls back with toLoading_Start and toLoading_End around the request, then with CouponSucceed or
 * CouponFailed. CouponSucceed reads the reward number by range: low numbers are shop products, one
 * fixed number is a time reward, and other numbers from 50 up are gem amounts.
 */
#include "shop/Coupon_Quarnwell.h"

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/ui/InputField.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/RulesRecord.h"
#include "shop/CouponManager.h"
#include "shop/Shop_Script.h"

Coupon_Quarnwell* Coupon_Quarnwell::instance = nullptr;

const engine::MethodTable* Coupon_Quarnwell::Methods() const {
  static const auto table = engine::MethodTable::Of<Coupon_Quarnwell>({
      {"toinput_coupon", &Coupon_Quarnwell::toinput_coupon},
      {"Reset_Text", &Coupon_Quarnwell::Reset_Text},
      {"CouponSucceed", &Coupon_Quarnwell::CouponSucceed},
      {"CouponFailed", &Coupon_Quarnwell::CouponFailed},
      {"toLoading_Start", &Coupon_Quarnwell::toLoading_Start},
      {"toLoading_End", &Coupon_Quarnwell::toLoading_End},
  });
  return &table;
}

// No input lock test: while a request runs the black cover holds every tap.
void Coupon_Quarnwell::toinput_coupon() {
  engine::InputField* field = Input_UIINPUT.Get();
  if (!field) return;
  // Nothing is sent and nothing sounds; only the tap is told.
  if (field->Text().empty()) return engine::Input::Refuse("type a coupon code first");
  if (!CouponManager::instance) {
    engine::Log::Error("Coupon not sent: no coupon client in this scene");
    return;
  }
  const SaveString& user = RulesRecord::Get().User_ID;
  // A record without a user ID sends an empty one. UseCoupon takes its own copy of the typed text,
  // so Reset_Text can clear the field while the request is still running.
  CouponManager::instance->UseCoupon(user.value_or(""), field->Text());
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
  Reset_Text();
}

void Coupon_Quarnwell::Reset_Text() {
  if (engine::InputField* field = Input_UIINPUT.Get()) field->SetText("");
}

void Coupon_Quarnwell::CouponSucceed(std::int32_t numb_) {
  // Zero and negative numbers grant nothing and leave no log line.
  if (numb_ <= 0) return;
  if (numb_ < kProducts) {
    if (Shop_Script::instance)
      Shop_Script::instance->BuySuccess(numb_);
    else
      engine::Log::Error("Coupon product " + std::to_string(numb_) + " dropped: no shop in this scene");
    return;
  }
  if (numb_ < 50) {
    // The shop has no product of that number: nothing to hand out.
    engine::Log::Error("Coupon reward " + std::to_string(numb_) + " names no shop product; nothing granted");
    return;
  }
  // This test has to come before GrantGems, or the special number would be paid out as that many
  // gems. A reward of 500 matches no earlier branch and grants 500 gems.
  if (numb_ == kFixTimeReward) {
    if (Shop_Script::instance)
      Shop_Script::instance->Coupon_Fix_Time();
    else
      engine::Log::Error("Coupon reward 99 dropped: no shop in this scene");
    return;
  }
  GrantGems(numb_);
}

void Coupon_Quarnwell::GrantGems(std::int32_t gems) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  // Checked before anything changes, so no popup announces gems that no wallet received.
  if (!lobby) {
    engine::Log::Error("Coupon gems dropped: no lobby");
    return;
  }
  // The wallet's grant stops at the top of the range.
  lobby->Plus_Gem(gems);
  // Saving follows the grant so that the new balance is what gets stored.
  lobby->SAVE_DATA(false);
  if (EffectManager* fx = SceneService<EffectManager>()) fx->Make_Popup_Full_Gem(gems);
}

void Coupon_Quarnwell::CouponFailed(std::string msg) {
  // The text is the client's short code, not a translated sentence: an expired coupon shows "ERROR
  // : expired".
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage("ERROR : " + msg, 2);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Error(0);
}

void Coupon_Quarnwell::toLoading_Start() {
  // The cover belongs to the lobby's pages; without them the request runs with no cover.
  if (Lobby_Pages* pages = SceneService<Lobby_Pages>()) pages->to_Loading_Start();
}

void Coupon_Quarnwell::toLoading_End() {
  if (Lobby_Pages* pages = SceneService<Lobby_Pages>()) pages->to_Loading_End();
}
