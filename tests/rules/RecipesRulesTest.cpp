// Workshop recipes, draw rarities and the odds shown for them, index choosers, inventory room,
// the magic shop, skin draws and merges, upgrade needs and picture names.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/tables/TableOf.h"
#include "data/Ref9Neckless.h"
#include "data/RefMagicshop.h"
#include "data/RefShield.h"
#include "data/RefSkill_Passive.h"
#include "data/RefSkin.h"
#include "data/RefWeapon.h"
#include "engine/EventLog.h"
#include "tests/rules/RulesTestBed13.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// A rule's engine draws must be queued on `draws` before the rule is called, in the order and with
// the bounds the rule uses.
class RecipesRules : public RulesTestBed {
 protected:
  // Counts only events whose whole text matches, so other log lines do not disturb the result. The
  // count covers everything logged so far, not just the latest call.
  static int32_t LogLines(const std::string& text) {
    int32_t n = 0;
    for (const engine::Event& e : engine::EventLog::OfKind("log")) n += e.text == text ? 1 : 0;
    return n;
  }
  void Vip(int32_t level) { rec().VIP_IAP = level; }
  // Float roll r, then the result of `roll`.
  template <class Roll>
  void ExpectRolls(const std::vector<std::pair<float, int32_t>>& cases, Roll roll, const char* what) {
    // Each roll is queued just before its own call, so a rule that draws twice or not at all is
    // caught at the case that did it.
    for (const auto& [r, rare] : cases) {
      draws->Float(0.0f, 100.0f, r);
      EXPECT_EQ(roll(), rare) << what << " draw " << r;
    }
  }
};

TEST_F(RecipesRules, PurchaseLevelBonus) {
  // Each step is tested on both sides: level 2 still gives 0 and level 3 gives 0.3, level 199
  // gives 1.2 and level 200 gives 2.
  const std::vector<std::pair<int32_t, float>> cases = {{0, 0.0f},   {2, 0.0f},   {3, 0.3f},   {9, 0.3f},
                                                        {10, 0.7f},  {49, 0.7f},  {50, 1.0f},  {99, 1.0f},
                                                        {100, 1.2f}, {199, 1.2f}, {200, 2.0f}, {5000, 2.0f}};
  for (const auto& [vip, bonus] : cases) {
    EXPECT_EQ(db->Plus_Persent_By_Vip(vip), bonus) << "VIP " << vip;
    // The second function takes no level and reads it from the record, so it must agree once the
    // record holds the same level.
    Vip(vip);
    EXPECT_EQ(db->Get_Plus_Persent_Vip(), bonus) << "VIP " << vip;
  }
}

TEST_F(RecipesRules, EquipmentRecipesByFamilyAndRarity) {
  struct Family {
    // A member pointer lets one loop run the same checks on all eight recipe functions.
    EquipmentRecipe (DataBaseScript::*recipe)(int32_t) const;
    int32_t eq_type, a;
    std::array<int32_t, 7> b;
    // First value of the recipe for a rarity outside 1 to 7. It can differ from `a`: weapons use 1
    // normally but 11 here.
    int32_t fallback_a;
  };
  const std::vector<Family> families = {
      {&DataBaseScript::GetData_Craft_Weapon, 1, 1, {6, 7, 8, 9, 10, 46, 51}, 11},
      {&DataBaseScript::GetData_Craft_Shield, 2, 2, {6, 7, 8, 9, 10, 46, 51}, 11},
      {&DataBaseScript::GetData_Craft_Equipment, 5, 3, {31, 32, 33, 34, 35, 46, 51}, 3},
      {&DataBaseScript::GetData_Craft_Pet, 15, 4, {36, 37, 38, 39, 40, 46, 51}, 4},
      {&DataBaseScript::GetData_Craft_Ring, 11, 5, {41, 42, 43, 44, 45, 46, 51}, 5},
      {&DataBaseScript::GetData_Craft_Necklass, 9, 1, {66, 67, 68, 69, 70, 81, 82}, 5},
      {&DataBaseScript::GetData_Craft_Earing, 10, 2, {71, 72, 73, 74, 75, 81, 82}, 5},
      {&DataBaseScript::GetData_Craft_Guarder, 12, 3, {76, 77, 78, 79, 80, 81, 82}, 5},
  };
  // These three rows are shared by all families and indexed by rarity minus 1. A weapon of rarity
  // 3 therefore expects {1, 50, 8, 10, 100000}.
  const std::array<int32_t, 7> count_a{10, 25, 50, 500, 2000, 5000, 50000};
  const std::array<int32_t, 7> count_b{1, 4, 10, 15, 20, 10, 10};
  const std::array<int32_t, 7> gold{500, 10000, 100000, 1000000, 10000000, 50000000, 500000000};
  for (const Family& f : families) {
    for (int32_t rare = 1; rare <= 7; ++rare) {
      const EquipmentRecipe want{f.a, count_a[rare - 1], f.b[rare - 1], count_b[rare - 1], gold[rare - 1]};
      EXPECT_EQ((db->*f.recipe)(rare), want) << "kind " << f.eq_type << " rarity " << rare;
      // The lookup by kind must lead to the same recipe as the direct call, which ties each kind
      // number to its function.
      EXPECT_EQ(db->GetData_Craft_Eq_by_Type(f.eq_type, rare), want) << "kind " << f.eq_type << " rarity " << rare;
    }
    for (int32_t rare : {0, 8})
      EXPECT_EQ((db->*f.recipe)(rare), (EquipmentRecipe{f.fallback_a, 10, 11, 10, 1000})) << "kind " << f.eq_type;
  }
  // Kinds 3 and 8 have no row above. The third value 32 at rarity 2 is the one in the row of kind
  // 5, whose recipe they share.
  for (int32_t kind : {3, 8}) EXPECT_EQ(db->GetData_Craft_Eq_by_Type(kind, 2)[2], 32);
  // Kinds without a recipe get the fallback even at the valid rarity 1, where kind 5 would give
  // {3, 10, 31, 1, 500}.
  for (int32_t kind : {0, 13, 14, 16})
    EXPECT_EQ(db->GetData_Craft_Eq_by_Type(kind, 1), (EquipmentRecipe{3, 10, 11, 10, 1000})) << "kind " << kind;
}

TEST_F(RecipesRules, MaterialAndCardRecipes) {
  // The first value is often the index just below, but 1 takes 2, 4 takes 5, 51 takes 46 and 86
  // takes 97, so it cannot be computed from the index. The last four entries show the default for
  // an index without a recipe.
  const std::vector<std::pair<int32_t, MaterialRecipe>> materials = {
      {1, {2, 2, 100}},          {4, {5, 2, 100}},       {5, {1, 2, 100}},        {12, {11, 10, 200}},
      {15, {14, 10, 500000}},    {17, {16, 10, 200}},    {20, {19, 10, 500000}},  {27, {26, 10, 1000}},
      {28, {27, 10, 10000}},     {30, {29, 10, 500000}}, {51, {46, 10, 5000000}}, {52, {51, 10, 50000000}},
      {53, {52, 10, 500000000}}, {86, {97, 2, 10000}},   {87, {86, 2, 10000}},    {97, {96, 2, 10000}},
      {0, {11, 10, 1000}},       {11, {11, 10, 1000}},   {16, {11, 10, 1000}},    {98, {11, 10, 1000}},
  };
  for (const auto& [index, recipe] : materials) EXPECT_EQ(db->GetData_Craft_Material(index), recipe) << index;

  EXPECT_EQ(db->GetData_Craft_Card_By_Type(0), (CardRecipe{3, 1, 2, 11}));
  // The type itself is passed through as the third value. Types 1, 3, 10 and -1 have no recipe of
  // their own and get the one for type 2.
  for (int32_t type : {2, 4, 5, 6, 7, 8, 9})
    EXPECT_EQ(db->GetData_Craft_Card_By_Type(type), (CardRecipe{1, 10, type, 1}));
  for (int32_t type : {1, 3, 10, -1}) EXPECT_EQ(db->GetData_Craft_Card_By_Type(type), (CardRecipe{1, 10, 2, 1}));

  // Indexes 4 and -1 get a default that shares its first value with pack 0 but has 1000, not
  // 10000, as its second.
  const std::vector<std::pair<int32_t, GoldPack>> packs = {{0, {100, 10000}},   {1, {500, 50000}}, {2, {1000, 100000}},
                                                           {3, {5000, 500000}}, {4, {100, 1000}},  {-1, {100, 1000}}};
  for (const auto& [index, pack] : packs) EXPECT_EQ(db->Get_Data_GoldPack(index), pack) << index;
}

TEST_F(RecipesRules, EquipmentRollsAtTheirBandEdges) {
  // A band includes its lower edge and excludes its upper one: 0.999 is still rarity 4 and 1.0 is
  // already 3. The limits are 1, 6 and 31, and the rest is rarity 1.
  ExpectRolls(
      {{0.0f, 4}, {0.999f, 4}, {1.0f, 3}, {5.999f, 3}, {6.0f, 2}, {30.999f, 2}, {31.0f, 1}, {100.0f, 1}},
      [&] { return db->Get_Draw_Eq_Normal(); }, "normal");
  // The limits are 3, 20 and 100. Since the upper edge is excluded, a roll of exactly 100 matches
  // no band and ends at rarity 1.
  ExpectRolls(
      {{0.0f, 4}, {2.999f, 4}, {3.0f, 3}, {19.999f, 3}, {20.0f, 2}, {99.999f, 2}, {100.0f, 1}},
      [&] { return db->Get_Draw_Wp_Rare(); }, "premium");
  Vip(150);  // 1.2 points more for rarities 4 and 3; even a roll of 100 gives 2
  // The limit 3 becomes 4.2 and the limit 20 becomes 21.2, so the band of rarity 4 grows while
  // that of rarity 3 moves up and stays 17 wide.
  ExpectRolls(
      {{4.19f, 4}, {4.2f, 3}, {21.19f, 3}, {21.2f, 2}, {100.0f, 2}}, [&] { return db->Get_Draw_Wp_Rare(); },
      "premium at VIP 150");
}

TEST_F(RecipesRules, StoneRollsAndIndexes) {
  // Rarity 1 sits at both ends: it has the first point of the range, and it is also what remains
  // for a roll of exactly 100.
  ExpectRolls(
      {{0.0f, 1}, {0.999f, 1}, {1.0f, 4}, {4.999f, 4}, {5.0f, 3}, {29.999f, 3}, {30.0f, 2}, {99.999f, 2}, {100.0f, 1}},
      [&] { return db->Get_Draw_estone_Rare(); }, "paid stone");
  ExpectRolls(
      {{0.0f, 3}, {4.999f, 3}, {5.0f, 2}, {29.999f, 2}, {30.0f, 1}, {100.0f, 1}},
      [&] { return db->Get_Draw_estone_normal(); }, "advertised stone");

  // Type 1 adds 10 to the rarity and type 2 adds 15, giving 12 to 15 here and 16 to 20 below.
  for (int32_t rare = 2; rare <= 5; ++rare) EXPECT_EQ(db->Get_estone_Index_By_Rare(rare, 1), rare + 10);
  for (int32_t rare = 1; rare <= 5; ++rare) EXPECT_EQ(db->Get_estone_Index_By_Rare(rare, 2), rare + 15);
  // Rarity 1 of type 1 stands among the fallbacks because 1 + 10 gives the same 11. The other
  // pairs have a rarity or type out of range.
  for (auto [rare, type] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {6, 1}, {0, 2}, {6, 2}, {3, 0}, {3, 3}})
    EXPECT_EQ(db->Get_estone_Index_By_Rare(rare, type), 11) << rare << " " << type;
}

TEST_F(RecipesRules, ShownOddsAddUp) {
  // Premium equipment and rare skin boxes: 100 plus the purchase-level bonus on rarity 4.
  for (int32_t vip : {0, 150, 200}) {
    Vip(vip);
    const float p = db->Get_Plus_Persent_Vip();
    float premium = 0.0f, rare_box = 0.0f, normal_box = 0.0f;
    // The loop runs past the rarities in use at both ends, so odds shown for 0 or 8 would push the
    // sums over their totals.
    for (int32_t star = 0; star <= 8; ++star) {
      premium += db->Get_Persent_Draw_Rare(star);
      rare_box += db->Get_Draw_Persent_Skin(star, 2);
      normal_box += db->Get_Draw_Persent_Skin(star, 1);
    }
    // At VIP 150 the total is 101.2. The sums are built from floats, so they are compared with a
    // tolerance.
    EXPECT_FLOAT_EQ(premium, 100.0f + p) << "VIP " << vip;
    EXPECT_FLOAT_EQ(rare_box, 100.0f + p) << "VIP " << vip;
    EXPECT_FLOAT_EQ(normal_box, 100.0f);
    EXPECT_FLOAT_EQ(db->Get_Persent_Draw_Rare(4), 1.0f + p);
  }
  EXPECT_EQ(db->Get_Persent_Draw_Rare(1), 0.0f);
  EXPECT_EQ(db->Get_Draw_Persent_Skin(1, 2), 0.0f);
  EXPECT_EQ(db->Get_Draw_Persent_Skin(2, 3), 0.0f);

  // The magic shop's weights are ten thousandths of the whole; 1 for an unknown rarity.
  int32_t weights = 0;
  for (int32_t star = 1; star <= 5; ++star) weights += db->Get_Persent_Draw_Magicshop(star);
  EXPECT_EQ(weights, 10000);
  EXPECT_EQ(db->Get_Persent_Draw_Magicshop(0), 1);
  EXPECT_EQ(db->Get_Persent_Draw_Magicshop(6), 1);

  const std::array<float, 8> merge{5.0f, 40.0f, 30.0f, 10.0f, 5.0f, 4.0f, 3.0f, 5.0f};
  for (int32_t star = 0; star <= 7; ++star) EXPECT_EQ(db->Get_Persent_Merge_Skin(star), merge[star]) << star;
}

TEST_F(RecipesRules, CatalogueIndexOfARarity) {
  // The largest index of a kind sets the draw bounds below: 3 weapons are drawn with 1 and 4, 2
  // shields with 1 and 3.
  eq->MAX_EQ_INDEX[1] = 3;
  eq->MAX_EQ_INDEX[2] = 2;
  eq->MAX_EQ_INDEX[9] = 2;
  for (int32_t i = 1; i <= 3; ++i) TableOf<RefWeapon>(t()).Add(i, RefWeapon{.ITEM_RARE = i});
  TableOf<RefShield>(t()).Add(1, RefShield{.ITEM_RARE = 2});
  TableOf<RefShield>(t()).Add(2, RefShield{.ITEM_RARE = 4});
  TableOf<Ref9Neckless>(t()).Add(1, Ref9Neckless{.ITEM_RARE = 1});
  TableOf<Ref9Neckless>(t()).Add(2, Ref9Neckless{.ITEM_RARE = 5});

  // The chooser draws indexes until the row has the wanted rarity: weapon 1 has rarity 1 and is
  // rejected, weapon 3 has rarity 3 and is taken.
  draws->Int(1, 4, 1).Int(1, 4, 3);
  EXPECT_EQ(db->Get_WP_Index_By_Rare(3), 3);
  draws->Int(1, 3, 2);
  EXPECT_EQ(db->Get_SD_Index_By_Rare(4), 2);
  draws->Int(1, 3, 1).Int(1, 3, 2);
  EXPECT_EQ(db->Get_Eq_Index_By_Rare(9, 5), 2);

  // No match in 10000 tries: index 1 and one log line.
  for (int32_t i = 0; i < 10000; ++i) draws->Int(1, 4, 2);
  EXPECT_EQ(db->Get_WP_Index_By_Rare(7), 1);
  for (int32_t i = 0; i < 10000; ++i) draws->Int(1, 3, 2);
  EXPECT_EQ(db->Get_Eq_Index_By_Rare(9, 3), 1);
  // The two failed searches above, one for weapons and one for kind 9, each logged once.
  EXPECT_EQ(LogLines("Unlimit Bug"), 2);
}

TEST_F(RecipesRules, InventoryRoom) {
  EXPECT_EQ(db->MAX_INVEN_WEAPON(), 99);
  EXPECT_EQ(db->MAX_INVEN_SHIELD(), 99);
  auto& w = rec().Inven_Weapon_Index;
  auto& s = rec().Inven_Shield_Index;
  EXPECT_TRUE(db->Check_Can_Weapon() && db->Check_Can_Weapon_11x() && db->Check_Can_Weapon_55x());
  // Entries 0 to 45 are taken, which leaves 46 to 99. Those are 54 places, one too few for 55,
  // while eleven still fit. The first free index is 46.
  for (int32_t i = 0; i <= 45; ++i) w[i] = s[i] = 1;
  EXPECT_EQ(db->Get_Empty_Wp_Inven_num_(), 46);
  EXPECT_EQ(db->Get_Empty_Sd_Inven_num_(), 46);
  EXPECT_FALSE(db->Check_Can_Weapon_55x());
  EXPECT_FALSE(db->Check_Can_Shield_55x());
  EXPECT_TRUE(db->Check_Can_Weapon_11x() && db->Check_Can_Shield_11x());
  w[89] = s[89] = 1;  // an elevenfold draw is refused even with entry 99 free
  // Entries 46 to 88 and 90 to 99 are free, 53 in all, yet the draw is refused. The check depends
  // on where the taken entry lies, here the first of the last eleven, and not on how many are
  // free.
  EXPECT_FALSE(db->Check_Can_Weapon_11x());
  EXPECT_FALSE(db->Check_Can_Shield_11x());
  EXPECT_TRUE(db->Check_Can_Weapon() && db->Check_Can_Shield());
  for (int32_t i = 0; i < 100; ++i) w[i] = s[i] = 1;
  EXPECT_FALSE(db->Check_Can_Weapon());
  EXPECT_FALSE(db->Check_Can_Shield());
  EXPECT_EQ(db->Get_Empty_Wp_Inven_num_(), 0);  // none free
  EXPECT_EQ(db->Get_Empty_Sd_Inven_num_(), 0);
}

TEST_F(RecipesRules, MagicShopOffer) {
  db->MAX_MAGICSHOP_INDEX = 4;
  // Offers 1 to 4 get these rarities in order. Rarity 3 is left out so that the last search below
  // finds no match.
  const std::array<int32_t, 4> rares{1, 2, 5, 4};
  for (int32_t i = 1; i <= 4; ++i) TableOf<RefMagicshop>(t()).Add(i, RefMagicshop{.MGS_RARE = rares[i - 1]});
  // The bands are 5, 15, 80, 900 and 9000 numbers wide, from rarity 5 down to 1, and fill 1 to
  // 10000 exactly.
  const std::vector<std::pair<int32_t, int32_t>> stars = {{1, 5},   {5, 5},   {6, 4},    {20, 4},   {21, 3},
                                                          {100, 3}, {101, 2}, {1000, 2}, {1001, 1}, {10000, 1}};
  for (const auto& [a, star] : stars) {
    draws->Int(1, 10001, a);
    EXPECT_EQ(db->Get_Star_Draw_Magicshop(), star) << "draw " << a;
  }
  // The first draw, 5, picks rarity 5. Offer 2 has rarity 2 and is rejected, then offer 3 matches.
  draws->Int(1, 10001, 5).Int(2, 5, 2).Int(2, 5, 3);
  EXPECT_EQ(db->Get_Index_Draw_Magicshop(), 3);
  // Offer 1 is never drawn; a rarity no offer has ends on the last key drawn.
  for (int32_t i = 0; i < 9999; ++i) draws->Int(2, 5, 2);
  // This is try number 10000. Offer 4 has rarity 4, not the wanted 3, and is returned only because
  // it came last.
  draws->Int(2, 5, 4);
  EXPECT_EQ(db->Get_Index_Magicshop_By_Star(3), 4);
}

TEST_F(RecipesRules, SkinDrawRarities) {
  ExpectRolls(
      {{0.0f, 2}, {9.999f, 2}, {10.0f, 1}, {100.0f, 1}}, [&] { return db->Get_Draw_Skin_Rare(1); }, "box 1");
  ExpectRolls(
      {{0.0f, 4}, {0.999f, 4}, {1.0f, 3}, {19.999f, 3}, {20.0f, 2}, {99.999f, 2}, {100.0f, 1}},
      [&] { return db->Get_Draw_Skin_Rare(2); }, "box 2");
  // A box number without odds still uses up one roll, so the draw has to be queued although the
  // result is 1 either way.
  ExpectRolls(
      {{0.0f, 1}, {50.0f, 1}}, [&] { return db->Get_Draw_Skin_Rare(3); }, "box 3");
  Vip(200);
  // The bonus of 2 points moves the limit 1 to 3 and the limit 20 to 22, and a roll of 100 no
  // longer drops to rarity 1.
  ExpectRolls(
      {{2.999f, 4}, {3.0f, 3}, {21.999f, 3}, {22.0f, 2}, {100.0f, 2}}, [&] { return db->Get_Draw_Skin_Rare(2); },
      "box 2 at VIP 200");
}

TEST_F(RecipesRules, SkinIndexOfARarity) {
  eq->MAX_EQ_INDEX[0] = 3;
  TableOf<RefSkin>(t()).Add(1, RefSkin{.S_RARE = 2});
  TableOf<RefSkin>(t()).Add(2, RefSkin{.S_RARE = 1});
  TableOf<RefSkin>(t()).Add(3, RefSkin{.S_RARE = 2});

  // The roll 5 is below 10 and gives rarity 2. Skin 2 has rarity 1 and is rejected, so a second
  // index is drawn.
  draws->Float(0.0f, 100.0f, 5.0f).Int(1, 4, 2).Int(1, 4, 1);  // box 1 at rarity 2: skin 1 can come
  EXPECT_EQ(db->Draw_Skin(1), 1);
  draws->Float(0.0f, 100.0f, 5.0f).Int(1, 4, 3);
  EXPECT_EQ(db->Draw_Skin(1), 3);
  draws->Float(0.0f, 100.0f, 0.0f);  // box 2 at rarity 4, which no skin has: 1
  for (int32_t i = 0; i < 10000; ++i) draws->Int(1, 4, 3);
  // All 10000 tries drew skin 3, so the 1 is a fixed fallback and not the last draw.
  EXPECT_EQ(db->Draw_Skin(2), 1);

  // The merge chooser starts at skin 2 and ends on the last draw when nothing matches.
  draws->Int(2, 4, 2).Int(2, 4, 3);
  EXPECT_EQ(db->Get_Index_Skin_By_Star(2), 3);
  for (int32_t i = 0; i < 9999; ++i) draws->Int(2, 4, 2);
  // The last draw differs from the 9999 before it, which shows that the result is the final index
  // and not the first.
  draws->Int(2, 4, 3);
  EXPECT_EQ(db->Get_Index_Skin_By_Star(6), 3);
  // Unlike the equipment chooser, both skin choosers give up without a log line.
  EXPECT_EQ(LogLines("Unlimit Bug"), 0);
}

TEST_F(RecipesRules, SkinMergeSuccess) {
  // Writes the values from entry 0 on and sets the position back to 0, so the pool deals them in
  // the order given.
  auto set_pool = [&](std::initializer_list<float> next) {
    int32_t i = 0;
    for (float v : next) rec().Random_Numb[i++] = v;
    rec().Random_Numb_Num = 0;
  };
  Vip(100);  // 1.2 points, for rarities 1 to 3 only
  // Limits are inclusive. Rarity 3 succeeds up to 10 + 1.2 = 11.2, so 11.2 passes and 11.3 fails.
  // Rarity 4 passes at 5.0 and fails at 5.1 without the bonus, rarity 5 passes at 4.0, and rarity
  // 6 passes at 3.0 and fails at 3.1.
  set_pool({11.2f, 11.3f, 5.0f, 5.1f, 4.0f, 3.0f, 3.1f});
  struct Case {
    int32_t star;
    float r;
    int32_t success;
  };
  const std::vector<Case> cases = {
      {1, 41.2f, 1}, {1, 41.3f, 0}, {2, 31.2f, 1}, {2, 31.3f, 0},  // the fresh roll decides
      {3, 0.0f, 1},  {3, 0.0f, 0},  {4, 0.0f, 1},  {4, 0.0f, 0},   // the saved pool decides
      {5, 0.0f, 1},  {6, 0.0f, 1},  {6, 0.0f, 0},  {7, 0.0f, 0},  {0, 0.0f, 0},
  };
  for (const Case& c : cases) {
    // The fresh roll is made for every rarity, even where the pool decides or the rarity is
    // unknown, so each case has to queue one.
    draws->Float(0.0f, 100.0f, c.r);
    EXPECT_EQ(db->Get_Skin_Mix_Success(c.star), c.success) << "star " << c.star << " draw " << c.r;
  }
  // Two cases each for rarities 3, 4 and 6 and one for rarity 5 use up the seven values. A change
  // in the order of the cases would pair them with the wrong numbers.
  EXPECT_EQ(rec().Random_Numb_Num, 7);  // rarities 1, 2 and the unknown ones left the pool alone
}

TEST_F(RecipesRules, UpgradeNeeds) {
  // Up to level 5 the count is 1. The samples from 6 to 10 need the level plus 1, and after that
  // the count climbs faster: 17 at level 12 and 55 at level 20.
  const std::vector<std::pair<int32_t, int32_t>> weapon = {{0, 1},   {5, 1},   {6, 7},   {9, 10},
                                                           {10, 11}, {12, 17}, {13, 20}, {20, 55}};
  for (const auto& [lv, count] : weapon) EXPECT_EQ(db->Get_Upgrade_Wp_Need_Material_Number(4, lv), count) << lv;
  // Shields leave the flat count of 1 two levels earlier than weapons, at level 4, and reach 17 at
  // level 11 instead of 12.
  const std::vector<std::pair<int32_t, int32_t>> shield = {{0, 1}, {3, 1},   {4, 5},   {7, 8},
                                                           {8, 9}, {10, 15}, {11, 17}, {20, 62}};
  for (const auto& [lv, count] : shield) EXPECT_EQ(db->Get_Upgrade_Sd_Need_Material_Number(4, lv), count) << lv;
  // With item 0 the count stays 1 even at level 20, where item 4 needs 55.
  EXPECT_EQ(db->Get_Upgrade_Wp_Need_Material_Number(0, 20), 1);
  EXPECT_EQ(db->Get_Upgrade_Sd_Need_Material_Number(0, 20), 1);

  // Rarities 0 and 8 are out of range and give the material of rarity 1. Weapons and shields share
  // materials 46 and 51 at rarities 6 and 7.
  const std::array<int32_t, 9> weapon_mat{11, 11, 12, 13, 14, 15, 46, 51, 11};  // rarities 0 to 8
  const std::array<int32_t, 9> shield_mat{16, 16, 17, 18, 19, 20, 46, 51, 16};
  for (int32_t rare = 0; rare <= 8; ++rare) {
    EXPECT_EQ(db->Get_Index_Weapon_Upgrade_by_Rare(rare), weapon_mat[rare]) << rare;
    EXPECT_EQ(db->Get_Index_Shield_Upgrade_by_Rare(rare), shield_mat[rare]) << rare;
  }

  TableOf<RefWeapon>(t()).Add(1, RefWeapon{.ITEM_RARE = 5});
  TableOf<RefShield>(t()).Add(1, RefShield{.ITEM_RARE = 7});
  // Combines the two lookups above: rarity 5 gives material 15 and level 12 gives the count 17.
  EXPECT_EQ(db->Get_Upgrade_Wp_Need_Material(1, 12), (UpgradeNeed{15, 17}));
  EXPECT_EQ(db->Get_Upgrade_Sd_Need_Material(1, 11), (UpgradeNeed{51, 17}));
  EXPECT_EQ(db->Get_Upgrade_Wp_Need_Material(0, 12), (UpgradeNeed{11, 1}));
  // An item index of 0 or below gives one of material 11 for shields too, not the 16 that the
  // rarity lookup falls back to.
  EXPECT_EQ(db->Get_Upgrade_Sd_Need_Material(-1, 11), (UpgradeNeed{11, 1}));

  TableOf<RefSkill_Passive>(t()).Add(1, RefSkill_Passive{.S_RARE = 6});
  TableOf<RefSkill_Passive>(t()).Add(2, RefSkill_Passive{.S_RARE = 1});
  // Passive skills take the weapon materials, 46 for rarity 6, but count differently: 100 at level
  // 0 and 400 at level 3.
  EXPECT_EQ(db->Get_Upgrade_Passive_Skill_Need_Material(1, 3), (UpgradeNeed{46, 400}));
  EXPECT_EQ(db->Get_Upgrade_Passive_Skill_Need_Material(2, 0), (UpgradeNeed{11, 100}));
  EXPECT_EQ(db->Get_Upgrade_Passive_Skill_Need_Material(0, 3), (UpgradeNeed{11, 1}));
}

TEST_F(RecipesRules, PictureNamesBadgeAndSpeeds) {
  // The first argument counts from 0 while the name counts from 1, so 0 gives p1. The ending
  // depends on the rarity: 3 gives 2, 5 and 7 give 3, and the out-of-range 0 and 8 give 1.
  EXPECT_EQ(db->Get_Sprite_Name_Potion(0, 5), "p1_3");
  EXPECT_EQ(db->Get_Sprite_Name_Potion(2, 1), "p3_1");
  EXPECT_EQ(db->Get_Sprite_Name_Potion(1, 3), "p2_2");
  EXPECT_EQ(db->Get_Sprite_Name_Potion(1, 7), "p2_3");
  EXPECT_EQ(db->Get_Sprite_Name_Potion(1, 8), "p2_1");
  EXPECT_EQ(db->Get_Sprite_Name_Potion(1, 0), "p2_1");
  // This variant takes the rarity from the record, and rarity 4 leads to the ending 3.
  rec().Potion_Rare[1] = 4;
  EXPECT_EQ(db->Get_Sprite_Potion_Player(1), "p2_3");

  rec().Equiped_Skin = 7;
  EXPECT_EQ(db->Get_Sprite_Name_Player_Skin_Avator(), eq->Get_Sprite_Name_Equipment(0, 7));
  // The skin stays equipped, but an equipped honor item takes precedence for the picture.
  rec().Equiped_16_Honor = 3;
  EXPECT_EQ(db->Get_Sprite_Name_Player_Skin_Avator(), eq->Get_Sprite_Name_Equipment(16, 3));

  EXPECT_EQ(db->Get_Book_Redon(3, 2), 0);  // not owned
  // Passing true marks the item as owned, although the name reads like a query.
  eq->Get_Equipment_Bool(3, 2, true);
  EXPECT_EQ(db->Get_Book_Redon(3, 2), 1);  // owned, not in the book yet
  eq->Tofill_Equipment_Booked(3, 2);
  EXPECT_EQ(db->Get_Book_Redon(3, 2), 0);

  EXPECT_EQ(db->Get_Hero_Honor(), 0);
  // 60 / 0.7 is about 85.7 and is cut to 85, not rounded. The move speed below is cut the same
  // way, from 123.9 to 123.
  EXPECT_EQ(db->View_Number_Attackspeed(0.7f), 85);
  EXPECT_EQ(db->View_Number_Attackspeed(1.0f), 60);
  EXPECT_EQ(db->View_Number_Movespeed(1.239f), 123);
}

}  // namespace
