/*
 * Runs the table manager inside the engine harness and checks what it loads, what its text lookups
 * return and how a downloaded stage table affects the shipped one. Make builds a manager whose
 * tables a test can alter before the first frame, and Frames then triggers the load. Results are
 * read from the tables, the harness log and the recorded application failure. Download tests point
 * the sheet host at a loopback address before calling Make, then step frames with short sleeps,
 * because the answer comes from another thread.
 */
#include "core/tables/DataTableManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/tables/ContentDirectory.h"
#include "core/tables/DataTables.h"
#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/RefStage.h"
#include "data/RefWeapon.h"
#include "data/StageExtraDropsRow.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

// After the id, the columns follow the language setting: setting n reads the cell n places after
// EN, so 0 is EN, 6 is SPAIN and 9 is RUA.
constexpr const char* kTextHeader = "id,EN,KO,JP,CN,CHA2,FRANCE,SPAIN,GER,POR,RUA\n";
constexpr const char* kStageHeader =
    "id,STRING_NAME,INT_NAME,BOSS_LV,NORMAL_LV,M1,M2,M3,M4,BOSS,BG,WEATHER,OBSTACLE,BGM,RUBY,GOLD,EXP,MAT,MATP,"
    "EQT,EQ1,EQ1P,EQ2,EQ2P,ETC\n";

// Fills all 25 columns of kStageHeader, with only id and BOSS_LV varying, so tests can recognise a
// row by them. StageRow(2, 88) begins "2,S,5001,88,3". The caller adds the line break.
std::string StageRow(int stage, int bossLevel) {
  return std::to_string(stage) + ",S,5001," + std::to_string(bossLevel) +
         ",3,1,2,3,4,201,1,0,0,1,0,100,20,11,30,3,1,5,1,3,0";
}

class DataTableManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The macro must expand to a string literal, since it is joined with the path at compile time.
    ContentDirectory::SetTablesDirectory(SWORDSMAN_SOURCE_DIR "/content/tables");
    DataTableManager::RegisterConfig();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Config::Reset();  // drops this test's overrides; the next start registers anew
  }

  // A manager on a fresh object with the shipped tables bound; init changes the scene data.
  template <typename Init>
  DataTableManager& Make(Init init) {
    auto& object = engine::SceneObject::Create("DataTables");
    // The shipped tables are bound before init runs, so init can replace one table, or clear it
    // with an empty TextAsset, and keep the others.
    return object.AddComponent<DataTableManager>([&](DataTableManager& m) {
      m.BindShippedTables();
      init(m);
    });
  }
  DataTableManager& Make() {
    return Make([](DataTableManager&) {});
  }

  // Compares whole lines, so a longer line that merely contains the text does not count.
  bool Logged(const std::string& line) const {
    const auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Runs frames until the line is logged, giving the web worker time to answer.
  bool FramesUntilLogged(const std::string& line) {
    // Returns at once if the line is already there; otherwise it gives up after 1000 rounds, at
    // least two seconds of sleeping.
    for (int i = 0; i < 1000 && !Logged(line); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frames(1);
    }
    // Checked again because the last frame may have logged the line just as the loop ran out.
    return Logged(line);
  }

  void UseSheetHost(const std::string& host) { engine::Config::Set("tables.stageSheetHost", host); }
};

}  // namespace

TEST_F(DataTableManagerTest, LoadsEveryTableOnItsFirstFrame) {
  DataTableManager& manager = Make();
  EXPECT_EQ(DataTableManager::Instance, &manager);
  EXPECT_EQ(TableOf<RefWeapon>(manager.Tables()).Count(), 0) << "nothing is read before the first frame";

  Frames(1);
  EXPECT_TRUE(Logged("csv...LOAD done"));
  EXPECT_GT(TableOf<RefLanguage>(manager.Tables()).Count(), 0);
  EXPECT_GT(TableOf<RefStage>(manager.Tables()).Count(), 0);
  EXPECT_GT(TableOf<RefStage11>(manager.Tables()).Count(), 0);
  EXPECT_EQ(SkinProTable<RefWpPro>(manager.Tables())[1].S_SCO_MON_INDEX, 1)
      << "skin proficiency rows use the weapon layout";

  // The object is destroyed while inactive, and a frame runs before the check that Instance no
  // longer points to it.
  manager.Object().SetActive(false);
  engine::Destroy(&manager.Object());
  Frames(1);
  EXPECT_EQ(DataTableManager::Instance, nullptr);
}

TEST_F(DataTableManagerTest, ABrokenShippedTableStopsTheStartWithItsLineAndSavesNothing) {
  engine::Settings::SetInt("Unsaved", 1);  // made in the same frame, before the tables load
  DataTableManager& manager = Make([](DataTableManager& m) {
    m.Tables().csv_skill =
        TextAsset::FromText("skill.csv", "id,name\n1,Slash,4001,4101,1,1,0,100,180,20,8,0,0,0,\n2,Cut\n");
  });
  // The load takes one frame when it succeeds, so a late or repeated load would show up within
  // three.
  Frames(3);
  EXPECT_FALSE(Logged("csv...LOAD done"));
  const std::string& failure = engine::Application::Failure();
  EXPECT_NE(failure.find("skill.csv line 3: short row: 2 cells, 15 needed"), std::string::npos) << failure;
  EXPECT_TRUE(Logged("Error: " + failure)) << "the developer log has it too";
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The setting was still pending when the load failed, and the quit must not write it out.
  EXPECT_EQ(Flushed().count("Unsaved"), 0u);
  // The stage table itself was not altered, so zero rows shows that the failure leaves it unfilled
  // too.
  EXPECT_EQ(TableOf<RefStage>(manager.Tables()).Count(), 0);
}

TEST_F(DataTableManagerTest, ALoadReservesNoRowsItHasNotRead) {
  // A damaged table of nothing but line breaks: its first row is refused at once.
  DataTableManager& manager = Make([](DataTableManager& m) {
    // This is 8,388,608 line breaks, so sizing the row storage from the line count would reserve
    // millions of rows.
    m.Tables().csv_Weapon = TextAsset::FromText("Weapon.csv", std::string(8 << 20, '\n'));
  });
  Frames(1);
  EXPECT_NE(engine::Application::Failure().find("Weapon.csv line 2: short row"), std::string::npos);
  EXPECT_LT(TableOf<RefWeapon>(manager.Tables()).Capacity(), 64u);
}

TEST_F(DataTableManagerTest, TextLookupsFollowTheLanguageSettingAndSwitches) {
  DataTableManager& manager = Make([](DataTableManager& m) {
    m.Tables().csv_Language = TextAsset::FromText(
        "Language.csv", std::string(kTextHeader) + "7,Seven,Ko7,Jp7,Cn7,Ch7,Fr7,Es7,De7,Pt7,Ru7\n8,Eight,,,,,,,,,\n");
    m.Tables().csv_Name =
        TextAsset::FromText("Name.csv", std::string(kTextHeader) + "7,Blade,KoBlade,,,,,,,,RuBlade\r\n");
    // These switch on languages 1, 9 and 6. Language 3 is not switched on, which is why it falls
    // back to English.
    m.Tables().KR = true;
    m.Tables().RUA = true;
    m.Tables().SPAIN = true;
  });
  Frames(1);

  struct Case {
    int language;
    int id;
    std::string ui;
  };
  // Row 8 has text in English only, so {6, 8} shows that the fallback depends on the switch and
  // not on an empty cell. {10, 999} pairs a bad language with a missing id: it returns empty
  // instead of throwing, so the language range is checked before the id is looked up.
  const std::vector<Case> cases = {
      {0, 7, "Seven"}, {1, 7, "Ko7"}, {3, 7, "Seven"},  // Chinese is switched off: English
      {6, 7, "Es7"},   {9, 7, "Ru7"}, {6, 8, ""},       // an empty cell stays empty
      {10, 7, ""},     {-1, 7, ""},   {10, 999, ""},    // outside 0-9: empty, table untouched
  };
  for (const auto& c : cases) {
    // The setting changes after the load, so each lookup has to read it afresh.
    engine::Settings::SetInt("Language", c.language);
    EXPECT_EQ(manager.GetLanguageData(c.id), c.ui) << c.language << "/" << c.id;
  }

  engine::Settings::DeleteKey("Language");
  EXPECT_EQ(DataTableManager::Language_Index(), 0);
  EXPECT_EQ(manager.Get_Name_Data(7), "Blade");
  // It stays at 9 for the missing id below; with an index out of range the lookup would return
  // empty and raise nothing.
  engine::Settings::SetInt("Language", 9);
  EXPECT_EQ(manager.Get_Name_Data(7), "RuBlade\r") << "the last cell keeps its carriage return";

  // A missing id is a content fault that names the table and the key.
  try {
    (void)manager.GetLanguageData(999);
    FAIL();
  } catch (const TableKeyError& e) {
    EXPECT_EQ(e.Table(), "refLanguage");
    EXPECT_EQ(e.Key(), 999);
  }
}

TEST_F(DataTableManagerTest, DownloadedStageTableReplacesTheShippedOne) {
  test::LoopbackHttpServer server([](const test::HttpExchange&) {
    return test::HttpReply{200, std::string(kStageHeader) + StageRow(1, 77) + "\n" + StageRow(2, 88) + "\n"};
  });
  UseSheetHost(server.Url(""));
  engine::Config::Set("tables.stageSheetGid", std::string("42"));
  DataTableManager& manager = Make([](DataTableManager& m) {
    m.Tables().Down_By_Server = true;
    m.Tables().URL_GSHEET_STAGE_WAVE = "doc7";
  });
  Frames(1);
  // The load is reported done without waiting for the download, which is applied in a later frame.
  EXPECT_TRUE(Logged("csv...LOAD done"));
  EXPECT_EQ(manager.StageSheetRequest(), server.Url("") + "/spreadsheets/u/0/d/doc7/export?format=csv&id=doc7&gid=42");

  // The shipped table has more than two rows, so a count of exactly two means the download
  // replaced it and was not merged into it.
  for (int i = 0; i < 1000 && TableOf<RefStage>(manager.Tables()).Count() != 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frames(1);
  }
  ASSERT_EQ(TableOf<RefStage>(manager.Tables()).Count(), 2);
  EXPECT_EQ(TableOf<RefStage>(manager.Tables())[2].BOSS_LV, 88);
  // Many frames may have run by now, yet the sheet is requested once.
  ASSERT_EQ(server.Received().size(), 1u);
  EXPECT_EQ(server.Received()[0].target, "/spreadsheets/u/0/d/doc7/export?format=csv&id=doc7&gid=42");
}

TEST_F(DataTableManagerTest, FailedDownloadKeepsTheShippedTableOrLeavesItEmpty) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool shippedBound;
  };
  // The 500 case has a well-formed body, so the status alone must refuse it. The last case has
  // status 200, so the content alone must.
  const std::vector<Case> cases = {
      {"empty answer, nothing shipped", 200, "", false},
      {"error page, shipped kept", 404, "<html>not found</html>", true},
      {"server error with a stage-like body", 500, std::string(kStageHeader) + StageRow(1, 5), true},
      {"not a stage table", 200, "id,x\nnot,a,stage", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh engine, or the log line of the previous case would satisfy the wait
    // below.
    Restart();
    ContentDirectory::SetTablesDirectory(SWORDSMAN_SOURCE_DIR "/content/tables");
    test::LoopbackHttpServer server([&](const test::HttpExchange&) { return test::HttpReply{c.status, c.body}; });
    UseSheetHost(server.Url(""));
    DataTableManager& manager = Make([&](DataTableManager& m) {
      m.Tables().Down_By_Server = true;
      m.Tables().URL_GSHEET_STAGE_WAVE = "doc";
      if (!c.shippedBound) m.Tables().csv_Stage = TextAsset();
    });
    Frames(1);
    EXPECT_TRUE(Logged("csv...LOAD done"));
    EXPECT_GT(TableOf<RefStage11>(manager.Tables()).Count(), 0) << "every other table is loaded";
    EXPECT_TRUE(FramesUntilLogged("ERROR DOWN STAGE"));
    if (c.shippedBound) {
      EXPECT_EQ(TableOf<RefStage>(manager.Tables())[1].BOSS_LV, 5) << "the shipped row";
      // The refused 500 body also has BOSS_LV 5 in row 1, so the count is what tells the two
      // apart: that body holds one row.
      EXPECT_GT(TableOf<RefStage>(manager.Tables()).Count(), 2);
    } else {
      EXPECT_EQ(TableOf<RefStage>(manager.Tables()).Count(), 0);
    }
  }
}

TEST_F(DataTableManagerTest, UnreachableSheetHostCountsAsAFailedDownload) {
  // Nothing listens on this port, so the request fails without any HTTP status and must still end
  // in the same log line.
  UseSheetHost("http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()));
  DataTableManager& manager = Make([](DataTableManager& m) {
    m.Tables().Down_By_Server = true;
    m.Tables().csv_Stage = TextAsset();
  });
  Frames(1);
  EXPECT_TRUE(FramesUntilLogged("ERROR DOWN STAGE"));
  EXPECT_EQ(TableOf<RefStage>(manager.Tables()).Count(), 0);
}
