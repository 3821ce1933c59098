/*
 * Holds a sprite's fill within 0 and 1 and offers three of its setters by name through a table
 * built once and shared.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/MethodTable.h"

namespace engine {

// NaN is caught first because clamp would pass it through unchanged.
void Sprite::SetFillAmount(float fill) { fill_ = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f); }

const MethodTable* Sprite::Methods() const {
  static const auto table = MethodTable::Of<Sprite>({
      {"SetSpriteName", &Sprite::SetSpriteName},
      {"SetAlpha", &Sprite::SetAlpha},
      {"SetFillAmount", &Sprite::SetFillAmount},
  });
  return &table;
}

}  // namespace engine
