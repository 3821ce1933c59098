// The lobby's entry, pages, tabs, covers and exits on the shipped scene.

#include <gtest/gtest.h>

#include <functional>

#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/Lobby_Craft.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_UI_Script.h"
#include "progression/Lobby_Books.h"
#include "progression/Lobby_Collection_Tabs.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Skin_Merge.h"
#include "rules/DataBaseScript.h"
#include "rules/Unlock_Lv_Manager.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

constexpr const char* kPages = "Canvas/All/Page/Pages/Page";

std::string PagePath(int page) { return kPages + std::to_string(page); }

TEST_F(LobbyTest, TheBattleAsksForAPageAndTheLobbyOpensItOnce) {
  // Each page from the level its own button opens at; one level below, the choice is dropped
  // and no page opens, then or at a later entry.
  const Unlock_Lv_Manager& u = *Unlock_Lv_Manager::instance;
  struct Case {
    int asked, page, level;
  };
  for (Case c : {Case{1, 0, u.LV_Equipment_BTN}, Case{2, 12, u.Tap_LV_Potion}, Case{3, 2, u.LV_Skill_BTN},
                 Case{4, 3, u.LV_CRAFT_BTN}, Case{5, 4, u.LV_Shop_BTN}}) {
    Record().playerLevel = c.level - 1;
    engine::Settings::SetInt("LOBBY_INVEN", c.asked);
    auto& below = EnterAs<Lobby_Pages>();
    EXPECT_EQ(below.UI_STATE_ALL, 0) << c.asked;
    EXPECT_EQ(engine::Settings::GetInt("LOBBY_INVEN", -1), 0) << c.asked;
    Record().playerLevel = c.level;
    engine::Settings::SetInt("LOBBY_INVEN", c.asked);
    auto& lobby = EnterAs<Lobby_Pages>();
    EXPECT_EQ(lobby.UI_STATE, c.page) << c.asked;
    EXPECT_EQ(lobby.UI_STATE_ALL, 1) << c.asked;
    EXPECT_TRUE(Shown((PagePath(c.page) + "/Title").c_str())) << c.asked;
    EXPECT_EQ(engine::Settings::GetInt("LOBBY_INVEN", -1), 0) << c.asked;
  }
  // Another value opens nothing and is kept.
  engine::Settings::SetInt("LOBBY_INVEN", 7);
  auto& lobby = EnterAs<Lobby_Pages>();
  EXPECT_EQ(lobby.UI_STATE_ALL, 0);
  EXPECT_TRUE(Shown("Canvas/All/LobbyView/WorldMap"));
  EXPECT_EQ(engine::Settings::GetInt("LOBBY_INVEN", -1), 7);
}

TEST_F(LobbyTest, ALevelUpOrTheTopLevelEndsTheEntryAndKeepsTheAskedPage) {
  engine::Settings::SetInt("LOBBY_INVEN", 2);
  Record().playerLevel = 3;
  Record().playerExp = 200 * 3 * 3 + 200;
  auto& lobby = EnterAs<Lobby_Pages>();
  EXPECT_EQ(Record().playerLevel, 4);
  EXPECT_EQ(lobby.UI_STATE_ALL, 0);
  EXPECT_EQ(engine::Settings::GetInt("LOBBY_INVEN", -1), 2);

  // At the top level the experience is dropped and stored; still no page.
  Record().playerLevel = DataBaseScript::instance->MAX_HERO_LV;
  Record().playerExp = 1e9;
  Enter();
  EXPECT_EQ(Record().playerExp, 0);
  EXPECT_EQ(Stored().playerExp, 0);
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_ALL, 0);
  EXPECT_EQ(engine::Settings::GetInt("LOBBY_INVEN", -1), 2);
}

TEST_F(LobbyTest, ReviewPromptOnceThenTheOfferEverySeventeenthEntry) {
  Record().playerLevel = Unlock_Lv_Manager::instance->LV_REVIEW;
  Record().Max_stageclear[0] = 10;
  engine::Settings::SetInt("IAP_ADS", 14);
  auto& lobby = EnterAs<Lobby_Pages>();
  EXPECT_EQ(lobby.UI_STATE_ALL, 2);
  EXPECT_TRUE(Shown("Canvas/All/Review/Text"));
  EXPECT_EQ(engine::Settings::GetInt("REVIEWED", 0), 1);

  // The next qualifying entries count up, and the one that finds 16 shows the offer.
  StandInPopups();
  const int before = Popups();
  lobby.Check_Review();
  EXPECT_EQ(engine::Settings::GetInt("IAP_ADS", 0), 15);
  lobby.Check_Review();
  EXPECT_EQ(engine::Settings::GetInt("IAP_ADS", 0), 16);
  EXPECT_EQ(Popups(), before);
  lobby.Check_Review();
  EXPECT_EQ(engine::Settings::GetInt("IAP_ADS", -1), 0);
  EXPECT_EQ(Popups(), before + 1);

  // The ad-free product: never the offer, the count left alone.
  Record().INAPP[4] = 1;
  engine::Settings::SetInt("IAP_ADS", 16);
  lobby.Check_Review();
  EXPECT_EQ(engine::Settings::GetInt("IAP_ADS", -1), 16);
  EXPECT_EQ(Popups(), before + 1);
}

// The entry check of the lobby's first frame finds the popups: the offer comes up when its
// count is due, without a line about a missing popup service.
TEST_F(LobbyTest, TheOfferDueAtTheEntryComesUpOnTheFirstFrame) {
  Record().playerLevel = Unlock_Lv_Manager::instance->LV_REVIEW;
  Record().Max_stageclear[0] = 10;
  engine::Settings::SetInt("REVIEWED", 1);
  engine::Settings::SetInt("IAP_ADS", 16);
  Enter();
  EXPECT_EQ(engine::Settings::GetInt("IAP_ADS", -1), 0);
  EXPECT_TRUE(Shown("Canvas/Popups/UI_IAP_ADS/ToShop"));
  EXPECT_FALSE(Logged("no EffectManager"));
}

TEST_F(LobbyTest, MainButtonsOpenSwitchAndCloseThePages) {
  // A hero whose level opened every page.
  Record().playerLevel = 20;
  auto& lobby = EnterAs<Lobby_Pages>();
  // While no page is open every main button keeps its off look.
  lobby.Sprite_UI_Invens_tap.Each(
      [](std::int32_t, engine::Sprite& s) { EXPECT_EQ(s.SpriteName(), "btn_bg_grey_off"); });
  ASSERT_TRUE(Tap("Canvas/Bottom/Shop"));
  EXPECT_EQ(lobby.UI_STATE, 4);
  EXPECT_TRUE(Shown((PagePath(4) + "/Title").c_str()));
  EXPECT_EQ(lobby.Sprite_UI_Invens_tap.At(4)->SpriteName(), "btn_bg_grey_on");
  ASSERT_TRUE(Tap("Canvas/Bottom/Hero"));
  EXPECT_EQ(lobby.UI_STATE, 1);
  EXPECT_EQ(lobby.UI_STATE_ALL, 1);
  EXPECT_FALSE(Shown((PagePath(4) + "/Title").c_str()));
  ASSERT_TRUE(Tap("Canvas/Bottom/Hero"));
  EXPECT_EQ(lobby.UI_STATE_ALL, 0);
  EXPECT_TRUE(Shown("Canvas/All/LobbyView/WorldMap"));
  EXPECT_EQ(lobby.Sprite_UI_Invens_tap.At(1)->SpriteName(), "btn_bg_grey_off");

  // Locked: the page buttons do nothing.
  State_Manager::instance->UI_ACTIVE = false;
  lobby.SelectBot(2);
  EXPECT_EQ(lobby.UI_STATE_ALL, 0);
  LobbyPart<Lobby_Shop_Tabs>().select_tap_4(1);
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_SHOP, 0);
}

TEST_F(LobbyTest, TabsShowOnePanelAndTheirSelectorsKeepTheirExtras) {
  Record().playerLevel = 20;
  EnterAs<Lobby_Pages>();
  ASSERT_TRUE(Tap("Canvas/Bottom/Shop"));
  const std::string shop = PagePath(4) + "/ShopTabs/";
  ASSERT_TRUE(Tap((shop + "Panels/Panel0/RechargeTabs/Tabs/Tab3").c_str()));
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_1, 3);
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().Sprite_UI_INVEN_4_1_Tap.At(3)->SpriteName(), "Btn_Green_On");
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().Sprite_UI_INVEN_4_1_Tap.At(0)->SpriteName(), "Btn_Gray_Off");
  // The shop's second tab leaves the first's sub-tab; its first tab resets it.
  ASSERT_TRUE(Tap((shop + "Tabs/Tab1").c_str()));
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_1, 3);
  EXPECT_TRUE(Shown((shop + "Panels/Panel1/Title").c_str()));
  EXPECT_FALSE(Shown((shop + "Panels/Panel0/Title").c_str()));
  ASSERT_TRUE(Tap((shop + "Tabs/Tab0").c_str()));
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_1, 0);

  // The hero page's skins tab clears the new-skin flags; the merge tabs empty the merge slots.
  Lobby_Hero& hero = *Lobby_Hero::instance;
  Record().Red_On_Skins[3] = true;
  Lobby_UI_Script& badges = *Lobby_UI_Script::instance;
  badges.Check_Red_Icon();
  ASSERT_TRUE(badges.RedIcon_Hero_Tap.At(1)->ActiveSelf()) << "the skins tab's dot";
  hero.select_tap_1(1);
  EXPECT_FALSE(Record().Red_On_Skins[3]);
  EXPECT_FALSE(badges.RedIcon_Hero_Tap.At(1)->ActiveSelf()) << "the badges are redrawn";
  Lobby_Skin_Merge& merge = *Lobby_Skin_Merge::instance;
  merge.Index_Skin_Mix_4x_Array[0] = 5;
  hero.select_tap_1_2(0);
  EXPECT_EQ(merge.Index_Skin_Mix_4x_Array[0], 0) << "the merge slots are emptied";
  EXPECT_EQ(hero.UI_STATE_1_2_MERGE, 0);
}

TEST_F(LobbyTest, SlotTypeChoiceClearsOnlyFlagsThatExist) {
  auto& lobby = EnterAs<Lobby_Pages>();
  Record().Red_On_Equipment[5] = true;
  Record().Red_On_Equipment[16] = true;
  lobby.toselect_type_0(17);
  EXPECT_EQ(lobby.UI_STATE_0, 17);
  EXPECT_TRUE(lobby.UI_INVEN_0_EQUIPMENT.At(17)->ActiveSelf());
  EXPECT_TRUE(Record().Red_On_Equipment[5]);
  EXPECT_TRUE(Record().Red_On_Equipment[16]);
  lobby.toselect_type_0(5);
  EXPECT_FALSE(Record().Red_On_Equipment[5]);
  EXPECT_EQ(lobby.UI_STATE_0_TYPE_SELECTED, 5);
}

TEST_F(LobbyTest, BookSubRowsFollowTheBookTab) {
  auto& lobby = EnterAs<Lobby_Pages>();
  Lobby_Books& books = *Lobby_Books::instance;
  lobby.SelectBot(9);
  struct Case {
    int tab;
    bool first, second;
  };
  for (Case c : {Case{2, false, false}, Case{3, true, false}, Case{8, true, false}, Case{9, false, true},
                 Case{12, false, true}, Case{13, false, false}}) {
    books.select_tap_9(c.tab);
    EXPECT_EQ(books.UI_INVEN_9_BOOK_3_eqs_Tap->ActiveSelf(), c.first) << c.tab;
    EXPECT_EQ(books.UI_INVEN_9_BOOK_11_eqs_Tap->ActiveSelf(), c.second) << c.tab;
  }
}

TEST_F(LobbyTest, StepsAndStatesOutsideTheScenesListsShowNothingAndAreLogged) {
  auto& lobby = EnterAs<Lobby_Pages>();
  lobby.SelectBot(0);
  const int rows = lobby.UI_INVENS_0_TYPE.Length();
  lobby.toleft_type_0();
  EXPECT_EQ(lobby.UI_STATE_0_TYPE, 0);
  for (int k = 0; k < rows + 2; k++) lobby.toright_type_0();
  EXPECT_EQ(lobby.UI_STATE_0_TYPE, rows - 1);
  EXPECT_FALSE(lobby.BTN_0_TYPE_RIGHT->ActiveSelf());
  EXPECT_TRUE(lobby.BTN_0_TYPE_LEFT->ActiveSelf());

  for (int k = 0; k < 10; k++) lobby.toright_stat_infor();
  EXPECT_EQ(lobby.UI_STATE_STAT_INFOR, lobby.UI_INVENS_STAT_INFOR.Length() - 1);

  // A page number no page has: no page shows, the log names the list.
  lobby.UI_STATE = 40;
  lobby.SetUI();
  for (int p = 0; p < 15; p++) EXPECT_FALSE(lobby.UI_INVENS.At(p)->ActiveSelf()) << p;
  EXPECT_TRUE(Logged("UI_INVENS[40] is out of range"));
  LobbyPart<Lobby_Collection_Tabs>().select_tap_13_8(-1);
  EXPECT_TRUE(Logged("UI_INVEN_13_8[-1] is out of range"));
}

TEST_F(LobbyTest, BusyOverlayAndCovers) {
  auto& lobby = EnterAs<Lobby_Pages>();
  lobby.UI_STATE_LOADING = 1;
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/Loading/Busy"));
  // Any other value leaves both as they are.
  lobby.UI_STATE_LOADING = 2;
  lobby.UI_LOADING.At(0)->SetActive(true);
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/Loading/Busy"));
  EXPECT_TRUE(Shown("Canvas/Loading/Ready"));
  lobby.UI_STATE_LOADING = 0;
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/Loading/Busy"));

  lobby.to_Loading_Start();
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
  EXPECT_TRUE(Shown("Canvas/Master/Black/Text"));
  lobby.to_Loading_End();
  EXPECT_TRUE(State_Manager::instance->UI_ACTIVE);
  EXPECT_FALSE(Shown("Canvas/Master/Black/Text"));
}

TEST_F(LobbyTest, ShortcutsWriteTheirPageFieldsEvenWhileLocked) {
  Record().playerLevel = 20;  // past the level locks of the shop and the abilities
  auto& lobby = EnterAs<Lobby_Pages>();
  lobby.to_item_shop_Tb();
  EXPECT_EQ(lobby.UI_STATE_ALL, 1);
  EXPECT_EQ(lobby.UI_STATE, 4);
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_SHOP, 1);
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_2, 5);
  lobby.toOpen_Inven(10300);
  EXPECT_EQ(lobby.UI_STATE, 1);
  EXPECT_EQ(Lobby_Hero::instance->UI_STATE_1_HERO, 3);
  lobby.CloseUI();
  State_Manager::instance->UI_ACTIVE = false;
  lobby.to_gem_shop();
  EXPECT_EQ(lobby.UI_STATE_ALL, 0) << "the overlay waits for the lock";
  EXPECT_EQ(lobby.UI_STATE, 4);
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_1, 2);
}

// Every road to a page or tab a level lock guards answers as the lock on the page's own button
// does, below its level: the locked popup with that level, and no page opened; at the level it
// opens what it names.
TEST_F(LobbyTest, RoadsToALockedPageAnswerAsItsOwnButton) {
  const Unlock_Lv_Manager& u = *Unlock_Lv_Manager::instance;
  // Each road and the tab it opens, on the part of the lobby that holds them.
  struct Road {
    const char* name;
    std::function<void()> road;
    int page, level;
    std::function<std::int32_t()> tab;  // none: the road opens the page alone
    int tabValue;
  };
  const Road roads[] = {
      {"Packs", [] { Lobby_Pages::instance->to_Shop_Iap(); }, 4, u.LV_Shop_BTN, nullptr, 0},
      {"+ Gems", [] { Lobby_Pages::instance->to_gem_shop(); }, 4, u.LV_Shop_BTN, nullptr, 0},
      {"the TB shop", [] { Lobby_Pages::instance->to_item_shop_Tb(); }, 4, u.LV_Shop_BTN, nullptr, 0},
      {"potion crafting", [] { Lobby_Craft::instance->toselect_potion_tap_open(); }, 3, u.LV_CRAFT_BTN,
       [] { return Lobby_Craft::instance->UI_STATE_3_POTION; }, 3},
      {"the skin list", [] { Lobby_Hero::instance->toselect_skin_tap_open(); }, 1, u.Tap_LV_Skin,
       [] { return Lobby_Hero::instance->UI_STATE_1_HERO; }, 1},
      {"the TB slot", [] { Lobby_Pages::instance->toopen_tb(); }, 0, u.LV_Equipment_BTN,
       [] { return Lobby_Pages::instance->UI_STATE_0; }, 18},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.name);
    Record().playerLevel = r.level - 1;
    auto& below = EnterAs<Lobby_Pages>();
    below.UI_STATE_ALL = 1;  // from a page, as the roads inside pages are taken
    below.UI_STATE = 11;
    r.road();
    Frames(1);
    EXPECT_EQ(below.UI_STATE, 11);
    ASSERT_NE(Find("Canvas/Popups/SMSG_LOCKED"), nullptr);
    EXPECT_NE(
        Find("Canvas/Popups/SMSG_LOCKED")->GetComponent<engine::Label>()->Text().find("Lv." + std::to_string(r.level)),
        std::string::npos);
    Record().playerLevel = r.level;
    auto& lobby = EnterAs<Lobby_Pages>();
    lobby.UI_STATE_ALL = 1;
    lobby.UI_STATE = 11;
    r.road();
    EXPECT_EQ(lobby.UI_STATE, r.page);
    EXPECT_EQ(lobby.UI_STATE_ALL, 1);
    if (r.tab) {
      EXPECT_EQ(r.tab(), r.tabValue);
    }
    EXPECT_EQ(Find("Canvas/Popups/SMSG_LOCKED"), nullptr);
  }
  // The hero page's abilities, by the stat screen's button: the hero page and the secret book.
  Record().playerLevel = u.Tap_LV_Secretbook - 1;
  auto& below = EnterAs<Lobby_Pages>();
  below.toOpen_Inven(10300);
  EXPECT_EQ(below.UI_STATE_ALL, 0);
  Record().playerLevel = u.Tap_LV_Secretbook;
  auto& lobby = EnterAs<Lobby_Pages>();
  lobby.toOpen_Inven(10300);
  EXPECT_EQ(Lobby_Hero::instance->UI_STATE_1_HERO, 3);
}

TEST_F(LobbyTest, WorldMapExits) {
  auto& lobby = EnterAs<Lobby_Pages>();
  State_Manager::instance->UI_ACTIVE = false;
  const size_t sounds = engine::EventLog::OfKind("sound").size();
  lobby.toworld();
  lobby.toworld_with_type(3);
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "4_Lobby");
  EXPECT_EQ(engine::EventLog::OfKind("sound").size(), sounds);
  EXPECT_EQ(engine::Settings::GetInt("LOBBY_MODE_SELECT", 0), 0);

  State_Manager::instance->UI_ACTIVE = true;
  ASSERT_TRUE(Tap("Canvas/All/LobbyView/Dungeons"));
  EXPECT_EQ(engine::Scenes::Current(), "8_Loading_tomap");
  // The one mode the map opens a page for: its dungeons.
  EXPECT_EQ(engine::Settings::GetInt("LOBBY_MODE_SELECT", 0), 8);
  EXPECT_EQ(Lobby_Pages::instance, nullptr);
}

TEST_F(LobbyTest, TheFirstFrameStartsThePracticeFightWhateverTheEntryDid) {
  Record().playerExp = 1e6;  // a level-up ends the entry chain
  auto& lobby = EnterAs<Lobby_Practice>();
  EXPECT_FALSE(lobby.Wait_Auto_Attack);
  Seconds(1.6);
  EXPECT_TRUE(lobby.Wait_Auto_Attack);
  // The first frame rolled a strike's packet.
  EXPECT_GT(lobby.SEND_DAMAGE_INS[0], 0);
  EXPECT_EQ(lobby.SEND_DAMAGE_INS[1], 100);
}

}  // namespace
