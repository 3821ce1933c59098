/*
 * Pins down how a keyed table of rows behaves at its edges: a lookup that misses, keys far apart
 * or negative, and a key added twice. RefWeapon merely serves as the row type, with one of its
 * fields set to tell rows apart.
 */
#include "data/TableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/RefWeapon.h"

TEST(TableDictionary, MissingKeyNamesTableAndKeyAndAddsNothing) {
  TableDictionary<RefWeapon> table("refWeapon");
  RefWeapon sword;
  sword.ITEM_NAME = "Sword";
  table.Add(3, sword);

  // Caught by hand because the error's table, key and message are checked, not just its type.
  try {
    (void)table[4];
    FAIL() << "lookup of a missing key returned";
  } catch (const TableKeyError& e) {
    EXPECT_EQ(e.Table(), "refWeapon");
    EXPECT_EQ(e.Key(), 4);
    EXPECT_STREQ(e.what(), "table refWeapon has no row 4");
  }
  // The failed lookup must not create a row, as operator[] of std::map would.
  EXPECT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Find(4), nullptr);
  EXPECT_EQ(table[3].ITEM_NAME, "Sword");
}

TEST(TableDictionary, KeysOfAnyRangeAreFoundAndKeptInAddOrder) {
  TableDictionary<RefWeapon> table("refWeapon");
  // Covers both ends of int32_t. The lowest value is written as a subtraction because 2147483648
  // does not fit an int.
  const std::vector<int32_t> keys = {7, -2, 70000, 0, 2147483647, -2147483647 - 1};
  for (int32_t key : keys) {
    RefWeapon w;
    w.ITEM_NAME_INT = key;
    table.Add(key, w);
  }
  std::vector<int32_t> seen;
  for (const auto& [key, row] : table) {
    EXPECT_EQ(row.ITEM_NAME_INT, key);
    seen.push_back(key);
  }
  EXPECT_EQ(seen, keys);
  for (int32_t key : keys) EXPECT_EQ(table[key].ITEM_NAME_INT, key);
  // These absent keys lie beside stored ones: 1 and -1 next to 0, 70001 next to 70000.
  EXPECT_FALSE(table.ContainsKey(1));
  EXPECT_FALSE(table.ContainsKey(-1));
  EXPECT_FALSE(table.ContainsKey(70001));
}

TEST(TableDictionary, RepeatedKeyIsRefusedAndFirstRowStays) {
  TableDictionary<RefWeapon> table("refWeapon");
  RefWeapon first, second;
  first.ITEM_NAME = "first";
  second.ITEM_NAME = "second";
  table.Add(1, first);
  EXPECT_THROW(table.Add(1, second), std::invalid_argument);
  EXPECT_EQ(table[1].ITEM_NAME, "first");
  EXPECT_EQ(table.Count(), 1);
}
