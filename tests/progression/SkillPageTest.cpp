// The skill page of the shipped lobby: the skill tabs and detail panel, the orb rows and their
// purchases, the advance to the next rarity, and the two passive lists with the parry.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/Lobby_Skills.h"
#include "rules/DataBaseScript.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

const std::string kSkills = "Canvas/All/Page/Pages/Page2/SkillTabs/";
const std::string kActive = kSkills + "Panels/Panel0/";

class SkillPageTest : public LobbyTest {
 protected:
  // Every page of the lobby open: a hero past every unlock level.
  void SetUp() override {
    LobbyTest::SetUp();
    Record().playerLevel = 100;
  }
  static std::string Orb(int skill, int orb) {
    return kActive + "SkillPanels/Panels/Panel" + std::to_string(skill - 1) + "/Orb" + std::to_string(orb);
  }
  static std::string Passive(int n) {
    return kSkills + "Panels/Panel1/PassiveTabs/Panels/Panel" + (n <= 13 ? "0" : "1") + "/Passive" + std::to_string(n);
  }
  static std::string Parry() { return kSkills + "Panels/Panel2/Passive2Tabs/Panels/Panel0/Passive1"; }

  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->Text() : "";
  }
  std::string Icon(const std::string& path) {
    engine::SceneObject* o = Find(path);
    engine::Sprite* s = o ? o->GetComponent<engine::Sprite>() : nullptr;
    return s ? s->SpriteName() : "(none)";
  }
  float Alpha(const std::string& path) {
    engine::SceneObject* o = Find(path);
    engine::Sprite* s = o ? o->GetComponent<engine::Sprite>() : nullptr;
    engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return s ? s->GetColor().a : l ? l->GetColor().a : -1.0f;
  }
  bool Visible(const std::string& path) { return Shown(path.c_str()); }
  // The text of the system message shown last ("" when none).
  std::string Message() {
    engine::SceneObject* popup = EffectManager::instance ? EffectManager::instance->UI_ON_EXIST_TEXT.Get() : nullptr;
    if (!popup) return "";
    for (engine::Label* l : popup->GetComponentsInChildren<engine::Label>(true))
      if (!l->Text().empty()) return l->Text();
    return "";
  }
  // Opens the skill page on one of its tabs (0 active, 1 passive, 2 second passive list).
  void Open(int tab) {
    if (!Shown("Canvas/All/Page/Pages/Page2")) {
      ASSERT_TRUE(Tap("Canvas/Bottom/Skills"));
    }
    ASSERT_TRUE(Tap(kSkills + "Tabs/Tab" + std::to_string(tab)));
  }
  void Choose(int skill) { ASSERT_TRUE(Tap(kActive + "Choose/Skill" + std::to_string(skill))); }
  void Materials(double each) {
    for (int m = 1; m < 60; m++) Record().Material_Have[m] = each;
  }
};

TEST_F(SkillPageTest, OrbRowsShowThePriceOfTheSkillsRarity) {
  struct Case {
    int skill, rare, orb;
    const char *mat0, *mat1, *mat2, *count0, *count2, *gold;
  } cases[] = {
      {3, 1, 3, "m3", "m23", "m26", "0/10", "0/1", "500"},
      {2, 3, 2, "m2", "m22", "m28", "0/90", "0/4", "4,500"},
      {4, 6, 5, "m5", "m25", "m30", "0/360", "0/25", "500,000"},
      {1, 7, 1, "m1", "m21", "m30", "0/490", "0/250", "2,500,000"},
  };
  for (const Case& c : cases) Record().Skill_Rare[c.skill] = c.rare;
  Enter();
  Open(0);
  for (const Case& c : cases) {
    Choose(c.skill);
    const std::string row = Orb(c.skill, c.orb);
    EXPECT_EQ(Icon(row + "/Material0"), c.mat0) << row;
    EXPECT_EQ(Icon(row + "/Material1"), c.mat1) << row;
    EXPECT_EQ(Icon(row + "/Material2"), c.mat2) << row;
    EXPECT_EQ(Text(row + "/Material0/Count"), std::string("[FF0000]") + c.count0 + "[-]") << row;
    EXPECT_EQ(Text(row + "/Material2/Count"), std::string("[FF0000]") + c.count2 + "[-]") << row;
    EXPECT_EQ(Text(row + "/Gold"), c.gold) << row;
    EXPECT_TRUE(Visible(row + "/Buy")) << row;
    EXPECT_EQ(Alpha(row + "/Buy"), 0.5f) << row;
  }
}

TEST_F(SkillPageTest, FiveOrbsThenTheAdvanceRaiseTheSkill) {
  Materials(1000);
  Record().gold = 5000;
  EnterAs<Lobby_Skills>();
  Open(0);
  Choose(2);
  EXPECT_TRUE(Visible(kActive + "Detail/AdvanceLocked"));
  const int saves = Saves();
  for (int o = 1; o <= 5; o++) ASSERT_TRUE(Tap(Orb(2, o) + "/Buy")) << o;
  GameData s = Stored();
  EXPECT_EQ(s.Skill_Lv[2], 5);
  EXPECT_EQ(s.gold, 5000 - 5 * 500);
  // Orb o takes 10 of material o, 2 of material 20 + o and one of material 26 each time.
  EXPECT_EQ(s.Material_Have[3], 990);
  EXPECT_EQ(s.Material_Have[23], 998);
  EXPECT_EQ(s.Material_Have[26], 995);
  EXPECT_EQ(Saves(), saves + 5);
  for (int o = 1; o <= 5; o++) {
    EXPECT_TRUE(s.Skill_Jewel_2[o]) << o;
    EXPECT_FALSE(Visible(Orb(2, o) + "/Buy")) << o;
    EXPECT_TRUE(Visible(Orb(2, o) + "/Owned")) << o;
  }
  EXPECT_EQ(Message(), "Damage is now stronger.");  // text 15 names the stat of skills 1 and 2
  EXPECT_TRUE(Visible(kActive + "Detail/Advance"));
  EXPECT_FALSE(Visible(kActive + "Detail/AdvanceLocked"));
  EXPECT_EQ(Text(kActive + "Detail/Advance/Price"), "500");

  ASSERT_TRUE(Tap(kActive + "Detail/Advance"));
  s = Stored();
  EXPECT_EQ(s.Skill_Rare[2], 2);
  EXPECT_EQ(s.Skill_Lv[2], 5);
  EXPECT_EQ(s.gold, 2000);
  EXPECT_EQ(Wallet().Now_Gold(), 2000);
  for (int o = 1; o <= 5; o++) EXPECT_FALSE(s.Skill_Jewel_2[o]) << o;
  EXPECT_EQ(Message(), "A new ability line opened!");
  EXPECT_TRUE(Visible(kActive + "Detail/AdvanceLocked"));
  // The rows now price rarity 2, and rarity line 2 is lit.
  EXPECT_TRUE(Visible(Orb(2, 1) + "/Buy"));
  EXPECT_EQ(Text(Orb(2, 1) + "/Gold"), "2,000");
  EXPECT_EQ(Alpha(kActive + "Detail/Lines/Rarity2"), 1.0f);
  EXPECT_EQ(Alpha(kActive + "Detail/Lines/Rarity3"), 0.4f);
}

TEST_F(SkillPageTest, RefusalsAndTheLastRaritiesChangeNothing) {
  // Short of one material: nothing paid, nothing owned, nothing saved.
  Materials(1000);
  Record().Material_Have[26] = 0;
  Record().gold = 100000000;
  for (int o = 1; o <= 5; o++) Record().Skill_Jewel_1[o] = true;
  Record().Skill_Rare[1] = 5;
  Record().Skill_Rare[5] = 7;
  for (int o = 1; o <= 5; o++) Record().Skill_Jewel_5[o] = true;
  for (int o = 1; o <= 4; o++) Record().Skill_Jewel_3[o] = true;  // the fifth orb missing
  for (int o = 2; o <= 5; o++) Record().Skill_Jewel_4[o] = true;  // the first orb missing
  auto& lobby = EnterAs<Lobby_Skills>();
  Open(0);
  Choose(2);
  const int saves = Saves();
  ASSERT_TRUE(Tap(Orb(2, 1) + "/Buy"));
  EXPECT_EQ(Saves(), saves);
  EXPECT_FALSE(Record().Skill_Jewel_2[1]);
  EXPECT_EQ(Wallet().Now_Material(1), 1000);

  // From rarity 5 the advance costs ten million and opens no ability line.
  Choose(1);
  EXPECT_EQ(Text(kActive + "Detail/Advance/Price"), "10,000,000");
  ASSERT_TRUE(Tap(kActive + "Detail/Advance"));
  EXPECT_EQ(Stored().Skill_Rare[1], 6);
  EXPECT_EQ(Wallet().Now_Gold(), 90000000);
  EXPECT_NE(Message(), "A new ability line opened!");

  // Four orbs of five, whichever is missing: the advance stays locked and pays nothing.
  for (int skill : {3, 4}) {
    Choose(skill);
    EXPECT_TRUE(Visible(kActive + "Detail/AdvanceLocked")) << skill;
    EXPECT_FALSE(Visible(kActive + "Detail/Advance")) << skill;
    lobby.toadvance_skill();
    EXPECT_EQ(Record().Skill_Rare[skill], 1) << skill;
    EXPECT_EQ(Wallet().Now_Gold(), 90000000) << skill;
  }

  // At rarity 7 neither advance button shows, whatever the orbs.
  Choose(5);
  EXPECT_FALSE(Visible(kActive + "Detail/Advance"));
  EXPECT_FALSE(Visible(kActive + "Detail/AdvanceLocked"));

  // A tab tap under the input lock does nothing, and says why.
  State_Manager::instance->UI_ACTIVE = false;
  EXPECT_EQ(WhyNotTappable(kActive + "Choose/Skill3"),
            kActive + "Choose/Skill3: input is locked until the game lets go (a popup or a wait)");
  EXPECT_EQ(lobby.Selected_Skill, 5);
  EXPECT_EQ(lobby.UI_STATE_2_SKILL_TAP, 4);
}

TEST_F(SkillPageTest, DetailPanelLinesFollowTheSkillKind) {
  // Skill 4 is a timed buff (duration 10 s), skill 3 a heal (ability 30), skill 1 plain damage.
  Record().Skill_Lv[4] = 4;
  Record().Skill_Rare[4] = 3;
  Record().Skill_Lv[3] = 2;
  Record().Skill_Lv[1] = 33;
  Enter();
  Open(0);
  Choose(4);
  const std::string value = Text(kActive + "Detail/Value");
  EXPECT_NE(value.find(" [Duration : [99FF66]14[-]sec]"), std::string::npos) << value;
  EXPECT_EQ(Text(kActive + "Detail/Cooldown"), "Skill Charge : (30sec)");
  EXPECT_EQ(Text(kActive + "Detail/Rarity"), "Rare");
  for (int j = 2; j <= 5; j++)
    EXPECT_EQ(Alpha(kActive + "Detail/Lines/Rarity" + std::to_string(j)), j <= 3 ? 1.0f : 0.4f) << j;
  // The fixed part grows with the hero's INT: fixed x INT / 20.
  const auto plus = [](int fixed) { return std::to_string(DataBaseScript::instance->Get_Plus_Staic_Skill_Dam(fixed)); };
  Choose(3);
  EXPECT_NE(Text(kActive + "Detail/Value").find(" [Heal : 100([6699FF]+" + plus(100) + "[-]) + [99FF66]24[-]%]"),
            std::string::npos)
      << Text(kActive + "Detail/Value");
  Choose(1);
  EXPECT_NE(Text(kActive + "Detail/Value").find(" [20([6699FF]+" + plus(20) + "[-]) + [99FF66]360[-]%]"),
            std::string::npos)
      << Text(kActive + "Detail/Value");
}

TEST_F(SkillPageTest, PassiveRowsBuyAndLevelThroughTheirButtons) {
  // Passive 7: rarity 2, bought with rubies (70), levelled with material 12, miss chance.
  Record().ruby = 100;
  Record().Material_Have[12] = 250;
  auto& lobby = EnterAs<Lobby_Skills>();
  Open(1);
  const std::string row = Passive(7);
  EXPECT_TRUE(Visible(row + "/Buy"));
  EXPECT_FALSE(Visible(row + "/Upgrade"));
  EXPECT_EQ(Text(row + "/Buy/Price"), "70");
  EXPECT_EQ(Icon(row + "/Buy/Icon"), "Icon_Ruby");
  EXPECT_EQ(Text(row + "/Level"), "");

  ASSERT_TRUE(Tap(row + "/Buy"));
  EXPECT_TRUE(Stored().Skill_Passive[7]);
  EXPECT_EQ(Stored().ruby, 30);
  EXPECT_FALSE(Visible(row + "/Buy"));
  EXPECT_TRUE(Visible(row + "/Upgrade"));
  EXPECT_EQ(Text(row + "/Level"), "Lv.0");
  EXPECT_EQ(Text(row + "/Upgrade/Price"), "100 / 250");
  const std::string value0 = Text(row + "/Value");
  EXPECT_NE(value0.find("3% -> [99FF66]+4%[-]"), std::string::npos) << value0;

  ASSERT_TRUE(Tap(row + "/Upgrade"));
  EXPECT_EQ(Stored().Skill_Lv_Passive[7], 1);
  EXPECT_EQ(Stored().Material_Have[12], 150);
  EXPECT_EQ(Text(row + "/Upgrade/Price"), "200 / 150");
  EXPECT_EQ(Alpha(row + "/Upgrade"), 0.5f);
  // The dimmed button does not reach the handler.
  const int saves = Saves();
  ASSERT_TRUE(Tap(row + "/Upgrade"));
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(Wallet().Now_Material(12), 150);

  // At the cap only the maximum mark, and the name says the cap.
  Record().Skill_Lv_Passive[7] = 20;
  lobby.Script_2_Skill_Manager->SetUI_Passive_Skill();
  EXPECT_TRUE(Visible(row + "/Max"));
  EXPECT_FALSE(Visible(row + "/Upgrade"));
  EXPECT_NE(Text(row + "/Name").find(" (Lv.20 / 20)"), std::string::npos) << Text(row + "/Name");
  EXPECT_EQ(Text(row + "/Value").substr(0, 8), "[99FF66]");
}

TEST_F(SkillPageTest, TheParryIsBoughtOnceWithBossCoins) {
  Record().Material_Have[99] = 9;
  auto& lobby = EnterAs<Lobby_Skills>();
  Open(2);
  EXPECT_EQ(Text(Parry() + "/Damage"), "100%");
  EXPECT_EQ(Text(Parry() + "/Cooldown"), "20sec");
  EXPECT_EQ(Text(Parry() + "/Duration"), "2sec");
  EXPECT_EQ(Text(Parry() + "/Buy/Price"), "10");
  EXPECT_EQ(Icon(Parry() + "/Buy/Icon"), "Icon_Bosscoin");
  // Nine coins: dimmed, and a tap does nothing.
  EXPECT_EQ(Alpha(Parry() + "/Buy"), 0.5f);
  const int saves = Saves();
  ASSERT_TRUE(Tap(Parry() + "/Buy"));
  EXPECT_EQ(Saves(), saves);
  EXPECT_FALSE(Record().Skill_Passive_2[1]);

  Wallet().Plus_Bosscoin(1);
  Wallet().SAVE_DATA(false);
  lobby.Script_2_Skill_Manager->SetUI_Passive_Skill();
  ASSERT_TRUE(Tap(Parry() + "/Buy"));
  const GameData s = Stored();
  EXPECT_TRUE(s.Skill_Passive_2[1]);
  EXPECT_EQ(s.Material_Have[99], 0);
  EXPECT_FALSE(Visible(Parry() + "/Buy"));
  EXPECT_TRUE(Visible(Parry() + "/Max"));
}

}  // namespace
