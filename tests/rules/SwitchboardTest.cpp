/*
 * Checks that the equipment calls taking a kind number reach the right fields of the save record.
 * A table of accessors says which field each kind from 0 to 21 should use; the first test seeds a
 * field through the table, calls eq, then compares both the answer and the field. The other tests
 * cover numbers outside that range, acquiring items, and the worn, booked and gem totals. The
 * calls and the tests' own reference work on one record, so values left by one step feed the later
 * checks.
 */
#include <gtest/gtest.h>

#include "core/tables/TableOf.h"
#include "data/Ref3Helmet.h"
#include "tests/support/rules/RulesFixture.h"

namespace {

// Where one kind keeps its item in the save record; null where the kind has no such field.
struct KindFields {
  int32_t kind;
  // The slot matters for kinds 20 and 21, which keep an array of worn items; the other rows ignore
  // it.
  int32_t* (*equipped)(GameData&, int32_t slot);
  // Every row fills owned and book, so the test dereferences them without a null check, unlike
  // equipped, plus and copies.
  SaveArray<bool>* (*owned)(GameData&);
  SaveArray<int32_t>* (*plus)(GameData&);
  SaveArray<int32_t>* (*copies)(GameData&);
  SaveArray<bool>* (*book)(GameData&);
  // Rows that leave this out get true. Kinds 1 and 2 pass false because asking for the flag to be
  // set leaves it unchanged there.
  bool ownedSettable = true;
};

#define EQUIPPED(field) [](GameData& g, int32_t) -> int32_t* { return &g.field; }
// The return type is deduced and must match the member's function pointer exactly, so a flag array
// put in the plus column does not compile.
#define ARRAY(field) [](GameData& g) { return &g.field; }
#define NONE nullptr

// Values are matched to the members by position, so a kind lacking a field needs NONE as a
// placeholder. Kinds 1 and 2 use entry 0 of their index arrays, whatever the slot.
const KindFields kKinds[] = {
    {0, EQUIPPED(Equiped_Skin), ARRAY(Skin_Bool), ARRAY(Skin_Lv), ARRAY(Skin_Have), ARRAY(Skin_Book)},
    {1, [](GameData& g, int32_t) { return &g.Inven_Weapon_Index[0]; }, ARRAY(Weapon_Bool), ARRAY(Inven_Weapon_Plus),
     NONE, ARRAY(Weapon_Book), false},
    {2, [](GameData& g, int32_t) { return &g.Inven_Shield_Index[0]; }, ARRAY(Shield_Bool), ARRAY(Inven_Shield_Plus),
     NONE, ARRAY(Shield_Book), false},
    {3, EQUIPPED(Equiped_3_Helmet), ARRAY(Eq_3_Helmet_Bool), ARRAY(Eq_3_Helmet_Plus), ARRAY(Eq_3_Have),
     ARRAY(Eq_3_Helmet_Book)},
    {4, EQUIPPED(Equiped_4_Glove), ARRAY(Eq_4_Glove_Bool), ARRAY(Eq_4_Glove_Plus), ARRAY(Eq_4_Have),
     ARRAY(Eq_4_Glove_Book)},
    {5, EQUIPPED(Equiped_5_Armor), ARRAY(Eq_5_Armor_Bool), ARRAY(Eq_5_Armor_Plus), ARRAY(Eq_5_Have),
     ARRAY(Eq_5_Armor_Book)},
    {6, EQUIPPED(Equiped_6_Belt), ARRAY(Eq_6_Belt_Bool), ARRAY(Eq_6_Belt_Plus), ARRAY(Eq_6_Have),
     ARRAY(Eq_6_Belt_Book)},
    {7, EQUIPPED(Equiped_7_Wing), ARRAY(Eq_7_Wing_Bool), ARRAY(Eq_7_Wing_Plus), ARRAY(Eq_7_Have),
     ARRAY(Eq_7_Wing_Book)},
    {8, EQUIPPED(Equiped_8_Shoes), ARRAY(Eq_8_Shoes_Bool), ARRAY(Eq_8_Shoes_Plus), ARRAY(Eq_8_Have),
     ARRAY(Eq_8_Shoes_Book)},
    {9, EQUIPPED(Equiped_9_Kneck), ARRAY(Eq_9_Kneck_Bool), ARRAY(Eq_9_Kneck_Plus), ARRAY(Eq_9_Have),
     ARRAY(Eq_9_Kneck_Book)},
    {10, EQUIPPED(Equiped_10_Earing), ARRAY(Eq_10_Earing_Bool), ARRAY(Eq_10_Earing_Plus), ARRAY(Eq_10_Have),
     ARRAY(Eq_10_Earing_Book)},
    {11, EQUIPPED(Equiped_11_Ring), ARRAY(Eq_11_Ring_Bool), ARRAY(Eq_11_Ring_Plus), ARRAY(Eq_11_Have),
     ARRAY(Eq_11_Ring_Book)},
    {12, EQUIPPED(Equiped_12_Guarder), ARRAY(Eq_12_Guarder_Bool), ARRAY(Eq_12_Guarder_Plus), ARRAY(Eq_12_Have),
     ARRAY(Eq_12_Guarder_Book)},
    {13, NONE, ARRAY(Eq_13_Charm_Bool), ARRAY(Eq_13_Charm_Plus), ARRAY(Eq_13_Charm_Have), ARRAY(Eq_13_Charm_Book)},
    {14, EQUIPPED(Equiped_14_MagicBook), ARRAY(Eq_14_MagicBook_Bool), ARRAY(Eq_14_MagicBook_Plus), ARRAY(Eq_14_Have),
     ARRAY(Eq_14_MagicBook_Book)},
    {15, EQUIPPED(Equiped_15_Pet), ARRAY(Eq_15_Pet_Bool), ARRAY(Eq_15_Pet_Plus), ARRAY(Eq_15_Have),
     ARRAY(Eq_15_Pet_Book)},
    {16, EQUIPPED(Equiped_16_Honor), ARRAY(Eq_16_Honor_Bool), ARRAY(Eq_16_Honor_Plus), ARRAY(Eq_16_Have),
     ARRAY(Eq_16_Honor_Book)},
    {17, EQUIPPED(Equiped_17_Swordsoul), ARRAY(Eq_17_Swordsoul_Bool), ARRAY(Eq_17_Swordsoul_Plus),
     ARRAY(Eq_17_Swordsoul_Have), ARRAY(Eq_17_Swordsoul_Book)},
    {18, EQUIPPED(Equiped_18_Tb), ARRAY(Eq_18_Tb_Bool), ARRAY(Eq_18_Tb_Plus), ARRAY(Eq_18_Tb_Have),
     ARRAY(Eq_18_Tb_Book)},
    {19, EQUIPPED(Now_Advanturer), ARRAY(Bool_Advanturer), NONE, NONE, ARRAY(Book_Advanturer)},
    {20, [](GameData& g, int32_t slot) { return &g.Equiped_20_Rune[slot]; }, ARRAY(Eq_20_Rune_Bool),
     ARRAY(Eq_20_Rune_Plus), ARRAY(Eq_20_Rune_Have), ARRAY(Eq_20_Rune_Book)},
    {21, [](GameData& g, int32_t slot) { return &g.Equiped_21_Artifact[slot]; }, ARRAY(Artipact_Bool),
     ARRAY(Artipact_Plus), ARRAY(Artipact_Have), ARRAY(Artipact_Book)},
};

#undef EQUIPPED
#undef ARRAY
#undef NONE

using SwitchboardTest = RulesFixture;

TEST_F(SwitchboardTest, EveryKindReadsAndWritesItsOwnFields) {
  // Item and slot differ, so a call that mixes up the two indexes touches another entry and fails
  // the check.
  constexpr int32_t item = 5, slot = 2;
  for (const KindFields& k : kKinds) {
    SCOPED_TRACE("eq_type " + std::to_string(k.kind));
    // Each kind starts from a default record; otherwise a value left by the previous row could
    // hide a write to the wrong field.
    record.With([](GameData& g) { g = GameData(); });
    GameData& g = Record();

    // Equipped: the value before the change is returned.
    if (k.equipped) {
      *k.equipped(g, slot) = 3;
      // With false the 9 is ignored: the next call still finds 3.
      EXPECT_EQ(eq->Get_Eq_Equiped_and_toEquip(k.kind, false, 9, slot), 3);
      EXPECT_EQ(eq->Get_Eq_Equiped_and_toEquip(k.kind, true, 7, slot), 3);
      EXPECT_EQ(*k.equipped(g, slot), 7);
    } else {
      // Charms: no single equipped index; equipping marks that charm worn.
      EXPECT_EQ(eq->Get_Eq_Equiped_and_toEquip(k.kind, true, 7, slot), 0);
      // The third argument serves as an index here, not as a value to store.
      EXPECT_TRUE(g.Eq_13_Charm_Equiped[7]);
      EXPECT_EQ(eq->Get_Eq_Equiped_and_toEquip(k.kind, false, 0, slot), 0);
    }

    if (k.plus) {
      (*k.plus(g))[item] = 4;
      // The last argument is a change, not a new level: 4 with -1 leaves 3, and the answer is the
      // 4 from before.
      EXPECT_EQ(eq->Get_Eq_Plus_and_toPlus(k.kind, item, true, -1), 4);
      EXPECT_EQ((*k.plus(g))[item], 3);
      // With false the 10 is not added, so this reads the 3 left by the call above.
      EXPECT_EQ(eq->Get_Eq_Plus_and_toPlus(k.kind, item, false, 10), 3);
    } else {
      EXPECT_EQ(eq->Get_Eq_Plus_and_toPlus(k.kind, item, true, 1), 0);
    }

    if (k.copies) {
      (*k.copies(g))[item] = 2;
      // Copies work the same way: 2 is returned and 2 + 3 = 5 is stored.
      EXPECT_EQ(eq->Get_Eq_Have_and_toPlus(k.kind, item, true, 3), 2);
      EXPECT_EQ((*k.copies(g))[item], 5);
    } else {
      EXPECT_EQ(eq->Get_Eq_Have_and_toPlus(k.kind, item, true, 3), 0);
    }

    // Answers with the flag as it was before the call, hence false even where the call sets it.
    EXPECT_FALSE(eq->Get_Equipment_Bool(k.kind, item, true));
    EXPECT_EQ((*k.owned(g))[item], k.ownedSettable);  // weapons and shields are only read
    (*k.owned(g))[item] = true;
    // The flag was written directly just above, so this read also works for the kinds whose flag
    // the call leaves alone.
    EXPECT_TRUE(eq->Get_Equipment_Bool(k.kind, item, false));

    // Owning the item does not book it; the book flag is separate and changes with the next call.
    EXPECT_FALSE(eq->Get_Equipment_Booked(k.kind, item));
    eq->Tofill_Equipment_Booked(k.kind, item);
    EXPECT_TRUE((*k.book(g))[item]);
    EXPECT_TRUE(eq->Get_Equipment_Booked(k.kind, item));
  }
}

TEST_F(SwitchboardTest, OtherCodesGiveNeutralAnswersAndWriteNothing) {
  // -1 and 22 sit just outside the valid range 0 to 21.
  for (int32_t code : {-1, 22, 49, 99, 100, 105}) {
    SCOPED_TRACE("code " + std::to_string(code));
    EXPECT_EQ(eq->Get_Eq_Equiped_and_toEquip(code, true, 7, 0), 0);
    EXPECT_EQ(eq->Get_Eq_Plus_and_toPlus(code, 5, true, 1), 0);
    EXPECT_EQ(eq->Get_Eq_Have_and_toPlus(code, 5, true, 1), 0);
    EXPECT_FALSE(eq->Get_Equipment_Bool(code, 5, true));
    EXPECT_FALSE(eq->Get_Equipment_Booked(code, 5));
    eq->Tofill_Equipment_Booked(code, 5);
    EXPECT_EQ(eq->Get_Now_Equiped_Number(code), 0);
  }
  // Comparing the whole record catches a stray write to any field that takes part in the equality,
  // without naming the fields.
  EXPECT_EQ(Record(), GameData());
}

TEST_F(SwitchboardTest, AcquiringMarksNewItemsAndCountsSpareCopies) {
  // The first copy answers 1 and sets the owned flag but is not a spare, so the count stays 0. The
  // second answers 0 and raises the count to 1.
  EXPECT_EQ(eq->Get_Equipment_Get(4, 6), 1);
  EXPECT_TRUE(Record().Eq_4_Glove_Bool[6]);
  EXPECT_EQ(Record().Eq_4_Have[6], 0);
  EXPECT_EQ(eq->Get_Equipment_Get(4, 6), 0);
  EXPECT_EQ(Record().Eq_4_Have[6], 1);
  // A skin uses the skin flags.
  EXPECT_EQ(eq->Get_Equipment_Get(0, 3), 1);
  EXPECT_TRUE(Record().Skin_Bool[3]);
}

TEST_F(SwitchboardTest, SlotsCountsAndBook) {
  GameData& g = Record();
  g.Equiped_21_Artifact[3] = 8;
  g.Equiped_21_Artifact[9] = 2;  // every entry of the array counts
  g.Equiped_20_Rune[4] = 11;
  EXPECT_TRUE(eq->Check_Equiped_Slot(21, 8));
  EXPECT_FALSE(eq->Check_Equiped_Slot(21, 2));  // only slots 0 to 4 are looked at
  EXPECT_TRUE(eq->Check_Equiped_Slot(20, 11));
  g.Equiped_5_Armor = 6;
  EXPECT_TRUE(eq->Check_Equiped_Slot(5, 6));
  // Entries 3 and 9 are filled, which makes 2, although the slot check above does not see entry 9.
  EXPECT_EQ(eq->Get_Now_Equiped_Number(21), 2);
  EXPECT_EQ(eq->Get_Now_Equiped_Number(20), 1);

  // Helmets 1 to 3 with rarities 1, 4 and 7; items 1 and 3 owned, item 3 already booked.
  eq->MAX_EQ_INDEX[3] = 3;
  for (int32_t i : {1, 2, 3}) tables.Add(TableOf<Ref3Helmet>(tables.Tables()), i, Ref3Helmet{.ITEM_RARE = i * 3 - 2});
  g.Eq_3_Helmet_Bool[1] = g.Eq_3_Helmet_Bool[3] = true;
  g.Eq_3_Helmet_Book[3] = true;
  EXPECT_EQ(eq->Get_Eq_Book_Number(3), 2);
  EXPECT_EQ(eq->Get_Eq_Unlocked_Number(3), 2);
  // Item 1 (rarity 1) pays 5; item 2 is not owned and item 3 is already booked. Passing false only
  // quotes the sum, so item 1 can still be paid below.
  EXPECT_EQ(eq->toGet_Book_Gem_by_Eq_type(3, false), 5);
  g.Eq_3_Helmet_Book[3] = false;
  // With item 3 unbooked again, its rarity 7 adds 50 to the 5 of item 1.
  EXPECT_EQ(eq->toGet_Book_Gem_by_Eq_type(3, true), 5 + 50);
  EXPECT_EQ(eq->toGet_Book_Gem_by_Eq_type(3, true), 0);  // all booked by the first pass
  EXPECT_TRUE(g.Eq_3_Helmet_Book[1]);

  // The highest index bounds the scan; at 0 no item is visited, and the count drops from 2 to 0
  // although the flags are unchanged.
  eq->MAX_EQ_INDEX[3] = 0;
  EXPECT_EQ(eq->toGet_Book_Gem_by_Eq_type(3, true), 0);
  EXPECT_EQ(eq->Get_Eq_Book_Number(3), 0);
}

}  // namespace
