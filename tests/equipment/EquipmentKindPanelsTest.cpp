// The charm, adventurer and artifact panels on the shipped lobby, and the equipment overview
// sheet on the shipped lobby and on the rules' bare hero.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/State_Manager.h"
#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/Ref19Adv.h"
#include "data/RefShield.h"
#include "data/RefSkin.h"
#include "data/RefWeapon.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/AdventurerPanel.h"
#include "equipment/ArtifactPanel.h"
#include "equipment/CharmPanel.h"
#include "equipment/EquipmentOverview.h"
#include "equipment/Lobby_Equipment.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "tests/support/rules/RulesFixture.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Drives the equipment panels as a player would, by messages to the lobby object and taps on scene
// paths, and reads the result back from labels, sprites and active flags. The starting record is
// filled in before the lobby is entered, and a panel is opened before its parts are looked at. The
// artifact tests share one prepared record and an open panel. The overview sheet is tested twice:
// in the lobby for what is worn, and on a small hand-made rule set where the line values can be
// written down exactly.
class KindPanelTest : public LobbyTest {
 protected:
  // The instance exists only once the lobby has been entered, so Enter must come before this and
  // before Call and Open.
  Lobby_Equipment& Lobby() { return *Lobby_Equipment::instance; }
  // The handler is found by its name as text. Renaming one in the lobby does not break the build
  // here, so these strings must be changed along with it.
  void Call(const char* method, engine::Arg arg = {}) { Lobby().Object().SendMessage(method, arg); }
  static std::string Panel(int type) {
    return "Canvas/All/Page/Pages/Page0/Slots/Slot" + std::to_string(type) + "/Panel";
  }
  // The page is chosen first and the slot type second, since the slot panels lie under Page0.
  void Open(int type) {
    Call("SelectBot", 0);
    Call("toselect_type_0", type);
  }
  // A missing object or label gives a marker text instead of a crash, so it cannot be taken for a
  // label that is there but empty.
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    if (!o || !o->GetComponent<engine::Label>()) return "<none>";
    return o->GetComponent<engine::Label>()->Text();
  }
  // Unlike Text and On, this does not check the path. The object and its sprite must exist.
  engine::Sprite& SpriteAt(const std::string& path) { return *Find(path)->GetComponent<engine::Sprite>(); }
  // A missing object counts as off. An expected false therefore also passes for a path that is not
  // there, and where that matters a test asks Find as well.
  bool On(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveSelf();
  }
  DB_Equipment_Manager& Db() { return *DB_Equipment_Manager::instance; }
  const DataBaseScript& Rules() { return *DataBaseScript::instance; }
};

// ---- Charms ----

TEST_F(KindPanelTest, CharmGridShowsOwnedCharmsOfTheTabUnlessSwitchedToAll) {
  // Charms 3 and 7 belong to the first tab of a hundred, charm 150 to the second. That separates
  // what the tab shows from what the owned count covers.
  Record().Eq_13_Charm_Bool[3] = Record().Eq_13_Charm_Bool[7] = true;
  Record().Eq_13_Charm_Bool[150] = true;
  Enter();
  Open(13);
  INVEN_UI_EQ_13& p = *INVEN_UI_EQ_13::instance;
  // Cells are numbered like the items, from 1, so entry 0 is skipped.
  auto shown = [&](const SceneList<engine::SceneObject>& cells) {
    std::vector<int> out;
    for (int k = 1; k < cells.Length(); k++)
      if (cells.At(k)->ActiveSelf()) out.push_back(k);
    return out;
  };
  // The count runs over all tabs, so charm 150 is in it although the open grid does not show it.
  EXPECT_EQ(Text(Panel(13) + "/Owned"), "3 / 300");
  EXPECT_EQ(shown(p.DIV_INVENS_0), (std::vector<int>{3, 7}));
  // Shown cells close up instead of keeping their numbered places: 3 takes the first column at
  // -260 and 7 the next, 130 further right.
  EXPECT_EQ(p.DIV_INVENS_0.At(3)->LocalPosition(), (engine::Vector3{-260, 0, 0}));
  EXPECT_EQ(p.DIV_INVENS_0.At(7)->LocalPosition(), (engine::Vector3{-130, 0, 0}));
  EXPECT_EQ(SpriteAt(Panel(13) + "/OwnedOnly").SpriteName(), "checkmark_on");

  ASSERT_TRUE(Tap(Panel(13) + "/OwnedOnly"));
  EXPECT_EQ(shown(p.DIV_INVENS_0).size(), 100u);
  // With everything shown the grid has five columns. Charm 6 is the sixth cell, so it starts the
  // second row: back at -260 and 130 down.
  EXPECT_EQ(p.DIV_INVENS_0.At(6)->LocalPosition(), (engine::Vector3{-260, -130, 0}));
  EXPECT_EQ(SpriteAt(Panel(13) + "/OwnedOnly").SpriteName(), "checkmark_off");

  ASSERT_TRUE(Tap(Panel(13) + "/Tabs/Tab1"));
  EXPECT_EQ(p.State_Tap, 1);
  EXPECT_TRUE(On(Panel(13) + "/Pages/Page1"));
  EXPECT_FALSE(On(Panel(13) + "/Pages/Page0"));
  EXPECT_EQ(SpriteAt(Panel(13) + "/Tabs/Tab1").SpriteName(), "Btn_Orange_On");
  // A tab the panel does not have is ignored.
  p.totap(3);
  p.totap(-1);
  // Three hundred charms make tabs 0 to 2, so 3 and -1 lie just outside on either side.
  EXPECT_EQ(p.State_Tap, 1);
  EXPECT_TRUE(Logged("Charm panel: tab 3 does not exist"));
}

TEST_F(KindPanelTest, CharmDetailFollowsTheSelectionWhateverTabIsShownAndNeverOffersEquipOrUpgrade) {
  Record().Eq_13_Charm_Bool[150] = true;
  Record().Eq_13_Charm_Plus[150] = 2;
  Record().Eq_13_Charm_Have[150] = 3;
  Enter();
  Open(13);
  // Charm 150 is chosen while the first tab is open. The detail must follow the choice, and the
  // grid must stay on its page.
  Call("toselect_13", 150);
  const std::string d = Panel(13) + "/Detail";
  EXPECT_EQ(Text(d + "/No"), "no.150");
  EXPECT_EQ(SpriteAt(d + "/Icon").SpriteName(), Db().Get_Sprite_Name_Equipment(13, 150));
  // A reverse search from position 0 can match only at the start, so this checks that the name
  // begins with the prefix.
  EXPECT_EQ(SpriteAt(d + "/Icon").SpriteName().rfind("eq_charm_hard_", 0), 0u);
  EXPECT_TRUE(On(Panel(13) + "/Pages/Page0"));
  EXPECT_EQ(Text(d + "/Plus"), "+2");
  const int defence = static_cast<int>(Db().Get_Eq_Csv_Data(13, 150)[1]);
  // The label holds the table's defence and then, in green, what the +2 adds to it. Both are taken
  // from the rules, so a change in the table does not break the test.
  EXPECT_EQ(Text(d + "/Defence"),
            std::to_string(defence) + "[99FF66](+" + std::to_string(Rules().Plus_Hp_Equipment(2, defence)) + ")[-]");
  // Copies held, then copies needed for the next step. The charm that is not owned shows 0 / 1.
  EXPECT_EQ(Text(d + "/UpgradePrice/Price"), "3 / 4");
  // An owned charm shows as worn without being put on, which is why the equip button stays off.
  EXPECT_TRUE(On(d + "/Equipped"));
  EXPECT_FALSE(On(d + "/LockCover"));
  for (const char* b : {"/Equip", "/Upgrade", "/UpgradeMax"}) EXPECT_FALSE(On(d + b)) << b;

  // A charm not owned: lock cover, grey icon, empty plus; defence and price still drawn.
  Call("toselect_13", 12);
  EXPECT_TRUE(On(d + "/LockCover"));
  EXPECT_TRUE(On(d + "/Locked"));
  EXPECT_FALSE(On(d + "/Equipped"));
  EXPECT_EQ(SpriteAt(d + "/Icon").GetColor(), Rules().Get_Color_Gray());
  EXPECT_EQ(Text(d + "/Plus"), "");
  EXPECT_EQ(Text(d + "/Copies"), "");
  EXPECT_EQ(Text(d + "/UpgradePrice/Price"), "0 / 1");
  EXPECT_FLOAT_EQ(SpriteAt(d + "/UpgradePrice").GetColor().a, 0.3f);
  for (const char* b : {"/Equip", "/Upgrade", "/UpgradeMax"}) EXPECT_FALSE(On(d + b)) << b;
}

// ---- Lock marks of the cells ----

// A sword-soul or TB cell marks an item its owner does not have; a pet or avatar cell has no lock
// mark at all, owned or not (nothing there is locked).
TEST_F(KindPanelTest, OnlySoulAndTbCellsMarkWhatIsNotOwned) {
  // Item 1 of each kind is owned and item 2 is not, so one pair of cells per panel covers both
  // states.
  Record().Eq_15_Pet_Bool[1] = Record().Eq_16_Honor_Bool[1] = true;
  Record().Eq_17_Swordsoul_Bool[1] = Record().Eq_18_Tb_Bool[1] = true;
  Enter();
  for (int type : {15, 16, 17, 18}) {
    SCOPED_TRACE("slot type " + std::to_string(type));
    Call("CloseUI");
    Open(type);
    const std::string grid = Panel(type) + "/Grid/Item";
    const bool marks = type == 17 || type == 18;
    EXPECT_FALSE(On(grid + "1/Lock")) << "owned";
    EXPECT_EQ(On(grid + "2/Lock"), marks) << "not owned";
    // The checks above cannot tell a hidden mark from a missing one. For pets and avatars the mark
    // must not exist at all.
    if (!marks) {
      EXPECT_EQ(Find(grid + "1/Lock"), nullptr);
    }
  }
}

// ---- Adventurer grades ----

TEST_F(KindPanelTest, AdventurerGradesShowTheirBonusesOwnedOrNotAndTheCurrentOne) {
  Record().Bool_Advanturer[2] = true;
  Enter();
  Open(19);
  const std::string d = Panel(19) + "/Detail";
  // The expected bonuses are read from the grade's table row, so they follow the data.
  const Ref19Adv& row = TableOf<Ref19Adv>(RulesTables::Get()).at(1);
  // Grade 1 is selected on entry and not owned: its bonuses under the lock.
  EXPECT_EQ(Text(d + "/No"), "no.1");
  EXPECT_EQ(Text(d + "/Damage/Value"), "+" + std::to_string(row.EQ_DAM_UP) + "%");
  EXPECT_EQ(Text(d + "/HP/Value"), "+" + std::to_string(row.EQ_HP_UP));
  EXPECT_EQ(Text(d + "/Potion/Value"), "+" + std::to_string(row.EQ_POTION_UP));
  EXPECT_TRUE(On(d + "/LockCover"));
  EXPECT_TRUE(On(d + "/Locked"));
  EXPECT_FALSE(On(d + "/Equip"));
  EXPECT_EQ(SpriteAt(d + "/Frame").GetColor(), Rules().Get_Color_Advanturer_Grade(1));

  // Grade 2 is the owned one, so choosing it swaps the lock for the equip button. Wearing it then
  // swaps the button for the worn mark.
  ASSERT_TRUE(Tap(Panel(19) + "/Grades/Grade2"));
  EXPECT_TRUE(On(d + "/Equip"));
  EXPECT_FALSE(On(d + "/LockCover"));
  ASSERT_TRUE(Tap(d + "/Equip"));
  EXPECT_EQ(Record().Now_Advanturer, 2);
  EXPECT_TRUE(On(d + "/Equipped"));
  EXPECT_FALSE(On(d + "/Equip"));
  EXPECT_FALSE(On(d + "/Locked"));
}

// ---- Artifacts ----

class ArtifactPanelTest : public KindPanelTest {
 protected:
  // The record is filled before Enter so that the panel first draws with it. Artifacts 2, 4 and 6
  // are owned, and 4 sits in slot 2 at +3, which leaves slot 0, chosen on entry, empty.
  void SetUp() override {
    KindPanelTest::SetUp();
    GameData& r = Record();
    r.playerLevel = 50;  // every artifact slot open
    for (int i : {2, 4, 6}) r.Artipact_Bool[i] = true;
    r.Equiped_21_Artifact[2] = 4;
    r.Artipact_Plus[4] = 3;
    Enter();
    Open(21);
    panel = INVEN_UI_EQ_ARTIFACT::instance;
  }
  std::string D(const char* part) { return Panel(21) + "/Detail" + part; }
  std::string S(int slot, const char* part = "") {
    return Panel(21) + "/EquipSlots/Slot" + std::to_string(slot) + part;
  }
  // Set at the end of SetUp, once the panel is open. It belongs to the scene and is not released
  // here.
  INVEN_UI_EQ_ARTIFACT* panel = nullptr;
};

TEST_F(ArtifactPanelTest, ChoosingASlotSelectsWhatItHoldsAndTheButtonsFollowTheSlots) {
  // Slot 0 is chosen and empty: nothing selected, the detail hidden, the mark on slot 0.
  EXPECT_FALSE(On(Panel(21) + "/Detail"));
  EXPECT_TRUE(On(S(0, "/Chosen")));
  EXPECT_EQ(Text(S(2, "/Plus")), "+3");
  EXPECT_EQ(Text(S(0, "/Plus")), "");

  // Artifact 4 is worn in slot 2: chosen from the grid with slot 0 chosen it shows as worn.
  Call("toselect_eq", engine::Arg(engine::IntPair{21, 4}));
  EXPECT_TRUE(On(Panel(21) + "/Detail"));
  // The buttons compare the artifact with the chosen slot, not just with what is worn. Worn in
  // another slot it shows only the worn mark; once its own slot is chosen it can be taken off.
  EXPECT_TRUE(On(D("/EquipButtons/Equipped")));
  EXPECT_FALSE(On(D("/EquipButtons/Equip")));
  EXPECT_FALSE(On(D("/EquipButtons/Unequip")));
  // The second value of the table row is the base damage, and the green part is what +3 adds to
  // it.
  const int base = static_cast<int>(Db().Get_Eq_Csv_Data(21, 4)[1]);
  EXPECT_EQ(Text(D("/DamageUp")), "+" + std::to_string(base) + "[99FF66](+" +
                                      std::to_string(Rules().Get_Equipment_Default_Ability_Plus(21, 3, base)) + ")[-]");

  ASSERT_TRUE(Tap(S(2)));
  // Choosing a filled slot also selects its artifact, so the detail moves along with it.
  EXPECT_EQ(Lobby().Selected_Eq_Index[21], 4);
  EXPECT_TRUE(On(D("/EquipButtons/Unequip")));
  EXPECT_FALSE(On(D("/EquipButtons/Equipped")));
  EXPECT_TRUE(On(S(2, "/Chosen")));
  EXPECT_FALSE(On(S(0, "/Chosen")));

  // Another owned artifact goes into the chosen slot; choosing an empty slot moves only the mark.
  Call("toselect_eq", engine::Arg(engine::IntPair{21, 6}));
  EXPECT_TRUE(On(D("/EquipButtons/Equip")));
  ASSERT_TRUE(Tap(D("/EquipButtons/Equip")));
  // Artifact 6 replaces 4 directly. The slot does not have to be emptied first.
  EXPECT_EQ(Record().Equiped_21_Artifact[2], 6);
  EXPECT_TRUE(On(D("/EquipButtons/Unequip")));
  ASSERT_TRUE(Tap(S(4)));
  // Index 0 stands for no selection, which hides the detail.
  EXPECT_EQ(Lobby().Selected_Eq_Index[21], 0);
  EXPECT_FALSE(On(Panel(21) + "/Detail"));
  EXPECT_TRUE(On(S(4, "/Chosen")));
  EXPECT_TRUE(On(Panel(21) + "/Grid/Item6"));

  // Only slots 0 to 4 exist; the input lock holds the slot choice.
  panel->toselect_eq_tap(5);
  panel->toselect_eq_tap(-1);
  EXPECT_EQ(panel->State_Selected_Tap, 4);
  EXPECT_TRUE(Logged("Artifact panel: equip slot 5 does not exist"));
  // The lock stays closed from here on, so a step added below that needs input must open it again
  // first.
  State_Manager::instance->UI_ACTIVE = false;
  panel->toselect_eq_tap(2);
  EXPECT_EQ(panel->State_Selected_Tap, 4);
}

TEST_F(ArtifactPanelTest, UpgradesRunToPlusFifty) {
  // The step from +49 to +50 takes 2,004 copies, and exactly that many are held, so the upgrade
  // just goes through and leaves 0. The record changes after the panel was drawn, so the selection
  // that follows is needed to show the new numbers.
  Record().Artipact_Plus[6] = 49;
  Record().Artipact_Have[6] = 2004;
  Call("toselect_eq", engine::Arg(engine::IntPair{21, 6}));
  EXPECT_EQ(Text(D("/Upgrade/Price")), "2,004 / 2,004");
  EXPECT_TRUE(On(D("/Upgrade")));
  EXPECT_FALSE(On(D("/UpgradeMax")));
  ASSERT_TRUE(Tap(D("/Upgrade")));
  EXPECT_EQ(Record().Artipact_Plus[6], 50);
  EXPECT_EQ(Record().Artipact_Have[6], 0);
  // At +50 the upgrade button gives way to the one for the maximum. The two are not shown
  // together.
  EXPECT_FALSE(On(D("/Upgrade")));
  EXPECT_TRUE(On(D("/UpgradeMax")));
  EXPECT_FLOAT_EQ(SpriteAt(D("/Break/BreakOne")).GetColor().a, 0.4f);
  // Not owned: no upgrade object at all, the locked state instead of the equip buttons.
  Call("toselect_eq", engine::Arg(engine::IntPair{21, 9}));
  EXPECT_FALSE(On(D("/Upgrade")));
  EXPECT_FALSE(On(D("/UpgradeMax")));
  EXPECT_FALSE(On(D("/EquipButtons")));
  EXPECT_TRUE(On(D("/Locked")));
}

// ---- The overview sheet ----

TEST_F(KindPanelTest, OverviewShowsWhatIsWornAndEmptyEntriesAsEmpty) {
  GameData& r = Record();
  // A worn helmet, a pet below its cap, a single charm and no support weapon give one example each
  // of a filled, a levelled, a counted and an empty entry.
  r.Equiped_3_Helmet = 2;
  r.Eq_3_Helmet_Bool[2] = true;
  r.Equiped_15_Pet = 7;  // rarity 3: level cap 15
  r.Eq_15_Pet_Bool[7] = true;
  r.Eq_15_Pet_Level[7] = 7;
  r.Inven_Weapon_Index[1] = 0;  // no support weapon
  r.Eq_13_Charm_Bool[4] = true;
  Enter();
  const std::string o = "Canvas/All/Page/Pages/Page7/StatSheets/Sheet0/Overview";
  ASSERT_TRUE(Tap("Canvas/Bottom/Info"));
  EXPECT_EQ(SpriteAt(o + "/Portrait").SpriteName(), "h1");
  EXPECT_EQ(Text(o + "/Slots/Slot1/Plus"), "+0");
  // The two weapon entries are crossed: Slot1 shows the first place of the weapon list and Slot0
  // the second, which holds the support weapon.
  EXPECT_EQ(SpriteAt(o + "/Slots/Slot1/Icon").SpriteName(), "wp_" + std::to_string(r.Inven_Weapon_Index[0]));
  EXPECT_FALSE(On(o + "/Slots/Slot0/Icon"));
  EXPECT_FALSE(On(o + "/Slots/Slot0/Frame"));
  // An empty entry has no plus text at all, while a worn item that was never upgraded shows +0.
  EXPECT_EQ(Text(o + "/Slots/Slot0/Plus"), "");
  EXPECT_EQ(Text(o + "/Slots/Slot3/Plus"), "+0");
  EXPECT_EQ(SpriteAt(o + "/Slots/Slot3/Icon").SpriteName(), "eq_3_2");
  EXPECT_FALSE(On(o + "/Slots/Slot4/Icon"));
  EXPECT_FALSE(On(o + "/Slots/Slot4/Frame"));
  EXPECT_EQ(Text(o + "/Slots/Slot4/Plus"), "");
  EXPECT_EQ(Text(o + "/Slots/Slot15/Level"), "Lv.7");
  EXPECT_EQ(Text(o + "/Slots/Slot13/Owned"), "[99FF66]1[-] / 300");
  // The free support place must be skipped before any look into the weapon table. A lookup with
  // index 0 would be logged.
  EXPECT_FALSE(Logged("names no weapon"));

  // Drawn again each time it is shown: the pet at its cap, an avatar worn.
  r.Eq_15_Pet_Level[7] = 15;
  r.Equiped_16_Honor = 3;
  r.Eq_16_Honor_Bool[3] = true;
  // The button works as a switch, so the page has to be closed before the second tap can show it,
  // and draw it, afresh.
  ASSERT_TRUE(Tap("Canvas/Bottom/Info"));  // closes the page
  ASSERT_TRUE(Tap("Canvas/Bottom/Info"));
  EXPECT_EQ(Text(o + "/Slots/Slot15/Level"), "Lv.Max");
  EXPECT_EQ(Find(o + "/Slots/Slot15/Level")->GetComponent<engine::Label>()->GetColor(), (engine::Color{0, 1, 0, 1}));
  // A worn avatar takes the place of the plain hero's portrait.
  EXPECT_EQ(SpriteAt(o + "/Portrait").SpriteName(), "avt_3");
  EXPECT_EQ(Text(o + "/Stats/Power/Value"), Rules().Get_String_Number_Gold(Rules().Get_Total_Power()));
}

// The sheet on the rules' bare hero (main weapon 1, shield 1, skin 1, level 1): every line.
class OverviewRulesTest : public RulesFixture {
 protected:
  void SetUp() override {
    RulesFixture::SetUp();
    db->MAX_MONCL_INDEX = db->MAX_WP_CL_INDEX = db->MAX_SD_CL_INDEX = db->MAX_SKIN_PIECE_CL_INDEX = 0;
    db->MAX_MATCL_INDEX = db->MAX_EQCL_INDEX = db->MAX_EQCL2_INDEX = db->MAX_SKINCL_INDEX = 0;
    db->MAX_P_SKILL_INDEX = 0;
    for (int kind = 0; kind <= 21; ++kind) eq->MAX_EQ_INDEX[kind] = 2;
    // Overrides the loop's value, since these tests fill only one weapon row and one shield row.
    eq->MAX_EQ_INDEX[1] = eq->MAX_EQ_INDEX[2] = 1;
    DataTables& t = tables.Tables();
    TableOf<RefWeapon>(t).Add(1, RefWeapon{.ITEM_RARE = 1,
                                           .ITEM_ADD_DAM = 0,
                                           .ITEM_MIN_DAM = 3,
                                           .ITME_DAMAGE = 6,
                                           .ITME_ATTACK_SPEED = 1.0f,
                                           .ITME_DEX = 5,
                                           .ITME_CRI_PER = 2,
                                           .ITME_CRI_DAM = 10});
    for (int i = 1; i <= 2; ++i) SkinProTable<RefWpPro>(t).Add(i, RefWpPro{});
    // Text 919 is the wording that the damage reduction line is later expected to contain.
    tables.Ui(919, "Damage Down").Ui(1018, "Adventurer");
    GameData& r = Record();
    r.playerLevel = 1;
    r.Inven_Weapon_Index[0] = 1;
    r.Inven_Shield_Index[0] = 1;
    r.Equiped_Skin = 1;
    r.Skin_Bool[1] = true;
  }
  // The bare hero's shield and skin.
  void Wear(RefShield shield = {.ITEM_RARE = 1, .ITEM_DEFENSE = 2, .ITEM_MISS = 1, .ITEM_BLOCKING = 5.0f},
            RefSkin skin = {.S_RARE = 1}) {
    // The record already wears shield 1 and skin 1, but their rows are filled in only here. A test
    // must call Wear before it draws the sheet or asks for totals.
    TableOf<RefShield>(tables.Tables()).Add(1, shield);
    TableOf<RefSkin>(tables.Tables()).Add(1, skin);
  }
  // Builds a sheet without the lobby, with one child label for each line. A label field newly
  // written by the drawing methods needs a line here too, or it stays unset in these tests.
  UI_INFOR_EQUIPMENT& Sheet() {
    auto& o = engine::SceneObject::Create("Sheet");
    auto& s = o.AddComponent<UI_INFOR_EQUIPMENT>();
    auto line = [&](const char* name) { return &engine::SceneObject::Create(name, &o).AddComponent<engine::Label>(); };
    s.LABEL_POWER = line("Power"), s.LABEL_DAM = line("Dam"), s.LABEL_AT_SPEED = line("Speed"), s.LABEL_HP = line("Hp"),
    s.LABEL_DEF = line("Def"), s.LABEL_DAMDOWN = line("Down"), s.LABEL_WEIGHT = line("Weight"),
    s.LABEL_REDUCTION = line("Red"), s.LABEL_ACCURACY = line("Acc"), s.LABEL_EVADE = line("Evade"),
    s.LABEL_POTION_UP = line("Potion"), s.LABEL_GET_ITEM = line("Item"), s.LABEL_GET_GOLD = line("Gold"),
    s.LABEL_REGIST = line("Regist"), s.LABEL_MAGIC_HIT = line("MagicHit"), s.LABEL_SKILL_COLDTIME = line("Cool"),
    s.Label_Antimagic = line("Anti"), s.Label_GetExp = line("Exp"), s.Label_Cri_Per = line("Cri"),
    s.Label_Cri_Dam = line("CriDam"), s.Label_Double_Per = line("Double"), s.Label_Block_Per = line("Block");
    return s;
  }
};

TEST_F(OverviewRulesTest, TheBareHerosLinesAreTheRulesTotals) {
  Wear();
  UI_INFOR_EQUIPMENT& s = Sheet();
  // Each call fills only part of the sheet, so both are needed before every line can be read.
  s.SetUI_Data_1();
  s.SetUI_Data_2();
  auto text = [](const engine::Handle<engine::Label>& l) { return l->Text(); };
  EXPECT_EQ(text(s.LABEL_POWER), "552");
  EXPECT_EQ(text(s.LABEL_DAM), "8");
  EXPECT_EQ(text(s.LABEL_AT_SPEED), "+0%");
  EXPECT_EQ(text(s.LABEL_HP), "210");
  EXPECT_EQ(text(s.LABEL_DEF), "2");
  EXPECT_EQ(text(s.LABEL_DAMDOWN), "(Damage Down [99ff00]1%[-])");  // trunc(100 × (1 − 100/102))
  EXPECT_EQ(text(s.LABEL_WEIGHT), "30");
  EXPECT_EQ(text(s.LABEL_REDUCTION), "0");
  EXPECT_EQ(text(s.LABEL_ACCURACY), "5%");
  EXPECT_EQ(text(s.LABEL_EVADE), "1%");
  // Evasion is grey while it is low and turns red at the cap, which the next test reaches.
  EXPECT_EQ(s.LABEL_EVADE->GetColor(), db->Get_Color_Gray_Text());
  EXPECT_EQ(text(s.LABEL_POTION_UP), "25([99FF66]+0[-]%)");
  EXPECT_EQ(text(s.LABEL_GET_ITEM), "+0%");
  EXPECT_EQ(text(s.LABEL_GET_GOLD), "+0%");
  EXPECT_EQ(text(s.LABEL_REGIST), "5%");
  EXPECT_EQ(text(s.LABEL_MAGIC_HIT), "20%");
  EXPECT_EQ(text(s.LABEL_SKILL_COLDTIME), "0%");
  EXPECT_EQ(text(s.Label_GetExp), "+0%");
  EXPECT_EQ(text(s.Label_Antimagic), "0");
  EXPECT_EQ(text(s.Label_Cri_Per), "7%");
  EXPECT_EQ(text(s.Label_Cri_Dam), "60%");
  EXPECT_EQ(text(s.Label_Double_Per), "0%");
  EXPECT_EQ(text(s.Label_Block_Per), "5%");
}

TEST_F(OverviewRulesTest, DefenceAndReductionLinesAndEvasionAtItsCap) {
  // A thick shield and a skin with reduction; evasion at the cap of 90.
  Wear({.ITEM_RARE = 1, .ITEM_DEFENSE = 300, .ITEM_MISS = 89}, {.S_RARE = 1, .S_A_MISS = 1, .S_A_REDUCTION = 50});
  UI_INFOR_EQUIPMENT& s = Sheet();
  s.SetUI_Data_1();
  s.SetUI_Data_2();
  const int defence = db->Get_Total_Defense(), reduction = db->Get_Total_Reduction();
  const int p = db->Get_Persent_Float_To_Int(db->Get_Total_Defense_Float_by_Def(defence));
  const int r = db->Get_Persent_Float_To_Int(db->Get_Total_Reduction_Float_by_Reduct(reduction));
  // The bare hero has no reduction and gets the short form of this line. Without some reduction
  // the two-part form would not be tested.
  ASSERT_GT(r, 0);
  EXPECT_EQ(s.LABEL_DAMDOWN->Text(),
            "(Damage Down [99ff00]" + std::to_string(p) + "%[-] / [00BFFF]" + std::to_string(r) + "%[-])");
  // The shield's 89 and the skin's 1 add up to just 90, the lowest value that counts as capped.
  EXPECT_GE(db->Get_Total_Miss(), 90.0f);
  EXPECT_EQ(s.LABEL_EVADE->GetColor(), (engine::Color{1, 0, 0, 1}));
}

}  // namespace

namespace {

// Floats are written to seven significant digits without trailing zeros: a cooldown of 5 % held
// as 0.05 shows "5", not 5.0000001; a half stays.
TEST_F(OverviewRulesTest, FloatLinesKeepSevenSignificantDigits) {
  Wear({.ITEM_RARE = 1, .ITEM_DEFENSE = 2, .ITEM_MISS = 1, .ITEM_BLOCKING = 12.5f},
       {.S_RARE = 1, .S_A_SKILL_COLDTIME = 5});
  UI_INFOR_EQUIPMENT& s = Sheet();
  // The cooldown and the block chance are both written by the second drawing method, so the first
  // is not needed here.
  s.SetUI_Data_2();
  ASSERT_NE(100.0f * db->Get_Total_Reduce_Coldtime(), 5.0f);  // the trap: not exactly 5
  EXPECT_EQ(s.LABEL_SKILL_COLDTIME->Text(), "5%");
  // A float holds 12.5 exactly, so its half is real and must stay, while the tiny excess in the
  // cooldown lies beyond the seventh digit and is rounded away.
  EXPECT_EQ(s.Label_Block_Per->Text(), "12.5%");
}

}  // namespace
