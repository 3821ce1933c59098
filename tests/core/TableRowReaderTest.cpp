/*
 * Feeds small table texts through MADUtils::CSVLoad_Text and ReadTableRow into a TableDictionary
 * and checks the typed rows that result. Load joins the parser and the reader as one step, and
 * LoadError turns a failed load into its message so that broken inputs can be compared as text.
 * The remaining tests cover column order, line ends, number types and the lifetime of the texts
 * when a table grows, is copied or is moved.
 */
#include "core/tables/TableRowReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tables/MADUtils.h"
#include "data/CountCollectionRow.h"
#include "data/RefMatCollect.h"
#include "data/RefSkill_Passive.h"
#include "data/RefWeapon.h"
#include "data/TextRow.h"

namespace {

template <typename Record>
void Load(std::string_view text, TableDictionary<Record>& table) {
  MADUtils::CSVLoad_Text(
      text, [&](std::span<const std::string_view> cells) { ReadTableRow(cells, table); }, table.Name());
}

std::string LoadError(std::string_view text) {
  TableDictionary<RefWeapon> table("csv_Weapon");
  try {
    Load(text, table);
  } catch (const TableLoadError& e) {
    // Holds only for texts with exactly one good row before the broken one, as the callers below
    // build them.
    EXPECT_EQ(table.Count(), 1) << "rows before the broken one stay, none after it";
    return e.what();
  }
  // An ordinary return value, so a load that wrongly succeeds shows up as a text mismatch in the
  // caller.
  return "no error";
}

// Nineteen columns, the number the short-row messages ask for. The names themselves are not
// matched against the fields: other tests here load with a first line of just "h".
constexpr std::string_view kWeaponHeader =
    "id,name,nameid,rare,add,type,min,dam,spd,dex,cri,crid,dbl,dps,slash,sk,skp,skd,etc\n";

}  // namespace

TEST(TableRowReader, FillsEveryFieldInColumnOrder) {
  TableDictionary<RefWeapon> table("refWeapon");
  // The row has 21 cells for 19 columns, and the two surplus ones are ignored. The numbers are all
  // different, so two swapped columns cannot pass unnoticed.
  Load(std::string(kWeaponHeader) + "4,Blade,104,3,5,1,10,20,1.25,7,8,150,9,2.5,2,11,12,130,spare,extra,cells\r\n",
       table);
  const RefWeapon& w = table[4];
  EXPECT_EQ(w.ITEM_NAME, "Blade");
  EXPECT_EQ(w.ITEM_NAME_INT, 104);
  EXPECT_EQ(w.ITEM_RARE, 3);
  EXPECT_EQ(w.ITEM_ADD_DAM, 5);
  EXPECT_EQ(w.ITME_TYPE, 1);
  EXPECT_EQ(w.ITEM_MIN_DAM, 10);
  EXPECT_EQ(w.ITME_DAMAGE, 20);
  EXPECT_FLOAT_EQ(w.ITME_ATTACK_SPEED, 1.25f);
  EXPECT_EQ(w.ITME_DEX, 7);
  EXPECT_EQ(w.ITME_CRI_PER, 8);
  EXPECT_EQ(w.ITME_CRI_DAM, 150);
  EXPECT_EQ(w.ITME_DOUBLE_PER, 9);
  EXPECT_FLOAT_EQ(w.ITME_DPS, 2.5f);
  EXPECT_EQ(w.ITEM_SLASH, 2);
  EXPECT_EQ(w.ITEM_SKILL_INDEX, 11);
  EXPECT_EQ(w.ITEM_SKILL_PERSENT, 12);
  EXPECT_EQ(w.ITEM_SKILL_DAM, 130);
  EXPECT_EQ(w.ITEM_ETC, "spare");
}

TEST(TableRowReader, CarriageReturnLineEndsAndEmptyTextCells) {
  TableDictionary<RefInforText> names("refInforText");
  // Only the line feed ends a line, so the carriage return stays in the last cell: "Mech" becomes
  // "Mech\r", and an empty last cell becomes "\r" instead of an empty text.
  Load("id,EN,KO,JP,CN,CHA2,FRANCE,SPAIN,GER,POR,RUA\r\n1,Sword,,,,,,,,,Mech\r\n2,Shield,,,,,,,,,\r\n", names);
  EXPECT_EQ(names[1].EN, "Sword");
  EXPECT_EQ(names[1].KO, "");
  EXPECT_EQ(names[1].RUA, "Mech\r");
  EXPECT_EQ(names[2].RUA, "\r");

  // Numbers ignore the carriage return; the last text cell keeps it.
  TableDictionary<RefWeapon> weapons("refWeapon");
  Load("h\r\n1,Blade,104,3,5,1,10,20,1.25,7,8,150,9,2.5,2,11,12,130,\r\n", weapons);
  EXPECT_EQ(weapons[1].ITEM_SKILL_DAM, 130);
  EXPECT_EQ(weapons[1].ITEM_ETC, "\r");
}

TEST(TableRowReader, BrokenRowsStopTheLoadWithTheReason) {
  const std::string good = std::string(kWeaponHeader) + "1,A,1,1,0,0,1,2,1.0,0,0,0,0,1.0,0,0,0,0,\n";
  // The cells are 2, B, 1 and 1, so the row is refused for its length before any missing field is
  // read.
  EXPECT_EQ(LoadError(good + "2,B,1,1\n"), "csv_Weapon line 3: short row: 4 cells, 19 needed");
  // An empty line is not skipped: it counts as a row with one cell and stops the load, so the
  // complete row after it is never reached.
  EXPECT_EQ(LoadError(good + "\n2,A,1,1,0,0,1,2,1.0,0,0,0,0,1.0,0,0,0,0,\n"),
            "csv_Weapon line 3: short row: 1 cells, 19 needed");
  EXPECT_EQ(LoadError(good + "1,A,1,1,0,0,1,2,1.0,0,0,0,0,1.0,0,0,0,0,\n"), "csv_Weapon line 3: key 1 appears twice");
  EXPECT_EQ(LoadError(good + "x,A,1,1,0,0,1,2,1.0,0,0,0,0,1.0,0,0,0,0,\n"),
            "csv_Weapon line 3: column key: \"x\" is not an integer");
  // An integer column refuses "1.0" although its value is whole; there is no rounding or cutting
  // off.
  EXPECT_EQ(LoadError(good + "2,A,1,1.0,0,0,1,2,1.0,0,0,0,0,1.0,0,0,0,0,\n"),
            "csv_Weapon line 3: column ITEM_RARE: \"1.0\" is not an integer");
  EXPECT_EQ(LoadError(good + "2,A,1,1,0,0,1,2,fast,0,0,0,0,1.0,0,0,0,0,\n"),
            "csv_Weapon line 3: column ITME_ATTACK_SPEED: \"fast\" is not a number");
}

TEST(TableRowReader, FieldTypesOfOtherLayouts) {
  TableDictionary<RefSkill_Passive> passive("refSkillPassive");
  Load("h\n1,Greed,501,601,2,1,12345678901234,3,4,50,\n", passive);
  // The price is too large for 32 bits but below 2^53, so a double holds it exactly and a plain
  // equality check is enough.
  EXPECT_EQ(passive[1].PRICE_BUY, 12345678901234.0);
  EXPECT_EQ(passive[1].MAX_LV, 50);

  // Five material indices first, then their counts in the same order.
  TableDictionary<RefMatCollect> mats("refMatCollect");
  Load("h\n1,Set,700,2,11,12,13,14,15,1,2,3,4,5,6,10,\n", mats);
  EXPECT_EQ(mats[1].S_SCO_M1_INDEX, 11);
  EXPECT_EQ(mats[1].S_SCO_M1_NUM, 1);
  EXPECT_EQ(mats[1].S_SCO_M5_INDEX, 15);
  EXPECT_EQ(mats[1].S_SCO_M5_NUM, 5);
  EXPECT_EQ(mats[1].S_SCO_SP_INDEX, 6);
}

TEST(TableRowReader, TextsStayReadableAsTheTableGrowsAndIsCopiedOrMoved) {
  // Loaded a row at a time with no room made first, so the rows are moved many times.
  std::string text(kWeaponHeader);
  for (int i = 1; i <= 300; ++i) {
    text += std::to_string(i) + ",Blade number " + std::to_string(i) + ",1,1,0,0,1,2,1.0,0,0,0,0,1.0,0,0,0,0,etc\n";
  }
  auto loaded = std::make_unique<TableDictionary<RefWeapon>>("refWeapon");
  Load(text, *loaded);
  const auto expectRows = [](const TableDictionary<RefWeapon>& table) {
    // In a lambda, a failed ASSERT leaves only the lambda. That is enough to keep the loop from
    // looking up rows that are not there.
    ASSERT_EQ(table.Count(), 300);
    for (int i = 1; i <= 300; ++i) {
      EXPECT_EQ(table[i].ITEM_NAME, "Blade number " + std::to_string(i));
      EXPECT_EQ(table[i].ITEM_ETC, "etc");
    }
  };
  expectRows(*loaded);

  const TableDictionary<RefWeapon> copy = *loaded;
  // The address has to be taken before the move, while the source still holds row 1. Finding the
  // same address in the moved table shows that the text storage was handed over and not copied.
  const char* const kept = (*loaded)[1].ITEM_NAME.data();
  TableDictionary<RefWeapon> moved = std::move(*loaded);
  EXPECT_EQ(moved[1].ITEM_NAME.data(), kept) << "a moved table takes its texts along";
  // The source is destroyed before the rows are read, so neither table can pass by still pointing
  // at its texts.
  loaded.reset();
  expectRows(copy);
  expectRows(moved);

  // Replaced as a downloaded table replaces the shipped one.
  TableDictionary<RefWeapon> fresh("refWeapon");
  Load(std::string(kWeaponHeader) + "9,Axe,1,1,0,0,1,2,1.0,0,0,0,0,1.0,0,0,0,0,\n", fresh);
  // The assignment must drop all 300 old rows and not merge into them, hence a count of 1.
  moved = std::move(fresh);
  EXPECT_EQ(moved.Count(), 1);
  EXPECT_EQ(moved[9].ITEM_NAME, "Axe");
}
