#pragma once
// A panel that takes the pointer while it is shown, as a popup's backdrop does: a button
// outside it cannot be reached. Of several shown at once, the last in scene order is on top.

#include "engine/Component.h"

namespace engine {

class Modal : public Component {};

}  // namespace engine
