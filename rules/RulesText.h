#pragma once
// The two text lookups as the rules use them, in the player's language: UI texts and name texts.

#include <cstdint>
#include <string>

class RulesText {
 public:
  // UI text (the language table).
  static std::string Ui(int32_t id);
  // UI text, or the empty text when the language table has no such id.
  static std::string UiOrEmpty(int32_t id);
  // Name text (the name table).
  static std::string Name(int32_t id);
};
