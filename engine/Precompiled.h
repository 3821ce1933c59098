#pragma once
// Compiled once per build directory and read before every source of the engine, the game's
// libraries, the program and the benchmarks (CMakeLists.txt, SWORDSMAN_PCH), and through
// tests/support/PrecompiledTests.h before every test source: the standard headers most sources
// read and the engine headers that most of the game includes. No source includes it. Only what
// changes rarely belongs here, since an edit of any header below rebuilds every source: no header
// of a game folder. Each source still includes what it uses; the file-by-file check (make
// file-by-file) builds without this header, so a missing include fails there.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
