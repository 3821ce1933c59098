// The hero's level-up in the lobby, its popups and tutorials, and the hints of the first levels.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/GameData.h"
#include "core/social/SocialManager.h"
#include "core/text/LanguageLabel.h"
#include "engine/Settings.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Game_Option.h"
#include "lobby/Lobby_Enemy.h"
#include "lobby/Lobby_LevelUp.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Popups.h"
#include "lobby/Lobby_Practice.h"
#include "progression/Lobby_Hero.h"
#include "rules/DataBaseScript.h"
#include "rules/Unlock_Lv_Manager.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

class LevelUpTest : public LobbyTest {
 protected:
  LevelUpTest() { openLocks = false; }
  const Unlock_Lv_Manager& Unlock() const { return *Unlock_Lv_Manager::instance; }
  // A hero one level below `level` with just the experience he needs for it.
  void ReadyFor(int level) {
    Record().playerLevel = level - 1;
    Record().playerExp = DataBaseScript::instance->Need_Exp(level - 1);
  }
  bool InputOpen() const { return State_Manager::instance->UI_ACTIVE; }
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o && o->GetComponent<engine::Label>() ? o->GetComponent<engine::Label>()->Text() : "<none>";
  }
};

constexpr const char* kLevelUp = "Canvas/Popups/SMSG_LVUP";

// The first level-up turns the practice fight on: switched on at the sign before, it stays on.
TEST_F(LevelUpTest, TheFirstLevelUpTurnsThePracticeFightOnWhateverItWas) {
  for (int before : {0, 1}) {
    SCOPED_TRACE(before);
    engine::Settings::SetInt("LOBBY_ATTACK", before);
    Record().playerLevel = 0;
    Record().playerExp = 200;
    Enter();
    EXPECT_EQ(Record().playerLevel, 1);
    EXPECT_EQ(engine::Settings::GetInt("LOBBY_ATTACK", 0), 1);
    EXPECT_EQ(Game_Option::instance->Sprite_AutoAttack.Get()->SpriteName(), "BTN_B_ON");
  }
}

// The first return from a battle: level 1 and its gifts, the popup after 1.25 s, its tutorial,
// the equipment page it opens, and the back key handled once at each step.
TEST_F(LevelUpTest, TheFirstLevelRunsFromThePopupThroughItsTutorialToThePage) {
  Record().playerLevel = 0;
  Record().playerExp = 200;
  engine::Settings::SetInt("LOBBY_INVEN", 1);
  EnterAs<Lobby_LevelUp>();
  EXPECT_EQ(Record().playerLevel, 1);
  EXPECT_EQ(Record().playerExp, 0);
  EXPECT_EQ(Wallet().Now_Sp(), 1);
  EXPECT_EQ(Wallet().Now_Material(11), 1);
  EXPECT_EQ(engine::Settings::GetInt("LOBBY_ATTACK", 0), 1);
  EXPECT_EQ(Stored().playerLevel, 1);
  EXPECT_EQ(Stored().Sp, 1);
  // The page the battle asked for waits for a later entry.
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_ALL, 0);
  EXPECT_EQ(engine::Settings::GetInt("LOBBY_INVEN", 0), 1);
  EXPECT_FALSE(InputOpen());

  Seconds(1.2);
  EXPECT_EQ(Find(kLevelUp), nullptr);
  Seconds(0.1);
  ASSERT_NE(Find(kLevelUp), nullptr);
  Frames(1);
  EXPECT_FALSE(InputOpen()) << "the popup holds the lock";
  EXPECT_EQ(Text(std::string(kLevelUp) + "/Old"), "0");
  EXPECT_EQ(Text(std::string(kLevelUp) + "/New"), "1");
  // The lock the level opened is off already.
  EXPECT_FALSE(Shown("Canvas/Bottom/Equipment/Lock"));
  EXPECT_TRUE(Shown("Canvas/Bottom/Hero/Lock"));

  // The back key closes the popup, and only the popup: no exit panel in the same frame.
  Back();
  EXPECT_EQ(Find(kLevelUp), nullptr);
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_MASTER, 0);
  Frames(1);
  ASSERT_NE(Find("Canvas/Popups/SMSG_TUTO_1"), nullptr);
  EXPECT_FALSE(InputOpen());
  // A tutorial is closed by its button only.
  Back();
  Frames(1);
  ASSERT_NE(Find("Canvas/Popups/SMSG_TUTO_1"), nullptr);
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_MASTER, 0);
  ASSERT_TRUE(Tap("Canvas/Popups/SMSG_TUTO_1/Close"));
  EXPECT_TRUE(InputOpen());
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE, 0);
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_ALL, 1);
  EXPECT_TRUE(Shown("Canvas/All/Page/Pages/Page0/Title"));
  Back();
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_ALL, 0);
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_MASTER, 0);
}

// A level-up at the lobby's entry while another popup holds input (the save notice of a store
// another program holds): the level-up's wait, its popup and its lesson each give back only their
// own hold, so input stays locked until that popup lets go too.
TEST_F(LevelUpTest, TheLevelUpsHoldsGiveBackOnlyTheirOwn) {
  const int notice = 0;
  Record().playerLevel = 0;
  Record().playerExp = 200;
  Enter();
  PopupInputLock::TakeForWait(&notice, "the save notice");
  EXPECT_FALSE(InputOpen());
  Seconds(1.3);
  ASSERT_NE(Find(kLevelUp), nullptr);
  Frames(2);
  EXPECT_FALSE(InputOpen()) << "the level-up's wait ended under the notice";
  Find(kLevelUp)->SendMessage("DesThis");
  Frames(2);
  ASSERT_NE(Find("Canvas/Popups/SMSG_TUTO_1"), nullptr);
  EXPECT_FALSE(InputOpen());
  Find("Canvas/Popups/SMSG_TUTO_1")->SendMessage("DesThis");
  Frames(2);
  EXPECT_EQ(Find("Canvas/Popups/SMSG_TUTO_1"), nullptr);
  EXPECT_FALSE(InputOpen()) << "the lesson closed under the notice";
  PopupInputLock::Give(&notice);
  EXPECT_TRUE(InputOpen());
}

// Each popup that shuts the input lock for as long as it is shown, closed in the frame it came up
// (before its first frame): the lobby answers again afterwards.
TEST_F(LevelUpTest, APopupClosedInTheFrameItCameUpLeavesInputOpen) {
  Record().playerLevel = 30;
  Enter();
  Seconds(2);
  ASSERT_TRUE(InputOpen());
  EffectManager& effects = *EffectManager::instance;
  struct Case {
    const char* popup;
    std::function<void()> make;
    const char* close;
  } cases[] = {
      {"SMSG_LVUP", [&] { effects.SystemMessage_LVUP(30); }, "DesThis"},
      {"SMSG_TUTO_2", [&] { effects.SystemMessage_Tuto_View(2); }, "DesThis"},
      {"UI_IAP_ADS", [&] { effects.SystemMessage_IAP_ADS_View(); }, "DesThis"},
      {"SMSG_GETWP_11X",
       [&] {
         effects.SystemMessage_GETWP_11X({1, 1, 1});
       },
       "Desthis"},
      {"SMSG_GETEQ_1X", [&] { effects.SystemMessage_GETEQ_1X(3, 1); }, "Desthis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    c.make();
    engine::SceneObject* popup = Find(std::string("Canvas/Popups/") + c.popup);
    ASSERT_NE(popup, nullptr);
    popup->SendMessage(c.close);
    Frames(2);
    EXPECT_EQ(Find(std::string("Canvas/Popups/") + c.popup), nullptr);
    EXPECT_TRUE(InputOpen());
  }
}

TEST_F(LevelUpTest, AGiftRaisesMaterialsToItsCountAndNeverLowersThem) {
  ReadyFor(Unlock().LV_CRAFT_BTN);
  Record().Material_Have[1] = 25;
  Record().Material_Have[2] = 3;
  Record().gold = 7;
  EnterAs<Lobby_LevelUp>();
  EXPECT_EQ(Wallet().Now_Material(1), 25) << "more than the gift: kept";
  EXPECT_EQ(Wallet().Now_Material(2), 10);
  EXPECT_EQ(Wallet().Now_Material(6), 2);
  EXPECT_EQ(Wallet().Now_Gold(), 1007);
  EXPECT_EQ(Stored().Material_Have[1], 25);
}

TEST_F(LevelUpTest, EachFeatureLevelBringsItsGift) {
  struct Case {
    int level;
    int material;  // -1: a box
    double gain;
    double gold;
  };
  const Unlock_Lv_Manager& u = *Unlock_Lv_Manager::instance;
  for (Case c : {Case{u.LV_Skill_BTN, 21, 5, 500}, Case{u.LV_Shop_BTN, -1, 1, 0}, Case{u.LV_MODE_6, 49, 10, 0},
                 Case{u.Tap_Soul, 99, 100, 0}}) {
    ReadyFor(c.level);
    Record().gold = 0;
    Record().Material_Have.Fill(0);
    Record().Box_Have.Fill(0);
    EnterAs<Lobby_LevelUp>();
    EXPECT_EQ(Record().playerLevel, c.level);
    EXPECT_EQ(c.material < 0 ? Wallet().Now_Box(1) : Wallet().Now_Material(c.material), c.gain) << c.level;
    EXPECT_EQ(Wallet().Now_Gold(), c.gold) << c.level;
    // The level reward comes with every level.
    EXPECT_EQ(Wallet().Now_Material(11), 2 * c.level - 1) << c.level;
  }
}

// A level-up fills the carried potions of the three charged kinds to what the bag holds of each:
// an emptier kind rises, one carried beyond it is kept, the fourth kind is left alone, and the
// stored record has the filled bag. A lobby entered without a level-up fills nothing.
TEST_F(LevelUpTest, ALevelUpFillsTheCarriedPotionsToWhatTheBagHolds) {
  for (bool levelUp : {true, false}) {
    SCOPED_TRACE(levelUp ? "a level-up" : "no level-up");
    ReadyFor(5);
    if (!levelUp) Record().playerExp = 0;
    Record().Potion_Have.Fill(0);
    Record().Potion_Have[0] = 2;
    Record().Potion_Have[2] = 500;  // more than any bag holds
    Record().Potion_Have[3] = 4;
    Enter();
    const DataBaseScript& rules = *DataBaseScript::instance;
    ASSERT_GT(rules.Get_Total_Weight(), 0);
    const std::int32_t full[] = {rules.Get_Total_Weight() / rules.Get_Potion_Weight(0),
                                 rules.Get_Total_Weight() / rules.Get_Potion_Weight(1)};
    ASSERT_GT(full[0], 2) << "the bag holds more than the two carried";
    ASSERT_GT(full[1], 0);
    ASSERT_LT(rules.Get_Total_Weight() / rules.Get_Potion_Weight(2), 500);
    EXPECT_EQ(Record().playerLevel, levelUp ? 5 : 4);
    EXPECT_EQ(Record().Potion_Have[0], levelUp ? full[0] : 2);
    EXPECT_EQ(Record().Potion_Have[1], levelUp ? full[1] : 0);
    EXPECT_EQ(Record().Potion_Have[2], 500);
    EXPECT_EQ(Record().Potion_Have[3], 4);
    if (levelUp) {
      EXPECT_EQ(Stored().Potion_Have[0], full[0]);
      EXPECT_EQ(Stored().Potion_Have[1], full[1]);
    }
  }
}

TEST_F(LevelUpTest, OneLevelPerCheckAndNoneAtTheTop) {
  ReadyFor(5);
  Record().playerExp = 1e7;
  Enter();
  EXPECT_EQ(Record().playerLevel, 5);
  EXPECT_EQ(Record().playerExp, 0) << "the rest is dropped";

  Record().playerLevel = DataBaseScript::instance->MAX_HERO_LV;
  Record().playerExp = 1e9;
  Enter();
  Seconds(2);
  EXPECT_EQ(Record().playerLevel, DataBaseScript::instance->MAX_HERO_LV);
  EXPECT_EQ(Stored().playerExp, 0);
  EXPECT_EQ(Find(kLevelUp), nullptr);
}

TEST_F(LevelUpTest, TheLeaderboardTakesTheLevelAndEveryFifthLevelAnAchievement) {
  SocialManager* social = SocialManager::instance;
  ASSERT_NE(social, nullptr);
  social->Login_Go();
  Frames(2);
  ASSERT_TRUE(social->Logined());
  ReadyFor(10);
  Enter();
  EXPECT_EQ(engine::GameServices::KeptScore(social->A_Rank.at(3)), 10);
  EXPECT_TRUE(engine::GameServices::IsUnlocked(social->A_Achieve.at(1)));
  EXPECT_FALSE(engine::GameServices::IsUnlocked(social->A_Achieve.at(2)));
  ReadyFor(12);
  Enter();
  EXPECT_EQ(engine::GameServices::KeptScore(social->A_Rank.at(3)), 12);
  EXPECT_FALSE(engine::GameServices::IsUnlocked(social->A_Achieve.at(2)));
}

TEST_F(LevelUpTest, ThePopupShowsBothLevelsTheRewardAndTheUnlockLines) {
  EnterAs<Lobby_LevelUp>();
  struct Case {
    int old;
    const char* reward;
    bool unlocks;
  };
  // Level 5 opens the skill page and has its unlock lines; the quests opening at level 4 have
  // none.
  for (Case c : {Case{4, "x9", true}, Case{3, "x7", false}}) {
    EffectManager::instance->SystemMessage_LVUP(c.old);
    engine::SceneObject* popup = Find(kLevelUp);
    ASSERT_NE(popup, nullptr);
    auto* up = popup->GetComponent<UI_LV_Up>();
    EXPECT_EQ(Text(std::string(kLevelUp) + "/Old"), std::to_string(c.old));
    EXPECT_EQ(Text(std::string(kLevelUp) + "/New"), std::to_string(c.old + 1));
    EXPECT_EQ(Text(std::string(kLevelUp) + "/Reward/Count"), c.reward);
    EXPECT_EQ(Find(std::string(kLevelUp) + "/Reward")->GetComponent<engine::Sprite>()->SpriteName(), "m11");
    EXPECT_EQ(!up->getstring_[1].empty(), c.unlocks) << c.old;
    EXPECT_EQ(up->getstring_[2], "");
    Frames(1);
    up->DesThis();
    Frames(1);
  }
  // A level with nothing to teach leaves no tutorial behind its popup.
  EXPECT_EQ(Find("Canvas/Popups/SMSG_TUTO_4"), nullptr);
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_ALL, 0);
}

// Each level that opens a feature names it on the popup, under the unlock heading: the feature
// the level opens, the first of the list where two open at one level.
TEST_F(LevelUpTest, ThePopupNamesTheFeatureItsLevelOpens) {
  EnterAs<Lobby_LevelUp>();
  const Unlock_Lv_Manager& u = Unlock();
  const std::pair<int, const char*> features[] = {
      {u.LV_Hero_BTN, "Hero"},           {u.LV_Equipment_BTN, "Equipment"},
      {u.LV_Skill_BTN, "Skill"},         {u.LV_CRAFT_BTN, "Craft"},
      {u.LV_Shop_BTN, "Shop"},           {u.LV_Mine_BTN, "Mine"},
      {u.LV_Potion_On, "Potion"},        {u.LV_Weapon_On, "Weapon"},
      {u.LV_BTN_BREAK, "Break"},         {u.LV_MODE_1_DARKTOWN, "Dark Castle"},
      {u.LV_MODE_2_PET, "Beast Forest"}, {u.Tap_MagicShop, "Magic Shop"},
  };
  std::set<int> named;
  for (const auto& [level, feature] : features) {
    if (!named.insert(level).second) continue;  // a feature before it in the list opens there
    SCOPED_TRACE(feature);
    EffectManager::instance->SystemMessage_LVUP(level - 1);
    ASSERT_NE(Find(kLevelUp), nullptr);
    EXPECT_EQ(Text(std::string(kLevelUp) + "/Unlocked/Line0"), "[" + LanguageLabel::Ui(542) + "]");
    EXPECT_EQ(Text(std::string(kLevelUp) + "/Unlocked/Line1"), feature) << "at level " << level;
    Frames(1);
    Find(kLevelUp)->GetComponent<UI_LV_Up>()->DesThis();
    Frames(1);
  }
}

TEST_F(LevelUpTest, TutorialsOpenTheirPageOrPointToTheWorldMap) {
  auto& lobby = EnterAs<Lobby_LevelUp>();
  struct Case {
    int number, page, overlay, shopTab;
    bool arrow;
  };
  for (Case c : {Case{0, 5, 1, 0, false}, Case{2, 1, 1, 0, false}, Case{5, 4, 1, 1, false}, Case{7, 12, 1, 0, false},
                 Case{12, 4, 1, 3, false}, Case{13, 8, 1, 0, false}, Case{10, 9, 0, 0, true}, Case{21, 9, 0, 0, true},
                 Case{19, 4, 1, 1, true}, Case{23, 9, 0, 0, false}}) {
    Lobby_Pages::instance->UI_STATE = 9;
    Lobby_Pages::instance->UI_STATE_ALL = 0;
    LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_SHOP = 0;
    lobby.OB_ARROW_TO_WORLD->SetActive(false);
    lobby.ViewTutorial_Set(c.number);
    EXPECT_EQ(Lobby_Pages::instance->UI_STATE, c.page) << c.number;
    EXPECT_EQ(Lobby_Pages::instance->UI_STATE_ALL, c.overlay) << c.number;
    EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_SHOP, c.shopTab) << c.number;
    EXPECT_EQ(lobby.OB_ARROW_TO_WORLD->ActiveSelf(), c.arrow) << c.number;
  }
  lobby.ViewTutorial_Set(19);
  EXPECT_EQ(LobbyPart<Lobby_Shop_Tabs>().UI_STATE_4_2, 5);
  lobby.ViewTutorial_Set(15);
  EXPECT_EQ(Lobby_Hero::instance->UI_STATE_1_HERO, 3);
  // The sword souls: the equipment page on slot type 17.
  lobby.ViewTutorial_Set(22);
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE, 0);
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_0, 17);
}

TEST_F(LevelUpTest, ANewLevelShowsTheTutorialOfTheFirstFeatureOpeningThere) {
  auto& lobby = EnterAs<Lobby_LevelUp>();
  // Level 2 opens the hero page and the potions: the hero page comes first.
  lobby.Open_New_Lv(Unlock().LV_Hero_BTN);
  EXPECT_NE(Find("Canvas/Popups/SMSG_TUTO_2"), nullptr);
  EXPECT_EQ(Find("Canvas/Popups/SMSG_TUTO_7"), nullptr);
  lobby.Open_New_Lv(Unlock().Tap_Soul);
  EXPECT_NE(Find("Canvas/Popups/SMSG_TUTO_22"), nullptr);
  const int popups = Popups();
  lobby.Open_New_Lv(99);
  EXPECT_EQ(Popups(), popups);
}

// The hint components on objects of their own: the unlock notice, the hints by level and the
// objects of one level.
TEST_F(LevelUpTest, TheUnlockNoticeClosesOnceByItsTimerOrTheBackKey) {
  Enter();
  for (bool byBack : {false, true}) {
    auto& notice = engine::SceneObject::Create("Notice");
    notice.AddComponent<UI_UNLOCK_TUTO>().GetNum_(3);
    Frames(1);
    EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
    if (byBack) {
      Back();
    } else {
      Seconds(19.9);
      EXPECT_NE(Find("Notice"), nullptr);
      Seconds(0.2);
    }
    Frames(1);
    EXPECT_EQ(Find("Notice"), nullptr) << byBack;
    EXPECT_TRUE(State_Manager::instance->UI_ACTIVE) << byBack;
  }
}

TEST_F(LevelUpTest, HintsShowTheObjectOfTheHeroLevelAndTheObjectsOfOneLevel) {
  for (int level : {3, 10}) {
    Record().playerLevel = level;
    Enter();
    auto& holder = engine::SceneObject::Create("Hints");
    auto& hints = holder.AddComponent<Tutorial_Lv_Active>();
    for (int i = 0; i < 10; i++)
      hints.ACTIVE_OB_LV.Add(&engine::SceneObject::Create("Hint" + std::to_string(i), &holder));
    auto& once = holder.AddComponent<Tutorial_On>([](Tutorial_On& t) { t.ON_LEVEL_WORLD_GO = 3; });
    auto& shown = engine::SceneObject::Create("AtThree", &holder);
    auto& hidden = engine::SceneObject::Create("Otherwise", &holder);
    once.OB_ACTIVE.Add(&shown);
    once.OB_DEACTIVE_AT = &hidden;
    Frames(1);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(hidden.ActiveSelf());
    Seconds(0.6);
    EXPECT_EQ(Find("Hints/Hint3")->ActiveSelf(), level == 3);
    for (int i = 0; i < 10; i++)
      if (i != 3) {
        EXPECT_FALSE(Find("Hints/Hint" + std::to_string(i))->ActiveSelf()) << i;
      }
    EXPECT_EQ(shown.ActiveSelf(), level == 3);
    EXPECT_EQ(hidden.ActiveSelf(), level != 3);
  }
}

}  // namespace
