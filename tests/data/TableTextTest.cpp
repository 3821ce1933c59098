#include "data/TableText.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>

TEST(TableText, ReadsLikeTheStringItWasMadeFrom) {
  for (const std::string& made : {std::string(), std::string("Sword"), std::string(40, 'x')}) {
    const TableText text = made;
    EXPECT_EQ(text, made);
    EXPECT_EQ(text.size(), made.size());
    EXPECT_EQ(text.empty(), made.empty());
    EXPECT_STREQ(text.c_str(), made.c_str()) << "ends in a NUL, the empty text too";
    const std::string back = text;
    EXPECT_EQ(back, made);
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), made);
  }
}

TEST(TableText, CopiesAndMovesOfAKeptTextOutliveTheStore) {
  auto store = std::make_unique<TableTextStore>();
  TableText kept, other;
  store->Keep("Blade", kept);
  store->Keep("Shield", other);
  EXPECT_EQ(kept, "Blade");
  EXPECT_EQ(kept.c_str()[5], '\0');
  const char* const inStore = kept.data();
  const char* const otherInStore = other.data();

  const TableText copied = kept;
  TableText assigned = "old";
  assigned = kept;
  const TableText moved = std::move(other);
  EXPECT_NE(copied.data(), inStore) << "a copy owns its characters";
  EXPECT_NE(assigned.data(), inStore);
  EXPECT_NE(moved.data(), otherInStore) << "a kept text is copied out of the store when moved";

  store.reset();
  EXPECT_EQ(copied, "Blade");
  EXPECT_EQ(assigned, "Blade");
  EXPECT_EQ(moved, "Shield");

  // An owned text is handed over by a move, not copied.
  TableText owned = "Ring";
  const char* const chars = owned.data();
  const TableText taken = std::move(owned);
  EXPECT_EQ(taken.data(), chars);
  EXPECT_EQ(taken, "Ring");
}
