#pragma once
// A label with an interface text between a fixed prefix and suffix.

#include <cstdint>
#include <string>

#include "core/text/LanguageLabel.h"
#include "engine/Component.h"

class Csv_Added : public engine::Component {
 public:
  std::string F_STRING;
  int32_t CSVNUM = 0;
  std::string B_STRING;

  void OnFirstFrame() override { SetLanguageLabel(*this, F_STRING + LanguageLabel::Ui(CSVNUM) + B_STRING); }
};
