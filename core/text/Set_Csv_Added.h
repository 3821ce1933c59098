#pragma once
// A label with an interface text between a fixed prefix and suffix.

#include <cstdint>
#include <string>

#include "core/text/LanguageLabel.h"
#include "engine/Component.h"

class Set_Csv_Added : public engine::Component {
 public:
  std::string FOR;
  std::string BAC;
  int32_t CSVNUM = 0;

  void OnFirstFrame() override { SetLanguageLabel(*this, FOR + LanguageLabel::Ui(CSVNUM) + BAC); }
};
