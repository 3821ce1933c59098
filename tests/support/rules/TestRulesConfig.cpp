#include "tests/support/rules/TestRulesConfig.h"

#include "content/rules/RulesContent.h"

nlohmann::json TestRulesConfig::Json() { return nlohmann::json::parse(RulesContent::Text()); }
