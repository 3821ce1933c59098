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
