#pragma once
// A label joining fixed texts around two interface texts, with no separator of its own.

#include <cstdint>
#include <string>

#include "core/text/LanguageLabel.h"
#include "engine/Component.h"

class Language_Set_Csv_mix : public engine::Component {
 public:
  std::string F_STRING;
  int32_t F_CSV = 0;
  std::string M_STRING;
  int32_t B_CSV = 0;
  std::string B_STRING;

  void OnFirstFrame() override {
    SetLanguageLabel(*this, F_STRING + LanguageLabel::Ui(F_CSV) + M_STRING + LanguageLabel::Ui(B_CSV) + B_STRING);
  }
};
