#include "tests/support/rules/TestRulesConfig.h"

#include <fstream>
#include <stdexcept>

// The shipped configuration as the build wrote it (sw_write_rules_config, from
// tests/support/WriteRulesConfig.cpp, into the build's tests/rules-config.json), so the rules'
// tests start from the shipped values without linking the content pack.
nlohmann::json TestRulesConfig::Json() {
  static const nlohmann::json shipped = [] {
    std::ifstream in(SWORDSMAN_RULES_CONFIG);
    if (!in) throw std::runtime_error("no shipped rules configuration at " SWORDSMAN_RULES_CONFIG);
    return nlohmann::json::parse(in);
  }();
  return shipped;
}
