#pragma once

#include "engine/EngineFwd.h"
// One registration function per template file of content/templates/.

void RegisterMainDontDesTemplate();
// The start scene's persistent object "MAIN_DONTDES" with every manager that lives for the
// whole run, made in the one declared order (content/templates/MainDontDes.cpp).
engine::SceneObject* MakePersistentManagers();
void RegisterPopupTemplates();
void RegisterBattleTemplates();
void RegisterHitAreaTemplates();
void RegisterEquipmentTemplates();
void RegisterLobbyEffectTemplates();
// The monsters of the battle scene (MonsterTemplates.cpp).
void RegisterMonsterTemplates();
void RegisterHeroTemplates();
// The reward popups (RewardPopupTemplates.cpp).
void RegisterRewardPopupTemplates();
void RegisterDrawTemplates();
// The weapon and shield upgrade result window, and the popup factory pointed at it.
void RegisterUpgradeWindowTemplate();
class EffectManager;
void SetUpgradeWindow(EffectManager& popups);
// The level-up and tutorial popups of the lobby (LobbyPopupTemplates.cpp).
void RegisterLobbyPopupTemplates();
