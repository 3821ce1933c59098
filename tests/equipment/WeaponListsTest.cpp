// The packed weapon and shield lists: equipping as a rotation, removing with the gap closed, and
// room for a new piece.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "equipment/WeaponLists.h"

namespace {

// A list written as letters: 'A' is weapon 1 at plus 10, lock on lower case.
std::vector<ListPiece> Pieces(const std::string& letters) {
  std::vector<ListPiece> out;
  for (char c : letters) {
    const bool locked = c >= 'a' && c <= 'z';
    const int n = (locked ? c - 'a' : c - 'A') + 1;
    out.push_back({n, n + 10, n + 20, locked});
  }
  return out;
}

void Fill(PackedList& list, const std::string& letters) {
  const auto pieces = Pieces(letters);
  for (int i = 0; i < list.Size(); i++) list.Set(i, i < static_cast<int>(pieces.size()) ? pieces[i] : ListPiece{});
}

std::string Letters(const PackedList& list) {
  std::string out;
  for (int i = 0; i < list.Size() && !list.Empty(i); i++) {
    const ListPiece p = list.Get(i);
    EXPECT_EQ(p.plus, p.index + 10) << "entry " << i << " lost its plus";
    EXPECT_EQ(p.brk, p.index + 20) << "entry " << i << " lost its break value";
    out += static_cast<char>((p.lock ? 'a' : 'A') + p.index - 1);
  }
  // Packed: nothing after the first empty entry.
  for (int i = static_cast<int>(out.size()); i < list.Size(); i++) EXPECT_EQ(list.Get(i), ListPiece{}) << i;
  return out;
}

TEST(WeaponLists, EquipRotatesTheSlotPieceIntoTheFirstSpareEntry) {
  struct Case {
    int entry, slot;
    const char* before;
    const char* after;
    bool moved;
  };
  const Case cases[] = {
      {3, 0, "ABCDE", "DBACE", true},                                       // the main weapon becomes the first spare
      {3, 1, "ABCDE", "ADBCE", true},                                       // the support weapon likewise
      {2, 0, "ABCDE", "CBADE", true},                                       // entry 2: a swap
      {5, 0, "ABCDEFG", "FBACDEG", true}, {1, 0, "ABCDE", "BACDE", true},   // between the two slots: a swap
      {0, 1, "ABCDE", "BACDE", true},     {0, 0, "ABCDE", "ABCDE", false},  // the slot's own entry: nothing moves
      {1, 1, "ABCDE", "ABCDE", false},    {2, 0, "aBcDE", "cBaDE", true},   // locks travel with their pieces
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry) + " into " + std::to_string(c.slot));
    GameData record;
    PackedList list = PackedList::Weapons(record);
    Fill(list, c.before);
    EXPECT_EQ(WeaponLists::EquipWeapon(list, c.entry, c.slot), c.moved);
    EXPECT_EQ(Letters(list), c.after);
  }
}

TEST(WeaponLists, ShieldEquipPutsThePieceFirstAndShiftsTheOthers) {
  GameData record;
  PackedList list = PackedList::Shields(record);
  Fill(list, "ABCD");
  EXPECT_TRUE(WeaponLists::EquipShield(list, 3));
  EXPECT_EQ(Letters(list), "DABC");
  EXPECT_FALSE(WeaponLists::EquipShield(list, 0));
  EXPECT_EQ(Letters(list), "DABC");
}

TEST(WeaponLists, RemoveClosesTheGapAndEmptiesTheLastEntry) {
  GameData record;
  PackedList list = PackedList::Weapons(record);
  Fill(list, "ABCD");
  EXPECT_TRUE(WeaponLists::Remove(list, 2));
  EXPECT_EQ(Letters(list), "ABD");
  // A full list: every later piece moves one earlier and entry 99 is emptied.
  for (int i = 0; i < 100; i++) list.Set(i, {i + 1, i + 11, i + 21, i % 2 == 0});
  EXPECT_TRUE(WeaponLists::Remove(list, 40));
  EXPECT_EQ(list.Get(40), (ListPiece{42, 52, 62, false}));
  EXPECT_EQ(list.Get(98), (ListPiece{100, 110, 120, false}));
  EXPECT_EQ(list.Get(99), ListPiece{});
  EXPECT_FALSE(WeaponLists::Remove(list, 100));
}

TEST(WeaponLists, ANewPieceGoesToTheFirstEmptyEntryAndAFullListHasNone) {
  GameData record;
  PackedList list = PackedList::Weapons(record);
  Fill(list, "AB");
  EXPECT_EQ(WeaponLists::Add(list, 9, 0, true), 2);
  EXPECT_EQ(list.Get(2), (ListPiece{9, 0, 0, true}));
  for (int i = 0; i < 100; i++) list.index[i] = 5;
  EXPECT_EQ(WeaponLists::FirstFreeEntry(list), -1);
  // Nothing may land on the worn weapon in entry 0.
  EXPECT_EQ(WeaponLists::Add(list, 9, 0, false), -1);
  EXPECT_EQ(list.index[0], 5);
}

TEST(WeaponLists, AShortStoredListIsWorkedWithinItsLength) {
  GameData record;
  record.Inven_Weapon_Lock.Replace(3);
  PackedList list = PackedList::Weapons(record);
  EXPECT_EQ(list.Size(), 3);
  Fill(list, "ABC");
  EXPECT_TRUE(WeaponLists::Remove(list, 0));
  EXPECT_EQ(Letters(list), "BC");
  EXPECT_FALSE(WeaponLists::EquipWeapon(list, 5, 0));
}

}  // namespace
