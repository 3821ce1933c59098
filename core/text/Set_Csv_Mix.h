#pragma once
// A label joining fixed texts around two interface texts, with no separator of its own.

#include <cstdint>
#include <string>

#include "core/text/LanguageLabel.h"
#include "engine/Component.h"

class Set_Csv_Mix : public engine::Component {
 public:
  std::string FOR;
  int32_t CSVNUM_1 = 0;
  std::string MID;
  int32_t CSVNUM_2 = 0;
  std::string BAC;

  void OnFirstFrame() override {
    SetLanguageLabel(*this, FOR + LanguageLabel::Ui(CSVNUM_1) + MID + LanguageLabel::Ui(CSVNUM_2) + BAC);
  }
};
