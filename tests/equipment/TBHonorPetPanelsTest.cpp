// The TB, honor, pet and sword-soul panels on the shipped lobby: what each draws and what each
// payment does to the wallet and the record.

#include <gtest/gtest.h>

#include <string>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/Ref15Pet.h"
#include "data/Ref16Honor.h"
#include "data/RefSwordsoul.h"
#include "data/RefTB.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/HonorPanel.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/PetSoulPanels.h"
#include "equipment/TBPanel.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

class TBHonorPetPanelsTest : public LobbyTest {
 protected:
  static std::string Text(const engine::Handle<engine::Label>& l) { return l ? l->Text() : "<none>"; }
  static bool On(const engine::Handle<engine::SceneObject>& o) { return o && o->ActiveSelf(); }
  static float Alpha(const engine::Handle<engine::Sprite>& s) { return s ? s->Alpha() : -1; }
  Lobby_Equipment& Lobby() { return *Lobby_Equipment::instance; }
  // The first TB of a rarity in the shipped table.
  static int TB(int rare) {
    for (int i = 1; i < 200; i++)
      if (const RefTB* t = TableOf<RefTB>(RulesTables::Get()).Find(i); t && t->ITEM_RARE == rare) return i;
    ADD_FAILURE() << "no TB of rarity " << rare;
    return 1;
  }
  INVEN_UI_EQ_18& SelectTB(int i) {
    INVEN_UI_EQ_18& tb = *INVEN_UI_EQ_18::instance;
    tb.toselect_18(i);
    return tb;
  }
};

TEST_F(TBHonorPetPanelsTest, TBLevelsWithWalletGoldUpToItsCapAndOnlyWithTheInputOpen) {
  const int i = TB(3);
  Record().Eq_18_Tb_Bool[i] = true;
  Record().Eq_18_Tb_Plus[i] = 1;
  Record().gold = 2600;
  Enter();
  INVEN_UI_EQ_18& tb = SelectTB(i);
  EXPECT_EQ(Text(tb.Label_Price_Upgrade), "2,500");
  EXPECT_FLOAT_EQ(Alpha(tb.Sprite_Alpha_Upgrade), 1);
  State_Manager::instance->UI_ACTIVE = false;
  tb.toupgrade_18();
  EXPECT_EQ(Record().Eq_18_Tb_Plus[i], 1);
  State_Manager::instance->UI_ACTIVE = true;
  tb.toupgrade_18();
  EXPECT_EQ(Record().Eq_18_Tb_Plus[i], 2);
  EXPECT_EQ(Wallet().Now_Gold(), 100);
  // The next level costs 1500 * 4 + 1000: refused.
  tb.toupgrade_18();
  EXPECT_EQ(Record().Eq_18_Tb_Plus[i], 2);
  EXPECT_FLOAT_EQ(Alpha(tb.Sprite_Alpha_Upgrade), 0.5f);
  // Cap 50 for rarity 3.
  Record().Eq_18_Tb_Plus[i] = 49;
  tb.SetUI_This();
  EXPECT_TRUE(On(tb.BTN_UPGRADE));
  Record().Eq_18_Tb_Plus[i] = 50;
  tb.SetUI_This();
  EXPECT_FALSE(On(tb.BTN_UPGRADE));
  EXPECT_EQ(Text(tb.Label_HP).find("[99FF66]"), Text(tb.Label_HP).find("(") + 1);
}

TEST_F(TBHonorPetPanelsTest, TBMergeTurnsFiveCopiesIntoTheNextTBAndNeverPastTheLast) {
  Record().Eq_18_Tb_Bool[4] = true;
  Record().Eq_18_Tb_Have[4] = 12;
  Enter();
  INVEN_UI_EQ_18& tb = SelectTB(4);
  EXPECT_EQ(Text(tb.Label_HP).find("[99FF66]"), std::string::npos);  // level 0: no bonus
  tb.tomerge_18();
  EXPECT_EQ(Record().Eq_18_Tb_Have[4], 2);
  EXPECT_TRUE(Record().Eq_18_Tb_Bool[5]);
  EXPECT_EQ(Record().Eq_18_Tb_Have[5], 1);
  // Two copies left: nothing, the merge label red and its art dimmed.
  tb.tomerge_18();
  EXPECT_EQ(Record().Eq_18_Tb_Have[4], 2);
  EXPECT_EQ(Text(tb.Label_Price_Merge), "2 / 5");
  EXPECT_FLOAT_EQ(Alpha(tb.Sprite_Alpha_Merge), 0.5f);
  EXPECT_EQ(tb.Label_Price_Merge->GetColor().r, 1);
  EXPECT_EQ(tb.Label_Price_Merge->GetColor().g, 0);

  // The last TB has no next one: no merge button, and a merge by name changes nothing.
  const int max = DB_Equipment_Manager::instance->MAX_EQ_INDEX[18];
  Record().Eq_18_Tb_Bool[max] = true;
  Record().Eq_18_Tb_Have[max] = 5;
  SelectTB(max);
  EXPECT_FALSE(On(tb.BTN_MERGE));
  const int saves = Saves();
  tb.tomerge_18();
  EXPECT_EQ(Record().Eq_18_Tb_Have[max], 5);
  EXPECT_EQ(Saves(), saves);
}

TEST_F(TBHonorPetPanelsTest, TBBreaksIntoMaterial49ByRarity) {
  const int i = TB(4);
  Record().Eq_18_Tb_Bool[i] = true;
  Record().Eq_18_Tb_Have[i] = 3;
  Enter();
  INVEN_UI_EQ_18& tb = SelectTB(i);
  const double before = Wallet().Now_Material(49);
  tb.tobreak_18_all();
  EXPECT_EQ(Wallet().Now_Material(49) - before, 12);
  EXPECT_EQ(Record().Eq_18_Tb_Have[i], 0);
  bool message = false;
  for (engine::Label* l : engine::FindComponents<engine::Label>())
    message = message || l->Text().find("+12") != std::string::npos;
  EXPECT_TRUE(message);
  EXPECT_FLOAT_EQ(Alpha(tb.Sprite_Alpha_Break_All), 0.5f);
  EXPECT_EQ(Text(tb.Label_Have), "");
  const int saves = Saves();
  tb.tobreak_18_all();
  tb.tobreak_18();
  EXPECT_EQ(Saves(), saves);
  // One copy breaks into the TB's rarity.
  Record().Eq_18_Tb_Have[i] = 1;
  tb.tobreak_18();
  EXPECT_EQ(Wallet().Now_Material(49) - before, 16);
  // A stack whose yield passes the 32-bit range grows the material to the bound, never wraps.
  Record().Eq_18_Tb_Have[i] = 1'000'000'000;
  tb.tobreak_18_all();
  EXPECT_EQ(Record().Eq_18_Tb_Have[i], 0);
  EXPECT_EQ(Wallet().Now_Material(49) - before, 16.0 + 2'147'483'647.0);
}

TEST_F(TBHonorPetPanelsTest, HonorBuysAndUpgradesAtThePriceAndStockOfTheTap) {
  // Honor item 1: bought with 10 avatar pieces of kind 1, upgraded with material 11.
  const Ref16Honor& row = *TableOf<Ref16Honor>(RulesTables::Get()).Find(1);
  Record().Avator_Piece[row.ITEM_BUY_NEED_MATERIAL_INDEX] = row.ITEM_BUY_NEED_MATERIAL_NUMBER;
  Enter();
  Lobby().Selected_Eq_Index[16] = 1;
  INVEN_UI_EQ_16& honor = *INVEN_UI_EQ_16::instance;
  honor.SetUI_This();
  EXPECT_FLOAT_EQ(Alpha(honor.Sprite_Alpha_Buy), 1);  // exactly the amount is enough
  EXPECT_TRUE(On(honor.BTN_ALL_LOCKED));
  // Pieces spent elsewhere after the redraw: the tap sees it.
  Record().Avator_Piece[row.ITEM_BUY_NEED_MATERIAL_INDEX] -= 1;
  honor.tobuy_eq_16();
  EXPECT_FALSE(Record().Eq_16_Honor_Bool[1]);
  Record().Avator_Piece[row.ITEM_BUY_NEED_MATERIAL_INDEX] += 1;
  honor.tobuy_eq_16();
  EXPECT_TRUE(Record().Eq_16_Honor_Bool[1]);
  EXPECT_EQ(Record().Avator_Piece[row.ITEM_BUY_NEED_MATERIAL_INDEX], 0);
  EXPECT_TRUE(On(honor.BTN_ALL_OWNED));
  EXPECT_EQ(honor.Plus_Passive_ATK, row.ITEM_DAM_UP);  // owned items only, worn or not
  EXPECT_EQ(honor.Plus_Passive_HP, row.ITEM_HP_UP);

  // The upgrade price grows from the buy amount: at plus 0 it is the buy amount itself.
  EXPECT_EQ(honor.Need_Mat_Numb_Upgrade, row.ITEM_BUY_NEED_MATERIAL_NUMBER);
  Wallet().Plus_Material(row.ITEM_UPGRADE_NEED_MATERIAL_INDEX, honor.Need_Mat_Numb_Upgrade - 1);
  Wallet().SAVE_DATA(false);
  honor.SetUI_This();
  honor.toupgrade_eq_16();
  EXPECT_EQ(Record().Eq_16_Honor_Plus[1], 0);
  EXPECT_FLOAT_EQ(Alpha(honor.Sprite_Alpha_Upgrade), 0.3f);
  Wallet().Plus_Material(row.ITEM_UPGRADE_NEED_MATERIAL_INDEX, 1);
  Wallet().SAVE_DATA(false);
  honor.toupgrade_eq_16();
  EXPECT_EQ(Record().Eq_16_Honor_Plus[1], 1);
  EXPECT_EQ(Wallet().Now_Material(row.ITEM_UPGRADE_NEED_MATERIAL_INDEX), 0);
  Record().Eq_16_Honor_Plus[1] = 10;
  honor.SetUI_This();
  EXPECT_FALSE(On(honor.BTN_UPGRADE));
  EXPECT_TRUE(On(honor.BTN_UPGRADE_MAX));
}

// Past +0 the upgrade price leaves the buy amount behind: honor item 1 (bought for 10, damage
// bonus 5) adds trunc(1.25 x 1) = 1 damage at +1, so from +1 it costs 10 + 10 x 1 / 2 = 15, and
// that is what the label asks and the upgrade takes; 14 is refused.
TEST_F(TBHonorPetPanelsTest, HonorUpgradeFromPlusOneTakesTheUpgradePriceNotTheBuyAmount) {
  const Ref16Honor& row = *TableOf<Ref16Honor>(RulesTables::Get()).Find(1);
  ASSERT_EQ(row.ITEM_BUY_NEED_MATERIAL_NUMBER, 10);
  ASSERT_EQ(row.ITEM_DAM_UP, 5);
  const int mat = row.ITEM_UPGRADE_NEED_MATERIAL_INDEX;
  Record().Eq_16_Honor_Bool[1] = true;
  Record().Eq_16_Honor_Plus[1] = 1;
  Record().Material_Have[mat] = 14;
  Enter();
  Lobby().Selected_Eq_Index[16] = 1;
  INVEN_UI_EQ_16& honor = *INVEN_UI_EQ_16::instance;
  honor.SetUI_This();
  EXPECT_EQ(Text(honor.Label_Price_Upgrade), "14 / 15");
  honor.toupgrade_eq_16();
  EXPECT_EQ(Record().Eq_16_Honor_Plus[1], 1);
  EXPECT_EQ(Wallet().Now_Material(mat), 14);

  Wallet().Plus_Material(mat, 6);
  Wallet().SAVE_DATA(false);
  honor.SetUI_This();
  EXPECT_EQ(Text(honor.Label_Price_Upgrade), "20 / 15");
  honor.toupgrade_eq_16();
  EXPECT_EQ(Record().Eq_16_Honor_Plus[1], 2);
  EXPECT_EQ(Wallet().Now_Material(mat), 5);
  EXPECT_EQ(Stored().Material_Have[mat], 5);
}

// The upgrade is paid from the lobby's wallet, so it is tested there: between two saves the
// record's stock is older than the wallet's.
TEST_F(TBHonorPetPanelsTest, HonorUpgradeTestsTheWalletItPaysFrom) {
  const Ref16Honor& row = *TableOf<Ref16Honor>(RulesTables::Get()).Find(1);
  const int mat = row.ITEM_UPGRADE_NEED_MATERIAL_INDEX;
  ASSERT_EQ(row.ITEM_UPGRADE_TYPE, 0);  // a material, cached by the wallet
  Record().Eq_16_Honor_Bool[1] = true;
  Record().Material_Have[mat] = row.ITEM_BUY_NEED_MATERIAL_NUMBER;
  Enter();
  Lobby().Selected_Eq_Index[16] = 1;
  INVEN_UI_EQ_16& honor = *INVEN_UI_EQ_16::instance;
  const int price = row.ITEM_BUY_NEED_MATERIAL_NUMBER;

  // Spent in the wallet, not saved yet: the record still holds the price, the wallet does not.
  Wallet().Minus_Material(mat, 1);
  honor.SetUI_This();
  EXPECT_EQ(Text(honor.Label_Price_Upgrade), std::to_string(price - 1) + " / " + std::to_string(price));
  honor.toupgrade_eq_16();
  EXPECT_EQ(Record().Eq_16_Honor_Plus[1], 0);
  EXPECT_EQ(Wallet().Now_Material(mat), price - 1);

  // Granted in the wallet, not saved yet: the upgrade is payable.
  Wallet().Plus_Material(mat, 1);
  honor.SetUI_This();
  EXPECT_FLOAT_EQ(Alpha(honor.Sprite_Alpha_Upgrade), 1);
  Record().Material_Have[mat] = 0;
  honor.toupgrade_eq_16();
  EXPECT_EQ(Record().Eq_16_Honor_Plus[1], 1);
  EXPECT_EQ(Wallet().Now_Material(mat), 0);
  EXPECT_EQ(Record().Material_Have[mat], 0);
}

TEST_F(TBHonorPetPanelsTest, PetLevelExperienceAndCopiesAreDrawn) {
  // Pet 4: rarity 2, maximum level 10, 10 experience needed at level 0.
  Record().Eq_15_Pet_Bool[4] = true;
  Record().Eq_15_Pet_Exp[4] = 5;
  Record().Equiped_15_Pet = 4;
  Enter();
  Lobby().Selected_Eq_Index[15] = 4;
  PetSoulPanel& pet = *INVEN_UI_EQ_15::instance;
  pet.SetUI_This();
  EXPECT_FLOAT_EQ(pet.Bar_Exp->Value(), 0.5f);
  EXPECT_EQ(Text(pet.Label_Exp), "50%");
  EXPECT_EQ(Text(pet.Label_Lv), "Lv.0 ([99FF66]Max:10[-])");
  // Past level 0 the bar still measures the 10 experience that level the pet up.
  Record().Eq_15_Pet_Level[4] = 3;
  pet.SetUI_This();
  EXPECT_FLOAT_EQ(pet.Bar_Exp->Value(), 0.5f);
  EXPECT_EQ(Text(pet.Label_Exp), "50%");
  Record().Eq_15_Pet_Level[4] = 0;
  pet.SetUI_This();
  EXPECT_EQ(Text(pet.Label_Have), "");
  EXPECT_EQ(Text(pet.Label_Price_Upgrade), "0 / 1");
  EXPECT_FLOAT_EQ(Alpha(pet.Sprite_Alpha_Upgrade), 0.3f);
  EXPECT_FLOAT_EQ(Alpha(pet.Sprite_Alpha_Break), 0.4f);
  EXPECT_EQ(Text(pet.Label_Selected_eq_damup).find("[99FF66]"), std::string::npos);
  // At the maximum level: a full bar whatever the experience, and the green bonus.
  Record().Eq_15_Pet_Level[4] = 10;
  Record().Eq_15_Pet_Exp[4] = 3;
  Record().Eq_15_Pet_Plus[4] = 10;
  pet.SetUI_This();
  EXPECT_FLOAT_EQ(pet.Bar_Exp->Value(), 1);
  EXPECT_NE(Text(pet.Label_Selected_eq_damup).find("[99FF66]"), std::string::npos);
  EXPECT_FALSE(On(pet.BTN_3_HELMET_UPGRADE));
  EXPECT_TRUE(On(pet.BTN_3_HELMET_UPGRADE_MAX));
  EXPECT_EQ(Text(pet.Label_Price_Upgrade), "0 / 1024");

  // Taking the pet off empties the detail; the next pet with abilities shows them again.
  Lobby().tounequip_15();
  EXPECT_EQ(Lobby().Selected_Eq_Index[15], 0);
  EXPECT_FALSE(On(pet.OB_LV_EXP));
  EXPECT_FALSE(On(pet.BTN_BREAK));
  EXPECT_FALSE(On(pet.OB_SP1));
  EXPECT_EQ(Text(pet.Label_selected_3_helmet_Name), "");
  ASSERT_NE(TableOf<Ref15Pet>(RulesTables::Get()).Find(4)->ITME_SP_1_INDEX, 0);
  Lobby().toselect_15(4);
  EXPECT_TRUE(On(pet.OB_SP1));
  EXPECT_TRUE(On(pet.OB_LV_EXP));
  // Only owned pets are in the grid.
  EXPECT_TRUE(pet.DIV_INVENS.At(4)->ActiveSelf());
  EXPECT_FALSE(pet.DIV_INVENS.At(1)->ActiveSelf());
}

TEST_F(TBHonorPetPanelsTest, ASoulIsBoughtWhenTheStockReachesItsPrice) {
  const RefSwordsoul& row = *TableOf<RefSwordsoul>(RulesTables::Get()).Find(1);
  ASSERT_EQ(row.BUY_TYPE, 1);  // gold
  Record().gold = row.BUY_PRICE - 1;
  Enter();
  Lobby().Selected_Eq_Index[17] = 1;
  PetSoulPanel& soul = *INVEN_UI_EQ_17::instance;
  soul.SetUI_This();
  EXPECT_FLOAT_EQ(Alpha(soul.Sprite_Alpha_Buy), 0.5f);
  EXPECT_TRUE(On(soul.BTN_3_HELMET_BUY));
  EXPECT_TRUE(On(soul.UI_OB_LOCK));
  Lobby().tobuy_eq_17();
  EXPECT_FALSE(Record().Eq_17_Swordsoul_Bool[1]);
  Wallet().Plus_Gold(1);
  Wallet().SAVE_DATA(false);
  soul.SetUI_This();
  EXPECT_FLOAT_EQ(Alpha(soul.Sprite_Alpha_Buy), 1);
  Lobby().tobuy_eq_17();
  EXPECT_TRUE(Record().Eq_17_Swordsoul_Bool[1]);
  EXPECT_EQ(Wallet().Now_Gold(), 0);
  EXPECT_FALSE(On(soul.BTN_3_HELMET_BUY));
  EXPECT_TRUE(On(soul.BTN_3_HELMET_EQUIP));
  EXPECT_EQ(Text(soul.Label_no), "no.1");
  // Souls stay listed, owned or not.
  EXPECT_TRUE(soul.DIV_INVENS.At(2)->ActiveSelf());
}

// Every shipped soul costs gold or gems: the soul slot shows each soul's own currency and price,
// and nothing in it counts boss coins.
TEST_F(TBHonorPetPanelsTest, TheSoulSlotShowsWhatEachSoulCosts) {
  Record().Material_Have[99] = 777;  // boss coins
  Enter();
  ASSERT_TRUE(Tap("Canvas/Bottom/Equipment"));
  ASSERT_TRUE(Tap("Canvas/All/Page/Pages/Page0/SlotTypes/Rows/Row2"));
  ASSERT_TRUE(Tap("Canvas/All/Page/Pages/Page0/SlotTypes/Row2Slots/Slot17"));
  PetSoulPanel& soul = *INVEN_UI_EQ_17::instance;
  for (const int i : {1, 13}) {
    const RefSwordsoul& row = *TableOf<RefSwordsoul>(RulesTables::Get()).Find(i);
    Lobby().toselect_17(i);
    EXPECT_EQ(soul.Sprite_Icon_Buy->SpriteName(), row.BUY_TYPE == 1 ? "Icon_Gold" : "Icon_Gem") << i;
    EXPECT_EQ(Text(soul.Label_Price_Buy), DataBaseScript::instance->Get_String_Number_Gold(row.BUY_PRICE)) << i;
  }
  EXPECT_EQ(TableOf<RefSwordsoul>(RulesTables::Get()).Find(13)->BUY_TYPE, 2);  // a soul for gems
  engine::SceneObject* slot = Find("Canvas/All/Page/Pages/Page0/Slots/Slot17");
  ASSERT_NE(slot, nullptr);
  for (engine::Label* label : slot->GetComponentsInChildren<engine::Label>(true))
    EXPECT_EQ(label->Text().find("777"), std::string::npos) << label->Object().Path();
}

}  // namespace
