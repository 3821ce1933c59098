#pragma once
// The rules configuration of the shipped content: the values each scene sets on its rules
// objects (unlock levels, item counts per kind, stage counts, ability text ids ...).

#include <string_view>

#include "rules/RulesConfig.h"

class RulesContent {
 public:
  // The configuration as shipped (JSON).
  static std::string_view Text();
  // The configuration, read and checked on first use; a bad one throws RulesConfigError.
  static const RulesConfig& Config();
};
