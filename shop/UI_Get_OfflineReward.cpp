/*
 * Shows an amount of gold and closes by one of two buttons. Set_Get_Gold stores the amount and
 * writes the label; DesThis simply closes, while Reward_2x passes the stored amount to Time_Lobby
 * for the video. The input lock is taken on the first frame and returned by either button.
 */
#include "shop/UI_Get_OfflineReward.h"

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/PopupInputLock.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Time_Lobby.h"
#include "rules/DataBaseScript.h"

const engine::MethodTable* UI_Get_OfflineReward::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_Get_OfflineReward>({
      {"Set_Get_Gold", &UI_Get_OfflineReward::Set_Get_Gold},
      {"DesThis", &UI_Get_OfflineReward::DesThis},
      {"Reward_2x", &UI_Get_OfflineReward::Reward_2x},
  });
  return &table;
}

void UI_Get_OfflineReward::OnFirstFrame() {
  if (Lobby_Pages* pages = SceneService<Lobby_Pages>()) pages->CloseUI();
  PopupInputLock::Take(this);
}

void UI_Get_OfflineReward::OnDestroy() {
  // A button has already returned the lock by now, so only a popup destroyed some other way still
  // gives it back here.
  if (PopupInputLock::Holds(this)) PopupInputLock::Give(this);
}

void UI_Get_OfflineReward::Set_Get_Gold(double getgold_) {
  Get_Gold = getgold_;
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  // Without the rules the label reads "+0", but Get_Gold keeps the real amount for Reward_2x.
  if (engine::Label* label = Label_GetNumb.Get())
    label->SetText("+" + (rules ? rules->Get_String_Number_Gold(getgold_) : std::string("0")));
}

// The gold was paid when the popup was made.
void UI_Get_OfflineReward::DesThis() {
  EffectManager_Click::Click();
  PopupInputLock::Give(this);
  engine::Destroy(Object());
}

void UI_Get_OfflineReward::Reward_2x() {
  EffectManager_Click::Click();
  PopupInputLock::Give(this);
  if (Time_Lobby* mine = SceneService<Time_Lobby>())
    mine->View_Video_2x(Get_Gold);
  else
    engine::Log::Error("UI_Get_OfflineReward::Reward_2x: no offline-time keeper in this scene");
  engine::Destroy(Object());
}
