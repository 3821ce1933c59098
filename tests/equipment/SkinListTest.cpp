// The hero page's skin tab on the shipped lobby: the skin detail against the worn skin, select,
// equip and upgrade with spare copies, the skin grid's grade tabs and owned filter, and the
// weapon, shield and skin list cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefWeapon.h"
#include "engine/EventLog.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/ListCells.h"
#include "equipment/Lobby_Skins.h"
#include "equipment/SkinList.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/equipment/IndexSpy.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

// Drives the skin tab of the real lobby by taps and by named messages, then checks the screen
// against the player's record and its stored copy. Tests usually write the record first and open
// the tab afterwards, because a direct write redraws nothing; a later write needs a redraw or a
// call that reads the record again. The detail shows the selected skin, while the grid's cells
// select one and follow the grade and ownership filters. The last fixture builds weapon and shield
// cells by hand and lets a spy collect the indexes they send.
const std::string kSkins = "Canvas/All/Page/Pages/Page1/HeroTabs/Panels/Panel1";
// Built from kSkins, which therefore has to stay above it: constants in one source file are
// initialised in the order they are written.
const std::string kDetail = kSkins + "/SkinDetail";
const std::string kGrid = kSkins + "/SkinList";

class SkinListTest : public LobbyTest {
 protected:
  Lobby_Skins& Lobby() { return *Lobby_Skins::instance; }
  // Goes past the buttons straight to the named method, so the method's own refusals are tested.
  // The result of the send is dropped, so a misspelt name shows up only in the checks that follow.
  void Call(const char* method, engine::Arg arg = {}) { Lobby().Object().SendMessage(method, arg); }
  // Changes the live record only, with no save and no redraw, so call it before Open.
  void Own(int skin, int copies = 0, int level = 0) {
    Record().Skin_Bool[skin] = true;
    Record().Skin_Have[skin] = copies;
    Record().Skin_Lv[skin] = level;
  }
  // Enters the lobby on the hero page's skin tab.
  void Open() {
    Enter();
    // A failed assertion in a helper returns from the helper alone; the test that called Open
    // carries on.
    ASSERT_TRUE(Tap("Canvas/Bottom/Hero"));
    ASSERT_TRUE(Tap("Canvas/All/Page/Pages/Page1/HeroTabs/Tabs/Tab1"));
  }
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    // The marker keeps a missing label apart from one that is present but empty, which several
    // tests expect.
    if (!o || !o->GetComponent<engine::Label>()) return "<none>";
    return o->GetComponent<engine::Label>()->Text();
  }
  // This accessor and the next dereference what they find, so the path must exist and carry that
  // component.
  engine::Label& LabelAt(const std::string& path) { return *Find(path)->GetComponent<engine::Label>(); }
  engine::Sprite& SpriteAt(const std::string& path) { return *Find(path)->GetComponent<engine::Sprite>(); }
  bool On(const std::string& path) {
    engine::SceneObject* o = Find(path);
    // Reads the object's own flag and not that of its parents; a path that finds nothing counts as
    // off.
    return o && o->ActiveSelf();
  }
  static std::string Row(int n) { return kDetail + "/Abilities/Ability" + std::to_string(n); }
  // The skins the grid shows, in layout order, with their positions.
  std::vector<int> ShownSkins() {
    std::vector<int> out;
    INVEN_UI_EQ_SKIN& panel = *INVEN_UI_EQ_SKIN::instance;
    // The position in DIV_INVENS is the skin number, so the walk starts at 1 and leaves slot 0
    // alone.
    for (int k = 1; k < panel.DIV_INVENS.Length(); k++)
      if (panel.DIV_INVENS.At(k)->Object().ActiveSelf()) out.push_back(k);
    return out;
  }
  engine::Vector3 At(int skin) { return INVEN_UI_EQ_SKIN::instance->DIV_INVENS.At(skin)->Object().LocalPosition(); }
  // Packs the five button states into one string so that a mismatch prints them together: a worn
  // skin that can still be upgraded gives U--W-, and one not owned gives ----L.
  static std::string Buttons(bool upgrade, bool max, bool equip, bool equipped, bool locked) {
    return std::string(upgrade ? "U" : "-") + (max ? "M" : "-") + (equip ? "E" : "-") + (equipped ? "W" : "-") +
           (locked ? "L" : "-");
  }
  std::string Buttons() {
    return Buttons(On(kDetail + "/Upgrades/Upgrade"), On(kDetail + "/MaxLevel"), On(kDetail + "/Equip"),
                   On(kDetail + "/Equipped"), On(kDetail + "/Locked"));
  }
};

TEST_F(SkinListTest, UpgradeSpendsLevelSquaredPlusOneCopiesAndShowsThePassiveBonus) {
  Own(9, 10, 3);  // rarity 3: level 3 needs 10
  Open();
  ASSERT_TRUE(Tap(kGrid + "/Scroll/Skin9"));
  EXPECT_EQ(Text(kDetail + "/Upgrades/Upgrade/Price"), "10 / 10");
  EXPECT_EQ(SpriteAt(kDetail + "/Upgrades/Upgrade").GetColor().a, 1.0f);
  ASSERT_TRUE(Tap(kDetail + "/Upgrades/Upgrade"));
  // The price at level 3 is 3 x 3 + 1 = 10, which uses up the ten copies; at level 4 it becomes 4
  // x 4 + 1 = 17.
  EXPECT_EQ(Record().Skin_Have[9], 0);
  EXPECT_EQ(Record().Skin_Lv[9], 4);
  EXPECT_EQ(Stored().Skin_Lv[9], 4);
  EXPECT_EQ(Text(kDetail + "/Passive/Value"), "+1([99FF66]+4[-])");
  EXPECT_EQ(Text(kDetail + "/Level"), "+4");
  EXPECT_EQ(Text(kDetail + "/Copies"), "");
  EXPECT_EQ(Text(kDetail + "/Upgrades/Upgrade/Price"), "0 / 17");
  EXPECT_FLOAT_EQ(SpriteAt(kDetail + "/Upgrades/Upgrade").GetColor().a, 0.6f);

  // Too few copies: nothing changes, nothing saved, nothing played.
  Record().Skin_Have[9] = 16;
  // Drops the sounds of the taps above, so that a sound found later can only come from the refused
  // call.
  engine::EventLog::Clear();
  Call("toupgrade_skin");
  EXPECT_EQ(Record().Skin_Have[9], 16);
  EXPECT_EQ(Record().Skin_Lv[9], 4);
  EXPECT_EQ(Saves(), 0);
  EXPECT_TRUE(engine::EventLog::OfKind("sound").empty());
}

TEST_F(SkinListTest, ARaritySevenSkinClimbsToItsCapOnExactlyItsCopiesThenShowsTheMaximum) {
  // The sum of level squared plus one over levels 0 to 24 is 4900 + 25 = 4925, so the last upgrade
  // takes the last copy.
  Own(25, 4925);  // rarity 7: 25 levels, 4925 copies in all
  Own(5, 0, 7);   // rarity 2 at its cap of 7
  Open();
  Call("toselect_skin", 5);
  EXPECT_EQ(Buttons(), Buttons(false, true, true, false, false));
  Call("toselect_skin", 25);
  int taps = 0;
  // The button goes away at the cap and not for want of copies, so the loop ends by itself; the
  // limit of 100 stops it if the button never goes.
  while (On(kDetail + "/Upgrades/Upgrade") && taps < 100) {
    ASSERT_TRUE(Tap(kDetail + "/Upgrades/Upgrade"));
    taps++;
  }
  EXPECT_EQ(taps, 25);
  EXPECT_EQ(Record().Skin_Lv[25], 25);
  EXPECT_EQ(Record().Skin_Have[25], 0);
  EXPECT_EQ(Buttons(), Buttons(false, true, true, false, false));
}

TEST_F(SkinListTest, TheWornSkinShowsItsOwnRowsAndAnotherSkinIsComparedWithIt) {
  // Skin 1 (worn): attack speed 1, damage 2, HP 30, potion 1. Skin 2: hit 1, damage 2, HP 30, potion 1.
  Open();
  EXPECT_EQ(Lobby().Selected_Skin_Index, 1);
  struct Line {
    int row;
    const char* text;
    float y;
  };
  // Takes the rows expected on screen and the rows expected to carry an up or down arrow. Rows
  // left out must be off with their text cleared, and the arrows are checked on all eight rows.
  auto check = [&](const std::vector<Line>& shown, const std::vector<int>& up, const std::vector<int>& down) {
    std::vector<bool> seen(8, false);
    for (const Line& l : shown) {
      SCOPED_TRACE(l.row);
      seen[static_cast<size_t>(l.row)] = true;
      EXPECT_TRUE(On(Row(l.row)));
      EXPECT_EQ(Text(Row(l.row) + "/Value"), l.text);
      EXPECT_EQ(Find(Row(l.row))->LocalPosition().y, l.y);
    }
    for (int n = 0; n < 8; n++) {
      SCOPED_TRACE(n);
      if (!seen[static_cast<size_t>(n)]) {
        EXPECT_FALSE(On(Row(n)));
        EXPECT_EQ(Text(Row(n) + "/Value"), "");
      }
      EXPECT_EQ(On(Row(n) + "/Up"), std::find(up.begin(), up.end(), n) != up.end());
      EXPECT_EQ(On(Row(n) + "/Down"), std::find(down.begin(), down.end(), n) != down.end());
    }
  };
  // The worn skin is compared with itself, so there are no arrows. Shown rows close up in steps of
  // 25, whatever their row numbers.
  check({{0, "+1%", 0}, {3, "+2", -25}, {5, "+30", -50}, {6, "+1%", -75}}, {}, {});
  EXPECT_EQ(Buttons(), Buttons(true, false, false, true, false));

  Call("toselect_skin", 2);
  // Row 0 stays although skin 2 has no attack speed, because the worn skin has it: it reads 0 in
  // gray with a down arrow. Row 1 is new and gets an up arrow; equal values get none. The extra
  // row moves row 3 from -25 to -50.
  check({{0, "0", 0}, {1, "+1%", -25}, {3, "+2", -50}, {5, "+30", -75}, {6, "+1%", -100}}, {1}, {0});
  EXPECT_EQ(LabelAt(Row(0) + "/Value").GetColor(), DataBaseScript::instance->Get_Color_Gray());
  EXPECT_EQ(LabelAt(Row(1) + "/Value").GetColor(), engine::Color::White());
}

TEST_F(SkinListTest, ASkinNotOwnedCanBeViewedButOffersOnlyTheLockedButton) {
  Open();
  const int saves = Saves();
  // The grid opens on owned skins only, so skin 13 has no visible cell to tap until the view is
  // switched.
  ASSERT_TRUE(Tap(kGrid + "/View/All"));
  ASSERT_TRUE(Tap(kGrid + "/Scroll/Skin13"));
  EXPECT_EQ(Lobby().Selected_Skin_Index, 13);
  EXPECT_EQ(Buttons(), Buttons(false, false, false, false, true));
  EXPECT_EQ(SpriteAt(kDetail + "/Icon").SpriteName(), "h13");
  EXPECT_EQ(SpriteAt(kDetail + "/Icon").GetColor(), DataBaseScript::instance->Get_Color_Gray());
  // A position of 0 means that the name begins with the number; the rest of the text is left open.
  EXPECT_EQ(Text(kDetail + "/Name").find("(no.13) "), 0u);
  EXPECT_EQ(LabelAt(kDetail + "/Name").GetColor(), DataBaseScript::instance->Get_Color_Star(4));
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(Record().Equiped_Skin, 1);
  // A number that names no skin selects nothing.
  Call("toselect_skin", 0);
  Call("toselect_skin", 114);
  EXPECT_EQ(Lobby().Selected_Skin_Index, 13);
}

TEST_F(SkinListTest, WearingASkinChangesTheHeroFigureHeaderAndRecord) {
  Own(9);
  Open();
  ASSERT_TRUE(Tap(kGrid + "/Scroll/Skin9"));
  EXPECT_EQ(Buttons(), Buttons(true, false, true, false, false));
  ASSERT_TRUE(Tap(kDetail + "/Equip"));
  EXPECT_EQ(Record().Equiped_Skin, 9);
  EXPECT_EQ(Stored().Equiped_Skin, 9);
  EXPECT_EQ(Buttons(), Buttons(true, false, false, true, false));
  EXPECT_TRUE(Shown("Canvas/Hero/Player_Items/Skin/Look9"));
  EXPECT_FALSE(Shown("Canvas/Hero/Player_Items/Skin/Look1"));
  EXPECT_EQ(SpriteAt("Canvas/Header/Icon").SpriteName(), "h9");
  EXPECT_TRUE(On(kGrid + "/Scroll/Skin9/Equipped"));
  EXPECT_FALSE(On(kGrid + "/Scroll/Skin1/Equipped"));

  // With an avatar worn the record follows, the figure keeps the avatar.
  Record().Equiped_16_Honor = 3;
  Call("toselect_skin", 1);
  // Takes no number: it wears whatever skin is selected, so the selection has to come first.
  Call("toequip_skin");
  EXPECT_EQ(Record().Equiped_Skin, 1);
  EXPECT_FALSE(Shown("Canvas/Hero/Player_Items/Skin/Look1"));
}

TEST_F(SkinListTest, TheGridFiltersByGradeAndOwnershipAndPacksTheShownCells) {
  // Skin 1 is not in this list but is expected below, because the starting record already owns it.
  for (int k : {2, 9, 11, 20}) Own(k);
  Open();
  INVEN_UI_EQ_SKIN& panel = *INVEN_UI_EQ_SKIN::instance;
  EXPECT_EQ(ShownSkins(), (std::vector<int>{1, 2, 9, 11, 20}));
  EXPECT_EQ(SpriteAt(kGrid + "/Grades/Grade0").SpriteName(), "Btn_Green_On");
  // The "All" and "Owned" tabs are the grid's own filter; the mark sits on the one in force.
  EXPECT_TRUE(On(kGrid + "/View/Owned/Shown"));
  EXPECT_FALSE(On(kGrid + "/View/All/Shown"));

  ASSERT_TRUE(Tap(kGrid + "/Grades/Grade3"));
  EXPECT_EQ(ShownSkins(), (std::vector<int>{9, 11}));
  // Cells are placed by their rank among those shown, not by skin number: the first sits at x -260
  // and the next 130 further on, with no gap for skin 10.
  EXPECT_EQ(At(9), (engine::Vector3{-260, 0, 0}));
  EXPECT_EQ(At(11), (engine::Vector3{-130, 0, 0}));
  EXPECT_EQ(SpriteAt(kGrid + "/Grades/Grade3").SpriteName(), "Btn_Green_On");
  EXPECT_EQ(SpriteAt(kGrid + "/Grades/Grade0").SpriteName(), "Btn_Gray_Off");

  ASSERT_TRUE(Tap(kGrid + "/Grades/Grade7"));  // nothing of grade 7 owned
  EXPECT_TRUE(ShownSkins().empty());

  ASSERT_TRUE(Tap(kGrid + "/View/All"));
  std::vector<int> grade7;
  for (int k = 25; k <= 113; ++k) grade7.push_back(k);
  EXPECT_EQ(ShownSkins(), grade7);
  EXPECT_TRUE(On(kGrid + "/View/All/Shown"));
  EXPECT_FALSE(On(kGrid + "/View/Owned/Shown"));
  // The view and the grade are separate filters, so switching the view back and forth keeps grade
  // 7 in force.
  ASSERT_TRUE(Tap(kGrid + "/View/Owned"));
  EXPECT_TRUE(ShownSkins().empty());
  EXPECT_TRUE(On(kGrid + "/View/Owned/Shown"));
  ASSERT_TRUE(Tap(kGrid + "/View/All"));
  ASSERT_TRUE(Tap(kGrid + "/Grades/Grade0"));
  EXPECT_EQ(ShownSkins().size(), 113u);
  // Counted from zero it is number 27, and with five cells to a row that is row 5, column 2: x is
  // -260 + 2 x 130 = 0 and y is -5 x 130 = -650.
  EXPECT_EQ(At(28), (engine::Vector3{0, -650, 0}));  // the 28th shown: column 2, row 5

  // Another value of the switch changes nothing but still redraws, scrolls back and clicks.
  Find(kGrid + "/Scroll")->SetLocalPosition({0, 100, 0});
  engine::EventLog::Clear();
  panel.toview_all(2);
  EXPECT_TRUE(panel.Bool_All_View);
  // The list was moved to y 100 beforehand so that its return to the resting -770 can be seen.
  EXPECT_EQ(Find(kGrid + "/Scroll")->LocalPosition(), (engine::Vector3{0, -770, 0}));
  EXPECT_EQ(engine::EventLog::OfKind("sound").size(), 1u);

  // A grade outside the tabs is ignored, logged.
  panel.totap_skin(8);
  // The values 8 and -1 lie just outside the tabs 0 to 7, and the grade in force must stay at 0.
  panel.totap_skin(-1);
  EXPECT_EQ(panel.State_Star, 0);
  EXPECT_TRUE(Logged("grade tab 8 does not exist"));

  // With the input lock closed the panel's own buttons do nothing.
  State_Manager::instance->UI_ACTIVE = false;
  panel.totap_skin(3);
  panel.toview_all(1);
  EXPECT_EQ(panel.State_Star, 0);
  EXPECT_TRUE(panel.Bool_All_View);
}

TEST_F(SkinListTest, SkinCellsDrawOwnershipCopiesAndMarksAndAlwaysSend) {
  Own(2, 3);
  Open();
  BTN_Skin_Inven& owned = *INVEN_UI_EQ_SKIN::instance->DIV_INVENS.At(2);
  EXPECT_EQ(owned.Sprite_skin->SpriteName(), "h2");
  EXPECT_EQ(owned.Sprite_skin->GetColor(), engine::Color::White());
  // This label shows the number of copies, not the level: the skin was given three copies at level
  // 0.
  EXPECT_EQ(owned.Label_Lv->Text(), "3");
  EXPECT_EQ(owned.Sprite_Flame.At(0)->GetColor().a, 1.0f);
  EXPECT_FALSE(owned.UIOB_LOCK->ActiveSelf());

  BTN_Skin_Inven& locked = *INVEN_UI_EQ_SKIN::instance->DIV_INVENS.At(17);
  Record().Skin_Have[17] = 4;  // copies of a skin not owned are not shown
  // Redrawn by hand, since the write to the record above does not reach the cell.
  locked.SETUI();
  EXPECT_EQ(locked.Sprite_skin->GetColor(), DataBaseScript::instance->Get_Color_Gray());
  EXPECT_EQ(locked.Label_Lv->Text(), "");
  // The two flame sprites carry different facts: the first fades when the skin is not owned, while
  // the second keeps the colour of the rarity.
  EXPECT_FLOAT_EQ(locked.Sprite_Flame.At(0)->GetColor().a, 0.3f);
  EXPECT_EQ(locked.Sprite_Flame.At(1)->GetColor(), DataBaseScript::instance->Get_Color_Star(5));
  EXPECT_TRUE(locked.UIOB_LOCK->ActiveSelf());
  // A locked skin still answers a click, because it can be viewed; an empty weapon entry, tested
  // further down, does not.
  EXPECT_TRUE(locked.ACTIVE_BUTTON);
  locked.OnClick();
  EXPECT_EQ(Lobby().Selected_Skin_Index, 17);
  EXPECT_TRUE(locked.UI_SELECT->ActiveSelf());
  EXPECT_FALSE(owned.UI_SELECT->ActiveSelf());
}

// Weapon and shield cells on a small grid of their own, sending to a spy.
class ListCellTest : public SkinListTest {
 protected:
  // The lobby is entered here, before a test writes its entries, so the cells under test are made
  // afterwards and read those entries on their first draw.
  void SetUp() override {
    SkinListTest::SetUp();
    Enter();
    spy_ = &engine::SceneObject::Create("Spy").AddComponent<IndexSpy>();
  }
  // Builds a cell with its own sprites, labels and marks, wired inside the callback given to
  // AddComponent. The entry is a position in the record's inventory arrays, and a frame must run
  // before the cell has drawn it.
  template <class Cell>
  Cell& Make(int entry, int plusNumb = 0) {
    auto& o = engine::SceneObject::Create("Cell" + std::to_string(entry));
    auto& cell = o.AddComponent<Cell>([&](Cell& c) {
      c.Wp_Inven = entry;
      // The branch is discarded at compile time for weapon cells, which therefore need no such
      // field and ignore the offset.
      if constexpr (std::is_same_v<Cell, BTN_Sd_Inven>) c.Plus_Numb = plusNumb;
      // A click on the cell is delivered to the spy's Take under this name, so the name must match
      // the spy's method table.
      c.target = &spy_->Object();
      c.functionName = "Take";
      c.Sprite_Wp = &engine::SceneObject::Create("Icon", &o).template AddComponent<engine::Sprite>();
      c.Sprite_Flame.Set({&engine::SceneObject::Create("F0", &o).template AddComponent<engine::Sprite>(),
                          &engine::SceneObject::Create("F1", &o).template AddComponent<engine::Sprite>()});
      c.Label_Lv = &engine::SceneObject::Create("Lv", &o).template AddComponent<engine::Label>();
      c.UIOB_LOCK = &engine::SceneObject::Create("Lock", &o);
      c.UI_SELECT = &engine::SceneObject::Create("Select", &o);
      c.UI_EQUIP_Wp = &engine::SceneObject::Create("Equip", &o);
    });
    return cell;
  }
  IndexSpy* spy_ = nullptr;
};

TEST_F(ListCellTest, WeaponCellsDrawTheirEntryAndOnlyTheWornOnesCarryTheMark) {
  GameData& r = Record();
  // Entries 0 and 1 are the two worn places, 2 is upgraded and locked, and 3 has neither. Entry 4
  // is left unset and stands for an empty one.
  r.Inven_Weapon_Index[0] = 3;
  r.Inven_Weapon_Index[1] = 5;
  r.Inven_Weapon_Index[2] = 7;
  r.Inven_Weapon_Plus[2] = 7;
  r.Inven_Weapon_Lock[2] = true;
  r.Inven_Weapon_Index[3] = 8;
  BTN_Wp_Inven& main = Make<BTN_Wp_Inven>(0);
  BTN_Wp_Inven& support = Make<BTN_Wp_Inven>(1);
  BTN_Wp_Inven& spare = Make<BTN_Wp_Inven>(2);
  BTN_Wp_Inven& plain = Make<BTN_Wp_Inven>(3);
  BTN_Wp_Inven& empty = Make<BTN_Wp_Inven>(4);
  Frames(1);

  const int unlock = Unlock_Lv_Manager::instance->LV_Weapon_On;
  // Tries the last level before the unlock and the unlock level itself: the mark on entry 1 must
  // appear exactly there, while entry 0 has it at both.
  for (int level : {unlock - 1, unlock}) {
    SCOPED_TRACE(level);
    r.playerLevel = level;
    for (BTN_Wp_Inven* c : {&main, &support, &spare}) c->SETUI();
    EXPECT_TRUE(main.UI_EQUIP_Wp->ActiveSelf());
    EXPECT_EQ(support.UI_EQUIP_Wp->ActiveSelf(), level >= unlock);
    EXPECT_FALSE(spare.UI_EQUIP_Wp->ActiveSelf());
  }
  EXPECT_EQ(spare.Sprite_Wp->SpriteName(), "wp_7");
  EXPECT_EQ(spare.Label_Lv->Text(), "+7");
  EXPECT_TRUE(spare.UIOB_LOCK->ActiveSelf());
  EXPECT_EQ(plain.Label_Lv->Text(), "");
  EXPECT_FALSE(plain.UIOB_LOCK->ActiveSelf());
  EXPECT_EQ(plain.Sprite_Flame.At(1)->GetColor(),
            DataBaseScript::instance->Get_Color_Star(TableOf<RefWeapon>(RulesTables::Get()).at(8).ITEM_RARE));
  EXPECT_TRUE(main.UI_SELECT->ActiveSelf());  // the lobby starts on entry 0

  EXPECT_FALSE(empty.ACTIVE_BUTTON);
  EXPECT_FALSE(empty.Sprite_Wp->Enabled());
  EXPECT_EQ(empty.Sprite_Flame.At(1)->GetColor(), DataBaseScript::instance->Get_Color_Gray());
  EXPECT_FLOAT_EQ(empty.Sprite_Flame.At(0)->GetColor().a, 0.3f);
  EXPECT_EQ(empty.Label_Lv->Text(), "");
  EXPECT_FALSE(empty.UIOB_LOCK->ActiveSelf());

  empty.OnClick();
  spare.OnClick();
  // The spy receives the entry, 2, and not the weapon number, 7; the click on the empty cell adds
  // nothing.
  EXPECT_EQ(spy_->got, (std::vector<std::int32_t>{2}));
}

TEST_F(ListCellTest, ShieldCellsAddTheirOffsetAndEmptyEntriesNeverSend) {
  GameData& r = Record();
  r.Inven_Shield_Index[23] = 4;
  r.Inven_Shield_Plus[23] = 2;
  BTN_Sd_Inven& cell = Make<BTN_Sd_Inven>(3, 20);
  BTN_Sd_Inven& worn = Make<BTN_Sd_Inven>(0);
  BTN_Sd_Inven& empty = Make<BTN_Sd_Inven>(4, 20);
  EXPECT_EQ(cell.Final_Numb, 1);  // before the first draw
  // Sending here would leave two values in the spy, and the check after the second click allows
  // only one.
  cell.OnClick();                 // nothing drawn yet: no send
  Frames(1);
  // The entry is the cell's own number plus its offset, 3 + 20 = 23, and it is worked out by the
  // first draw.
  EXPECT_EQ(cell.Final_Numb, 23);
  EXPECT_EQ(cell.Sprite_Wp->SpriteName(), "sd_4");
  EXPECT_EQ(cell.Label_Lv->Text(), "+2");
  EXPECT_FALSE(cell.UI_EQUIP_Wp->ActiveSelf());
  EXPECT_TRUE(worn.UI_EQUIP_Wp->ActiveSelf());
  cell.OnClick();
  EXPECT_EQ(spy_->got, (std::vector<std::int32_t>{23}));

  // A cell sending on press or hover sends an occupied entry, never an empty one.
  spy_->got.clear();
  // Both cells get the same trigger, so the single 23 expected at the end shows that occupancy
  // decides what is sent. The empty cell is then tried on hover as well.
  for (BTN_Sd_Inven* c : {&cell, &empty}) c->trigger = ListCell::Trigger::OnPress;
  cell.OnPress(true);
  empty.OnPress(true);
  empty.trigger = ListCell::Trigger::OnMouseOver;
  empty.OnHover(true);
  EXPECT_EQ(spy_->got, (std::vector<std::int32_t>{23}));
}

}  // namespace
