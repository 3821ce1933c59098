#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "world/GDriver.h"
#include "world/GoSheets.h"

namespace {

struct CellCase {
  const char* sheet;
  int column;
  int row;
  std::optional<std::string> expected;
};

TEST(GoSheetsCellRule, FindsCellsByTheSheetReadersRule) {
  const CellCase cases[] = {
      {"id\ty\tz", 2, 1, "y"},
      {"id\ty\tz", 3, 1, "z"},
      {"x\ty\tz", 2, 1, "z"},    // a one-character first cell runs on into the next
      {"ab\t\tc", 2, 1, "\tc"},  // an empty cell is read with the one after it
      {"a\tb", 1, 1, "a\tb"},
      {"id\tfirst\r\nid\tsecond\r", 2, 2, "second\r"},  // the last cell keeps the carriage return
      {"id\tfirst\nid\tsecond", 2, 2, "second"},
      {"id\ty", 1, 1, "id"},
      {"id\ty\t", 3, 1, ""},          // an empty last cell reads empty
      {"id\ty", 2, 3, std::nullopt},  // no such row
      {"id\ty", 4, 1, std::nullopt},  // the cell starts past the end of its line
      {"", 1, 1, std::nullopt},
      {"id\ty", 0, 1, std::nullopt},
      {"id\ty", 2, 0, std::nullopt},
  };
  for (const CellCase& c : cases)
    EXPECT_EQ(GoSheets::ReadCell(c.sheet, c.column, c.row), c.expected)
        << "sheet \"" << c.sheet << "\" column " << c.column << " row " << c.row;
}

TEST(GoSheetsCellRule, EventValuesDropTheirFirstCharacter) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"E1", 1},
      {"M3", 3},
      {"X0", 0},
      {"a12", 12},
      {"E-2", -2},
      {"", std::nullopt},
      {"E", std::nullopt},
      {"1", std::nullopt},
      {"Ex", std::nullopt},
      {"E1 ", std::nullopt},
      {"NULL", std::nullopt},
      {"E99999999999", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(GDriver::ReadEventValue(text), expected) << text;
}

}  // namespace
