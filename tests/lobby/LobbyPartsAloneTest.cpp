// Each part of the lobby object made on an object of its own, without the controller and without
// the other screens: only what it uses beside it (the wallet it pays and saves through, the spine
// the level-up steers), composed as the game composes the lobby, each part finding its siblings.
// Its by-name table answers on that object and its operation does its work; what it asks of absent
// pages is told to nobody.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "engine/Arg.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/Lobby_Potions.h"
#include "equipment/Lobby_Skins.h"
#include "equipment/Lobby_Weapons.h"
#include "lobby/LobbyCompose.h"
#include "lobby/Lobby_LevelUp.h"
#include "lobby/Lobby_Main.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/PageScreen.h"
#include "progression/Lobby_Books.h"
#include "progression/Lobby_Collection_Tabs.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Mastery_Tabs.h"
#include "progression/Lobby_Skills.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "world/Lobby_Quest_Tabs.h"

namespace {

using Build = std::function<void(engine::SceneObject&)>;

// The part P alone on the object, after the parts it uses (Used...); the wallet holds the record.
template <class P, class... Used>
Build Part() {
  return [](engine::SceneObject& object) {
    ComposeLobbyParts<Used..., P>(object);
    if (Lobby_Wallet* wallet = object.GetComponent<Lobby_Wallet>()) wallet->LOAD_DATA();
  };
}

struct Case {
  const char* part;
  Build build;
  const char* method;
  engine::Arg arg;
  std::function<bool()> done;
};

TEST_F(LobbyTest, EachPartIsMadeAloneAndAnswersItsOperations) {
  const GameData& record = Record();
  const double exp = record.playerExp;
  // The object of the case being run, for the parts that are reached only through it.
  engine::SceneObject* lobby = nullptr;
  const Case cases[] = {
      {"Lobby_Wallet", Part<Lobby_Wallet>(), "Plus_Gold_Lobby", engine::Arg(5.0),
       [&] { return Lobby_Wallet::instance->Now_Gold() == record.gold + 5; }},
      {"Lobby_Pages", Part<Lobby_Pages>(), "SelectBot", engine::Arg(2),
       [] { return Lobby_Pages::instance->UI_STATE == 2 && Lobby_Pages::instance->UI_STATE_ALL == 1; }},
      {"Lobby_Practice", Part<Lobby_Practice>(), "toattack", {}, [] { return Lobby_Practice::instance->IsAttacking; }},
      {"Lobby_LevelUp", Part<Lobby_LevelUp, Lobby_Wallet, Lobby_Pages>(), "Get_Exp", engine::Arg(1),
       [&] { return record.playerExp == exp + 1; }},
      {"Lobby_Equipment", Part<Lobby_Equipment, Lobby_Wallet>(), "toselect_3", engine::Arg(1),
       [] { return Lobby_Equipment::instance->Selected_Eq_Index[3] == 1; }},
      {"Lobby_Weapons", Part<Lobby_Weapons, Lobby_Wallet>(), "toselect_type_0_wp", engine::Arg(1),
       [] { return Lobby_Weapons::instance->Weapon_Primary == 1 && Lobby_Weapons::instance->Selected_Weapon == 1; }},
      {"Lobby_Skins", Part<Lobby_Skins, Lobby_Wallet>(), "toselect_skin", engine::Arg(2),
       [] { return Lobby_Skins::instance->Selected_Skin_Index == 2; }},
      {"Lobby_Craft", Part<Lobby_Craft, Lobby_Wallet>(), "select_tap_3", engine::Arg(2),
       [] { return Lobby_Craft::instance->UI_STATE_3_POTION == 2; }},
      {"Lobby_Potions",
       Part<Lobby_Potions, Lobby_Wallet>(),
       "toend_buy_all_potion",
       {},
       [] { return Lobby_Wallet::instance->NowPotion(0) > 0; }},
      {"Lobby_Skills", Part<Lobby_Skills, Lobby_Wallet>(), "select_tap_2", engine::Arg(3),
       [] { return Lobby_Skills::instance->UI_STATE_2_SKILL == 3; }},
      {"Lobby_Hero", Part<Lobby_Hero, Lobby_Wallet>(), "select_tap_1", engine::Arg(2),
       [] { return Lobby_Hero::instance->UI_STATE_1_HERO == 2; }},
      {"Lobby_Books", Part<Lobby_Books, Lobby_Wallet>(), "select_tap_9", engine::Arg(3),
       [] { return Lobby_Books::instance->UI_STATE_9_BOOK == 3; }},
      {"Lobby_Shop_Tabs", Part<Lobby_Shop_Tabs>(), "select_tap_4_1", engine::Arg(3),
       [&] { return lobby->GetComponent<Lobby_Shop_Tabs>()->UI_STATE_4_1 == 3; }},
      {"Lobby_Quest_Tabs", Part<Lobby_Quest_Tabs>(), "select_tap_8", engine::Arg(0),
       [&] { return lobby->GetComponent<Lobby_Quest_Tabs>()->UI_STATE_8_QUEST == 0; }},
      {"Lobby_Collection_Tabs", Part<Lobby_Collection_Tabs>(), "select_tap_13_6", engine::Arg(2),
       [&] { return lobby->GetComponent<Lobby_Collection_Tabs>()->UI_STATE_13_6 == 2; }},
      {"Lobby_Mastery_Tabs", Part<Lobby_Mastery_Tabs>(), "select_tap_14_2", engine::Arg(1),
       [&] { return lobby->GetComponent<Lobby_Mastery_Tabs>()->UI_STATE_14_2 == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    engine::Scenes::Register("Part_Alone", [&c] { c.build(engine::SceneObject::Create("Lobby")); });
    LoadScene("Part_Alone");
    State_Manager::instance->UI_ACTIVE = true;
    EXPECT_EQ(Lobby_Main::instance, nullptr);
    engine::SceneObject* object = Find("Lobby");
    ASSERT_NE(object, nullptr);
    lobby = object;
    EXPECT_TRUE(object->SendMessage(c.method, c.arg));
    EXPECT_TRUE(c.done());
  }
}

// A page as a new one is written: a component of its own that keeps a lobby page. Each probe says
// what the spine told it.
std::vector<std::string> pagesTold;

template <Lobby_Page P>
class PageProbe : public engine::Component, public PageScreen {
 public:
  Lobby_Page Page() const override { return P; }
  void DrawTabs() override { Say("tabs"); }
  void DrawScreens() override { Say("screens"); }
  void OpenTabs(std::int32_t tab, std::int32_t inner, std::int32_t inner2) override {
    Say("open " + std::to_string(tab) + " " + std::to_string(inner) + " " + std::to_string(inner2));
  }

 private:
  static void Say(const std::string& what) { pagesTold.push_back(std::to_string(static_cast<int>(P)) + " " + what); }
};

// The spine walks the pages of its object: their tabs by page number whatever the composition
// order, their screens after, and a road's tabs only to the pages of the page it opens.
TEST_F(LobbyTest, TheSpineTellsThePagesOfItsObjectWhatToDraw) {
  engine::Scenes::Register("Page_Probes", [] {
    ComposeLobbyParts<Lobby_Wallet, Lobby_Pages, PageProbe<Lobby_Page::Quests>, PageProbe<Lobby_Page::Hero>>(
        engine::SceneObject::Create("Lobby"));
  });
  LoadScene("Page_Probes");
  State_Manager::instance->UI_ACTIVE = true;
  pagesTold.clear();
  ASSERT_TRUE(Find("Lobby")->SendMessage("SelectBot", engine::Arg(5)));
  EXPECT_EQ(pagesTold, (std::vector<std::string>{"1 tabs", "8 tabs", "8 screens", "1 screens"}));
  pagesTold.clear();
  Lobby_Pages::instance->OpenTabs(Lobby_Page::Hero, 3);
  Lobby_Pages::instance->OpenTabs(Lobby_Page::Shop, 1);
  Lobby_Pages::instance->OpenTabs(Lobby_Page::Quests, 0, kLobbyKeepTab, 2);
  EXPECT_EQ(pagesTold, (std::vector<std::string>{"1 open 3 -1 -1", "8 open 0 -1 2"}));
}

// Parts made one by one (no scene being built, so each is created as it is added), the level-up
// before the wallet and the spine it uses: it still reaches both.
TEST_F(LobbyTest, APartComposedBeforeItsSiblingsReachesThem) {
  engine::Scenes::Register("Empty", [] {});
  LoadScene("Empty");
  engine::SceneObject& object = engine::SceneObject::Create("Lobby");
  ComposeLobbyParts<Lobby_LevelUp, Lobby_Wallet, Lobby_Pages>(object);
  object.GetComponent<Lobby_Wallet>()->LOAD_DATA();
  const double exp = Record().playerExp;
  ASSERT_TRUE(object.SendMessage("Get_Exp", engine::Arg(1)));
  EXPECT_EQ(Record().playerExp, exp + 1);
  EXPECT_FALSE(Logged("Lobby_LevelUp: no "));
}

// A sibling is found when it is first used, on the object as it stands then: parts added by hand,
// with no step of composition, reach each other, and a spine added after its absence was said is
// reached from then on.
TEST_F(LobbyTest, ASiblingIsFoundOnItsFirstUse) {
  engine::Scenes::Register("Hand_Made", [] {});
  LoadScene("Hand_Made");
  engine::SceneObject& object = engine::SceneObject::Create("Lobby");
  object.AddComponent<Lobby_LevelUp>();
  object.AddComponent<Lobby_Wallet>().LOAD_DATA();
  ASSERT_TRUE(object.SendMessage("Get_Exp", engine::Arg(1)));
  EXPECT_TRUE(Logged("Lobby_LevelUp: no Lobby_Pages"));
  object.AddComponent<Lobby_Pages>();
  const double exp = Record().playerExp;
  ASSERT_TRUE(object.SendMessage("Get_Exp", engine::Arg(1)));
  EXPECT_EQ(Record().playerExp, exp + 1);
}

// A part destroyed on its own is no longer reached: the spine tells the pages that remain, and a
// part that used it says once that it is missing.
TEST_F(LobbyTest, APartDestroyedIsNoLongerReached) {
  engine::Scenes::Register("Page_Gone", [] {
    ComposeLobbyParts<Lobby_Wallet, Lobby_Pages, Lobby_LevelUp, PageProbe<Lobby_Page::Quests>,
                      PageProbe<Lobby_Page::Hero>>(engine::SceneObject::Create("Lobby"));
  });
  LoadScene("Page_Gone");
  State_Manager::instance->UI_ACTIVE = true;
  engine::SceneObject& object = *Find("Lobby");
  object.GetComponent<Lobby_Wallet>()->LOAD_DATA();
  engine::Destroy(object.GetComponent<PageProbe<Lobby_Page::Hero>>());
  Frames(1);
  pagesTold.clear();
  ASSERT_TRUE(object.SendMessage("SelectBot", engine::Arg(5)));
  EXPECT_EQ(pagesTold, (std::vector<std::string>{"8 tabs", "8 screens"}));
  engine::Destroy(object.GetComponent<Lobby_Pages>());
  Frames(1);
  ASSERT_TRUE(object.SendMessage("Get_Exp", engine::Arg(1)));
  ASSERT_TRUE(object.SendMessage("Get_Exp", engine::Arg(1)));
  int said = 0;
  for (const std::string& line : LogLines()) said += line.find("Lobby_LevelUp: no Lobby_Pages") != std::string::npos;
  EXPECT_EQ(said, 1);
}

// A handler takes the siblings it needs before it changes the record: the books made without the
// wallet they pay into say so and leave an owned item unclaimed, one at a time or a whole slot type.
TEST_F(LobbyTest, BooksWithoutTheirWalletLeaveTheItemUnclaimed) {
  for (const char* method : {"togetgem_book_weapon", "togetgem_book_all"}) {
    SCOPED_TRACE(method);
    engine::Scenes::Register("Books_Alone",
                             [] { ComposeLobbyParts<Lobby_Books>(engine::SceneObject::Create("Lobby")); });
    LoadScene("Books_Alone");
    Record().Weapon_Bool[3] = true;
    Record().Weapon_Book[3] = false;
    const auto gems = Record().gem;
    Find("Lobby")->SendMessage(method, engine::Arg(std::string(method) == "togetgem_book_all" ? 1 : 3));
    EXPECT_TRUE(Logged("Lobby_Books: no Lobby_Wallet"));
    EXPECT_FALSE(Record().Weapon_Book[3]);
    EXPECT_EQ(Record().gem, gems);
  }
}

// The controller comes last in the lobby's list; a lobby object made without them (a scene built by
// hand) says which part it misses, once, and the game goes on frame after frame.
TEST_F(LobbyTest, TheControllerWithoutItsPartsSaysWhichIsMissing) {
  engine::Scenes::Register("Controller_Alone", [] { engine::SceneObject::Create("Lobby").AddComponent<Lobby_Main>(); });
  LoadScene("Controller_Alone");
  Frames(3);
  int said = 0;
  for (const std::string& line : LogLines())
    said += line.find("Lobby_Main: no Lobby_Wallet in this scene") != std::string::npos;
  EXPECT_EQ(said, 1);
}

}  // namespace
