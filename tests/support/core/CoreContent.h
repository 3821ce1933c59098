#pragma once
// What core's tests register before the engine starts, in place of the content pack they cannot
// reach: core's configuration keys, and the start scene's persistent object "MAIN_DONTDES" with
// core's managers as the shipped template lists them (a content test holds the two alike).

#include "engine/EngineFwd.h"
#include "tests/support/EngineHarness.h"

// Core's managers on the object, in the shipped template's order, with its scene values.
void AddCoreManagers(engine::SceneObject& root);

// The harness content of the test programs of core and of the folders below the game's.
HarnessContent CoreHarnessContent();
