/*
 * Feeds a contact book the full set of touching pairs, one Update at a time, and checks how the
 * difference from the set before is sorted into enters, stays and exits. Input order does not
 * matter: the lists come back in ascending pair order.
 */
#include "engine/physics/ContactBook.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// ga and gb are the generations of a and b; the same pair under another generation counts as
// another contact.
ContactKey Key(uint64_t a, uint64_t b, uint32_t ga = 1, uint32_t gb = 1) { return {a, b, ga, gb}; }

TEST(ContactBook, EnterStayExitInPairOrder) {
  ContactBook book;
  auto c = book.Update({Key(2, 5), Key(1, 7), Key(1, 3)});
  EXPECT_EQ(c.enters, (std::vector<ContactKey>{Key(1, 3), Key(1, 7), Key(2, 5)}));
  EXPECT_TRUE(c.exits.empty());
  EXPECT_TRUE(c.stays.empty());

  c = book.Update({Key(2, 5), Key(1, 3), Key(4, 6)});
  EXPECT_EQ(c.exits, (std::vector<ContactKey>{Key(1, 7)}));
  EXPECT_EQ(c.enters, (std::vector<ContactKey>{Key(4, 6)}));
  EXPECT_EQ(c.stays, (std::vector<ContactKey>{Key(1, 3), Key(2, 5)}));

  c = book.Update({});
  EXPECT_EQ(c.exits.size(), 3u);
}

TEST(ContactBook, NewGenerationRestartsTheContact) {
  ContactBook book;
  book.Update({Key(1, 2), Key(1, 3), Key(2, 3)});
  // Collider 1 was switched off and on: both its contacts start again, 2-3 goes on.
  auto c = book.Update({Key(1, 2, 2, 1), Key(1, 3, 2, 1), Key(2, 3)});
  EXPECT_EQ(c.exits, (std::vector<ContactKey>{Key(1, 2), Key(1, 3)}));
  EXPECT_EQ(c.enters, (std::vector<ContactKey>{Key(1, 2, 2, 1), Key(1, 3, 2, 1)}));
  EXPECT_EQ(c.stays, (std::vector<ContactKey>{Key(2, 3)}));
}

TEST(ContactBook, ForgetAndDropLeaveNoExit) {
  ContactBook book;
  book.Update({Key(1, 2), Key(2, 3), Key(3, 4)});
  book.Forget(2);
  book.Drop(Key(3, 4));
  // Forget(2) removed both pairs with collider 2 and Drop the one exact key, so nothing is left to
  // exit, and 3-4 enters again instead of staying.
  auto c = book.Update({Key(3, 4)});
  EXPECT_TRUE(c.exits.empty());
  EXPECT_EQ(c.enters, (std::vector<ContactKey>{Key(3, 4)}));
}

}  // namespace
}  // namespace engine
