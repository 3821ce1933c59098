/*
 * Makes the scene's drops from templates and splits gold into coins. The makers go through MakeAt,
 * which gives a copy the manager's Z rotation, and then hand the copy its contents. Lobby gold is
 * paid into the wallet hook first and its coins are marked paid, so both steps must use the same
 * SplitCoins result. The static makers also cope with a null instance.
 */
#include "battle/ItemManager.h"

#include "battle/BattleUpHooks.h"
#include "battle/Item_Chest.h"
#include "battle/Item_Gold.h"
#include "core/SceneList.h"
#include "core/SceneService.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"

ItemManager* ItemManager::instance = nullptr;

engine::SceneObject* ItemManager::MakeAt(const TemplateRef& name, engine::Vector3 position) const {
  if (name.empty()) return nullptr;
  engine::SceneObject* made = engine::Templates::Instantiate(name, position);
  if (made) made->GetTransform().SetLocalRotation({0, 0, Object().GetTransform().RotationZ()});
  return made;
}

engine::SceneObject* ItemManager::Make_Item_Material(std::int32_t index, std::int32_t numb, float x, float y, float z) {
  engine::SceneObject* made = MakeAt(Item_Bag, {x, y, z});
  if (!made) return nullptr;
  // The leading :: is needed because the template list Item_Chest, a member of this class, hides
  // the component class of that name.
  if (auto* chest = made->GetComponent<::Item_Chest>()) chest->Set_Mat_New(index, numb);
  return made;
}

engine::SceneObject* ItemManager::Make_Item_Eq(std::int32_t type, std::int32_t index, float x, float y, float z) {
  engine::SceneObject* made = MakeAt(Item_Eq, {x, y, z});
  if (!made) return nullptr;
  if (auto* chest = made->GetComponent<::Item_Chest>()) chest->Set_Eq_New(type, index);
  return made;
}

engine::SceneObject* ItemManager::Make_Fx_Skill_Charge(std::int32_t k, float x, float y, float z) {
  return MakeAt(scene_list::NameAt(FX_SKILL_CHARGE, k, "ItemManager.FX_SKILL_CHARGE"), {x, y, z});
}

// At least 5 and at most 30 coins, so the division below never meets a zero. 100 gold gives 20
// coins of 5; 1000 gives 30 coins of 33, 990 in all; 3 gives 5 coins worth 0.
ItemManager::CoinSplit ItemManager::SplitCoins(std::int32_t gold) {
  CoinSplit split;
  split.count = gold < 155 ? gold / 5 : 30;
  if (split.count <= 5) split.count = 5;
  split.value = gold / split.count;
  return split;
}

void ItemManager::MakeGoldCoins(const TemplateRef& coin, std::int32_t gold, engine::Vector3 position, CoinPay pay) {
  const CoinSplit split = SplitCoins(gold);
  for (std::int32_t i = 0; i < split.count; ++i) {
    engine::SceneObject* made =
        instance ? instance->MakeAt(coin, position) : engine::Templates::Instantiate(coin, position);
    // One failed copy ends the loop, since the remaining coins would come from the same template.
    if (!made) return;
    made->SendMessage("Set_Gold", split.value, engine::Receiver::Optional);
    if (pay == CoinPay::Ahead)
      if (auto* shown = made->GetComponent<Item_Gold>()) shown->MarkPaid();
  }
}

void ItemManager::MakeGoldCoinsLobby(std::int32_t gold, engine::Vector3 position) {
  const TemplateRef coin = instance ? instance->OB_GOLD_LOBBY : TemplateRef();
  if (!BattleUpHooks::Plus_Gold_Lobby.Filled()) {
    MakeGoldCoins(coin, gold, position);
    return;
  }
  // What the coins carry in all: the remainder of the split is lost, as it is when they land.
  const CoinSplit split = SplitCoins(gold);
  // The wallet gets what the coins show, not the amount asked for: 990 for 1000 gold. Converting
  // the count first makes the product a double.
  BattleUpHooks::Plus_Gold_Lobby(static_cast<double>(split.count) * split.value);
  MakeGoldCoins(coin, gold, position, CoinPay::Ahead);
}

// These settings store "off" as 1; every other value leaves the display on.
bool ItemManager::Check_Bool_On_Skill_Text() { return engine::Settings::GetInt("texton2") != 1; }
bool ItemManager::Check_Bool_On_Sprite_Text() { return engine::Settings::GetInt("texton") != 1; }
bool ItemManager::Check_Bool_On_Slash_Hit() { return engine::Settings::GetInt("Ef_Slash") != 1; }

SW_SCENE_SERVICE(ItemManager);
