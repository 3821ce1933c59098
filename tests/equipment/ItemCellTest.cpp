// The item summary cell and the break windows, on the shipped rules and templates: what each kind
// of item shows, the piece mark on a refilled cell, and the break windows the lobby's popup
// factory makes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/EffectManager.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/BreakPopups.h"
#include "equipment/UI_EQ.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "tests/support/EngineHarness.h"

namespace {

// Fills item cells and break windows, then compares their texts, sprites, colours and marks with
// the rules' own answers or with literals. The base fixture loads the first scene, and the tests
// read the shipped rules through the two manager singletons. The lobby fixture builds on it: it
// loads the lobby second and reaches the windows through the popup factory, whose handles lead to
// the window just made.
class ItemCellTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("0_Logo");
  }
  DB_Equipment_Manager& Eq() { return *DB_Equipment_Manager::instance; }
  DataBaseScript& Rules() { return *DataBaseScript::instance; }
  // Instantiates the template anew on each call, so a test starts from a cell that no earlier
  // Set_Eq has filled.
  UI_EQ& NewCell() { return *engine::Templates::Instantiate("UI_EQ")->GetComponentInChildren<UI_EQ>(true); }
  static std::string Text(const engine::Handle<engine::Label>& l) { return l->Text(); }
  static bool PieceShown(const UI_EQ& c) { return c.Sprite_Item_Piece->Object().ActiveSelf(); }
};

TEST_F(ItemCellTest, EachKindShowsItsOwnParts) {
  struct Case {
    int type, index, count;
    bool name, rare, number, piece;
    const char* countText;
  };
  // A count above zero gets a plus sign and grouped thousands, so 1500 reads +1,500, while 0 and
  // -3 both leave the label empty.
  const Case cases[] = {
      {100, 7, 0, false, false, true, false, ""},           // material
      {100, 7, 1500, false, false, true, false, "+1,500"},  // thousands grouped
      {1, 3, 1, true, true, true, false, "+1"},             // a weapon
      {99, 2, 5, false, false, false, false, "+5"},         // reward item by item type
      {101, 1, 0, true, true, true, false, ""},             // box
      {102, 4, 2, true, true, true, true, "+2"},            // weapon soul
      {104, 1, 0, true, true, true, true, ""},              // avatar piece
      {105, 1, -3, false, false, false, false, ""},         // magic stone; negative counts show nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index));
    UI_EQ& cell = NewCell();
    cell.Set_Eq(c.type, c.index, c.count);
    const int rare = Eq().Get_Rare_Equipments(c.type, c.index);
    EXPECT_EQ(cell.Rare_This, rare);
    EXPECT_EQ(Text(cell.Label_Name), c.name ? Eq().Get_String_Name_Equipment(c.type, c.index, false) : "");
    EXPECT_EQ(Text(cell.Label_Rare), c.rare ? Rules().Get_String_Rare_Name(rare) : "");
    // Checked even where the name stays blank: the label of a material is empty but still takes
    // the colour of its rarity.
    EXPECT_EQ(cell.Label_Name->GetColor(), Rules().Get_Color_Star(rare));
    EXPECT_EQ(Text(cell.Label_No), c.number ? "no." + std::to_string(c.index) : "");
    EXPECT_EQ(Text(cell.Label_Numb), c.countText);
    EXPECT_EQ(cell.Sprite_Item->SpriteName(), Eq().Get_Sprite_Name_Equipment(c.type, c.index));
    EXPECT_EQ(PieceShown(cell), c.piece);
    EXPECT_EQ(cell.Sprite_Color[0]->GetColor(), Eq().Get_Color_Equipment(c.type, c.index));
    EXPECT_EQ(cell.Sprite_Glow->GetColor(), Eq().Get_Color_Equipment(c.type, c.index));
  }
}

// The triple reaches Set_Eq as type 100, index 7 and count 0. The icon is a literal here, so it
// does not follow the rules' answer as the test above does.
TEST_F(ItemCellTest, MaterialSevenByNameShowsItsIconColourAndNumber) {
  UI_EQ& cell = NewCell();
  // The dungeon panel fills its drop cell by message.
  ASSERT_TRUE(cell.Object().SendMessage("Set_Eq", engine::Arg(engine::IntTriple{100, 7, 0})));
  EXPECT_EQ(cell.Sprite_Item->SpriteName(), "m7");
  EXPECT_EQ(cell.Sprite_Color[0]->GetColor(), Rules().Get_Color_Material(7));
  EXPECT_EQ(Text(cell.Label_No), "no.7");
  EXPECT_EQ(Text(cell.Label_Name), "");
  EXPECT_EQ(Text(cell.Label_Rare), "");
  EXPECT_EQ(Text(cell.Label_Numb), "");
}

// One cell is filled three times. The assertion after type 103 proves that the mark was on, so the
// later fills must have turned it off.
TEST_F(ItemCellTest, ARefilledCellLosesThePieceMark) {
  UI_EQ& cell = NewCell();
  cell.Set_Eq(103, 2, 1);
  ASSERT_TRUE(PieceShown(cell));
  cell.Set_Eq(1, 2, 0);
  EXPECT_FALSE(PieceShown(cell));
  cell.Set_Eq(100, 2, 3);
  EXPECT_FALSE(PieceShown(cell));
}

// The break windows as the lobby makes them: the factory of "4_Lobby" with the shipped templates.
class BreakPopupTest : public ItemCellTest {
 protected:
  void SetUp() override {
    ItemCellTest::SetUp();
    LoadScene("4_Lobby");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so Popups is not called there
    // on a null instance.
    ASSERT_NE(EffectManager::instance, nullptr);
  }
  EffectManager& Popups() { return *EffectManager::instance; }
};

TEST_F(BreakPopupTest, OneBreakShowsTheRulesYieldUntilClosed) {
  const BreakYield yield = Rules().Get_Break_Items(1, 3, 4);
  // Positions 0, 2 and 4 are the amounts for the three labels; positions 1 and 3 are material
  // numbers that become icon names, so 7 would give m7.
  const std::vector<int32_t> data(yield.begin(), yield.end());
  Popups().SystemMessage_Break_Items(data);
  Frames(1);
  auto* popup = Popups().UI_ON_EXIST.Get();
  ASSERT_NE(popup, nullptr);
  auto* window = popup->GetComponent<Break_Item_Message>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Label_Get_Numb[0]->Text(), "+" + std::to_string(data[0]));
  EXPECT_EQ(window->Sprite_MAT1->SpriteName(), "m" + std::to_string(data[1]));
  EXPECT_EQ(window->Label_Get_Numb[1]->Text(), "+" + std::to_string(data[2]));
  EXPECT_EQ(window->Sprite_MAT2->SpriteName(), "m" + std::to_string(data[3]));
  EXPECT_EQ(window->Label_Get_Numb[2]->Text(), "+" + std::to_string(data[4]));

  // In the terminal, and still there a while later.
  Seconds(10);
  // Copied while the window exists, because the popup pointer must not be used once Close has been
  // tapped.
  const std::string path = popup->Path();
  EXPECT_NE(Ui().find("m" + std::to_string(data[3])), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("+" + std::to_string(data[4])), std::string::npos) << Ui();
  ASSERT_TRUE(Tap(path + "/Close"));
  Frames(1);
  EXPECT_EQ(Find(path), nullptr);
}

TEST_F(BreakPopupTest, ASoldWeaponShowsItselfAndTheSoulsGained) {
  Popups().SystemMessage_Break_Eq_Piece(1, 5, 1);
  auto* popup = Popups().UI_ON_EXIST_BREAK_EQ_PIECE.Get();
  ASSERT_NE(popup, nullptr);
  auto* window = popup->GetComponent<Break_Eq_Message>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Sprite_Eq->SpriteName(), Eq().Get_Sprite_Name_Equipment(1, 5));
  EXPECT_EQ(window->Label_Get_Numb->Text(), "+1");
  // The check below asks by path, since the first window may be gone by then. Finding nothing also
  // shows that the shield's window has another path.
  const std::string first = popup->Path();
  // A second sale replaces the window; a shield has its own.
  Popups().SystemMessage_Break_Eq_Piece(2, 3, 1);
  Frames(1);
  EXPECT_EQ(Find(first), nullptr);
  EXPECT_NE(Popups().UI_ON_EXIST_BREAK_EQ_PIECE.Get(), nullptr);
}

TEST_F(BreakPopupTest, ABulkBreakListsItsMaterialsInOrderAndHidesTheRest) {
  // The position is the material number and the value its amount. They are set in the order 20, 3,
  // 9 but must be listed as 3, 9, 20, and zero entries take no cell.
  std::vector<int32_t> counts(100, 0);
  counts[20] = 4;
  counts[3] = 1500;
  counts[9] = 2;
  Popups().Make_Popup_Materials(counts);
  auto* list = dynamic_cast<Break_Item_All_Message*>(Popups().Ins_UI_Break_Mat.Get());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Invens.size(), 10u);  // the shipped list's cells
  const int shown[] = {3, 9, 20};
  for (std::size_t i = 0; i < list->Invens.size(); i++) {
    UI_EQ& cell = *list->Invens[i];
    EXPECT_EQ(cell.Object().ActiveSelf(), i < 3) << i;
    if (i < 3) {
      EXPECT_EQ(cell.Label_No->Text(), "no." + std::to_string(shown[i]));
    }
  }
  EXPECT_EQ(list->Invens[0]->Label_Numb->Text(), "+1,500");
}

TEST_F(BreakPopupTest, ShortListsAreAnErrorNotAStrayRead) {
  // The comma expression makes the popup first and then reads the handle it left; the inner
  // parentheses keep both as one operand of the cast.
  auto* list = dynamic_cast<Break_Item_All_Message*>(
      (Popups().Make_Popup_Break_Mat_10_Lobby({5}, {2}), Popups().Ins_UI_Break_Mat.Get()));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Invens[0]->Object().ActiveSelf());
  EXPECT_FALSE(list->Invens[1]->Object().ActiveSelf());
  Popups().SystemMessage_Break_Items({1, 2});
  bool logged = false;
  for (const std::string& line : LogLines()) logged |= line.find("a break result has 5 entries") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
