#pragma once
// The text lookups as the rules use them, in the player's language: core's one lookup
// (LanguageLabel), under the names the rules call.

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
