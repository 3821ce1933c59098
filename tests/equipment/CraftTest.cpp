// The workshop's crafts and the potion stock on the shipped lobby: the gate order of an
// equipment craft, eleven-fold crafts on their cards, refusals that change nothing, material
// and box crafts, and potion moves within the bag's weight.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "core/social/SocialManager.h"
#include "core/tables/DataTableManager.h"
#include "core/tables/TableOf.h"
#include "data/RefWeapon.h"
#include "engine/EventLog.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/CraftCells.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Potions.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "shop/Draw_Weapon.h"
#include "shop/UI_GetWp_11x.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

// Plays the lobby's crafts and potion moves through their own handlers, then checks what the
// wallet, the player's record, the save count and the event log show. The usual course is to enter
// the lobby, set exact holdings, note the counts and the length of the log, call the handler and
// compare. Recipes are read from the rules instead of being written out, so the expected amounts
// follow the shipped tables. The helpers pay for a recipe, count log entries after a noted point,
// count filled weapon entries and find the popup a craft has opened.
class CraftTest : public LobbyTest {
 protected:
  // Enough of both materials and gold for count crafts of a recipe.
  void Afford(Lobby_Wallet& m, const EquipmentRecipe& recipe, int count) {
    // An equipment recipe reads as material index, its count, second material index, its count,
    // then gold. The amounts are added to what is already held, so a test that needs an exact sum
    // must empty the wallet first.
    m.Plus_Material(recipe[0], recipe[1] * count);
    m.Plus_Material(recipe[2], recipe[3] * count);
    // The product is worked out in double, so a large price times eleven or twelve does not pass
    // through an integer.
    m.Plus_Gold(static_cast<double>(recipe[4]) * count);
  }
  // Pass the size of the log noted before the action as the start, so entries from entering the
  // lobby do not count. The fragment matches anywhere in the text, and an empty fragment matches
  // every entry of the kind, which is how a test asks for no sound or template at all.
  int CountSince(std::size_t from, const char* kind, const std::string& fragment) const {
    int n = 0;
    const auto& events = Events();
    for (std::size_t i = from; i < events.size(); ++i)
      if (events[i].kind == kind && events[i].text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  // An entry of 0 is a free place in the weapon list, so this counts the filled ones wherever they
  // stand.
  int Weapons() {
    int n = 0;
    for (int i = 0; i < 100; ++i) n += Record().Inven_Weapon_Index[i] != 0;
    return n;
  }
  // Gives the last component found, or null when there is none. Tests assert on the result before
  // reading the popup's cards.
  template <class T>
  static T* Live() {
    auto found = engine::FindComponents<T>();
    return found.empty() ? nullptr : found.back();
  }
};

TEST_F(CraftTest, AnEquipmentCraftChecksLockSignInRoomThenCost) {
  // One row sets up the gates and says what must come of it. An empty message means that no system
  // message at all may be shown.
  struct Case {
    const char* name;
    bool lock_open, signed_in;
    int rare;
    bool afford, full_list;
    const char* message;  // the message template shown, or ""
    bool sign_in_started, crafted;
  };
  // The order shows in rows that fail two gates at once. Rarity 4 without sign-in gets
  // SMSG_SYSTEM_10 both with nothing held and with a full list, so sign-in is asked before cost
  // and before room. The first row also lacks the sign-in, yet with the input held it shows
  // nothing and starts nothing.
  const Case cases[] = {
      {"input held", false, false, 4, true, false, "", false, false},
      {"rarity 4 without sign-in, nothing held", true, false, 4, false, false, "SMSG_SYSTEM_10", true, false},
      {"rarity 4 without sign-in, list full", true, false, 4, true, true, "SMSG_SYSTEM_10", true, false},
      {"rarity 3 needs no sign-in; list full", true, false, 3, true, true, "SMSG_SYSTEM_2", false, false},
      {"rarity 3, materials short", true, false, 3, false, false, "", false, false},
      {"rarity 3 crafted", true, false, 3, true, false, "", false, true},
      {"rarity 4 signed in", true, true, 4, true, false, "", false, true},
  };
  auto& m = EnterAs<Lobby_Craft>();
  ASSERT_NE(SocialManager::instance, nullptr);
  for (const Case& c : cases) {
    // Entry 0 is filled in both layouts. The roomy list has 99 free places, and a crafted weapon
    // must go into one of them without touching entry 0.
    for (int i = 0; i < 100; ++i) Record().Inven_Weapon_Index[i] = c.full_list ? 1 : (i == 0 ? 1 : 0);
    const EquipmentRecipe recipe = DataBaseScript::instance->GetData_Craft_Weapon(c.rare);
    // All cases share one wallet, so it is emptied each time. Otherwise what an earlier case left
    // over could pay for the case that is meant to be short.
    Wallet().Minus_Gold(Wallet().Now_Gold());
    Wallet().Minus_Material(recipe[0], static_cast<int>(Wallet().Now_Material(recipe[0])));
    Wallet().Minus_Material(recipe[2], static_cast<int>(Wallet().Now_Material(recipe[2])));
    if (c.afford) Afford(Wallet(), recipe, 1);
    // The local game services sign a new game in at the start.
    engine::GameServices::SignOut();
    SocialManager::instance->Bool_Login_Activity = c.signed_in;
    State_Manager::instance->UI_ACTIVE = c.lock_open;
    const double gold = Wallet().Now_Gold();
    const int weapons = Weapons();
    const std::size_t from = Events().size();
    m.tocraft_wp(c.rare);
    // Opened again before the checks, so a case that held the input does not leave it held.
    State_Manager::instance->UI_ACTIVE = true;
    // The common prefix catches any system message, so a wrong one shown beside the right one
    // fails here too. The next check then names the one expected.
    EXPECT_EQ(CountSince(from, "template", "SMSG_SYSTEM_"), *c.message ? 1 : 0) << c.name;
    if (*c.message) {
      EXPECT_EQ(CountSince(from, "template", c.message), 1) << c.name;
    }
    // Starting the sign-in is seen only through the platform's log entries. It is enough that one
    // was written.
    EXPECT_EQ(CountSince(from, "platform", "sign in") > 0, c.sign_in_started) << c.name;
    EXPECT_EQ(Wallet().Now_Gold() < gold, c.crafted) << c.name;
    EXPECT_EQ(Weapons(), weapons + (c.crafted ? 1 : 0)) << c.name;
    EXPECT_EQ(Record().Inven_Weapon_Index[0], 1) << c.name;
  }
}

TEST_F(CraftTest, ElevenCraftedRingsComeOnElevenCardsOfTheirRarity) {
  auto& m = EnterAs<Lobby_Craft>();
  Afford(Wallet(), DataBaseScript::instance->GetData_Craft_Ring(2), 11);
  // An eleven-fold craft counts as one craft and is saved once, not eleven times.
  const int crafts = Record().Infor_Craft_Eq;
  const int saves = Saves();
  m.tocraft_ring_11x(2);
  EXPECT_EQ(Record().Infor_Craft_Eq, crafts + 1);
  EXPECT_EQ(Saves(), saves + 1);
  UI_GetWp_11x* popup = Live<UI_GetWp_11x>();
  ASSERT_NE(popup, nullptr);
  // Each card is checked against the record by its own index, so the test also holds when two
  // cards show the same ring.
  for (std::size_t i = 0; i < 11; ++i) {
    const Draw_Weapon* card = popup->wp_Script[i].Get();
    EXPECT_EQ(card->EQ_TYPE_, 11);
    EXPECT_EQ(card->Rare_This, 2);
    EXPECT_TRUE(Record().Eq_11_Ring_Bool[card->EQ_INDEX_]);
  }
}

TEST_F(CraftTest, ElevenCraftedWeaponsFillElevenEntriesAndTheFirstPlainCraftIsWeaponTen) {
  auto& m = EnterAs<Lobby_Craft>();
  const EquipmentRecipe recipe = DataBaseScript::instance->GetData_Craft_Weapon(1);
  // Twelve crafts' worth pays for the eleven-fold craft and the single one after it.
  Afford(Wallet(), recipe, 12);
  const int weapons = Weapons();
  m.tocraft_wp_11x(1);
  EXPECT_EQ(Weapons(), weapons + 11);
  // The eleven-fold craft does not use up the first-craft flag. The single craft that follows is
  // still the first, gives weapon 10 and only then sets the flag.
  EXPECT_FALSE(Record().FIRST_CRAFT_WP);
  UI_GetWp_11x* popup = Live<UI_GetWp_11x>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->wp_Script[10]->Rare_This, 1);
  // The list is filled from the front without gaps here, so the count of weapons is also the index
  // of the next free entry: with 12 weapons in 0 to 11, the new one lands in 12.
  const int entry = Weapons();
  m.tocraft_wp(1);
  EXPECT_EQ(Record().Inven_Weapon_Index[entry], 10);
  EXPECT_TRUE(Record().FIRST_CRAFT_WP);
  // A common craft makes a common weapon, the first one too.
  EXPECT_EQ(TableOf<RefWeapon>(DataTableManager::Instance->Tables()).at(10).ITEM_RARE, 1);
}

// A craft short of any one of its costs changes nothing: nothing is paid, nothing made, nothing
// saved, no popup or sound. Each case holds all but one of the costs.
TEST_F(CraftTest, ACraftShortOfAnyOfItsCostsChangesNothing) {
  auto& m = EnterAs<Lobby_Craft>();
  DataBaseScript& rules = *DataBaseScript::instance;
  const EquipmentRecipe pet = rules.GetData_Craft_Pet(2);
  const EquipmentRecipe weapon = rules.GetData_Craft_Weapon(1);
  const MaterialRecipe stone = rules.GetData_Craft_Material(13);
  struct Case {
    const char* name;
    std::vector<std::pair<int, double>> materials;  // (index, held)
    double gold;
    std::function<void()> craft;
    int product;  // the material a material craft makes, else -1
  };
  // The shortage is always by one unit. With a price of 100, the last case holds 999 gold: enough
  // for nine single crafts, yet the ten-fold craft must make none instead of as many as it can.
  // The pet and weapon cases run the single and the eleven-fold craft one after the other, which
  // works because the first refusal leaves the holdings as they were.
  const Case cases[] = {
      {"a pet short of its second material",
       {{pet[0], pet[1]}, {pet[2], pet[3] - 1}},
       1e9,
       [&] {
         m.tocraft_pet(2);
         m.tocraft_pet_11x(2);
       },
       -1},
      {"a weapon short of its second material",
       {{weapon[0], weapon[1] * 11}, {weapon[2], weapon[3] - 1}},
       1e9,
       [&] {
         m.tocraft_wp(1);
         m.tocraft_wp_11x(1);
       },
       -1},
      {"a material short of its source", {{stone[0], stone[1] - 1}}, 1e9, [&] { m.tocraft_material(13); }, 13},
      {"a material short of gold", {{stone[0], stone[1] * 10}}, stone[2] - 1.0, [&] { m.tocraft_material(13); }, 13},
      {"ten materials short of gold",
       {{stone[0], stone[1] * 10}},
       stone[2] * 10 - 1.0,
       [&] { m.tocraft_material_10x(13); },
       13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The difference may be negative, so this sets the material to exactly the held amount
    // whatever the previous case left.
    for (const auto& [index, held] : c.materials) Wallet().Plus_Material(index, held - Wallet().Now_Material(index));
    Wallet().Minus_Gold(Wallet().Now_Gold());
    Wallet().Plus_Gold(c.gold);
    // Read once before and once after the craft. For equipment there is no product material, and
    // the constant 0 makes that comparison pass by itself.
    const auto made = [&] { return c.product < 0 ? 0.0 : Wallet().Now_Material(c.product); };
    const double product = made();
    const int weapons = Weapons();
    const int saves = Saves();
    const std::size_t from = Events().size();
    c.craft();
    // Exact comparison of doubles is fine here because the amounts are whole numbers.
    EXPECT_EQ(Wallet().Now_Gold(), c.gold);
    for (const auto& [index, held] : c.materials) EXPECT_EQ(Wallet().Now_Material(index), held) << "material " << index;
    EXPECT_EQ(made(), product);
    EXPECT_EQ(Weapons(), weapons);
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(CountSince(from, "template", ""), 0);
    EXPECT_EQ(CountSince(from, "sound", ""), 0);
  }
}

TEST_F(CraftTest, AnUnpackedListWithTooFewFreeEntriesRefusesElevenAndKeepsEntryZero) {
  auto& m = EnterAs<Lobby_Craft>();
  // Entry 89 and up free would pass the end test, but only five entries are free in all.
  for (int i = 0; i < 100; ++i) Record().Inven_Weapon_Index[i] = (i >= 89 && i < 94) ? 0 : 4;
  for (int i = 94; i < 100; ++i) Record().Inven_Weapon_Index[i] = 0;
  for (int i = 60; i < 66; ++i) Record().Inven_Weapon_Index[i] = 4;
  Record().Inven_Weapon_Index[95] = 4;
  Record().Inven_Weapon_Index[96] = 4;
  Record().Inven_Weapon_Index[97] = 4;
  Record().Inven_Weapon_Index[98] = 4;
  // The quick check on the list must say yes, and the cost is covered below, so the refusal can
  // only come from counting the free entries. Those are 89 to 94 and 99, seven in all, where
  // eleven are needed.
  ASSERT_TRUE(DataBaseScript::instance->Check_Can_Weapon_11x());
  Afford(Wallet(), DataBaseScript::instance->GetData_Craft_Weapon(2), 11);
  const double gold = Wallet().Now_Gold();
  const std::size_t from = Events().size();
  m.tocraft_wp_11x(2);
  EXPECT_EQ(Wallet().Now_Gold(), gold);
  EXPECT_EQ(CountSince(from, "template", "SMSG_SYSTEM_2"), 1);
  // A weapon without a free entry must not be written over the one in entry 0.
  EXPECT_EQ(Record().Inven_Weapon_Index[0], 4);
}

TEST_F(CraftTest, MaterialsAndBoxes) {
  auto& m = EnterAs<Lobby_Craft>();
  const MaterialRecipe stone = DataBaseScript::instance->GetData_Craft_Material(13);
  // A material recipe reads as source index, its count, then gold. Exactly ten crafts' worth is
  // added, and the zeros expected below rely on the new game starting with none of this source and
  // no gold.
  Wallet().Plus_Material(stone[0], stone[1] * 10);
  Wallet().Plus_Gold(static_cast<double>(stone[2]) * 10);
  const double made = Wallet().Now_Material(13);
  // Material crafts do not wait for the input.
  State_Manager::instance->UI_ACTIVE = false;
  m.tocraft_material_10x(13);
  State_Manager::instance->UI_ACTIVE = true;
  EXPECT_EQ(Wallet().Now_Material(13), made + 10);
  EXPECT_EQ(Wallet().Now_Material(stone[0]), 0);
  EXPECT_EQ(Wallet().Now_Gold(), 0);

  // A card recipe reads as box used, its count, box made, its count.
  const CardRecipe card = DataBaseScript::instance->GetData_Craft_Card_By_Type(5);
  Wallet().Plus_Box(card[0], card[1]);
  const int product = Wallet().Now_Box(card[2]);
  m.tocraft_card(5);
  EXPECT_EQ(Wallet().Now_Box(card[0]), 0);
  EXPECT_EQ(Wallet().Now_Box(card[2]), product + card[3]);
  // The source boxes are used up, so the second call must add nothing.
  m.tocraft_card(5);
  EXPECT_EQ(Wallet().Now_Box(card[2]), product + card[3]);
}

TEST_F(CraftTest, PotionsMoveWithinTheBagsWeight) {
  auto& m = EnterAs<Lobby_Potions>();
  const DataBaseScript& rules = *DataBaseScript::instance;
  EXPECT_EQ(rules.Get_Potion_Can_Move(0), 0) << "a new game's bag is full";
  for (int k = 0; k < 10; ++k) m.towarehouse_potion_all(k);
  EXPECT_EQ(Wallet().NowPotion(0), 0);
  // Moving from an empty bag must leave the count at 0, not take it below.
  m.towarehouse_potion_all(0);
  EXPECT_EQ(Wallet().NowPotion(0), 0);
  const int room = rules.Get_Potion_Can_Move(0);
  // With room for only one potion, the single move and the move of all could not be told apart.
  ASSERT_GT(room, 1);
  m.tobag_potion(0);
  EXPECT_EQ(Wallet().NowPotion(0), 1);
  m.tobag_potion_all(0);
  // The move of all adds to the one already in the bag, so it brings room - 1 potions and the
  // total stops at room.
  EXPECT_EQ(Wallet().NowPotion(0), room);
  EXPECT_EQ(rules.Get_Potion_Can_Move(0), 0);
  const int before = Wallet().NowPotion(0);
  m.tobag_potion(0);
  EXPECT_EQ(Wallet().NowPotion(0), before);
  // Out of the stock: logged, nothing moves.
  m.tobag_potion(10);
  m.towarehouse_potion(-1);
  // Buying ignores the weight.
  Wallet().Plus_Gold(100.0 * rules.Get_Price_Potion(1));
  const int kind1 = Wallet().NowPotion(1);
  m.tobuy_potion_100x(1);
  EXPECT_EQ(Wallet().NowPotion(1), kind1 + 100);
  EXPECT_EQ(Wallet().Now_Gold(), 0);
}

TEST_F(CraftTest, AFullChargeForGemsFillsTheFirstThreeKindsAndIsRefusedWhenNothingIsMissing) {
  auto& m = EnterAs<Lobby_Potions>();
  const DataBaseScript& rules = *DataBaseScript::instance;
  const int capacity = rules.Get_Total_Weight();
  // Kind 3 is emptied too, though the charge does not fill it, so that its 0 further down shows it
  // was left out.
  for (int k = 0; k < 4; ++k) m.towarehouse_potion_all(k);
  // The charge costs 20 gems. With 19 it must do nothing, and one more gem makes it go through and
  // leaves 0.
  Wallet().Plus_Gem(19 - Wallet().Now_Gem());
  m.tobuy_potion_full_gem();
  EXPECT_EQ(Wallet().NowPotion(0), 0);
  Wallet().Plus_Gem(1);
  const double mileage = Wallet().Now_Mileage();
  m.tobuy_potion_full_gem();
  EXPECT_EQ(Wallet().Now_Gem(), 0);
  EXPECT_EQ(Wallet().Now_Mileage(), mileage + 2);
  // Each of the three kinds gets as many potions as the whole capacity would hold of that kind
  // alone, not a third of it.
  EXPECT_EQ(Wallet().NowPotion(0), capacity / rules.Get_Potion_Weight(0));
  EXPECT_EQ(Wallet().NowPotion(1), capacity / rules.Get_Potion_Weight(1));
  EXPECT_EQ(Wallet().NowPotion(2), capacity / rules.Get_Potion_Weight(2));
  EXPECT_EQ(Wallet().NowPotion(3), 0);
  // Once the first three kinds are filled there is no room for kind 3 either, although the bag
  // holds none of it.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(rules.Get_Potion_Can_Move(k), 0) << k;
  EXPECT_FALSE(m.BTN_POTION_FULL_CHARGE->ActiveSelf());
  // Nothing missing: the gems stay.
  Wallet().Plus_Gem(20);
  m.tobuy_potion_full_gem();
  EXPECT_EQ(Wallet().Now_Gem(), 20);
  const std::size_t from = Events().size();
  // The video charge is refused in the same state, and the missing sound shows that the tap had no
  // effect.
  m.tobuy_potion_full_ads();
  EXPECT_EQ(CountSince(from, "sound", ""), 0);
}

TEST_F(CraftTest, AFullChargeByVideoComesWhenTheVideoEnds) {
  auto& m = EnterAs<Lobby_Potions>();
  Frames(2);  // the clients' load answers
  for (int k = 0; k < 4; ++k) m.towarehouse_potion_all(k);
  m.tobuy_potion_full_ads();
  EXPECT_EQ(Wallet().NowPotion(0), 0) << "nothing at the request";
  // Long enough for the video to run to its end, which is when the potions are given.
  Seconds(4);
  EXPECT_EQ(Wallet().NowPotion(0),
            DataBaseScript::instance->Get_Total_Weight() / DataBaseScript::instance->Get_Potion_Weight(0));
  // The reward must already be in the stored save, since the test makes no save of its own.
  EXPECT_EQ(Stored().Potion_Have[0], Wallet().NowPotion(0));
}

TEST_F(CraftTest, TheBagCellShowsTheCountOnAFrameDimmedWhenEmpty) {
  EnterWallet();
  ASSERT_TRUE(Tap("Canvas/Bottom/Bag"));
  std::vector<Btn_Material*> cells = engine::FindComponents<Btn_Material>();
  ASSERT_FALSE(cells.empty());
  Btn_Material* cell = cells.front();
  // Works on the cell's own material, so it does not matter which cell comes first. Starting from
  // 0 makes the count after the addition exactly 1200, large enough to show the thousands comma.
  Wallet().Minus_Material(cell->Final_Index, static_cast<int>(Wallet().Now_Material(cell->Final_Index)));
  Wallet().SAVE_DATA(false);
  cell->SetUI();
  EXPECT_EQ(cell->Label_num->Text(), "0");
  EXPECT_FLOAT_EQ(cell->Sprite_Frame[0]->Alpha(), 0.5f);
  Wallet().Plus_Material(cell->Final_Index, 1200);
  Wallet().SAVE_DATA(false);
  cell->SetUI();
  EXPECT_EQ(cell->Label_num->Text(), "1,200");
  EXPECT_FLOAT_EQ(cell->Sprite_Frame[0]->Alpha(), 1.0f);
  EXPECT_EQ(cell->Label_no->Text(), "no." + std::to_string(cell->Final_Index));
}

}  // namespace
