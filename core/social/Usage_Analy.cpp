/*
 * Registers the usage hooks as a scene service and defines their shared instance pointer, null at
 * first.
 */
#include "core/social/Usage_Analy.h"

#include "core/SceneService.h"

Usage_Analy* Usage_Analy::instance = nullptr;

SW_SCENE_SERVICE(Usage_Analy);
