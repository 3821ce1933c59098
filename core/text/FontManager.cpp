/*
 * Reads fonts from the live instance's list and folds languages into font groups; a missing
 * instance or an index out of range gives nullopt.
 */
#include "core/text/FontManager.h"

FontManager* FontManager::Instance = nullptr;

std::optional<std::string> FontManager::Font(int32_t entry) {
  if (!Instance || entry < 0 || static_cast<size_t>(entry) >= Instance->Font_UI.size()) return std::nullopt;
  return Instance->Font_UI[static_cast<size_t>(entry)];
}

int32_t FontManager::FontGroup(int32_t language) {
  if (language < 0 || language > 9) return -1;
  return language <= 4 ? language : 0;
}
