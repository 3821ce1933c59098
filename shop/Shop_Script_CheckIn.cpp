// The seven-day check-in's day rewards.

#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/EffectManager_Click.h"
#include "core/SceneService.h"
#include "engine/Log.h"
#include "lobby/Lobby_Wallet.h"
#include "shop/Check_7.h"
#include "shop/Shop_Draw.h"
#include "shop/Shop_Script.h"

namespace {
constexpr std::int32_t kDay2Weapon = 34;

void Material_Day(std::int32_t material, std::int32_t count) {
  if (Lobby_Wallet::Live()) Lobby_Wallet::Live()->Plus_Material(material, count);
  if (EffectManager* fx = SceneService(EffectManager::instance, "EffectManager", "Shop_Script_CheckIn"))
    fx->SystemMessage_Material("+" + std::to_string(count), 0, material);
}
}  // namespace

void Shop_Script::Get_Day_7(std::int32_t index) {
  Lobby_Wallet* lobby = Lobby_Wallet::Live();
  if (!lobby) return;
  switch (index) {
    case 0:
      lobby->Plus_Gem(100);
      if (EffectManager* fx = SceneService(EffectManager::instance, "EffectManager", "Shop_Script_CheckIn"))
        fx->Make_Popup_Full_Gem(100);
      break;
    case 1:
      Get_Day_7_2Day_Sword();
      break;
    case 2:
      Material_Day(14, 10);
      break;
    case 3:
      lobby->Plus_Box(2, 11);
      if (EffectManager* fx = SceneService(EffectManager::instance, "EffectManager", "Shop_Script_CheckIn"))
        fx->SystemMessage_Box(2, "+11");
      break;
    case 4:
      Material_Day(15, 3);
      break;
    case 5:
      Material_Day(20, 3);
      break;
    case 6:
      Material_Day(10, 20);
      break;
    default:
      engine::Log::Error("Check-in day index " + std::to_string(index) + " has no reward");
      break;
  }
  DataManager::Instance()->gameData.Delay_Stream_7Day = 0;
  lobby->SAVE_DATA(false);
  lobby->SetUI_Material();
  if (EffectManager_Click::instance) EffectManager_Click::instance->AudioPlay_Success(0);
  if (Check_7::instance) Check_7::instance->SetUI_CheckIn();
  // The daily products are on offer again.
  CheckInAppBtn_Buyed();
}

// The weapon of day 2, through the draw shop (which tests the list for room itself).
void Shop_Script::Get_Day_7_2Day_Sword() {
  if (Shop_Draw::instance)
    Shop_Draw::instance->Get_Wp_Index(kDay2Weapon);
  else
    engine::Log::Error("Check-in weapon not given: no draw shop in this scene");
}
