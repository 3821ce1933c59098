// The lobby's red dots and level locks on the shipped lobby: each badge rule lit by a record
// that meets it and dark on one that does not, the level gates, the locks and the lock popup.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/Ref16Honor.h"
#include "data/RefShield.h"
#include "data/RefSwordsoul.h"
#include "data/RefWeapon.h"
#include "engine/EventLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "equipment/CraftCells.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/Lobby_Hero.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"
#include "rules/Unlock_Lv_Manager.h"
#include "shop/Check_7.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

using Badge = engine::Handle<engine::SceneObject>;

// Fixture for the dots and locks. The tests share one pattern: enter the lobby, edit the record or
// the wallet, call Check_Red_Icon or Check_ALL_Unlock, then read the scene. Edits to the record
// are plain field writes, so the scene follows them only after such a call.
class BadgeTest : public LobbyTest {
 public:
  // The rule table below edits the record through these.
  using LobbyTest::Record;
  // Valid only after a lobby has been entered, since it dereferences the live instance. It also
  // hides the inherited Ui(), which returns the drawn interface as text.
  Lobby_UI_Script& Ui() { return *Lobby_UI_Script::instance; }
  const DataBaseScript& Rules() { return *DataBaseScript::instance; }
  // A hero past every lock, and none of the dots a new game lights by itself: today's free
  // draws taken, the free gift waiting, the magic shop's first offer bought, the owned skins
  // in the book.
  Lobby_Pages& EnterQuiet(int level = 30) {
    // The whole record goes back to the snapshot first, so whatever an earlier rule changed in it
    // is gone before the next one starts. The level and the edits below must follow this line, or
    // the copy would overwrite them.
    Record() = fresh_;
    Record().playerLevel = level;
    auto& lobby = EnterAs<Lobby_Pages>();
    // These are the three entries that the rules for the free skin draw, the 11 draws and the 55
    // draws clear again, one at a time.
    for (int i : {51, 52, 53}) Record().Oneday_Shop_Buyed[i] = true;
    Record().Magic_Shop_Buyed[0] = true;
    // The level passes' free rewards of the reached steps are taken.
    for (auto* taken : {&Record().GOALPACK_3_FREE_END, &Record().GOALPACK_4_FREE_END, &Record().GOALPACK_5_FREE_END})
      taken->Fill(true);
    // A skin that is owned but not in the book lights the book's first tab, so the book is made
    // equal to the owned list, index by index.
    for (int i = 0; i < Record().Skin_Bool.Length(); i++) Record().Skin_Book[i] = Record().Skin_Bool[i];
    // This flag lives in DataStreamManager and not in the record, so restoring the snapshot does
    // not reset it. The free gift rule sets it to false, and without this line its dot would stay
    // lit for the rules after it.
    DataStreamManager::instance->BuffBool[15] = true;
    return lobby;
  }
  // The record holds plenty of every currency and material (the rules that read the record).
  void Rich() {
    // Only the record is filled here. Rules that pay from the wallet need LOAD_DATA or one of the
    // Plus_ calls as well, which is why the shield, equipment, pet and ring recipes add gold to
    // the wallet after calling this.
    GameData& r = Record();
    r.gold = r.ruby = 1e9;
    r.gem = 1000000000;
    r.Sp = 1000000;
    for (int i = 0; i < r.Material_Have.Length(); i++) r.Material_Have[i] = 1e6;
  }
  void SetUp() override {
    // Set before the base SetUp so that the value is already in force while that runs; the locks
    // are what this suite checks.
    openLocks = false;
    LobbyTest::SetUp();
    // Taken after the base SetUp, so the snapshot is the record exactly as the base fixture leaves
    // it.
    fresh_ = Record();
  }
  // Copy of the record made once per test. EnterQuiet starts from it each time and nothing here
  // writes to it afterwards.
  GameData fresh_;
  // A null handle counts as dark. A check that a dot is off therefore also passes when the dot is
  // absent, and only a check that it is on proves that the scene has it.
  static bool On(const Badge& b) { return b && b->ActiveSelf(); }
  // The same for one entry of a list: an entry with no object behind it counts as dark.
  static bool OnAt(const Lobby_UI_Script::Objects& list, int i) { return list.At(i) && list.At(i)->ActiveSelf(); }
};

// One row of the table. The name goes into the failure message, meet changes just enough in the
// record or wallet to satisfy the rule, and lit reads the dots. The lambdas capture nothing, so a
// row depends only on the quiet lobby it is given and rows can be added or reordered freely.
struct Rule {
  const char* name;
  std::function<void(BadgeTest&, Lobby_Wallet&)> meet;
  std::function<bool(Lobby_UI_Script&)> lit;
};

TEST_F(BadgeTest, EachRuleLightsItsBadgeOnlyWhenItsRecordMeetsIt) {
  using U = Lobby_UI_Script;
  // Amounts come from the rule tables where a row can look them up, so a change of prices does not
  // break it. Rows that use large round amounts instead only need to be above whatever the tables
  // ask.
  const std::vector<Rule> rules = {
      {"new item of a slot type", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Red_On_Equipment[5] = true; },
       [](U& u) { return OnAt(u.RedIcon_Equipment_Tap, 5) && On(u.RedIcon_Equipment); }},
      {"main weapon upgrade",
       [](BadgeTest& t, Lobby_Wallet& l) {
         // The rarity of the weapon in inventory place 0 picks which material is needed, and the
         // weapon with its plus level gives how many. Exactly that number is added to the wallet.
         const GameData& r = t.Record();
         const int rare = TableOf<RefWeapon>(RulesTables::Get()).at(r.Inven_Weapon_Index[0]).ITEM_RARE;
         l.Plus_Material(
             t.Rules().Get_Index_Weapon_Upgrade_by_Rare(rare),
             t.Rules().Get_Upgrade_Wp_Need_Material_Number(r.Inven_Weapon_Index[0], r.Inven_Weapon_Plus[0]));
       },
       [](U& u) { return OnAt(u.RedIcon_Equipment_Upgrade_Btn, 1) && OnAt(u.RedIcon_Equipment_Tap, 1); }},
      {"shield upgrade",
       [](BadgeTest& t, Lobby_Wallet& l) {
         // The rarity picks the material as for the weapon, but a single unit is given. The dot is
         // checked dark just before, so this one unit is what carries the shield over its
         // threshold.
         const int rare = TableOf<RefShield>(RulesTables::Get()).at(t.Record().Inven_Shield_Index[0]).ITEM_RARE;
         l.Plus_Material(t.Rules().Get_Index_Shield_Upgrade_by_Rare(rare), 1);
       },
       [](U& u) { return OnAt(u.RedIcon_Equipment_Upgrade_Btn, 2); }},
      // The avatar and the first sword soul at the price their rows give, on their own slots.
      {"avatar to buy",
       [](BadgeTest& t, Lobby_Wallet&) {
         const Ref16Honor& avatar = TableOf<Ref16Honor>(RulesTables::Get()).at(1);
         // Assigned and not added, so the pieces equal the price exactly. The test after this one
         // covers one piece less.
         t.Record().Avator_Piece[avatar.ITEM_BUY_NEED_MATERIAL_INDEX] = avatar.ITEM_BUY_NEED_MATERIAL_NUMBER;
       },
       [](U& u) {
         // The parent's name is checked too, because a lit dot hanging on another slot would send
         // the player to the wrong list.
         return On(u.RedIcon_Equipment_Tap_Avator) && u.RedIcon_Equipment_Tap_Avator->Parent()->Name() == "Slot16";
       }},
      {"first sword soul",
       [](BadgeTest&, Lobby_Wallet& l) {
         const RefSwordsoul& soul = TableOf<RefSwordsoul>(RulesTables::Get()).at(1);
         // The row names both the currency and the price, so the rule holds whether the soul is
         // sold for one currency or another.
         l.Item_Plus(soul.BUY_TYPE, 0, soul.BUY_PRICE);
       },
       [](U& u) {
         // As with the avatar, the dot must sit on its own slot, here Slot17.
         return On(u.RedIcon_Equipment_Tap_Soul) && u.RedIcon_Equipment_Tap_Soul->Parent()->Name() == "Slot17";
       }},
      {"a better TB owned",
       [](BadgeTest& t, Lobby_Wallet&) {
         // Number 3 is owned while number 1 is worn. The dot compares the two, so owning 3 would
         // not be enough if 3 were also the one equipped.
         t.Record().Eq_18_Tb_Bool[3] = true;
         t.Record().Equiped_18_Tb = 1;
       },
       [](U& u) { return On(u.RedIcon_Equipment_Tap_Tb); }},
      {"a better adventurer grade", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Bool_Advanturer[3] = true; },
       [](U& u) { return On(u.RedIcon_Equipment_Tap_Advanturer); }},
      {"a free artifact slot",
       [](BadgeTest&, Lobby_Wallet&) { DB_Equipment_Manager::instance->Get_Equipment_Bool(21, 1, true); },
       [](U& u) { return On(u.RedIcon_Equipment_Tap_21_Artifact); }},
      {"stat points", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Sp = 1; },
       [](U& u) { return OnAt(u.RedIcon_Hero_Tap, 0) && On(u.RedIcon_Hero); }},
      // The ability badges light the hero page's tab, never the hero button.
      {"a gold ability", [](BadgeTest& t, Lobby_Wallet& l) { l.Plus_Gold(t.Rules().GetData_Ability_UpgradePrice(1)); },
       [](U& u) { return OnAt(u.RedIcon_Hero_Tap, 3) && On(u.RedIcon_Hero_Sp) && !On(u.RedIcon_Hero); }},
      {"a ruby ability", [](BadgeTest& t, Lobby_Wallet& l) { l.Plus_Ruby(t.Rules().GetData_Ability_UpgradePrice(0)); },
       [](U& u) { return OnAt(u.RedIcon_Hero_3_Artifact_Tap, 0); }},
      {"a gold ability of the second row",
       [](BadgeTest& t, Lobby_Wallet& l) { l.Plus_Gold(t.Rules().GetData_Ability_UpgradePrice(4)); },
       [](U& u) { return OnAt(u.RedIcon_Hero_3_Artifact_Tap, 2); }},
      {"new skins", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Red_On_Skins[2] = true; },
       [](U& u) { return OnAt(u.RedIcon_Hero_Tap, 1) && On(u.RedIcon_Hero); }},
      // The orb rule reads the record's gold, the advance the wallet's.
      {"a skill orb paid from the record",
       [](BadgeTest& t, Lobby_Wallet&) {
         // The result holds three material indices at 0 to 2, their amounts at 3 to 5 and the gold
         // price at 6.
         const OrbMaterial m = t.Rules().GetData_Skill_Orbs_Material(1, 1, t.Record().Skill_Rare[1]);
         // Index j pairs with amount 3 + j, so m[1] is needed m[4] times. The amounts are added
         // and not assigned: if two of the three indices were the same material, both needs would
         // still be covered.
         for (int j = 0; j < 3; j++) t.Record().Material_Have[m[j]] += m[3 + j];
         // The gold goes straight into the record at the exact price. The wallet is left alone,
         // which shows that this rule reads the record.
         t.Record().gold = m[6];
       },
       [](U& u) {
         return OnAt(u.RedIcon_Skill_Actives, 0) && OnAt(u.RedIcon_Skill_Top_Tap, 0) && On(u.RedIcon_Skill);
       }},
      {"a skill advance paid from the wallet",
       [](BadgeTest& t, Lobby_Wallet& l) {
         // An advance needs the skill's five orbs set, which are numbered from 1. With them in
         // place the gold price for the skill's current rarity is the only condition left, and
         // that goes to the wallet.
         for (int o = 1; o <= 5; o++) t.Record().Skill_Jewel_1[o] = true;
         l.Plus_Gold(t.Rules().Get_Price_Skill_Advance(t.Record().Skill_Rare[1]));
       },
       [](U& u) { return OnAt(u.RedIcon_Skill_Actives, 0); }},
      {"passive 31", [](BadgeTest& t, Lobby_Wallet&) { t.Rich(); },
       [](U& u) { return OnAt(u.RedIcon_Skill_Passives, 0) && OnAt(u.RedIcon_Skill_Top_Tap, 1); }},
      {"passive 1", [](BadgeTest& t, Lobby_Wallet&) { t.Rich(); },
       [](U& u) { return OnAt(u.RedIcon_Skill_Passives, 1); }},
      {"fire stone ability", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Material_Have[47] = 1e6; },
       [](U& u) { return OnAt(u.RedIcon_Skill_Passives, 2); }},
      {"ice stone ability", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Material_Have[48] = 1e6; },
       [](U& u) { return OnAt(u.RedIcon_Skill_Passives, 3); }},
      {"second passive 1", [](BadgeTest& t, Lobby_Wallet&) { t.Rich(); },
       [](U& u) { return OnAt(u.RedIcon_Skill_Passives2, 0) && OnAt(u.RedIcon_Skill_Top_Tap, 2); }},
      // Potions light their tab, never the skill button.
      {"a potion advance",
       [](BadgeTest& t, Lobby_Wallet& l) {
         // Same shape as the skill advance: the five orbs numbered from 1, then the price for the
         // current rarity, here paid in boss coins through the wallet.
         for (int o = 1; o <= 5; o++) t.Record().Potion_Jewel_0_Red[o] = true;
         l.Plus_Bosscoin(t.Rules().Get_Price_Potion_Advance(t.Record().Potion_Rare[0]));
       },
       [](U& u) { return OnAt(u.RedIcon_2_3_Tap, 0) && OnAt(u.RedIcon_Skill_Top_Tap, 3) && !On(u.RedIcon_Skill); }},
      {"a potion orb",
       [](BadgeTest& t, Lobby_Wallet&) {
         // The index and amount layout is the same as for a skill orb, but no gold is given, so
         // the three materials alone have to light this dot.
         const OrbMaterial m = t.Rules().GetData_Potion_Orbs_Material(0, 1, t.Record().Potion_Rare[1]);
         for (int j = 0; j < 3; j++) t.Record().Material_Have[m[j]] += m[3 + j];
       },
       [](U& u) { return OnAt(u.RedIcon_2_3_Tap, 1); }},
      {"a weapon recipe",
       [](BadgeTest& t, Lobby_Wallet& l) {
         // A recipe is two pairs of material index and amount, at 0 and 1 and at 2 and 3, followed
         // by the gold price at 4. The materials go to the record and the gold to the wallet, so
         // both sources have to be read for the dot to light.
         const EquipmentRecipe c = t.Rules().GetData_Craft_Weapon(2);
         t.Record().Material_Have[c[0]] += c[1];
         t.Record().Material_Have[c[2]] += c[3];
         l.Plus_Gold(c[4]);
       },
       [](U& u) {
         // The player follows these dots from the workshop button to the weapon tab and on to
         // rarity 2, the number the recipe was asked for. One missing dot would break that path.
         return On(u.RedIcon_Craft_Tap_Wp) && OnAt(u.RedIcon_Craft_Tap_Wp_Rare, 2) && On(u.RedIcon_Craft_Btn);
       }},
      {"a shield recipe", [](BadgeTest& t, Lobby_Wallet& l) { t.Rich(), l.Plus_Gold(1e9); },
       [](U& u) { return On(u.RedIcon_Craft_Tap_Sd) && OnAt(u.RedIcon_Craft_Tap_Sd_Rare, 6); }},
      {"an equipment recipe", [](BadgeTest& t, Lobby_Wallet& l) { t.Rich(), l.Plus_Gold(1e9); },
       [](U& u) { return On(u.RedIcon_Craft_Tap_Eq) && OnAt(u.RedIcon_Craft_Tap_Eq_Rare, 1); }},
      {"a pet recipe", [](BadgeTest& t, Lobby_Wallet& l) { t.Rich(), l.Plus_Gold(1e9); },
       [](U& u) { return On(u.RedIcon_Craft_Tap_Pet) && OnAt(u.RedIcon_Craft_Tap_Pet_Rare, 5); }},
      {"a ring recipe", [](BadgeTest& t, Lobby_Wallet& l) { t.Rich(), l.Plus_Gold(1e9); },
       [](U& u) { return On(u.RedIcon_Craft_Tap_Ring) && OnAt(u.RedIcon_Craft_Tap_Ring_Rare, 3); }},
      // Boxes light the shop's item tab, never the shop button.
      {"a skin box", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Box_Have[2] = 1; },
       [](U& u) { return On(u.RedIcon_Shop_Item_Skin_Mid) && On(u.RedIcon_Shop_Item_Tap) && !On(u.RedIcon_Shop); }},
      {"an equipment box", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Box_Have[8] = 1; },
       [](U& u) { return On(u.RedIcon_Shop_Item_Equipment_Mid) && !On(u.RedIcon_Shop); }},
      {"today's free skin draw", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Oneday_Shop_Buyed[51] = false; },
       [](U& u) { return On(u.RedIcon_Shop_Item_Skin_Mid) && On(u.RedIcon_Shop); }},
      {"today's free 11 draws", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Oneday_Shop_Buyed[52] = false; },
       [](U& u) { return On(u.RedIcon_Shop); }},
      {"today's free 55 draws", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Oneday_Shop_Buyed[53] = false; },
       [](U& u) { return On(u.RedIcon_Shop); }},
      {"the free gift", [](BadgeTest&, Lobby_Wallet&) { DataStreamManager::instance->BuffBool[15] = false; },
       [](U& u) { return On(u.RedIcon_Shop_Recharge_Free_Bot) && On(u.RedIcon_Shop_Recharge_Tap); }},
      {"the magic shop", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Magic_Shop_Buyed[0] = false; },
       [](U& u) { return On(u.RedIcon_Shop_Magicshop_Tap) && On(u.RedIcon_Shop); }},
      {"a skin for the book",
       [](BadgeTest& t, Lobby_Wallet&) {
         // Both flags are written because the quiet lobby copies owned to book. If skin 4 were
         // already owned its book flag would be true, and setting only the owned flag would light
         // nothing.
         t.Record().Skin_Bool[4] = true;
         t.Record().Skin_Book[4] = false;
       },
       [](U& u) { return OnAt(u.RedIcon_Book_Tap, 0) && On(u.RedIcon_Book); }},
      {"a weapon for the book", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Weapon_Bool[4] = true; },
       [](U& u) { return OnAt(u.RedIcon_Book_Tap, 1); }},
      {"a shield for the book", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Shield_Bool[4] = true; },
       [](U& u) { return OnAt(u.RedIcon_Book_Tap, 2); }},
      {"a helmet for the book", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Eq_3_Helmet_Bool[2] = true; },
       [](U& u) { return OnAt(u.RedIcon_Book_Tap, 3) && On(u.RedIcon_Book_Tap_3_Eqs); }},
      {"a ring for the book", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Eq_11_Ring_Bool[2] = true; },
       [](U& u) { return OnAt(u.RedIcon_Book_Tap, 11) && On(u.RedIcon_Book_Tap_9_Eqs); }},
      {"a charm for the book",
       [](BadgeTest&, Lobby_Wallet&) { DB_Equipment_Manager::instance->Get_Equipment_Bool(13, 2, true); },
       [](U& u) { return OnAt(u.RedIcon_Book_Tap, 13); }},
      {"a pet for the book", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Eq_15_Pet_Bool[2] = true; },
       [](U& u) { return OnAt(u.RedIcon_Book_Tap, 15); }},
      {"a monster collection", [](BadgeTest& t, Lobby_Wallet&) { t.Record().KILL_MON.Fill(1000000); },
       [](U& u) { return OnAt(u.RedIcon_Collection_Tap, 1) && On(u.RedIcon_Collection); }},
      {"an equipment collection",
       [](BadgeTest& t, Lobby_Wallet&) {
         // The owned counts of kinds 3 to 6 feed the second collection tab. All entries are
         // filled, so the row need not know which items a collection asks for.
         for (auto* a : {&t.Record().Eq_3_Have, &t.Record().Eq_4_Have, &t.Record().Eq_5_Have, &t.Record().Eq_6_Have})
           a->Fill(1000);
       },
       [](U& u) { return OnAt(u.RedIcon_Collection_Tap, 2); }},
      {"a second equipment collection",
       [](BadgeTest& t, Lobby_Wallet&) {
         // Kinds 7, 8, 11 and 15 feed the third tab. The split from the row above shows that each
         // group lights its own tab.
         for (auto* a : {&t.Record().Eq_7_Have, &t.Record().Eq_8_Have, &t.Record().Eq_11_Have, &t.Record().Eq_15_Have})
           a->Fill(1000);
       },
       [](U& u) { return OnAt(u.RedIcon_Collection_Tap, 3); }},
      {"a material collection", [](BadgeTest& t, Lobby_Wallet&) { t.Rich(); },
       [](U& u) { return OnAt(u.RedIcon_Collection_Tap, 4); }},
      {"a weapon soul collection", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Wp_Break_Soul.Fill(1000); },
       [](U& u) { return OnAt(u.RedIcon_Collection_Tap, 6); }},
      {"a shield soul collection", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Sd_Break_Soul.Fill(1000); },
       [](U& u) { return OnAt(u.RedIcon_Collection_Tap, 7); }},
      {"a skin piece collection", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Skin_Have.Fill(1000); },
       [](U& u) { return OnAt(u.RedIcon_Collection_Tap, 8); }},
      {"weapon mastery", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Weapon_Pro_Exp.Fill(1e9f); },
       [](U& u) { return OnAt(u.RedIcon_Pro_14_Tap, 1) && On(u.RedIcon_14_Pro); }},
      {"shield mastery", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Shield_Pro_Exp.Fill(1e9f); },
       [](U& u) { return OnAt(u.RedIcon_Pro_14_Tap, 2); }},
      {"skin mastery", [](BadgeTest& t, Lobby_Wallet&) { t.Record().Skin_Pro_Exp.Fill(1e9f); },
       [](U& u) { return OnAt(u.RedIcon_Pro_14_Tap, 3); }},
  };
  // The rules share one test, so a failure uses EXPECT and lets the remaining rows run. The name
  // in the message tells which row failed.
  for (const Rule& rule : rules) {
    // A fresh quiet lobby per rule keeps the rows independent; otherwise a dot lit by one row
    // could satisfy a later one.
    EnterQuiet();
    Ui().Check_Red_Icon();
    // The dark check proves that meet causes the change and that the dot was not simply on from
    // the start. Where a row joins several dots with &&, one dark dot is enough to pass here,
    // while the check after meet needs the whole row to hold.
    EXPECT_FALSE(rule.lit(Ui())) << rule.name << ": lit before its record meets it";
    rule.meet(*this, Wallet());
    // Needed a second time because most rows write fields directly, and the dots still show the
    // state from before meet.
    Ui().Check_Red_Icon();
    EXPECT_TRUE(rule.lit(Ui())) << rule.name;
  }
}

// What neither buys lights neither dot: materials and boss coins pay no avatar (its pieces do)
// and no sword soul (gold or gems do); a short price lights nothing.
TEST_F(BadgeTest, TheAvatarAndSoulDotsTestThePriceTheirRowsGive) {
  EnterQuiet();
  const Ref16Honor& avatar = TableOf<Ref16Honor>(RulesTables::Get()).at(1);
  const RefSwordsoul& soul = TableOf<RefSwordsoul>(RulesTables::Get()).at(1);
  // Everything is made plentiful and then gold and gems are taken away, so what remains is wealth
  // that must not count for either dot. The zeroing has to come before LOAD_DATA, or the wallet
  // would start out with the large amounts.
  Rich();
  Record().gold = 0;
  Record().gem = 0;
  Wallet().LOAD_DATA();
  // One piece short of the price, the closest amount that must still stay dark.
  Record().Avator_Piece[avatar.ITEM_BUY_NEED_MATERIAL_INDEX] = avatar.ITEM_BUY_NEED_MATERIAL_NUMBER - 1;
  // The wallet starts from no gold and no gems, so it now holds exactly one less than the price: a
  // price of 100 would leave 99.
  Wallet().Item_Plus(soul.BUY_TYPE, 0, soul.BUY_PRICE - 1);
  Ui().Check_Red_Icon();
  EXPECT_FALSE(On(Ui().RedIcon_Equipment_Tap_Avator));
  EXPECT_FALSE(On(Ui().RedIcon_Equipment_Tap_Soul));
  // The Adventurer shortcut opens the grades: it carries the grades' dot, not the avatar's.
  EXPECT_NE(Ui().RedIcon_Equipment_Tap_Avator->Parent(), Find("Canvas/All/Page/Pages/Page0/Shortcuts/Adventurer"));
}

// Every rarity the workshop's badge counts has its cell: a dot never points at a dim row.
TEST_F(BadgeTest, EveryRecipeTheWorkshopBadgeCountsHasACell) {
  EnterQuiet();
  Rich();
  // Rich fills only the record, so the wallet is loaded from it before its own gold is added.
  Wallet().LOAD_DATA();
  Wallet().Plus_Gold(1e9);
  Ui().Check_Red_Icon();
  // The argument is a null pointer that is never dereferenced. Only its type matters: decltype
  // with the pointer removed gives the component class to search for. The set folds several cells
  // of the same rarity into one entry.
  auto rarities = [](auto* cell) {
    std::set<int> found;
    for (auto* c : engine::FindComponents<std::remove_pointer_t<decltype(cell)>>(true)) found.insert(c->Craft_Rare);
    return found;
  };
  // The dots are held by reference and so stay those of the live lobby, while the rarities are a
  // copy made when the array is built.
  struct Family {
    const char* name;
    const Lobby_UI_Script::Objects& dots;
    std::set<int> cells;
  };
  const Family families[] = {
      {"weapon", Ui().RedIcon_Craft_Tap_Wp_Rare, rarities(static_cast<Btn_Wp_Craft*>(nullptr))},
      {"shield", Ui().RedIcon_Craft_Tap_Sd_Rare, rarities(static_cast<Btn_Sd_Craft*>(nullptr))},
      {"armour", Ui().RedIcon_Craft_Tap_Eq_Rare, rarities(static_cast<Btn_Eq_Craft*>(nullptr))},
      {"pet", Ui().RedIcon_Craft_Tap_Pet_Rare, rarities(static_cast<Btn_Pet_Craft*>(nullptr))},
      {"ring", Ui().RedIcon_Craft_Tap_Ring_Rare, rarities(static_cast<Btn_Ring_Craft*>(nullptr))},
  };
  for (const Family& f : families) {
    int lit = 0;
    // Index 0 is not examined, since the recipes start at rarity 1. Dark rarities are skipped: a
    // cell is demanded only where the badge actually points.
    for (int r = 1; r < f.dots.Length(); r++) {
      if (!OnAt(f.dots, r)) continue;
      lit++;
      EXPECT_TRUE(f.cells.count(r)) << f.name << " rarity " << r << " is counted by the badge and has no cell";
    }
    // Without this a family whose dots were all dark would pass, because the loop above would have
    // compared nothing.
    EXPECT_GT(lit, 0) << f.name;
  }
  // The jewellery's top recipes take the Mythic Ore and Crystal: they have cells too.
  std::set<std::pair<int, int>> jewels;
  // Jewellery cells share one class across kinds, so each is identified by kind and rarity
  // together.
  for (auto* c : engine::FindComponents<Btn_Eq_All_Craft>(true)) jewels.insert({c->Eq_Type, c->Craft_Rare});
  // Three kinds with seven rarities each make 21 pairs that must be present.
  for (int type : {9, 10, 12})
    for (int r = 1; r <= 7; r++) EXPECT_TRUE(jewels.count({type, r})) << "kind " << type << " rarity " << r;
}

// A check-in reward ready lights the events' first tab.
TEST_F(BadgeTest, AReadyCheckInLightsTheEventDots) {
  EnterQuiet();
  Check_7* checkIn = Check_7::instance;
  ASSERT_NE(checkIn, nullptr);
  // The connection is held true throughout, so the ready flag is the only thing that differs
  // between the dark and the lit check.
  checkIn->Connected_Internet = true;
  checkIn->Ready_Get_Reward = false;
  Ui().Check_Red_Icon();
  EXPECT_FALSE(OnAt(Ui().RedIcon_Event_Tap, 0));
  checkIn->Ready_Get_Reward = true;
  Ui().Check_Red_Icon();
  EXPECT_TRUE(On(Ui().RedIcon_Event));
  EXPECT_TRUE(OnAt(Ui().RedIcon_Event_Tap, 0));
  // Below the events' level: dark.
  Record().playerLevel = Unlock_Lv_Manager::instance->LV_Event_BTN - 1;
  // The reward is still ready and the level is one below the gate, so only the level can have
  // turned the dot off.
  Ui().Check_Red_Icon();
  EXPECT_FALSE(On(Ui().RedIcon_Event));
}

TEST_F(BadgeTest, LevelGatesKeepTheirDotsDarkUntilTheLevel) {
  Lobby_Pages& lobby = EnterQuiet(0);
  // Both records are met before the first check. From here on only the level changes, so each dot
  // that appears does so because its gate opened.
  Record().Red_On_Equipment[3] = true;
  Record().Eq_3_Helmet_Bool[2] = true;
  Ui().Check_Red_Icon();
  EXPECT_FALSE(OnAt(Ui().RedIcon_Equipment_Tap, 3));
  EXPECT_FALSE(OnAt(Ui().RedIcon_Book_Tap, 3)) << "no armour book dots at level 5 or less";
  // Level 5 separates the two gates: it is enough for the equipment dot and still too low for the
  // book.
  Record().playerLevel = 5;
  Ui().Check_Red_Icon();
  EXPECT_TRUE(OnAt(Ui().RedIcon_Equipment_Tap, 3));
  EXPECT_FALSE(OnAt(Ui().RedIcon_Book_Tap, 3));
  // The book's gate is strictly above 5, so 6 is the first level that passes.
  Record().playerLevel = 6;
  Ui().Check_Red_Icon();
  EXPECT_TRUE(OnAt(Ui().RedIcon_Book_Tap, 3));
  // Opening the slot type's list clears its flag and its dot at once.
  lobby.toselect_type_0(3);
  // Check_Red_Icon is not called between opening the list and these checks, so opening it has to
  // clear both the flag and the dot by itself.
  EXPECT_FALSE(Record().Red_On_Equipment[3]);
  EXPECT_FALSE(OnAt(Ui().RedIcon_Equipment_Tap, 3));
}

TEST_F(BadgeTest, ANewItemDotClearedByOpeningItsListStaysClearedAfterARestart) {
  Lobby_Pages& lobby = EnterQuiet();
  Lobby_Hero& hero = *Lobby_Hero::instance;
  Record().Red_On_Equipment[5] = true;
  Record().Red_On_Skins[2] = true;
  // The flags must be in the store before they can be seen to leave it. The assertion below
  // confirms that, as otherwise the later checks for false would pass without proving anything.
  Wallet().SAVE_DATA(false);
  ASSERT_TRUE(Stored().Red_On_Equipment[5]);
  lobby.toselect_type_0(5);
  hero.select_tap_1(1);
  // Stored() gives the saved copy, and the test made no save of its own after opening the lists.
  // The cleared flags can only be there if opening a list saves them.
  EXPECT_FALSE(Stored().Red_On_Equipment[5]);
  EXPECT_FALSE(Stored().Red_On_Skins[2]);
  // Opening a list with no new item behind it stores nothing.
  const int saves = Saves();
  lobby.toselect_type_0(5);
  hero.select_tap_1(1);
  // Both flags are already clear, so the second opening has nothing to change and the count of
  // saves must not move.
  EXPECT_EQ(Saves(), saves);
}

TEST_F(BadgeTest, ACollectionOfOneRarityLightsOnlyItsOwnSubBadge) {
  EnterQuiet();
  const auto& rows = TableOf<RefMonCollect>(RulesTables::Get());
  // Zero means that no row was found; keys start at 1, so it cannot be mistaken for one. The loop
  // condition tests it and stops at the first row of rarity 3.
  int chosen = 0;
  for (int key = 1; key <= Rules().MAX_MONCL_INDEX && !chosen; key++)
    if (rows.at(key).S_SCO_RARE == 3) chosen = key;
  ASSERT_NE(chosen, 0);
  // Every row except the chosen one is marked as collected, so no other row can light a sub-badge
  // whatever the kill counts are.
  for (int key = 1; key <= Rules().MAX_MONCL_INDEX; key++) Record().MONSTER_COLLECTION[key] = key != chosen;
  // Exactly the number of kills the row asks for, which also shows that reaching the number is
  // enough.
  Record().KILL_MON[rows.at(chosen).S_SCO_MON_INDEX] = rows.at(chosen).S_SCO_MON_NUM;
  Ui().Check_Red_Icon();
  // Sub-badges count from 0 and rarities from 1, so rarity 3 belongs to index 2. The other four
  // are compared as well and have to be dark.
  for (int r = 0; r < 5; r++) EXPECT_EQ(OnAt(Ui().RedIcon_Collection_Tap0_Moncl, r), r == 2) << r;
  EXPECT_TRUE(OnAt(Ui().RedIcon_Collection_Tap, 1));
}

// Locks: the main buttons and tabs answer only from their level; the lock says which.
TEST_F(BadgeTest, LockedButtonsAnswerWithTheirLevelAndOpenWithIt) {
  // The level is set before entering, so the lobby is built with its locks closed.
  Record().playerLevel = 0;
  Enter();
  auto tappable = [this](const char* path) {
    engine::SceneObject* o = Find(path);
    // A missing object reads as not tappable. An object that is found must carry a Button, because
    // the component is used without a test.
    return o && o->GetComponent<engine::Button>()->Enabled();
  };
  EXPECT_FALSE(tappable("Canvas/Bottom/Equipment"));
  EXPECT_TRUE(Shown("Canvas/Bottom/Equipment/Lock"));
  EXPECT_TRUE(tappable("Canvas/Bottom/Options")) << "no lock on the options";
  EXPECT_FALSE(Shown("PracticeFight/Pot"));
  // The tap goes to the lock and not to the button under it, which does not answer at this level.
  ASSERT_TRUE(Tap("Canvas/Bottom/Shop/Lock"));
  ASSERT_NE(Find("Canvas/Popups/SMSG_LOCKED"), nullptr);
  EXPECT_EQ(Find("Canvas/Popups/SMSG_LOCKED")->GetComponent<engine::Label>()->Text(), "Unlocks at Lv.8");
  // Calling back() on an empty list is undefined, so this has to stop the test before the next
  // line reads the last sound.
  ASSERT_FALSE(engine::EventLog::OfKind("sound").empty());
  EXPECT_NE(engine::EventLog::OfKind("sound").back().text.find("sfx_error"), std::string::npos);

  // Indices without a lock show nothing; the skin tabs say their level.
  const int popups = Popups();
  // Index 7 has no lock message, so the number of popups must stay as it was.
  Ui().Locked_Popup(7);
  EXPECT_EQ(Popups(), popups);
  Ui().Locked_Popup(101);
  Frames(1);
  EXPECT_EQ(Find("Canvas/Popups/SMSG_LOCKED")->GetComponent<engine::Label>()->Text(),
            "Unlocks at Lv." + std::to_string(Unlock_Lv_Manager::instance->Tap_LV_Skin));

  // Skill and artifact slots say their level on their own tabs, which stop answering while
  // locked; the 55 draws say theirs always.
  const std::string skill = "Canvas/All/Page/Pages/Page2/SkillTabs/Panels/Panel0/Choose/Skill";
  EXPECT_TRUE(Find(skill + "1/Lock")->ActiveSelf()) << "the first skill opens at level 1";
  EXPECT_FALSE(tappable((skill + "1").c_str()));
  // The cells are numbered from 1 and the level table from 0, so Skill2 reads entry 1.
  EXPECT_EQ(Find(skill + "2/Lock/Level")->GetComponent<engine::Label>()->Text(),
            "LV." + std::to_string(Unlock_Lv_Manager::instance->UNLOCK_LV_SKILL[1]));
  const std::string artifact = "Canvas/All/Page/Pages/Page0/Slots/Slot21/Panel/EquipSlots/Slot";
  // Artifact slots count from 0 on both sides, so here the slot number and the argument are the
  // same.
  EXPECT_EQ(Find(artifact + "0/Lock/Level")->GetComponent<engine::Label>()->Text(),
            "LV." + std::to_string(DataBaseScript::instance->Get_Unlock_Artifact_Lv(0)));
  EXPECT_FALSE(tappable((artifact + "0").c_str()));
  EXPECT_EQ(Ui().Label_Locked_Lv_Skin_Draw_55x->Text(), "Lv.20");
  EXPECT_FALSE(Ui().BTN_SKIN_DRAW_55X->ActiveSelf());

  Record().playerLevel = Unlock_Lv_Manager::instance->LV_Shop_BTN;
  // Raising the level only changes the record. This call applies it to the locks of the lobby that
  // is already open.
  Ui().Check_ALL_Unlock();
  EXPECT_FALSE(Find(skill + "1/Lock")->ActiveSelf());
  EXPECT_FALSE(Find(skill + "3/Lock")->ActiveSelf()) << "the third skill opens at level 8";
  EXPECT_TRUE(tappable((skill + "3").c_str()));
  // The third skill is open and the fourth still closed at the same level, which shows that each
  // slot is compared with its own level and that they do not open together.
  EXPECT_TRUE(Find(skill + "4/Lock")->ActiveSelf());
  EXPECT_FALSE(tappable((skill + "4").c_str()));
  EXPECT_TRUE(tappable("Canvas/Bottom/Shop"));
  EXPECT_FALSE(Shown("Canvas/Bottom/Shop/Lock"));
  EXPECT_TRUE(tappable("Canvas/Bottom/Workshop"));
  // The mine opens later than the shop, so it must stay locked when the shop and the workshop have
  // opened.
  EXPECT_FALSE(tappable("Canvas/Bottom/Mine"));
  EXPECT_TRUE(Shown("Canvas/Header/BuyGold"));
}

}  // namespace
