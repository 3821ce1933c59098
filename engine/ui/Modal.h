#pragma once
// A panel that takes the pointer while it is shown, as a popup's backdrop does: a button
// outside it cannot be reached, but for what is drawn after it on its canvas (a later popup).
// Of several shown at once, the last in scene order is on top. An opaque one fills the screen:
// what it covers is not seen at all.

#include "engine/Component.h"

namespace engine {

class Modal : public Component {
 public:
  bool Opaque = false;
};

}  // namespace engine
