#pragma once
// One registration function per scene file of content/scenes/.

void RegisterLogoScene();
void RegisterConsentScene();
void RegisterAdScene();
void RegisterLoadingScenes();
void RegisterLobbyScene();
void RegisterBattleScene();
void RegisterSelectScene();
