#pragma once
// The test programs' precompiled header: the game's (cmake/Precompiled.h) and the test framework.

#include <gtest/gtest.h>

#include "Precompiled.h"
