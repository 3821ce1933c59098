#include "core/HookSlot.h"

#include <gtest/gtest.h>

// Only the owner that filled a slot clears it: a stranger cannot, and the lease of an owner
// that was replaced meanwhile leaves the newer owner's call in place.
TEST(HookSlot, OnlyTheOwnerThatFilledItClearsIt) {
  HookSlot<int()> slot;
  const int first = 0, second = 0, stranger = 0;
  auto firstLease = slot.Hold(&first, [] { return 1; });
  slot.Clear(&stranger);
  ASSERT_TRUE(slot.Filled());
  EXPECT_EQ(slot(), 1);
  {
    auto secondLease = slot.Hold(&second, [] { return 2; });
    firstLease.Release();  // the replaced owner leaves
    ASSERT_TRUE(slot.Filled());
    EXPECT_EQ(slot(), 2);
  }
  EXPECT_FALSE(slot.Filled()) << "the owner's lease clears the slot when it goes";
  EXPECT_EQ(slot(), 0);
}
