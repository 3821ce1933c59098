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
// The weapon and shield sub-pages: detail, list cells and break chooser (WeaponListPages.cpp).
void BuildWeaponListPages(Lobby_Main& lobby, engine::SceneObject& controller);
// The pet, honor, sword-soul and TB panels of the equipment page (TBHonorPetPanels.cpp).
void BuildTBHonorPetPanels(Lobby_Main& lobby, engine::SceneObject& controller);
