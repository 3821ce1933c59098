/*
 * Shows a material or equipment reward and brings it to the bag. The maker sets the contents, the
 * first frame throws the chest, and MagActive starts the pull, called from outside or by
 * WaitGetItme. On contact Collect announces the reward to the chest view, the sound and the
 * ticker, but adds nothing to the player's stock.
 */
#include "battle/Item_Chest.h"

#include "battle/BattleUpHooks.h"
#include "battle/EffectManager_GamePlay.h"
#include "battle/GameScript_BKH.h"
#include "battle/ItemManager.h"
#include "core/SceneList.h"
#include "core/ServiceLookup.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "rules/DB_Equipment_Manager.h"

const engine::MethodTable* Item_Chest::Methods() const {
  static const auto table = engine::MethodTable::Of<Item_Chest>({
      {"Set_Material", &Item_Chest::Set_Material},
      {"Set_Eq", &Item_Chest::Set_Eq},
      {"Destory_This", &Item_Chest::Destory_This},
      {"MagActive", &Item_Chest::MagActive},
      {"WaitGetItme", &Item_Chest::WaitGetItme},
  });
  return &table;
}

void Item_Chest::OnFirstFrame() { Throw(-100, 0, 100, 300); }

// Leaves This_Type alone, because TickerItem reports a material with type 0 whatever the field
// holds.
void Item_Chest::Set_Mat_New(std::int32_t index, std::int32_t numb) {
  Thie_Index = index;
  This_Numb = numb;
}

void Item_Chest::Set_Eq(std::int32_t type, std::int32_t index) {
  This_Type = type;
  Thie_Index = index;
  This_Numb = 1;
}

void Item_Chest::Set_Eq_New(std::int32_t type, std::int32_t index) {
  Set_Eq(type, index);
  Set_Eq_Objects(type, index);
}

void Item_Chest::Set_Eq_Objects(std::int32_t type, std::int32_t index) {
  // Every look is hidden first, so whichever one the template left visible cannot show beside the
  // chosen one.
  for (auto& look : OB_EQ_TYPE)
    if (look) look->SetActive(false);
  if (auto* look = scene_list::At(OB_EQ_TYPE, type, "Item_Chest.OB_EQ_TYPE")) look->SetActive(true);
  for (auto& glow : OB_RARE_GLOW)
    if (glow) glow->SetActive(false);
  // Rarity comes from the equipment rules; without that service the chest keeps its look and shows
  // no glow.
  if (!SceneService<DB_Equipment_Manager>()) return;
  const std::int32_t rare = RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(type, index);
  if (auto* glow = scene_list::At(OB_RARE_GLOW, rare, "Item_Chest.OB_RARE_GLOW")) glow->SetActive(true);
}

engine::Routine Item_Chest::WaitGetItme() {
  co_await engine::Wait(2.5f);
  MakeTrigger();
  // A chest already on its way, after a tap for example, is not started again.
  if (!magnet) MagActive();
}

std::optional<engine::IntTriple> Item_Chest::TickerItem() const {
  // The material flag is tested first and wins if both are set. Three of material 12 give {0, 12,
  // 3}.
  if (Bool_Material) return engine::IntTriple{0, Thie_Index, This_Numb};
  if (Bool_Equipment) return engine::IntTriple{This_Type, Thie_Index, This_Numb};
  return std::nullopt;
}

void Item_Chest::Collect() {
  if (GameScript_BKH::instance) GameScript_BKH::instance->GetChest_View();
  if (EffectManager_GamePlay::instance) EffectManager_GamePlay::instance->AudioPlay_GetItem(1);
  if (BattleUpHooks::Get_Item) {
    if (const std::optional<engine::IntTriple> item = TickerItem()) BattleUpHooks::Get_Item(item->a, item->b, item->c);
  }
  // The effect is a separate object at the chest's position, so it outlasts the chest, which is
  // destroyed right after this call.
  if (auto* items = ItemManager::instance)
    items->MakeAt(scene_list::NameAt(items->FX_GETITEM, 0, "ItemManager.FX_GETITEM"), Object().Position());
}
