/*
 * Runs a coin from its throw to its payment. The first frame throws it and starts WaitGetItme,
 * which begins the pull after a second; on reaching the bag, Collect pays the gold unless MarkPaid
 * was called before. WaitGetGold is the other ending: it shows the worth and removes the coin
 * without calling Collect.
 */
#include "battle/Item_Gold.h"

#include "battle/BattleUpHooks.h"
#include "battle/EffectManager_GamePlay.h"
#include "battle/GameScript_BKH.h"
#include "battle/ItemManager.h"
#include "core/SceneList.h"
#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Sfx.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

const engine::MethodTable* Item_Gold::Methods() const {
  static const auto table = engine::MethodTable::Of<Item_Gold>({
      {"Set_Gold", &Item_Gold::Set_Gold},
      {"MagActive", &Item_Gold::MagActive},
      {"WaitGetItme", &Item_Gold::WaitGetItme},
      {"WaitGetGold", &Item_Gold::WaitGetGold},
  });
  return &table;
}

void Item_Gold::OnFirstFrame() {
  Throw(-70, 50, 0, 600);
  StartRoutine(WaitGetItme(), "WaitGetItme");
}

engine::Routine Item_Gold::WaitGetItme() {
  co_await engine::Wait(1.0f);
  // Until now the collider has not been switched to a trigger here, which leaves the coin its
  // second of free flight; the pull then needs at most about one more second.
  MakeTrigger();
  if (!magnet) MagActive();
}

engine::Routine Item_Gold::WaitGetGold() {
  co_await engine::Wait(1.0f);
  if (auto* items = ItemManager::instance) {
    // The popup is told its value by method name, so it needs no particular class.
    if (auto* number = items->MakeAt(scene_list::NameAt(items->Sprite_Number, 2, "ItemManager.Sprite_Number"),
                                     Object().Position()))
      number->SendMessage("SetTextData", GETGOLD, engine::Receiver::Optional);
  }
  if (EffectManager_GamePlay::instance) EffectManager_GamePlay::instance->AudioPlay_GetItem(0);
  engine::Destroy(Object());
}

void Item_Gold::Collect() {
  // Rubies and pieces pass this by and only make the sound. So do coins paid ahead: 30 lobby coins
  // of 33 were credited as 990 when they were made.
  if (Bool_Gold && !paid_) {
    if (IN_LOBBY) {
      if (BattleUpHooks::Plus_Gold_Lobby.Filled())
        BattleUpHooks::Plus_Gold_Lobby(static_cast<double>(GETGOLD));
      else
        engine::Log::Dev("Item_Gold: a lobby coin was collected with no lobby wallet to pay into");
    } else if (GameScript_BKH::instance) {
      GameScript_BKH::instance->GetGold(GETGOLD);
    } else {
      engine::Log::Dev("Item_Gold: a battle coin was collected with no battle to pay into");
    }
  }
  if (EffectManager_Sfx* sfx = SceneService<EffectManager_Sfx>()) sfx->AudioPlay_ItemGet(0);
}
