#pragma once
// The test programs' precompiled header: the game's (engine/Precompiled.h) and the test framework.

#include <gtest/gtest.h>

#include "engine/Precompiled.h"
