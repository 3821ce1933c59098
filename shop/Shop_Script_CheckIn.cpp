// The seven-day check-in's day rewards.

#include "shop/Shop_Script.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "engine/Log.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/RulesRecord.h"
#include "shop/Check_7.h"
#include "shop/Shop_Draw.h"

namespace {

EffectManager* CheckInPopups() { return SceneService<EffectManager>(); }

}  // namespace

// Pays the table row for one day, then runs a common ending of save, sound and redraws. Without a
// wallet it returns before anything changes.
void Shop_Script::Get_Day_7(std::int32_t index) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  // The negative test comes first because the cast would turn -1 into a huge unsigned number.
  if (index < 0 || static_cast<std::size_t>(index) >= kDayRewards.size()) {
    engine::Log::Error("Check-in day index " + std::to_string(index) + " has no reward");
  } else {
    const DayReward& day = kDayRewards[static_cast<std::size_t>(index)];
    switch (day.kind) {
      case DayReward::Kind::Gems:
        lobby->Plus_Gem(day.count);
        if (EffectManager* fx = CheckInPopups()) fx->Make_Popup_Full_Gem(day.count);
        break;
      case DayReward::Kind::Weapon:
        // The only kind that bypasses the wallet: the weapon goes through the draw shop.
        Get_Day_7_2Day_Sword();
        break;
      case DayReward::Kind::Material:
        lobby->Plus_Material(day.index, day.count);
        if (EffectManager* fx = CheckInPopups())
          fx->SystemMessage_Material("+" + std::to_string(day.count), 0, day.index);
        break;
      // Index 3, for example, adds 11 boxes of kind 2 and shows "+11".
      case DayReward::Kind::Box:
        lobby->Plus_Box(day.index, day.count);
        if (EffectManager* fx = CheckInPopups()) fx->SystemMessage_Box(day.index, "+" + std::to_string(day.count));
        break;
    }
  }
  // Zeroed ahead of SAVE_DATA, so the save already sees the new value.
  RulesRecord::Get().Delay_Stream_7Day = 0;
  lobby->SAVE_DATA(false);
  lobby->SetUI_Material();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
  if (Check_7::instance) Check_7::instance->SetUI_CheckIn();
  // The daily products are on offer again.
  CheckInAppBtn_Buyed();
}

// The weapon of day 2, through the draw shop (which tests the list for room itself).
void Shop_Script::Get_Day_7_2Day_Sword() {
  // The weapon number is read from the reward table, so a change to that row changes what is paid
  // here too. Only the row's index is used, not its count.
  if (Shop_Draw::instance)
    Shop_Draw::instance->Get_Wp_Index(kDayRewards[Check_7::kWeaponDay].index);
  else
    engine::Log::Error("Check-in weapon not given: no draw shop in this scene");
}
