#pragma once
// The shared font list of a scene. Labels pick their font from it by the player's language,
// either at the language index itself (0-9) or by font group (entries 0-4).

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"

class FontManager : public engine::Component {
 public:
  // Set when its scene object is created, so labels acting on their own creation find it.
  static FontManager* Instance;

  // Font names, set in the scene data.
  std::vector<std::string> Font_UI;

  // The entry at a position of the live list; nothing when there is no list or no such entry.
  static std::optional<std::string> Font(int32_t entry);
  // The font group of a language: 0 for English and the European languages 5-9, 1 Korean,
  // 2 Japanese, 3 simplified and 4 traditional Chinese; -1 outside 0-9.
  static int32_t FontGroup(int32_t language);

 private:
  engine::InstanceClaim<FontManager> claim_{Instance, this, "FontManager"};
};
