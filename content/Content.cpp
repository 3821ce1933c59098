#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "content/templates/PopupTemplates.h"
#include "content/templates/Templates.h"
#include "core/DataTableManager.h"
#include "core/Global_GameData.h"
#include "core/PlayerPrefsPro2.h"
#include "core/Policy_Main.h"
#include "core/Time_Manager_Main.h"
#include "engine/Numbers.h"
#include "engine/Scenes.h"
#include "engine/ui/UiText.h"
#include "shop/CouponManager.h"
#include "lobby/Game_Option.h"
#include "world/EventSheetConfig.h"

namespace {

// The name-table ids of the material pictures "m1" to "m99" (scripts/make_tables.py).
constexpr int kMaterialNames = 9000;

// What a picture of the atlas depicts, for the terminal: a material's name in the player's
// language; nothing for the other pictures, or before the tables are read.
std::string PictureName(const std::string& sprite) {
  if (sprite.size() < 2 || sprite[0] != 'm' || !DataTableManager::Instance) return {};
  const auto index = engine::ParseInt<int>(std::string_view(sprite).substr(1));
  if (!index || *index < 1 || *index > 99) return {};
  try {
    return DataTableManager::Instance->Get_Name_Data(kMaterialNames + *index);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void RegisterContent() {
  engine::UiText::SetPictureNames(PictureName);
  // Configuration keys of the game layers, registered before the configuration file is read.
  DataTableManager::RegisterConfig();
  PlayerPrefsPro2::RegisterConfig();
  Global_GameData::RegisterConfig();
  Policy_Main::RegisterConfig();
  Time_Manager_Main::RegisterConfig();
  EventSheetConfig::Register();
  CouponManager::RegisterConfig();
  Game_Option::RegisterConfig();

  RegisterLogoScene();
  RegisterConsentScene();
  RegisterAdScene();
  RegisterLoadingScenes();
  RegisterLobbyScene();
  RegisterBattleScene();
  RegisterSelectScene();
  RegisterMainDontDesTemplate();
  RegisterPopupTemplates();
  RegisterBattleTemplates();
  RegisterHitAreaTemplates();
  RegisterEquipmentTemplates();
  RegisterLobbyEffectTemplates();
  RegisterMonsterTemplates();
  RegisterHeroTemplates();
  RegisterShopOfferTemplates();
  RegisterRewardPopupTemplates();
  RegisterDrawTemplates();
  RegisterUpgradeWindowTemplate();
  RegisterLobbyPopupTemplates();
  // The start scene: the first scene a new game opens.
  if (engine::Scenes::StartScene().empty()) engine::Scenes::SetStartScene("0_Logo");
}
