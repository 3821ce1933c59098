#pragma once
// A label showing one interface text in the player's language.

#include <cstdint>
#include <string>

#include "core/text/LanguageLabel.h"
#include "engine/Component.h"

class Language_Set_Csv : public engine::Component {
 public:
  int32_t CSVNUM = 0;  // id in the language table

  void OnFirstFrame() override { SetLanguageLabel(*this, LanguageLabel::Ui(CSVNUM)); }
};
