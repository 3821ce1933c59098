/*
 * Stores colours under slot and property name together, so the same property can differ between
 * slots; the change count rises on every set, even to an equal colour.
 */
#include "engine/ui/MaterialColor.h"

namespace engine {

void MaterialColor::SetColor(std::string_view property, Color color, int slot) {
  colors_[{slot, std::string(property)}] = color;
  changes_++;
}

Color MaterialColor::GetColor(std::string_view property, int slot) const {
  auto it = colors_.find({slot, std::string(property)});
  return it == colors_.end() ? Color::White() : it->second;
}

bool MaterialColor::HasColor(std::string_view property, int slot) const {
  return colors_.count({slot, std::string(property)}) > 0;
}

}  // namespace engine
