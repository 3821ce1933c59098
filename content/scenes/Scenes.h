#pragma once

#include "engine/EngineFwd.h"
// One registration function per scene file of content/scenes/.

void RegisterLogoScene();
void RegisterConsentScene();
void RegisterAdScene();
void RegisterLoadingScenes();
void RegisterLobbyScene();
void RegisterBattleScene();
void RegisterSelectScene();

class Lobby_Pages;
class Lobby_Shop_Tabs;
class Lobby_Craft;
class Lobby_Potions;
class Lobby_Skins;
class Lobby_Weapons;
// The equipment page's slot panels, built into the lobby's slot holders (EquipmentPanels.cpp).
void BuildEquipmentSlotPanels(Lobby_Pages& lobby, engine::SceneObject& controller);
// The coupon entry on the options page and its client beside the lobby controller
// (CouponScreen.cpp).
void BuildCouponScreen(engine::SceneObject& panel, engine::SceneObject& controller);
// The shop's magic shop and exchange, goal packs, level passes, the check-in and the promotion
// popup (ShopOffers.cpp).
class Shop_Script;
class EffectManager;
// The offers are built into the lobby's shop and event tabs, on the shop controller.
void BuildShopOffers(Lobby_Pages& lobby, Lobby_Shop_Tabs& tabs, Shop_Script& shop);
void BuildCheckInScreen(engine::SceneObject& panel);
// The event banner and the event board on the lobby view, which run when the lobby opens
// (EventBoards.cpp).
void BuildEventBoards(engine::SceneObject& lobbyView);
void RegisterShopOfferTemplates();
void SetPromotionPopup(EffectManager& popups);
// The quest page's rows and the red dots of its tabs (the groups "Daily, Rewards, Stages, Lifetime"
// and, inside Rewards, "Gifts, Levels") with their controller beside the lobby controller; the
// dot of the lobby's Quests button; the guided quest chain's widget in the lobby view
// (QuestScreens.cpp).
void BuildQuestPage(engine::SceneObject& questTabs, engine::SceneObject& rewardTabs, engine::SceneObject& controller);
void BuildQuestButtonDot(engine::SceneObject& button, engine::SceneObject& controller);
void BuildGuidedQuest(engine::SceneObject& view);
// The advertisement service of a scene with rewarded videos (AdObjects.cpp).
engine::SceneObject& AddAdvertisements(engine::SceneObject& parent);
// A loading screen's interstitial service (AdObjects.cpp).
void AddLoadingInterstitial(engine::SceneObject& parent);
// The shop page's recharge tabs and their controller (ShopScreen.cpp).
void BuildShopScreen(engine::SceneObject& canvas, Lobby_Shop_Tabs& lobby);
// The battle screen's pick-up ticker (PickupTicker.cpp).
void AddPickupTicker(engine::SceneObject& canvas);
// The draw shop in the shop page's item tabs, and its cards in the popup factory (DrawShop.cpp).
void BuildDrawShop(Lobby_Shop_Tabs& lobby, engine::SceneObject& canvas);
// The workshop's recipe cells, the potion page and the material bag (WorkshopPanels.cpp).
void BuildWorkshop(Lobby_Pages& pages, Lobby_Craft& craft, Lobby_Potions& potions, engine::SceneObject& canvas);
// The weapon and shield sub-pages: detail, list cells and break chooser (WeaponListPages.cpp).
void BuildWeaponListPages(Lobby_Pages& pages, Lobby_Weapons& lobby, engine::SceneObject& controller);
// The pet, honor, sword-soul and TB panels of the equipment page (TBHonorPetPanels.cpp).
void BuildTBHonorPetPanels(Lobby_Pages& lobby, engine::SceneObject& controller);
// The hero page's skin list and skin detail, and the equipment page's way there (SkinPanels.cpp).
void BuildSkinPage(Lobby_Skins& lobby, engine::SceneObject& controller, engine::SceneObject& holder,
                   engine::SceneObject& equipmentSlot);
// The equipment page's charm, adventurer and artifact panels and the equipment overview sheet on
// the information page (EquipmentKindPanels.cpp).
void BuildEquipmentKindPanels(Lobby_Pages& lobby, engine::SceneObject& controller);
