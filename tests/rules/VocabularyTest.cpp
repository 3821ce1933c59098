/*
 * Checks conventions that the rules objects share: which save field an item type counts, when the
 * static instance pointers are set, what happens when an object is absent, and how texts are
 * looked up. The instance pointers are state common to all these objects, so a test that nulls one
 * puts it back before going on. A missing object or text id raises an error, while lookups for
 * optional texts and unlock notices answer with an empty string.
 */
#include <gtest/gtest.h>

#include "core/ServiceLookup.h"
#include "core/tables/DataTableManager.h"
#include "core/text/LanguageLabel.h"
#include "data/TableKeyError.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "rules/RulesText.h"
#include "tests/support/rules/RulesFixture.h"

namespace {

using VocabularyTest = RulesFixture;

TEST_F(VocabularyTest, AmountHeldByItemType) {
  GameData& g = Record();
  g.Sp = 7;
  g.Material_Have[0] = 1000;  // never read: index 0 of materials means stat points
  g.Material_Have[12] = 3.5;
  g.Material_Have[47] = 47;
  g.Material_Have[48] = 48;
  g.Material_Have[99] = 99;
  g.gold = 1e12;
  g.gem = 25;
  g.ruby = 2.5;
  g.Box_Have[4] = 6;
  g.Wp_Break_Soul[8] = 1.5;
  g.Sd_Break_Soul[8] = 2.5;
  g.Avator_Piece[8] = 9;
  g.magic_stone = 11;
  // Types 4, 47 and 48 ignore the index and read materials 99, 47 and 48, which were seeded with
  // their own numbers. The unknown types 10 and -1 answer 0.
  struct Case {
    int32_t type, index;
    double amount;
  } cases[] = {
      {0, 0, 7},   {0, 12, 3.5}, {1, 0, 1e12}, {2, 0, 25},  {3, 0, 2.5}, {4, 0, 99}, {5, 4, 6},  {6, 8, 1.5},
      {7, 8, 2.5}, {8, 8, 9},    {9, 0, 11},   {47, 0, 47}, {48, 0, 48}, {10, 0, 0}, {-1, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(db->Now_Item_By_Type(c.type, c.index), c.amount) << c.type << "/" << c.index;
  EXPECT_THROW(db->Now_Item_By_Type(0, 100), SaveIndexError);  // indexes are checked, never read past
}

TEST_F(VocabularyTest, SingletonsAreSetWhenCreatedAndClearedWhenDestroyed) {
  EXPECT_EQ(DataBaseScript::instance, db);
  EXPECT_EQ(DB_Equipment_Manager::instance, eq);
  EXPECT_EQ(DB_Dungeon_Manager::instance, dungeon);
  EXPECT_EQ(Database_Etc::instance, etc);
  EXPECT_EQ(Database_Sp::instance, sp);
  EXPECT_EQ(Unlock_Lv_Manager::instance, unlock);
  EXPECT_EQ(Random_Manager::intance, pool);
  engine::Destroy(eq->Object());
  // The pointers are read after a frame has run. Destroying the object that holds eq clears the
  // pointers of db and pool as well, so they go together.
  engine::Engine::Frame();
  EXPECT_EQ(DB_Equipment_Manager::instance, nullptr);
  EXPECT_EQ(DataBaseScript::instance, nullptr);
  EXPECT_EQ(Random_Manager::intance, nullptr);
}

TEST_F(VocabularyTest, ARulesObjectMissingFromTheSceneIsAnErrorNotACrash) {
  DB_Equipment_Manager::instance = nullptr;
  EXPECT_THROW(db->Get_Color_Items(6, 3), std::logic_error);
  // Restored first, so that the second check fails for want of DataBaseScript alone.
  DB_Equipment_Manager::instance = eq;
  DataBaseScript::instance = nullptr;
  EXPECT_THROW(etc->Get_String_Craft_Numbers(1, 2), std::logic_error);
  DataBaseScript::instance = db;
}

// A screen's frame that reads a rules object.
class ColourReader : public engine::Component {
 public:
  void OnFrame() override {
    (void)RequiredService<DB_Equipment_Manager>();
    // Reached only when the lookup above did not throw, so read counts the frames that completed.
    ++read;
  }
  int read = 0;
};

TEST_F(VocabularyTest, ARulesObjectMissingFromTheSceneIsLoggedOnceAndEndsEachCall) {
  DB_Equipment_Manager::instance = nullptr;
  // The log may already hold errors, so the test compares with this count instead of expecting
  // exactly one.
  const size_t errors = engine::Log::ErrorCount();
  ColourReader& reader = engine::SceneObject::Create("Screen").AddComponent<ColourReader>();
  // Three frames make three failing calls but add one log entry.
  engine::Engine::RunFrames(3);
  EXPECT_EQ(reader.read, 0);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
  const auto last = engine::Log::Recent(1);
  // Stops the test here if the log is empty, because last[0] is read next.
  ASSERT_EQ(last.size(), 1u);
  EXPECT_NE(last[0].find("ColourReader::OnFrame (VocabularyTest.cpp): no DB_Equipment_Manager in this scene"),
            std::string::npos)
      << last[0];
  DB_Equipment_Manager::instance = eq;
  // The failures did not switch the component off: with the object back, the next frame completes.
  engine::Engine::RunFrames(1);
  EXPECT_EQ(reader.read, 1);
}

// Core's lookup, the rule book's and the table manager's answer alike: the text, or for an id the
// table lacks an error that names the table and the key; only an optional text is empty.
TEST_F(VocabularyTest, EveryTextLookupFollowsOneRule) {
  tables.Ui(5, "Five").Name(6, "Six");
  EXPECT_EQ(LanguageLabel::Ui(5), "Five");
  EXPECT_EQ(RulesText::Ui(5), "Five");
  EXPECT_EQ(DataTableManager::Instance->GetLanguageData(5), "Five");
  EXPECT_EQ(LanguageLabel::Name(6), RulesText::Name(6));
  EXPECT_EQ(RulesText::UiOrEmpty(999), "");
  EXPECT_EQ(LanguageLabel::UiOrEmpty(999), "");
  // The four lookups share one signature, so a single loop can check that each throws the same
  // error type with the key.
  for (auto lookup : {&LanguageLabel::Ui, &RulesText::Ui, &LanguageLabel::Name, &RulesText::Name}) {
    try {
      (void)lookup(999);
      // Runs only if the lookup returned instead of throwing.
      ADD_FAILURE() << "a missing id answered";
    } catch (const TableKeyError& e) {
      EXPECT_EQ(e.Key(), 999);
      EXPECT_FALSE(e.Table().empty());
    }
  }
}

TEST_F(VocabularyTest, UnlockNoticeTakesTheFirstMatchingFeature) {
  tables.Ui(542, "New").Ui(86, "Skills").AllTexts(1300);
  // Both features open at level 7; the notice names the skills, so that feature is tested before
  // the shop.
  unlock->LV_Skill_BTN = 7;
  unlock->LV_Shop_BTN = 7;
  EXPECT_EQ(unlock->Get_Unlock_String_By_Level(7), (TextTriple{"[New]", "Skills", ""}));
  unlock->LV_MODE_4_NAZARIC = 77;  // modes other than 1 and 2 have no notice
  EXPECT_EQ(unlock->Get_Unlock_String_By_Level(77), (TextTriple{"", "", ""}));
  unlock->Tap_MagicShop = 78;
  // Text 599 was not set by hand, so the filler text from AllTexts shows which id was looked up.
  EXPECT_EQ(unlock->Get_Unlock_String_By_Level(78)[1], "ui599");
}

TEST_F(VocabularyTest, UnlockNoticeOfAMissingFeatureTextIsEmpty) {
  // AllTexts is left out here, so the feature's text is missing while the heading is still found.
  tables.Ui(542, "New");
  unlock->LV_Mine_BTN = 55;
  EXPECT_EQ(unlock->Get_Unlock_String_By_Level(55), (TextTriple{"[New]", "", ""}));
}

}  // namespace
