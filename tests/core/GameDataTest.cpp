/*
 * Checks the save record's member list, its starting values, the bounds checks on its arrays and
 * its value semantics. The numbering test expands the member macro itself, while the fresh-record
 * test walks a live record through ForEachMember and uses IsSaveArray to tell arrays from scalars.
 */
#include "core/save/GameData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

namespace {

// Matches the exact type only, so callers strip const and reference first; SaveArray<T>& would
// count as a scalar.
template <class T>
struct IsSaveArray : std::false_type {};
template <class T>
struct IsSaveArray<SaveArray<T>> : std::true_type {};

TEST(GameData, MembersAreListedOnceInStoredOrder) {
  std::vector<int> numbers;
  std::set<std::string> names;
// The comma operator keeps both insertions in one statement per member. The set drops duplicates,
// so a name listed twice leaves names smaller than numbers.
#define SW_NO_FIELD(no, type, name) numbers.push_back(no), names.insert(#name);
#define SW_NO_ARRAY(no, type, name, length) numbers.push_back(no), names.insert(#name);
  SW_GAMEDATA_MEMBERS(SW_NO_FIELD, SW_NO_ARRAY)
#undef SW_NO_FIELD
#undef SW_NO_ARRAY
  ASSERT_EQ(numbers.size(), size_t(GameData::MemberCount));
  EXPECT_EQ(names.size(), numbers.size());
  // Numbers start at 1 and i at 0, so a gap, repeat or swap shows at its index.
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], int(i) + 1);
}

TEST(GameData, FreshRecordIsZeroExceptTheWornSkin) {
  GameData record;
  EXPECT_EQ(record.Equiped_Skin, 1);
  int arrays = 0;
  GameData::ForEachMember(record, [&](std::string_view name, auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsSaveArray<M>::value) {
      ++arrays;
      EXPECT_EQ(std::string_view(member.Name()), name);
      for (const auto& v : member) EXPECT_EQ(v, typename M::value_type{}) << name;
    } else if (name != "Equiped_Skin") {
      EXPECT_EQ(member, M{}) << name;
    }
  });
  EXPECT_EQ(arrays, 211);  // and 73 scalars
  // A few lengths that other code relies on.
  EXPECT_EQ(record.Staus_Abiliy.Length(), 10);
  EXPECT_EQ(record.Red_On_Equipment.Length(), 17);
  EXPECT_EQ(record.Eq_13_Charm_Bool.Length(), 1000);
  EXPECT_EQ(record.Equiped_20_Rune.Length(), 5);
  EXPECT_FALSE(record.UserName.has_value());
}

TEST(GameData, ArrayAccessOutsideTheLengthNamesTheMember) {
  GameData record;
  record.Skin_Bool[199] = true;
  EXPECT_TRUE(record.Skin_Bool[199]);
  // -1 and 200 are the nearest indexes outside the array; 199 above is the last valid one.
  for (std::ptrdiff_t bad : {std::ptrdiff_t(-1), std::ptrdiff_t(200)}) {
    try {
      (void)record.Skin_Bool[bad];
      ADD_FAILURE() << "no error for index " << bad;
    } catch (const SaveIndexError& e) {
      EXPECT_NE(std::string(e.what()).find("Skin_Bool"), std::string::npos) << e.what();
    }
  }
  // A stored array may be shorter than a fresh one; its length is what is checked.
  record.KILL_MON.Replace(3);
  EXPECT_EQ(record.KILL_MON.Length(), 3);
  EXPECT_THROW(record.KILL_MON[3], SaveIndexError);
}

TEST(GameData, CopiesAreDeepAndCompareByValue) {
  GameData a;
  GameData b = a;
  EXPECT_EQ(a, b);
  b.Material_Have[47] = 2.5;
  EXPECT_NE(a, b);
  // If the copy shared its array storage, the 2.5 written to b would show here.
  EXPECT_EQ(a.Material_Have[47], 0.0);
  a = b;
  EXPECT_EQ(a, b);
  EXPECT_STREQ(a.Material_Have.Name(), "Material_Have");
}

}  // namespace
