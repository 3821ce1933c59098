#pragma once
// A label showing one name or information text in the player's language.

#include <cstdint>
#include <string>

#include "core/text/LanguageLabel.h"
#include "engine/Component.h"

class Language_Name_Csv : public engine::Component {
 public:
  int32_t CSVNUM = 0;  // id in the name table

  void OnFirstFrame() override { SetLanguageLabel(*this, LanguageLabel::Name(CSVNUM)); }
};
