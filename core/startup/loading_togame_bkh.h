#pragma once

#include "engine/Component.h"

// Marks the battle's loading scene in the scene data; it does nothing of its own.
class loading_togame_bkh : public engine::Component {};
