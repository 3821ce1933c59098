#include "content/ItemNames.h"

#include <array>
#include <exception>
#include <string>

#include "core/ServiceLookup.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/RulesText.h"

namespace item_names {

namespace {
// The name-table ids of the materials: 9000 + index (scripts/make_tables.py).
constexpr std::int32_t kMaterialNames = 9000;
}  // namespace

// Without tables in the scene the texts are empty: the names fall back without a line.
std::string Material(std::int32_t index) {
  if (index < 1 || index > 99) return {};
  try {
    return RulesText::Name(kMaterialNames + index);
  } catch (const std::exception&) {
    return {};  // no row of that number
  }
}

std::string Item(std::int32_t kind, std::int32_t index) {
  if (!SceneService<DB_Equipment_Manager>() || index < 1) return {};
  try {
    return RequiredService<DB_Equipment_Manager>().Get_String_Name_Equipment(kind, index, false);
  } catch (const std::exception&) {
    return {};
  }
}

std::string Box(std::int32_t kind) {
  // Kind 3 is what the workshop's first card turns into eleven rare skin boxes.
  static const std::array<const char*, 10> kBoxes = {"",           "Skin box",   "Rare skin box", "Skin box bundle",
                                                     "Weapon box", "Shield box", "Armour box",    "Ring box",
                                                     "Pet box",    "Stone box"};
  const char* name =
      kind >= 0 && static_cast<std::size_t>(kind) < kBoxes.size() ? kBoxes[static_cast<std::size_t>(kind)] : "";
  return *name ? name : "box " + std::to_string(kind);
}

std::string Potion(std::int32_t kind) {
  // The language table's names of kinds 0 to 2 (ids 955 to 957); the blue potion has none there.
  static const std::array<const char*, 4> kPotions = {"Red Potion", "Green Potion", "Purple Potion", "Blue Potion"};
  if (kind < 0 || static_cast<std::size_t>(kind) >= kPotions.size()) return "potion " + std::to_string(kind);
  std::string name;
  if (kind <= 2) {
    try {
      name = RulesText::Ui(955 + kind);
    } catch (const std::exception&) {
      // no row of that number: the name below
    }
  }
  return Or(name, kPotions[static_cast<std::size_t>(kind)]);
}

std::string Or(const std::string& name, const std::string& fallback) { return name.empty() ? fallback : name; }

std::string Counted(const std::string& name, std::int32_t count) { return name + " x" + std::to_string(count); }

}  // namespace item_names
