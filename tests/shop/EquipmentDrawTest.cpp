// Equipment draws: the rarity bands at their edges with scripted rolls, the first-weapon rule,
// full weapon lists, and eleven and fifty-five draws filling the record and their cards.

#include <gtest/gtest.h>

#include <vector>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "engine/EventLog.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/Draw_Weapon.h"
#include "shop/UI_GetWp_11x.h"
#include "tests/shop/ShopDrawFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace {

struct Band {
  int vip;
  float roll;
  int rare;
};

TEST_F(ShopDrawTest, GemOddsBandsAtTheirEdgesPickTheWeaponOfThatRarity) {
  Shop_Draw& shop = Shop();
  Record().FIRST_GET_WP = true;
  const Band bands[] = {{0, 0.0f, 4},   {0, 2.99f, 4},  {0, 3.0f, 3},    {0, 19.99f, 3}, {0, 20.0f, 2},
                        {0, 99.99f, 2}, {0, 100.0f, 1}, {150, 4.19f, 4}, {150, 4.2f, 3}, {150, 100.0f, 2}};
  for (const Band& b : bands) {
    Record().VIP_IAP = b.vip;
    const int entry = RulesFree();
    const int weapon = IndexOfRare(1, b.rare);
    {
      // The roll, then one index try: a wrong band would try again and run off the script.
      ScriptedRandom random;
      random.Float(0, 100, b.roll).Int(1, 36, weapon);
      shop.Get_Wp_1();
    }
    EXPECT_EQ(Record().Inven_Weapon_Index[entry], weapon) << "vip " << b.vip << " roll " << b.roll;
    EXPECT_FALSE(Record().Inven_Weapon_Lock[entry]);
  }
}

TEST_F(ShopDrawTest, NormalOddsBandsAtTheirEdges) {
  Shop_Draw& shop = Shop();
  const Band bands[] = {{0, 0.99f, 4}, {0, 1.0f, 3}, {0, 5.99f, 3}, {0, 6.0f, 2}, {0, 30.99f, 2}, {0, 31.0f, 1}};
  for (const Band& b : bands) {
    const int helmet = IndexOfRare(3, b.rare);
    const int before = Record().Eq_3_Have[helmet] + (Record().Eq_3_Helmet_Bool[helmet] ? 1 : 0);
    {
      // Rarity, then the kind (position 0 of the eight: helmets), then the index.
      ScriptedRandom random;
      random.Float(0, 100, b.roll).Int(0, 8, 0).Int(1, 22, helmet);
      shop.Get_Eq_Drawed(1);
    }
    const int after = Record().Eq_3_Have[helmet] + (Record().Eq_3_Helmet_Bool[helmet] ? 1 : 0);
    EXPECT_EQ(after, before + 1) << "roll " << b.roll;
  }
  EXPECT_TRUE(Record().Red_On_Equipment[3]);
  EXPECT_EQ(Record().Infor_Draw_Eq, 6);
}

TEST_F(ShopDrawTest, TheFirstSingleWeaponIsRareAndAnElevenDrawKeepsTheRuleForLater) {
  Shop_Draw& shop = Shop();
  ASSERT_FALSE(Record().FIRST_GET_WP);
  // An eleven draw leaves the rule unused.
  shop.Get_Wp_11x();
  EXPECT_FALSE(Record().FIRST_GET_WP);
  const int entry = RulesFree();
  {
    ScriptedRandom random;
    random.Float(0, 100, 50.0f).Int(1, 36, IndexOfRare(1, 2)).Int(3, 5, 4).Int(1, 36, IndexOfRare(1, 4));
    shop.Get_Wp_1();
  }
  EXPECT_TRUE(Record().FIRST_GET_WP);
  EXPECT_EQ(WeaponRare(Record().Inven_Weapon_Index[entry]), 4);
  EXPECT_TRUE(Record().Weapon_Bool[IndexOfRare(1, 4)]);
  EXPECT_TRUE(Record().Red_On_Equipment[1]);
}

TEST_F(ShopDrawTest, AFullWeaponListIsNeverWrittenOverEntryZero) {
  Shop_Draw& shop = Shop();
  for (int i = 0; i < 100; ++i) Record().Inven_Weapon_Index[i] = i == 0 ? 7 : 3;
  const std::size_t from = Events().size();
  shop.Get_Wp_1();
  shop.Get_Wp_11x();
  shop.Get_Wp_55x();
  EXPECT_EQ(Record().Inven_Weapon_Index[0], 7);
  for (int i = 1; i < 100; ++i) EXPECT_EQ(Record().Inven_Weapon_Index[i], 3) << i;
  // The player is told, and no card claims an item that was not placed.
  EXPECT_EQ(CountSince(from, "template", "SMSG_SYSTEM_2"), 3);
  EXPECT_EQ(CountSince(from, "template", "SMSG_GETWP"), 0);
  EXPECT_EQ(CountSince(from, "template", "SMSG_GETEQ_55X"), 0);

  // The same for shields, and a list whose only free entry is 0 takes the item there.
  for (int i = 0; i < 100; ++i) Record().Inven_Shield_Index[i] = i == 0 ? 0 : 5;
  shop.Get_Sd_1();
  EXPECT_NE(Record().Inven_Shield_Index[0], 0);
  const int placed = Record().Inven_Shield_Index[0];
  shop.Get_Sd_11x();
  EXPECT_EQ(Record().Inven_Shield_Index[0], placed);
}

TEST_F(ShopDrawTest, TheShopTestsRoomBeforeTakingGems) {
  Shop_Draw& shop = Shop();
  struct Case {
    int slot;
    bool allowed;
  };
  // 89 weapons in a packed list: entries 89-99 are free.
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
    for (int i = 0; i < 100; ++i) Record().Inven_Weapon_Index[i] = i < 89 ? 2 : 0;
    Wallet().Plus_Gem(100000 - Wallet().Now_Gem());
    const std::size_t from = Events().size();
    shop.tobuy_wp_gem(c.slot);
    EXPECT_EQ(Wallet().Now_Gem() < 100000, c.allowed) << c.slot;
    EXPECT_EQ(CountSince(from, "template", "SMSG_SYSTEM_2") == 1, !c.allowed) << c.slot;
    if (!c.allowed) {
      EXPECT_EQ(SoundsSince(from), (std::vector<std::string>{"sfx_click", "sfx_error"}));
      EXPECT_EQ(Record().Inven_Weapon_Index[89], 0);
    }
  }
}

// A stored or cloud record may hold a list that is not packed: the end entries the rules test can
// be free while fewer entries are free in all. The shop counts them, as the workshop does, before
// it takes the price.
TEST_F(ShopDrawTest, AnUnpackedListIsCountedBeforeThePriceIsTaken) {
  Shop_Draw& shop = Shop();
  struct Case {
    int slot;
    std::vector<int> free;
    bool allowed;
  };
  std::vector<int> front_ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<int> front_and_89 = front_ten;
  front_and_89.push_back(89);
  const Case cases[] = {
      {2, {89, 99}, false}, {3, {45, 89, 99}, false}, {2, front_ten, false}, {2, front_and_89, true}, {1, {99}, true},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 100; ++i) Record().Inven_Weapon_Index[i] = 2;
    for (int i : c.free) Record().Inven_Weapon_Index[i] = 0;
    Wallet().Plus_Gem(100000 - Wallet().Now_Gem());
    const std::size_t from = Events().size();
    shop.tobuy_wp_gem(c.slot);
    EXPECT_EQ(Wallet().Now_Gem() < 100000, c.allowed) << c.slot << " into " << c.free.size();
    EXPECT_EQ(CountSince(from, "template", "SMSG_SYSTEM_2") == 1, !c.allowed) << c.slot << " into " << c.free.size();
    int left = 0;
    for (int i = 0; i < 100; ++i) left += Record().Inven_Weapon_Index[i] == 0;
    EXPECT_EQ(left,
              c.allowed ? static_cast<int>(c.free.size()) - (c.slot == 1 ? 1 : 11) : static_cast<int>(c.free.size()));
  }
}

TEST_F(ShopDrawTest, ElevenWeaponsForGemsFillTheListTheCardsAndTheCounters) {
  Shop_Draw& shop = Shop();
  Wallet().Plus_Gem(3000 - Wallet().Now_Gem());
  const double mileage = Wallet().Now_Mileage();
  const int first = RulesFree();
  const int saves = Saves();
  shop.tobuy_wp_gem(2);
  EXPECT_EQ(Wallet().Now_Gem(), 0);
  EXPECT_EQ(Wallet().Now_Mileage(), mileage + 300);
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(Record().Infor_Draw_Eq, 11);
  UI_GetWp_11x* popup = Live<UI_GetWp_11x>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->wp_Script.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    const int weapon = Record().Inven_Weapon_Index[first + i];
    ASSERT_GT(weapon, 0) << i;
    EXPECT_EQ(popup->INDEX_ARRAY[static_cast<std::size_t>(i)], weapon);
    Draw_Weapon* card = popup->wp_Script[static_cast<std::size_t>(i)].Get();
    EXPECT_EQ(card->Rare_This, WeaponRare(weapon));
    EXPECT_EQ(card->Sprite_Item->SpriteName(), "wp_" + std::to_string(weapon));
  }
  // The popup holds the input until every card is open and it is closed.
  Frames(1);
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
  EXPECT_TRUE(popup->BTN_OPEN->ActiveSelf());
  EXPECT_FALSE(popup->BTN_OK->ActiveSelf());
  popup->Open_All();
  Frames(1);
  EXPECT_FALSE(popup->BTN_OPEN->ActiveSelf());
  EXPECT_TRUE(popup->BTN_OK->ActiveSelf());
  popup->Desthis();
  EXPECT_TRUE(State_Manager::instance->UI_ACTIVE);
}

TEST_F(ShopDrawTest, FiftyFiveArmourPiecesEachShowTheirOwnKind) {
  Shop_Draw& shop = Shop();
  shop.Get_eq_55x(true, 99, 0);
  UI_GetWp_11x* popup = Live<UI_GetWp_11x>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->wp_Script.size(), 55u);
  ASSERT_EQ(popup->TYPE_ARRAY.size(), 55u);
  for (std::size_t i = 0; i < 55; ++i) {
    const Draw_Weapon* card = popup->wp_Script[i].Get();
    EXPECT_EQ(card->EQ_TYPE_, popup->TYPE_ARRAY[i]);
    EXPECT_EQ(card->EQ_INDEX_, popup->INDEX_ARRAY[i]);
    const int kind = popup->TYPE_ARRAY[i];
    EXPECT_TRUE((kind >= 3 && kind <= 8) || kind == 11 || kind == 15) << kind;
  }
}

TEST_F(ShopDrawTest, ACraftedElevenDrawKeepsItsRarityAndAGivenWeaponLocksWhenRare) {
  Shop_Draw& shop = Shop();
  shop.Get_eq_11x(false, 4, 9);
  UI_GetWp_11x* popup = Live<UI_GetWp_11x>();
  ASSERT_NE(popup, nullptr);
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(popup->TYPE_ARRAY[i], 9);
    EXPECT_EQ(DB_Equipment_Manager::instance->Get_Rare_Equipments(9, popup->INDEX_ARRAY[i]), 4);
  }
  const int entry = RulesFree();
  shop.Get_Wp_Index(IndexOfRare(1, 5));
  EXPECT_EQ(Record().Inven_Weapon_Index[entry], IndexOfRare(1, 5));
  EXPECT_TRUE(Record().Inven_Weapon_Lock[entry]);
}

}  // namespace
