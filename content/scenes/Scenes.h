#pragma once
// One registration function per scene file of content/scenes/.

void RegisterLogoScene();
void RegisterConsentScene();
void RegisterAdScene();
void RegisterLoadingScenes();
void RegisterLobbyScene();
void RegisterBattleScene();
void RegisterSelectScene();

class Lobby_Main;
namespace engine {
class SceneObject;
}
// The equipment page's slot panels, built into the lobby's slot holders (EquipmentPanels.cpp).
void BuildEquipmentSlotPanels(Lobby_Main& lobby, engine::SceneObject& controller);
// The coupon entry on the options page and its client beside the lobby controller
// (CouponScreen.cpp).
void BuildCouponScreen(engine::SceneObject& panel, engine::SceneObject& controller);
// The shop's magic shop and exchange, goal packs, level passes, the check-in and the promotion
// popup (ShopOffers.cpp).
class Shop_Script;
class EffectManager;
void BuildMagicShopScreen(engine::SceneObject& today, engine::SceneObject& exchange, Shop_Script& shop);
void BuildGoalPackScreen(engine::SceneObject& panel, Shop_Script& shop);
void BuildLevelPassScreens(engine::SceneObject& pass3, engine::SceneObject& pass4, engine::SceneObject& pass5,
                           Shop_Script& shop);
void BuildCheckInScreen(engine::SceneObject& panel);
void RegisterShopOfferTemplates();
void SetPromotionPopup(EffectManager& popups);
// The quest page's rows and red dots with their controller beside the lobby controller, and the
// guided quest chain's widget in the lobby view (QuestScreens.cpp).
void BuildQuestPage(engine::SceneObject& page, engine::SceneObject& today, engine::SceneObject& gifts,
                    engine::SceneObject& progress, engine::SceneObject& controller);
void BuildGuidedQuest(engine::SceneObject& view);
