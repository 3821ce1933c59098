// The item book of the shipped lobby: cells, counters, one claim and claim-all.

#include <gtest/gtest.h>

#include <string>

#include "core/save/GameData.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progression/Lobby_Books.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

const std::string kBooks = "Canvas/All/Page/Pages/Page9/BookTabs/";

class ItemBookTest : public LobbyTest {
 protected:
  // Every page of the lobby open: a hero past every unlock level.
  void SetUp() override {
    LobbyTest::SetUp();
    Record().playerLevel = 100;
  }
  std::string Panel(int type) { return kBooks + "Panels/Panel" + std::to_string(type) + "/"; }
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->Text() : "";
  }
  bool Visible(const std::string& path) { return Shown(path.c_str()); }
  int Gems(int type, int n) {
    return DataBaseScript::instance->Get_Gem_Book_by_Rare(DB_Equipment_Manager::instance->Get_Rare_Equipments(type, n));
  }
  void Open(int tab) {
    ASSERT_TRUE(Tap("Canvas/Bottom/Books"));
    ASSERT_TRUE(Tap(kBooks + "Tabs/Tab" + std::to_string(tab)));
  }
};

TEST_F(ItemBookTest, ClaimAllPaysEveryOwnedItemOnce) {
  // A new game owns weapons 1 and 3, already in the book.
  for (int n : {10, 11, 12}) Record().Weapon_Bool[n] = true;
  Record().gem = 0;
  EnterAs<Lobby_Books>();
  Open(1);
  const std::string p = Panel(1);
  EXPECT_EQ(Text(p + "Counter"), "5 / 35");
  EXPECT_EQ(Find(p + "ClaimAll")->GetComponent<engine::Sprite>()->GetColor().a, 1.0f);
  EXPECT_TRUE(Visible(p + "No11/Claim"));
  EXPECT_FALSE(Visible(p + "No11/Info"));
  EXPECT_FALSE(Visible(p + "No13/Claim"));
  EXPECT_EQ(Find(p + "No13")->GetComponent<engine::Sprite>()->GetColor(), engine::Color::Black());
  const int expected = Gems(1, 10) + Gems(1, 11) + Gems(1, 12);
  ASSERT_TRUE(Tap(p + "ClaimAll"));
  const GameData s = Stored();
  EXPECT_EQ(s.gem, expected);
  for (int n : {10, 11, 12}) EXPECT_TRUE(s.Weapon_Book[n]) << n;
  EXPECT_FALSE(s.Weapon_Book[13]);
  EXPECT_EQ(Find(p + "ClaimAll")->GetComponent<engine::Sprite>()->GetColor().a, 0.5f);
  EXPECT_FALSE(Visible(p + "No11/Claim"));
  EXPECT_TRUE(Visible(p + "No11/Info"));
  // Nothing left: a second claim-all pays nothing and saves nothing.
  const int saves = Saves();
  ASSERT_TRUE(Tap(p + "ClaimAll"));
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(Wallet().Now_Gem(), expected);
}

TEST_F(ItemBookTest, OneCellPaysOnceAndSlotItemCellsCarryTheirPair) {
  Record().Skin_Bool[5] = true;
  Record().Eq_3_Helmet_Bool[2] = true;
  Record().Eq_15_Pet_Bool[2] = true;
  auto& lobby = EnterAs<Lobby_Books>();
  Open(0);
  ASSERT_TRUE(Tap(Panel(0) + "No5/Claim"));
  EXPECT_TRUE(Stored().Skin_Book[5]);
  EXPECT_EQ(Stored().gem, Gems(0, 5));
  lobby.togetgem_book_skin(5);
  EXPECT_EQ(Wallet().Now_Gem(), Gems(0, 5));

  // A slot-item cell carries its pair; an unowned one is grey and shows no claim.
  ASSERT_TRUE(Tap(kBooks + "Tabs/Armour"));
  ASSERT_TRUE(Tap(kBooks + "ArmourTabs/Tab3"));
  EXPECT_EQ(Find(Panel(3) + "No1")->GetComponent<engine::Sprite>()->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(Visible(Panel(3) + "No1/Claim"));
  ASSERT_TRUE(Tap(Panel(3) + "No2/Claim"));
  EXPECT_TRUE(Stored().Eq_3_Helmet_Book[2]);
  EXPECT_EQ(Wallet().Now_Gem(), Gems(0, 5) + Gems(3, 2));
  // The pair claim pays only an owned item that is not booked.
  lobby.togetgem_book_eq({3, 1});
  lobby.togetgem_book_eq({3, 2});
  EXPECT_EQ(Wallet().Now_Gem(), Gems(0, 5) + Gems(3, 2));

  // Pets have their own tab; a pet already booked pays nothing again.
  ASSERT_TRUE(Tap(kBooks + "Tabs/Tab14"));
  ASSERT_TRUE(Tap(Panel(14) + "No2/Claim"));
  EXPECT_TRUE(Stored().Eq_15_Pet_Book[2]);
  const int gems = Wallet().Now_Gem();
  EXPECT_EQ(gems, Gems(0, 5) + Gems(3, 2) + Gems(15, 2));
  lobby.togetgem_book_pet(2);
  EXPECT_EQ(Wallet().Now_Gem(), gems);
}

}  // namespace
