/*
 * Checks that TextAsset returns the exact bytes of its source, whether that is a file in the
 * tables directory or a text given directly, and that a failed read names what is missing. Both
 * ways of reading are covered, the one that returns its own text and the one that fills a caller's
 * TextBuffer.
 */
#include "core/tables/TextAsset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/tables/ContentDirectory.h"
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
    // The inner block closes the stream, so the bytes are on disk before the read. Binary mode
    // keeps "\r\n" from being translated.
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

TEST(TextAsset, ReadsOneFileAfterAnotherThroughOneBuffer) {
  test::TempDirectory dir;
  const std::string big(100000, 'x');
  for (const auto& [name, text] : {std::pair{"Big.csv", big}, std::pair{"Small.csv", std::string("id\n1\n")}}) {
    std::ofstream out(dir.Path() / name, std::ios::binary);
    out << text;
  }
  ContentDirectory::SetTablesDirectory(dir.Path());
  TextBuffer buffer;
  // Small, big, small: the second read must enlarge the buffer, and the third must not return the
  // tail of the 100000 characters still held from before.
  EXPECT_EQ(TextAsset::Shipped("Small.csv").ReadText(buffer), "id\n1\n");
  EXPECT_EQ(TextAsset::Shipped("Big.csv").ReadText(buffer), big) << "the buffer grows";
  EXPECT_EQ(TextAsset::Shipped("Small.csv").ReadText(buffer), "id\n1\n") << "no bytes left over from the big file";
  EXPECT_EQ(TextAsset::FromText("given", "y").ReadText(buffer), "y");
  EXPECT_THROW((void)TextAsset::Shipped("Gone.csv").ReadText(buffer), std::runtime_error);
  EXPECT_THROW((void)TextAsset().ReadText(buffer), std::runtime_error);
  // The directory is a static setting that outlasts this test, so it is put back and later tests
  // do not look in the temporary folder.
  ContentDirectory::ResetTablesDirectory();
}
