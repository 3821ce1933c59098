/*
 * Checks which JSON configurations the rules accept, how their values reach the rule objects, and
 * what the error says when one is refused. The tests take the valid document from
 * TestRulesConfig::Json, edit it and parse it; values are copied only by a later ApplyTo on the
 * parsed result. Refusals come out of Parse itself, so a bad document never gets as far as a rule
 * object.
 */
#include "rules/RulesConfig.h"

#include <gtest/gtest.h>

#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Sp.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/support/rules/TestRulesConfig.h"

namespace {

// Turns a refusal into its message. An empty result means the document was accepted, and an
// exception of another type passes through and fails the test.
std::string ErrorOf(const nlohmann::json& json) {
  try {
    TestRulesConfig::Parse(json);
  } catch (const RulesConfigError& e) {
    return e.what();
  }
  return "";
}

TEST(RulesConfig, AppliesSceneValuesAndKeepsDefaultsNotGiven) {
  auto json = TestRulesConfig::Json();
  json["Unlock_Lv_Manager"]["LV_Hero_BTN"] = 7;
  // This value may be left out because its object has a default. LV_Skill_BTN in the same section
  // may not, as the next test shows.
  json["Unlock_Lv_Manager"].erase("LV_MODE_10");
  json["DB_Equipment_Manager"]["MAX_EQ_INDEX"] = nlohmann::json::array();
  // 22 entries are the fewest accepted. Each holds its own index, so a shifted copy would show up
  // at entry 21.
  for (int i = 0; i < 22; ++i) json["DB_Equipment_Manager"]["MAX_EQ_INDEX"].push_back(i);
  RulesConfig config = TestRulesConfig::Parse(json);

  Unlock_Lv_Manager unlock;
  config.ApplyTo(unlock);
  EXPECT_EQ(unlock.LV_Hero_BTN, 7);
  EXPECT_EQ(unlock.LV_MODE_10, 10);  // its own default
  EXPECT_EQ(unlock.UNLOCK_LV_SKILL[4], json["Unlock_Lv_Manager"]["UNLOCK_LV_SKILL"][4].get<int>());

  DB_Equipment_Manager catalogue;
  config.ApplyTo(catalogue);
  EXPECT_EQ(catalogue.MAX_EQ_INDEX[21], 21);
  EXPECT_EQ(catalogue.MAX_EQ_INDEX[22], 0);  // entries the scene leaves out stay 0
  EXPECT_EQ(catalogue.MAX_EQ_INDEX[49], 0);
  // The array has 50 entries, and access is checked instead of reading past the end.
  EXPECT_THROW(catalogue.MAX_EQ_INDEX[50], std::out_of_range);

  DataBaseScript db;
  config.ApplyTo(db);
  EXPECT_EQ(db.MAX_MODE_0_MISSION, json["DataBaseScript"]["MAX_MODE_0_MISSION"].get<int>());
  EXPECT_EQ(db.GOAL_LV_6[19], json["DataBaseScript"]["GOAL_LV_6"][19].get<int>());
}

TEST(RulesConfig, RefusesMissingUnknownOrMalformedValues) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*edit)(nlohmann::json&);
    const char* message;
  } cases[] = {
      {"scene-only value missing", [](nlohmann::json& j) { j["DataBaseScript"].erase("MAX_MODE_0_MISSION"); },
       "DataBaseScript.MAX_MODE_0_MISSION is missing"},
      {"unlock level missing", [](nlohmann::json& j) { j["Unlock_Lv_Manager"].erase("LV_Skill_BTN"); },
       "Unlock_Lv_Manager.LV_Skill_BTN is missing"},
      {"section missing", [](nlohmann::json& j) { j.erase("Database_Sp"); }, "the section Database_Sp is missing"},
      {"unknown name", [](nlohmann::json& j) { j["Unlock_Lv_Manager"]["LV_Hero_Btn"] = 3; },
       "Unlock_Lv_Manager.LV_Hero_Btn is not a known value"},
      {"unknown section", [](nlohmann::json& j) { j["Map_Manager"] = nlohmann::json::object(); },
       "the section Map_Manager is not known"},
      {"short array", [](nlohmann::json& j) { j["Unlock_Lv_Manager"]["UNLOCK_LV_SKILL"].erase(4); },
       "Unlock_Lv_Manager.UNLOCK_LV_SKILL has 4 entries, expected 5"},
      {"too few kinds", [](nlohmann::json& j) { j["DB_Equipment_Manager"]["MAX_EQ_INDEX"].erase(21); },
       "DB_Equipment_Manager.MAX_EQ_INDEX has 21 entries, expected 22 to 50"},
      {"not a whole number", [](nlohmann::json& j) { j["DataBaseScript"]["MAX_HERO_LV"] = 1.5; },
       "DataBaseScript.MAX_HERO_LV must be a whole number"},
      {"beyond int32", [](nlohmann::json& j) { j["DataBaseScript"]["MAX_HERO_LV"] = 4294967296LL; },
       "DataBaseScript.MAX_HERO_LV is out of range"},
      {"more items than the record holds",
       [](nlohmann::json& j) { j["DB_Equipment_Manager"]["MAX_EQ_INDEX"][18] = 100; },
       "DB_Equipment_Manager.MAX_EQ_INDEX[18] is 100, the save record holds items 1 to 99"},
  };
  for (const auto& c : cases) {
    // Each case edits a fresh document, so one fault cannot hide behind the fault of an earlier
    // case.
    auto json = TestRulesConfig::Json();
    c.edit(json);
    // The message only has to contain the expected text. A document accepted by mistake gives an
    // empty string and fails here too.
    EXPECT_NE(ErrorOf(json).find(c.message), std::string::npos) << c.what << ": " << ErrorOf(json);
  }
  // Text that is not JSON at all must surface as the same error type, so a caller needs to catch
  // only one.
  EXPECT_THROW(RulesConfig::Parse("{not json"), RulesConfigError);
}

}  // namespace
