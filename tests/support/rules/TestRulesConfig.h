#pragma once
// A complete rules configuration for tests, as JSON to edit before parsing: start from the shipped
// one, change or drop the values a test is about.

#include <nlohmann/json.hpp>

#include "rules/RulesConfig.h"

class TestRulesConfig {
 public:
  static nlohmann::json Json();
  static RulesConfig Parse(const nlohmann::json& json) { return RulesConfig::Parse(json.dump()); }
};
