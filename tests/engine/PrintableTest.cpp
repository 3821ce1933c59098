#include "engine/Printable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// What could drive a terminal is written out; text, tabs, line feeds and UTF-8 pass as they are.
TEST(PrintableTest, ControlsAndBrokenBytesAreEscapedAndTextPasses) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain text", "plain text"},
      {"tab\there\nand on", "tab\there\nand on"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {"cr\rdel\x7f", "cr\\x0ddel\\x7f"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\xc2\x9b"
       "31m",
       "\\u009b31m"},  // the C1 introducer in UTF-8
      {"\x9b"
       "31m\xff",
       "\\x9b31m\\xff"},                                       // bytes that are no UTF-8
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},                     // an overlong form
      {"Ölkanne 한국어 \xc2\xa0", "Ölkanne 한국어 \xc2\xa0"},  // letters and a no-break space
  };
  for (const Case& c : cases) EXPECT_EQ(Printable(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace engine
