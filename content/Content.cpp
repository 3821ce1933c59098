#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "content/templates/PopupTemplates.h"
#include "content/templates/Templates.h"
#include "core/DataTableManager.h"
#include "core/Global_GameData.h"
#include "core/PlayerPrefsPro2.h"
#include "core/Policy_Main.h"
#include "core/Time_Manager_Main.h"
#include "engine/Scenes.h"
#include "shop/CouponManager.h"
#include "lobby/Game_Option.h"
#include "world/EventSheetConfig.h"

void RegisterContent() {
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
