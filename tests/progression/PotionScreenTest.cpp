// The potion screen of the shipped lobby (orbs, advance with boss coins, the star rows), and a
// player's road from the skill page's purchases into the next battle.

#include <gtest/gtest.h>

#include <string>

#include "core/save/GameData.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/Set_Star_Grade.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

// Checks the potion screen from a new record up to the top rarity, then the star row component
// alone, then a trip from the skill page into a battle. Potion tests fill the record, enter the
// lobby, open the screen through the potion page and buy by tapping or by calling the screen's
// handler. Results are read from the stored save, the wallet and the redrawn labels. Wallet and
// record are separate holders of the same currencies, and the order in which they are brought
// together decides whether an orb can be bought.
const std::string kScreen = "Canvas/All/Page/Pages/Page3/WorkshopTabs/Panels/Panel3/PotionScreen/";

class PotionScreenTest : public LobbyTest {
 protected:
  // Every page of the lobby open: a hero past every unlock level.
  void SetUp() override {
    LobbyTest::SetUp();
    Record().playerLevel = 100;
  }
  // Potions count from 0 and orbs from 1, so Orb(0, 2) ends in "Panels/Panel0/Orb2".
  static std::string Orb(int potion, int orb) {
    return kScreen + "Panels/Panel" + std::to_string(potion) + "/Orb" + std::to_string(orb);
  }
  // A missing object is reported as a failure; an object without a label just yields "", which
  // then shows up in the caller's comparison.
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->Text() : "";
  }
  bool Visible(const std::string& path) { return Shown(path.c_str()); }
  // Returns -1 when the object or its sprite is missing. No real alpha has that value, so the
  // comparison fails instead of the test crashing.
  float Alpha(const std::string& path) {
    engine::SceneObject* o = Find(path);
    engine::Sprite* s = o ? o->GetComponent<engine::Sprite>() : nullptr;
    return s ? s->GetColor().a : -1.0f;
  }
  // The potion page's "Potion crafting" opens the workshop's potion tab.
  void Open() {
    ASSERT_TRUE(Tap("Canvas/Bottom/Potions"));
    ASSERT_TRUE(Tap("Canvas/All/Page/Pages/Page12/Crafting"));
  }
  Lobby_2_Skill_Manager& Screen() { return *Lobby_2_Skill_Manager::instance; }
};

TEST_F(PotionScreenTest, ANewRecordShowsRarityZero) {
  Enter();
  Open();
  EXPECT_EQ(Text(kScreen + "Detail/Name"), "Red Potion");
  EXPECT_EQ(Text(kScreen + "Detail/Value1"), "Recovery [BC00FF]+0[-]");
  // Only the first 18 characters are compared, which is exactly the length of the expected text;
  // whatever follows is left open.
  EXPECT_EQ(Text(kScreen + "Detail/Value0").substr(0, 18), "Heal [99ff00]25[-]");
  EXPECT_EQ(Text(kScreen + "Detail/Cooldown"), "Duration : [99ff00]1sec[-]");
  EXPECT_EQ(Text(kScreen + "Detail/Advance/Price"), "500");
  EXPECT_TRUE(Visible(kScreen + "Detail/AdvanceLocked"));
  for (int s = 0; s < 5; s++) {
    engine::SceneObject* star = Find(kScreen + "Detail/Stars/Star" + std::to_string(s));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetComponent<engine::Sprite>()->SpriteName(), "star_empty") << s;
  }
  // The held count is red while short of the need and green once it is met, as the later rarity 4
  // test shows.
  EXPECT_EQ(Text(Orb(0, 2) + "/Material0/Count"), "[FF0000]0[-] / 40");
  EXPECT_EQ(Text(Orb(0, 2) + "/Material1/Count"), "[FF0000]0[-] / 20");
  EXPECT_EQ(Text(Orb(0, 2) + "/Material2/Count"), "[FF0000]0[-] / 3");
  EXPECT_EQ(Text(Orb(0, 2) + "/Gold"), "2,000");
  EXPECT_EQ(Alpha(Orb(0, 2) + "/Buy"), 0.5f);

  ASSERT_TRUE(Tap(kScreen + "Tabs/Potion1"));
  EXPECT_EQ(Text(kScreen + "Detail/Cooldown"), "Duration : [99ff00]30sec[-]");
  EXPECT_TRUE(Visible(Orb(1, 1)));
  // Orb(1, 1) showing is not enough: the panel of the potion left behind must be hidden too.
  EXPECT_FALSE(Visible(Orb(0, 1)));
}

TEST_F(PotionScreenTest, FiveOrbsThenBossCoinsAdvanceThePotion) {
  for (int m = 1; m < 40; m++) Record().Material_Have[m] = 1000;
  // Boss coins are kept as material 99. 600 covers the first advance at 500 and leaves 100, too
  // few for the next at 2,000.
  Record().Material_Have[99] = 600;
  Record().gold = 20000;
  Lobby_Wallet& lobby = EnterWallet();
  Open();
  ASSERT_TRUE(Tap(kScreen + "Tabs/Potion1"));
  // Five orbs at 2,000 gold each take 10,000 of the 20,000, and three of material 27 go with each
  // one.
  for (int o = 1; o <= 5; o++) ASSERT_TRUE(Tap(Orb(1, o) + "/Buy")) << o;
  GameData s = Stored();
  EXPECT_EQ(s.Potion_Lv[1], 5);
  EXPECT_EQ(s.gold, 10000);
  EXPECT_EQ(s.Material_Have[27], 1000 - 5 * 3);
  for (int o = 1; o <= 5; o++) EXPECT_TRUE(s.Potion_Jewel_1_Green[o]) << o;
  EXPECT_TRUE(Visible(Orb(1, 3) + "/Owned"));
  // The expected text has 28 characters and up to 30 are taken, so here any trailing text would
  // fail the comparison.
  EXPECT_EQ(Text(kScreen + "Detail/Value0").substr(0, 30), "Attack Speed [99ff00]+25%[-]");
  EXPECT_TRUE(Visible(kScreen + "Detail/Advance"));

  ASSERT_TRUE(Tap(kScreen + "Detail/Advance"));
  // s is a copy of the save, so it has to be read again after the advance.
  s = Stored();
  EXPECT_EQ(s.Potion_Rare[1], 1);
  EXPECT_EQ(s.Material_Have[99], 100);
  EXPECT_EQ(lobby.Now_Bosscoin(), 100);
  // Advancing empties the orb slots: the next rarity has to be filled again, at 4,500 gold for orb
  // 1 instead of 2,000.
  for (int o = 1; o <= 5; o++) EXPECT_FALSE(s.Potion_Jewel_1_Green[o]) << o;
  EXPECT_EQ(Text(kScreen + "Detail/Value1"), "Skill Charge Speed [BC00FF]+6%[-]");
  EXPECT_EQ(Text(kScreen + "Detail/Advance/Price"), "2,000");
  EXPECT_EQ(Text(Orb(1, 1) + "/Gold"), "4,500");
}

TEST_F(PotionScreenTest, EachTestReadsWhatTheTextSays) {
  // The orb test reads the record's gold, the payment comes from the wallet: gold that sits in
  // the wallet but not yet in the record does not count.
  for (int m = 1; m < 40; m++) Record().Material_Have[m] = 1000;
  Record().Potion_Rare[0] = 4;
  Record().Material_Have[99] = 50000;
  for (int o = 1; o <= 5; o++) Record().Potion_Jewel_0_Red[o] = true;
  // Orbs 1 to 4 are owned and only the fifth is missing, so one purchase completes the set and
  // opens the advance.
  Record().Potion_Jewel_0_Red[5] = false;
  Lobby_Wallet& lobby = EnterWallet();
  Open();
  EXPECT_EQ(Text(Orb(0, 5) + "/Material0/Count"), "[99ff00]1,000[-] / 360");
  EXPECT_EQ(Text(Orb(0, 5) + "/Material2/Count"), "[99ff00]1,000[-] / 25");
  EXPECT_EQ(Text(Orb(0, 5) + "/Gold"), "500,000");
  EXPECT_EQ(Text(kScreen + "Detail/Advance/Price"), "50,000");
  // The wallet now covers the 500,000 price but the record does not, so the call below must be
  // refused without a save and without taking gold.
  lobby.Plus_Gold(600000);
  const int saves = Saves();
  Screen().toupgrade_orbs(0, 5);
  EXPECT_EQ(Saves(), saves);
  EXPECT_FALSE(Record().Potion_Jewel_0_Red[5]);
  EXPECT_EQ(lobby.Now_Gold(), 600000);
  // Once saved, the record holds it too and the orb is bought.
  lobby.SAVE_DATA(false);
  Screen().toupgrade_orbs(0, 5);
  EXPECT_TRUE(Stored().Potion_Jewel_0_Red[5]);
  // 600,000 - 500,000 = 100,000.
  EXPECT_EQ(Stored().gold, 100000);

  // The advance counts the coins held at the tap, not those of the last redraw.
  lobby.Minus_Bosscoin(1);
  // With 49,999 coins against a price of 50,000 the tap must be refused. Giving the one coin back
  // makes the same tap succeed, which pins the limit as "at least the price".
  ASSERT_TRUE(Tap(kScreen + "Detail/Advance"));
  EXPECT_EQ(Record().Potion_Rare[0], 4);
  lobby.Plus_Bosscoin(1);
  ASSERT_TRUE(Tap(kScreen + "Detail/Advance"));
  EXPECT_EQ(Stored().Potion_Rare[0], 5);
  // At rarity 5 only the maximum mark, and the orbs cost the top price.
  EXPECT_TRUE(Visible(kScreen + "Detail/AdvanceMax"));
  EXPECT_FALSE(Visible(kScreen + "Detail/Advance"));
  EXPECT_FALSE(Visible(kScreen + "Detail/AdvanceLocked"));
  EXPECT_EQ(Text(Orb(0, 1) + "/Gold"), "2,500,000");
  // Material 30 paid 25 for orb 5 at rarity 4.
  EXPECT_EQ(Text(Orb(0, 1) + "/Material2/Count"), "[99ff00]975[-] / 250");
}

TEST_F(PotionScreenTest, StarRowsDrawTheGrade) {
  Enter();
  engine::SceneObject& holder = engine::SceneObject::Create("StarsTest");
  std::vector<engine::Sprite*> six;
  // The row gets its six sprites, in order from the left of the expected strings, while it is
  // being added; six keeps the same pointers so that looks can read them back.
  auto& row = holder.AddComponent<Set_Star_Grade>([&](Set_Star_Grade& g) {
    for (int s = 0; s < 6; s++) {
      auto& star = engine::SceneObject::Create("Star" + std::to_string(s), &holder);
      six.push_back(&star.AddComponent<engine::Sprite>());
      g.Sprite_Star.Add(six.back());
    }
  });
  // Each star adds its sprite name, or "hidden" when its object is inactive, plus a space. That is
  // why the expected strings end in one.
  auto looks = [&](int count) {
    std::string out;
    for (int s = 0; s < count; s++)
      out += (six[s]->Object().ActiveSelf() ? six[s]->SpriteName() : std::string("hidden")) + " ";
    return out;
  };
  // With SetStar, grades above 6 replace stars from the front with the second look: 8 gives 8 - 6
  // = 2 of them, 12 gives six, and 20 stays at six. SetStar_Ob starts its second look one grade
  // earlier, so 7 gives 7 - 5 = 2 and 11 fills the row. Grade 0 hides the row in SetStar but shows
  // empty stars in SetStar_Ob.
  struct Case {
    bool ob;
    int grade;
    const char* shown;
  } cases[] = {
      {false, 8, "star_full_2 star_full_2 star_full star_full star_full star_full "},
      {false, 12, "star_full_2 star_full_2 star_full_2 star_full_2 star_full_2 star_full_2 "},
      {false, 20, "star_full_2 star_full_2 star_full_2 star_full_2 star_full_2 star_full_2 "},
      {false, 3, "star_full star_full star_full star_empty star_empty star_empty "},
      {false, 0, "hidden hidden hidden hidden hidden hidden "},
      {true, 7, "star_full_5 star_full_5 star_full star_full star_full star_full "},
      {true, 11, "star_full_5 star_full_5 star_full_5 star_full_5 star_full_5 star_full_5 "},
      {true, 0, "star_empty star_empty star_empty star_empty star_empty star_empty "},
  };
  // All cases reuse one row, so each call must set every star afresh; after grade 0 has hidden
  // them, SetStar_Ob(7) has to bring them back.
  for (const Case& c : cases) {
    if (c.ob)
      row.SetStar_Ob(c.grade);
    else
      row.SetStar(c.grade);
    EXPECT_EQ(looks(6), c.shown) << c.ob << " " << c.grade;
  }
  // Empty stars are dimmed.
  row.SetStar_Ob(0);
  EXPECT_EQ(six[0]->GetColor().a, 0.7f);
  row.SetStar_Ob(1);
  // A star that lights up again must also lose the dimming left by the call before.
  EXPECT_EQ(six[0]->GetColor().a, 1.0f);
}

// A player buys a skill orb, levels a passive and buys the parry on the skill page, then plays
// the first stage: the battle shows the parry button.
TEST_F(PotionScreenTest, WhatTheSkillPageBuysReachesTheNextBattle) {
  // Materials, boss coins and gold are put in the record before Enter, so the purchases below have
  // something to pay with.
  for (int m = 1; m < 40; m++) Record().Material_Have[m] = 500;
  Record().Material_Have[99] = 10;
  Record().gold = 5000;
  Enter();
  const std::string skills = "Canvas/All/Page/Pages/Page2/SkillTabs/";
  ASSERT_TRUE(Tap("Canvas/Bottom/Skills"));
  ASSERT_TRUE(Tap(skills + "Tabs/Tab0"));
  ASSERT_TRUE(Tap(skills + "Panels/Panel0/SkillPanels/Panels/Panel0/Orb1/Buy"));
  ASSERT_TRUE(Tap(skills + "Tabs/Tab1"));
  const std::string passive = skills + "Panels/Panel1/PassiveTabs/Panels/Panel0/Passive1";
  ASSERT_TRUE(Tap(passive + "/Buy"));
  ASSERT_TRUE(Tap(passive + "/Upgrade"));
  ASSERT_TRUE(Tap(skills + "Tabs/Tab2"));
  ASSERT_TRUE(Tap(skills + "Panels/Panel2/Passive2Tabs/Panels/Panel0/Passive1/Buy"));
  const GameData s = Stored();
  EXPECT_EQ(s.Skill_Lv[1], 1);
  // Buy followed by Upgrade ends at level 1, not 2.
  EXPECT_EQ(s.Skill_Lv_Passive[1], 1);
  EXPECT_TRUE(s.Skill_Passive_2[1]);

  ASSERT_TRUE(Tap("Canvas/All/Page/Close"));
  ASSERT_TRUE(Tap("Canvas/All/LobbyView/WorldMap"));
  Seconds(3);
  // Stops the test if the scene has not changed within the simulated seconds, since the next taps
  // name objects of the stage selection.
  ASSERT_EQ(engine::Scenes::Current(), "7_Select");
  ASSERT_TRUE(Tap("Canvas/World/World_0/Chapter_1"));
  ASSERT_TRUE(Tap("Canvas/Modes/Mode_0/Chapter_1/Stages/Stage_1"));
  Seconds(4);
  ASSERT_EQ(engine::Scenes::Current(), "Gameplay_BKH");
  // The battle is reached only through taps, with no record edits after Enter, so the parry button
  // depends on what the purchases saved.
  EXPECT_TRUE(Shown("GameScript/HUD/UIOB_BUFF_PARRY"));
}

}  // namespace
