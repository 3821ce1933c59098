/*
 * Checks a text type that either owns its characters or points into a store that keeps many texts
 * together. The store fills a TableText passed to Keep, and such a text is valid only while the
 * store lives. Copying or moving it must therefore produce a text that no longer depends on the
 * store, while a text that already owns its characters can simply hand them over.
 */
#include "data/TableText.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

TEST(TableText, AStoreKeepsARepeatedTextOnceAndManyTextsWhole) {
  TableTextStore store;
  TableText en, ko, word;
  store.Keep("(name 2)", en);
  store.Keep("(name 2)", ko);
  store.Keep("Sword", word);
  // Compares addresses, not contents: equal pointers prove the second Keep reused the first one's
  // characters.
  EXPECT_EQ(ko.data(), en.data()) << "a row saying one thing in every language keeps it once";
  EXPECT_EQ(ko, "(name 2)");
  EXPECT_EQ(word, "Sword");
  // Texts over many blocks, and one longer than any block.
  std::vector<TableText> many(3000);
  for (size_t i = 0; i < many.size(); i++) store.Keep("text " + std::to_string(i), many[i]);
  TableText big;
  store.Keep(std::string(40000, 'x'), big);
  // Read back only after everything is stored, so a later Keep that moved or overwrote earlier
  // characters would show here.
  for (size_t i = 0; i < many.size(); i++) ASSERT_EQ(many[i], "text " + std::to_string(i));
  EXPECT_EQ(big, std::string(40000, 'x'));
  EXPECT_EQ(big.c_str()[40000], '\0');
  EXPECT_EQ(en, "(name 2)");
}

TEST(TableText, CopiesAndMovesOfAKeptTextOutliveTheStore) {
  auto store = std::make_unique<TableTextStore>();
  TableText kept, other;
  store->Keep("Blade", kept);
  store->Keep("Shield", other);
  EXPECT_EQ(kept, "Blade");
  EXPECT_EQ(kept.c_str()[5], '\0');
  // Noted while the store is alive; later these addresses are only compared, not read.
  const char* const inStore = kept.data();
  const char* const otherInStore = other.data();

  const TableText copied = kept;
  TableText assigned = "old";
  assigned = kept;
  const TableText moved = std::move(other);
  EXPECT_NE(copied.data(), inStore) << "a copy owns its characters";
  EXPECT_NE(assigned.data(), inStore);
  EXPECT_NE(moved.data(), otherInStore) << "a kept text is copied out of the store when moved";

  // From here kept and other may no longer be read, as their characters went with the store.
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
