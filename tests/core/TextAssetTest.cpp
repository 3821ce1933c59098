#include "core/TextAsset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "core/ContentDirectory.h"
#include "tests/support/TempDirectory.h"

namespace {

std::string ErrorOf(const TextAsset& asset) {
  try {
    (void)asset.ReadText();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(TextAsset, ReadsShippedFilesFromTheTablesDirectoryAndNamesWhatIsMissing) {
  test::TempDirectory dir;
  {
    std::ofstream out(dir.Path() / "Tiny.csv", std::ios::binary);
    out << "id,EN\r\n1,a\r\n";
  }
  ContentDirectory::SetTablesDirectory(dir.Path());
  EXPECT_EQ(TextAsset::Shipped("Tiny.csv").ReadText(), "id,EN\r\n1,a\r\n") << "bytes as they stand";
  EXPECT_EQ(ErrorOf(TextAsset::Shipped("Gone.csv")), "cannot read table file " + (dir.Path() / "Gone.csv").string());
  EXPECT_EQ(ErrorOf(TextAsset()), "text asset (unnamed) is not bound");
  EXPECT_FALSE(TextAsset().Bound());
  EXPECT_EQ(TextAsset::FromText("given", "x").ReadText(), "x");

  // Without a folder set, the source tree's tables are found.
  ContentDirectory::ResetTablesDirectory();
  EXPECT_TRUE(std::filesystem::exists(ContentDirectory::TablesDirectory() / "Weapon.csv"));
}
