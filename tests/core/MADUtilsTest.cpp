/*
 * Checks how CSVLoad_Text cuts a table text into rows and cells, and how it reports a row that its
 * reader refuses. Split gathers the rows of a load so that expected results can be written as
 * nested lists; the error test passes its own callback and a table name.
 */
#include "core/tables/MADUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/TableLoadError.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows Split(std::string_view text) {
  Rows rows;
  // Cells arrive as string views, so they are copied into strings and the result does not depend
  // on how long the views stay valid.
  MADUtils::CSVLoad_Text(
      text, [&](std::span<const std::string_view> cells) { rows.emplace_back(cells.begin(), cells.end()); });
  return rows;
}

}  // namespace

TEST(MADUtils, SplitsLinesAndCellsAsTheyStand) {
  struct Case {
    const char* name;
    std::string text;
    Rows rows;
  };
  const std::vector<Case> cases = {
      {"empty text is only a header", "", {}},
      {"header only", "id,EN", {}},
      {"header and line break", "id,EN\n", {}},
      {"header is skipped whatever it holds", "1,not,a,row\n2,b", {{"2", "b"}}},
      {"empty cells count", "h\n1,,x,\n", {{"1", "", "x", ""}}},
      {"no trimming, no quoting", "h\n 1 ,\" a\" ,b c", {{" 1 ", "\" a\" ", "b c"}}},
      {"carriage return stays in the last cell", "h\r\n1,a\r\n2,b\r\n", {{"1", "a\r"}, {"2", "b\r"}}},
      {"a lone carriage return is no line end", "h\n1,a\rb", {{"1", "a\rb"}}},
      {"rows in text order", "h\n3,c\n1,a\n2,b", {{"3", "c"}, {"1", "a"}, {"2", "b"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.text), c.rows) << c.name;
}

TEST(MADUtils, BlankLineInsideTextIsARow) {
  // Only the final empty line is dropped; a blank line between rows reaches the reader,
  // which refuses it as a short row.
  EXPECT_EQ(Split("h\n1,a\n\n2,b\n"), (Rows{{"1", "a"}, {""}, {"2", "b"}}));
  EXPECT_EQ(Split("h\n1,a\n\n"), (Rows{{"1", "a"}, {""}}));
}

TEST(MADUtils, RowErrorStopsTheLoadNamingTableAndLine) {
  std::vector<std::string> seen;
  try {
    MADUtils::CSVLoad_Text(
        "id,EN\n1,a\n2,b\n3,c",
        [&](std::span<const std::string_view> cells) {
          if (cells[0] == "2") throw CsvRowError("bad row");
          seen.emplace_back(cells[0]);
        },
        "csv_Test");
    FAIL() << "the load went on";
  } catch (const TableLoadError& e) {
    EXPECT_EQ(e.Table(), "csv_Test");
    EXPECT_EQ(e.Line(), 3u);
    EXPECT_STREQ(e.what(), "csv_Test line 3: bad row");
  }
  // The row "3,c" after the refused one never reaches the callback.
  EXPECT_EQ(seen, std::vector<std::string>{"1"});
}
