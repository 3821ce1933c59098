/*
 * Checks that Strip removes only well-formed colour tags and leaves look-alikes alone, and that
 * ColorTag writes lowercase hex.
 */
#include "engine/ui/Markup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Markup, StripsOnlyColourTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"([99ff00]+5[-])", "(+5)"},
      {"[FF0000]Lv.[-] 3", "Lv. 3"},
      {"[abc] [12345g] [1234567] [-", "[abc] [12345g] [1234567] [-"},  // not colour tags
      {"[00ff00][-][-]", ""},
      {"x[", "x["},
  };
  for (auto [in, shown] : cases) EXPECT_EQ(Markup::Strip(in), shown) << in;
  // 0.6 of 255 is 153, hex 99.
  EXPECT_EQ(Markup::ColorTag(1.0f, 0.6f, 0.0f), "[ff9900]");
}

}  // namespace
}  // namespace engine
