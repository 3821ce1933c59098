#include "shop/UI_Iap_Ads.h"

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/DataManager.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "rules/RulesRecord.h"

const engine::MethodTable* UI_Iap_Ads::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_Iap_Ads>({
      {"togo_shop", &UI_Iap_Ads::togo_shop},
      {"DesThis", &UI_Iap_Ads::DesThis},
      {"SetUI", &UI_Iap_Ads::SetUI},
  });
  return &table;
}

void UI_Iap_Ads::OnFirstFrame() {
  // Held through the lobby's shared count, as every popup holds it: another popup that holds it
  // too keeps it when this one goes.
  PopupInputLock::Take(this);
  SetUI();
  StartRoutine(WaitDelete(), "WaitDelete");
}

void UI_Iap_Ads::OnDestroy() {
  if (PopupInputLock::Holds(this)) PopupInputLock::Give(this);
}

void UI_Iap_Ads::OnFrame() {
  if (engine::Input::BackPressed()) DesThis();
}

engine::Routine UI_Iap_Ads::WaitDelete() {
  co_await engine::Wait(kLifeSeconds);
  DesThis();
}

void UI_Iap_Ads::SetUI() {
  const std::int32_t pages = static_cast<std::int32_t>(OB_IAP_ADS.size());
  if (pages == 0) return;
  Ads_Index = engine::Random::RangeInt(0, pages);
  // Page 1 promotes product 13: not to a player who has it.
  if (Ads_Index == 1 && RulesRecord::Get().INAPP[13] > 0) Ads_Index = 0;
  for (auto& page : OB_IAP_ADS)
    if (engine::SceneObject* o = page.Get()) o->SetActive(false);
  if (engine::SceneObject* shown = OB_IAP_ADS[static_cast<size_t>(Ads_Index)].Get()) shown->SetActive(true);
}

void UI_Iap_Ads::togo_shop() {
  if (PopupInputLock::Holds(this)) PopupInputLock::Give(this);
  if (Lobby_Pages* pages = SceneService<Lobby_Pages>()) pages->to_Shop_Iap();
  DesThis();
}

void UI_Iap_Ads::DesThis() {
  // Closing twice in one frame (back key and button) hands the input back and clicks once.
  if (closing_) return;
  closing_ = true;
  if (PopupInputLock::Holds(this)) PopupInputLock::Give(this);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
  StopRoutine("WaitDelete");
  engine::Destroy(&Object());
}
