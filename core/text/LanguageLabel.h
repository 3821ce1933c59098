#pragma once
// What the language components share: the player's language, the two text lookups, and
// setting a label's font by the language index or by its font group.

#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"

class LanguageLabel {
 public:
  // The stored setting "Language", read afresh.
  static int32_t Language();
  // The game's one text lookup: interface (language table) and name texts in the player's
  // language, from the tables in use. An id the table lacks raises TableKeyError naming the
  // table and the key (the engine logs it at the callback); a scene without tables reads
  // every text as empty. The rule book's RulesText and the table manager's GetLanguageData
  // and Get_Name_Data answer the same.
  static std::string Ui(int32_t id);
  static std::string Name(int32_t id);
  // An optional interface text: empty, not an error, when the table lacks the id.
  static std::string UiOrEmpty(int32_t id);
  // Sets the label's font to Font_UI[entry] when that entry exists.
  static void SetFont(engine::Label* label, int32_t entry);
  // The font of the language's group; nothing for a language outside 0-9.
  static void SetGroupFont(engine::Label* label, int32_t language);
};

// Sets, on its object's label, the font at the language index and then the given text; the
// looked-up parts of the text are read when the component acts.
void SetLanguageLabel(engine::Component& owner, const std::string& text);
