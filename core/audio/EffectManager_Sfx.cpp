/*
 * Applies SW_SCENE_SERVICE to EffectManager_Sfx, whose methods are inline in the header.
 */
#include "core/audio/EffectManager_Sfx.h"

#include "core/SceneService.h"

SW_SCENE_SERVICE(EffectManager_Sfx);
