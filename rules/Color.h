#pragma once
// The rules hand sprites and labels the engine's display colour.

#include "engine/ui/Color.h"

using Color = engine::Color;
