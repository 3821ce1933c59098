#pragma once
// The fixed-length arrays that the scene data sets on a rules object: checked like every other
// fixed array of the game.

#include <cstddef>

#include "core/FixedArray.h"

template <class T, std::size_t N>
using SceneArray = FixedArray<T, N>;
