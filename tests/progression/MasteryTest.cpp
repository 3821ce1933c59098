// The mastery cards of the shipped lobby and their level-up.

#include <gtest/gtest.h>

#include <string>

#include "core/save/GameData.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/BTN_WpPro.h"
#include "progression/Lobby_Collection.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

// Weapon mastery row 1 of the shipped table: exp base 30, material 11 with base 3, damage +1.
const std::string kCard = "Canvas/All/Page/Pages/Page14/MasteryTabs/Panels/Panel1/CardTabs/Panels/Panel0/No1";

class MasteryTest : public LobbyTest {
 protected:
  // Every page of the lobby open: a hero past every unlock level.
  void SetUp() override {
    LobbyTest::SetUp();
    Record().playerLevel = 100;
  }
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->Text() : "";
  }
  engine::Color LabelColour(const std::string& path) { return Find(path)->GetComponent<engine::Label>()->GetColor(); }
  void Open() {
    ASSERT_TRUE(Tap("Canvas/Bottom/Mastery"));
    ASSERT_TRUE(Tap("Canvas/All/Page/Pages/Page14/MasteryTabs/Tabs/Tab1"));
  }
  BTN_WpPro& Card() { return *Lobby_Collection::instance->UIOB_1_WPPRO.At(1); }
};

TEST_F(MasteryTest, ExpAndMaterialRaiseTheLevelAndTheExpStartsAgain) {
  Record().Weapon_Bool[1] = true;
  Record().Weapon_Pro_Level[1] = 2;
  Record().Weapon_Pro_Exp[1] = 280;  // the step from level 2 needs 30 x (1 + 8) = 270
  Record().Material_Have[11] = 9;    // and 3 x 3
  Lobby_Wallet& lobby = EnterWallet();
  Open();
  EXPECT_EQ(Text(kCard + "/Upgrade/Price"), "9 / 9");
  EXPECT_EQ(Text(kCard + "/Exp"), "100%");
  EXPECT_EQ(LabelColour(kCard + "/Exp"), (engine::Color{0, 1, 0, 1}));
  ASSERT_TRUE(Tap(kCard + "/Upgrade"));
  const GameData s = Stored();
  EXPECT_EQ(s.Weapon_Pro_Level[1], 3);
  EXPECT_EQ(s.Weapon_Pro_Exp[1], 0.0f);
  EXPECT_EQ(s.Material_Have[11], 0);
  EXPECT_EQ(Text(kCard + "/Level"), "Lv.3");
  EXPECT_EQ(Text(kCard + "/Exp"), "0%");
  EXPECT_EQ(LabelColour(kCard + "/Exp"), (engine::Color{1, 0, 0, 1}));
  // Short of exp now: a tap does nothing.
  lobby.Plus_Material(11, 100);
  const int saves = Saves();
  ASSERT_TRUE(Tap(kCard + "/Upgrade"));
  EXPECT_EQ(Saves(), saves);
}

// The level-up by name checks its own needs, whatever a card would have offered: row 1 of each
// kind (exp base 30, material 11 with base 3) at level 2 needs 270 exp and 9 of the material.
// Short of either, nothing changes and nothing is saved; with both, only its own kind's item
// rises.
TEST_F(MasteryTest, EachLevelUpByNameChecksExpAndMaterialOfItsOwnKind) {
  struct Kind {
    const char* method;
    SaveArray<std::int32_t> GameData::*level;
    SaveArray<float> GameData::*exp;
  };
  const Kind kinds[] = {{"toupgrade_wp_pro", &GameData::Weapon_Pro_Level, &GameData::Weapon_Pro_Exp},
                        {"toupgrade_sd_pro", &GameData::Shield_Pro_Level, &GameData::Shield_Pro_Exp},
                        {"toupgrade_skin_pro", &GameData::Skin_Pro_Level, &GameData::Skin_Pro_Exp}};
  Lobby_Wallet& lobby = EnterWallet();
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.method);
    for (const Kind& each : kinds) {
      (Record().*each.level)[1] = 2;
      (Record().*each.exp)[1] = 0;
    }
    const struct {
      float exp;
      int material;
      bool rises;
    } cases[] = {{269, 9, false}, {270, 8, false}, {275, 9, true}};
    for (const auto& c : cases) {
      (Record().*k.exp)[1] = c.exp;
      lobby.Minus_Material(11, static_cast<std::int32_t>(lobby.Now_Material(11)));
      lobby.Plus_Material(11, c.material);
      const int saves = Saves();
      Lobby_Collection::instance->Object().SendMessage(k.method, 1);
      EXPECT_EQ((Record().*k.level)[1], c.rises ? 3 : 2) << c.exp << " exp, " << c.material << " material";
      EXPECT_EQ(Saves() > saves, c.rises);
      EXPECT_EQ(lobby.Now_Material(11), c.rises ? 0 : c.material);
      EXPECT_EQ((Record().*k.exp)[1], c.rises ? 0.0f : c.exp);
    }
    for (const Kind& other : kinds) {
      if (&other != &k) {
        EXPECT_EQ((Record().*other.level)[1], 2) << other.method;
      }
    }
  }
}

TEST_F(MasteryTest, CardsShowTheirStateWhateverTheExp) {
  Record().Weapon_Bool[1] = true;
  Record().Weapon_Pro_Exp[1] = 15;
  Enter();
  Open();
  EXPECT_EQ(Text(kCard + "/Exp"), "50%");
  EXPECT_EQ(LabelColour(kCard + "/Exp"), engine::Color::White());
  EXPECT_TRUE(Shown((kCard + "/Upgrade").c_str()));

  Record().Weapon_Pro_Level[1] = 10;
  Card().SETUI();
  EXPECT_EQ(Text(kCard + "/Exp"), "MAX LEVEL");
  EXPECT_FALSE(Shown((kCard + "/Upgrade").c_str()));
  EXPECT_TRUE(Shown((kCard + "/Max").c_str()));
  EXPECT_EQ(Card().bar_float, 1.0f);

  // Not owned: locked, a black picture and an empty bar, though the level still counts.
  Record().Weapon_Bool[1] = false;
  Card().SETUI();
  EXPECT_TRUE(Shown((kCard + "/Locked").c_str()));
  EXPECT_FALSE(Shown((kCard + "/Max").c_str()));
  EXPECT_EQ(Find(kCard + "/Thing")->GetComponent<engine::Sprite>()->GetColor(), engine::Color::Black());
  EXPECT_EQ(Card().bar_float, 0.01f);
}

TEST_F(MasteryTest, ACardWithNoItemShowsItsLockWithoutATableRead) {
  Enter();
  BTN_WpPro& card = Card();
  const std::size_t lines = LogLines().size();
  card.Change_Wp_Index(0);
  EXPECT_TRUE(Find(kCard + "/Locked")->ActiveSelf());
  EXPECT_FALSE(Find(kCard + "/Upgrade")->ActiveSelf());
  EXPECT_FALSE(Find(kCard + "/Max")->ActiveSelf());
  EXPECT_EQ(LogLines().size(), lines) << LogLines().back();
  // Handed a worn weapon again, it reads its row.
  card.Change_Wp_Index(1);
  EXPECT_EQ(card.SCL_Numb, 1);
  EXPECT_EQ(card.Mat_Index, 11);
}

}  // namespace
