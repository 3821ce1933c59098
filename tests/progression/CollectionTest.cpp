// The collection page of the shipped lobby: enables and level-ups through the rows' buttons, the
// bonuses reaching the hero's totals, the material rows' summed needs, and the summary.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/tables/DataTables.h"
#include "core/tables/TableOf.h"
#include "data/CountCollectionRow.h"
#include "data/RefMatCollect.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/CollectionRows.h"
#include "progression/Lobby_Collection.h"
#include "progression/SkinCL_Infor.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

const std::string kPage = "Canvas/All/Page/Pages/Page13/CollectionTabs/";

// The shipped tables with a few rows of our own past the shipped ones.
class ShippedPlus : public DataTables {
 public:
  ShippedPlus() {
    BindShippedTables();
    LoadTablesBeforeStage();
    LoadShippedStage();
    LoadTablesAfterStage();
  }
};

class CollectionTest : public LobbyTest {
 protected:
  // Every page of the lobby open: a hero past every unlock level.
  void SetUp() override {
    LobbyTest::SetUp();
    Record().playerLevel = 100;
  }
  void TearDown() override {
    RulesTables::Use(nullptr);
    LobbyTest::TearDown();
  }
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->Text() : "";
  }
  float Alpha(const std::string& path) {
    engine::SceneObject* o = Find(path);
    engine::Sprite* s = o ? o->GetComponent<engine::Sprite>() : nullptr;
    return s ? s->GetColor().a : -1.0f;
  }
  bool Visible(const std::string& path) { return Shown(path.c_str()); }
  Lobby_Collection& Page() { return *Lobby_Collection::instance; }
  const DataBaseScript& Db() { return *DataBaseScript::instance; }
  // Opens a collection tab and one of its rarity groups.
  void Open(int tab, int group) {
    if (!Shown("Canvas/All/Page/Pages/Page13")) {
      ASSERT_TRUE(Tap("Canvas/Bottom/Collections"));
    }
    ASSERT_TRUE(Tap(kPage + "Tabs/Tab" + std::to_string(tab)));
    if (group >= 0) {
      ASSERT_TRUE(Tap(kPage + "Panels/Panel" + std::to_string(tab) + "/RarityTabs/Tabs/Tab" + std::to_string(group)));
    }
  }
  template <class Row>
  std::string PathOf(const SceneList<Row>& rows, int n) {
    Row* row = rows.At(n);
    return row ? row->Object().Path() : "(none)";
  }
  std::unique_ptr<ShippedPlus> tables_;
};

// Monster entry 19 of the shipped table: 60 kills of monster 19, levels with material 14 (6 a
// level), damage +12 a level.
TEST_F(CollectionTest, MonsterEntryEnablesAndLevelsIntoTheHerosDamage) {
  Record().KILL_MON[19] = 59;
  Lobby_Wallet& lobby = EnterWallet();
  const int damage = Db().Get_Total_Damage(1, 0);
  Open(1, 2);
  const std::string row = kPage + "Panels/Panel1/RarityTabs/Panels/Panel2/No19";
  EXPECT_EQ(Text(row + "/Stock"), "[00DDFF]59[-] / 60");
  const int saves = Saves();
  ASSERT_TRUE(Tap(row + "/Enable"));
  EXPECT_EQ(Saves(), saves);
  EXPECT_FALSE(Record().MONSTER_COLLECTION[19]);

  Record().KILL_MON[19] = 60;
  Page().SetUI_Colletion(1);
  ASSERT_TRUE(Tap(row + "/Enable"));
  GameData s = Stored();
  EXPECT_TRUE(s.MONSTER_COLLECTION[19]);
  EXPECT_EQ(s.KILL_MON[19], 0);
  EXPECT_EQ(s.MONSTER_COLLECTION_LV[19], 0);
  EXPECT_EQ(Db().Get_Data_Mon_Collection_Data_All()[1], 12);
  EXPECT_EQ(Db().Get_Total_Damage(1, 0), damage + 12);
  EXPECT_FALSE(Visible(row + "/Enable"));
  EXPECT_TRUE(Visible(row + "/Upgrade"));

  // Four levels: kills 60 x (L + 1) and material 6 x (L + 1) each time.
  Record().KILL_MON[19] = 60 * (1 + 2 + 3 + 4);
  lobby.Plus_Material(14, 6 * (1 + 2 + 3 + 4));
  Page().SetUI_Colletion(1);
  EXPECT_EQ(Text(row + "/Upgrade/Price"), "60 / 6");
  for (int l = 0; l < 4; l++) ASSERT_TRUE(Tap(row + "/Upgrade")) << l;
  s = Stored();
  EXPECT_EQ(s.MONSTER_COLLECTION_LV[19], 4);
  EXPECT_EQ(s.KILL_MON[19], 0);
  EXPECT_EQ(s.Material_Have[14], 0);
  EXPECT_EQ(Db().Get_Data_Mon_Collection_Data_All()[1], 60);
  EXPECT_EQ(Db().Get_Total_Damage(1, 0), damage + 60);
  EXPECT_EQ(Text(row + "/Level"), "LV.4");
  // Short now: the next tap changes nothing.
  const int before = Saves();
  ASSERT_TRUE(Tap(row + "/Upgrade"));
  EXPECT_EQ(Saves(), before);
}

// A material named in two slots pays both counts from one stock: the test is of the sum.
TEST_F(CollectionTest, AMaterialNamedTwiceIsTestedAgainstItsSummedNeed) {
  tables_ = std::make_unique<ShippedPlus>();
  RefMatCollect twice;
  twice.S_SCO_RARE = 1;
  twice.S_SCO_M1_INDEX = twice.S_SCO_M2_INDEX = 5;
  twice.S_SCO_M1_NUM = twice.S_SCO_M2_NUM = 10;
  twice.S_SCO_M3_INDEX = 7;
  twice.S_SCO_M3_NUM = 1;
  twice.S_SCO_SP_INDEX = 3;
  twice.S_SCO_SP_VALUE = 2;
  TableOf<RefMatCollect>(*tables_).Add(21, twice);
  RulesTables::Use(tables_.get());
  Record().Material_Have[5] = 15;
  Record().Material_Have[7] = 1;
  Lobby_Wallet& lobby = EnterWallet();
  auto& row =
      engine::SceneObject::Create("ExtraRow").AddComponent<BTN_MatCollect>([](BTN_MatCollect& r) { r.SCL_Numb = 21; });
  row.SETUI();
  EXPECT_FALSE(row.Bool_Can_Buy_Collection);
  const int saves = Saves();
  Page().toenable_mat_collection(21);
  EXPECT_EQ(Saves(), saves);
  EXPECT_FALSE(Record().MATERIAL_COLLECTION[21]);
  EXPECT_EQ(lobby.Now_Material(5), 15);

  lobby.Plus_Material(5, 5);
  lobby.SAVE_DATA(false);
  row.SETUI();
  EXPECT_TRUE(row.Bool_Can_Buy_Collection);
  Page().toenable_mat_collection(21);
  EXPECT_TRUE(Stored().MATERIAL_COLLECTION[21]);
  EXPECT_EQ(Stored().Material_Have[5], 0);
  EXPECT_EQ(Stored().Material_Have[7], 0);
  // The empty slots (material 0) pay nothing.
  EXPECT_EQ(Stored().Material_Have[0], 0);

  // The step from level 0 needs each slot's count again: 20 of material 5 in all.
  lobby.Plus_Material(5, 19);
  lobby.Plus_Material(7, 1);
  Page().toupgrade_mat_collection(21);
  EXPECT_EQ(Record().MATERIAL_COLLECTION_LV[21], 0);
  lobby.Plus_Material(5, 1);
  Page().toupgrade_mat_collection(21);
  EXPECT_EQ(Stored().MATERIAL_COLLECTION_LV[21], 1);
  EXPECT_EQ(lobby.Now_Material(5), 0);
}

// Shipped material entry 1: materials 1, 8, 15, 22, 29 with 5, 6, 7, 8, 9 each; fractions of a
// material do not count.
TEST_F(CollectionTest, MaterialRowsCountWholeUnitsAndLevelToTwenty) {
  const int mats[] = {1, 8, 15, 22, 29}, need[] = {5, 6, 7, 8, 9};
  for (int i = 0; i < 5; i++) Record().Material_Have[mats[i]] = need[i] + 0.5;
  Record().Material_Have[1] = 4.7;
  Lobby_Wallet& lobby = EnterWallet();
  Open(4, 0);
  const std::string row = kPage + "Panels/Panel4/RarityTabs/Panels/Panel0/No1";
  EXPECT_EQ(Text(row + "/Slot1/Count"), "[00DDFF]4[-]/5");
  EXPECT_EQ(Alpha(row + "/Enable"), 0.5f);
  ASSERT_TRUE(Tap(row + "/Enable"));
  EXPECT_FALSE(Record().MATERIAL_COLLECTION[1]);

  // The handler tests the wallet, which the record has not caught up with yet.
  lobby.Reset_Material(1, 5);
  Page().SetUI_Colletion(3);
  ASSERT_TRUE(Tap(row + "/Enable"));
  EXPECT_TRUE(Stored().MATERIAL_COLLECTION[1]);
  EXPECT_DOUBLE_EQ(lobby.Now_Material(8), 0.5);
  EXPECT_EQ(Text(row + "/Name"), "no.1 Collection (Lv.0)");
  EXPECT_TRUE(Visible(row + "/Upgrade"));

  // At level 19 the step to 20 needs 5 + 5 x 19 x 19 of material 1; at 20 nothing is offered.
  Record().MATERIAL_COLLECTION_LV[1] = 19;
  Page().SetUI_Colletion(3);
  EXPECT_EQ(Text(row + "/Slot1/Count"), "[FF0000]0[-]/1,810");
  Record().MATERIAL_COLLECTION_LV[1] = 20;
  Page().SetUI_Colletion(3);
  EXPECT_EQ(Text(row + "/Name"), "no.1 Collection (Lv.20)");
  EXPECT_FALSE(Visible(row + "/Upgrade"));
  EXPECT_TRUE(Visible(row + "/Done"));
  EXPECT_EQ(Text(row + "/Slot1/Count"), "");
}

// Every collection tab opens on its first rarity group, the one with the commonest entries; no
// tab opens on an empty group.
TEST_F(CollectionTest, EveryCollectionTabOpensOnItsFirstRarityGroup) {
  EnterWallet();
  for (int tab : {1, 2, 3, 4, 6, 7, 8}) {
    Open(tab, -1);
    const std::string groups = kPage + "Panels/Panel" + std::to_string(tab) + "/RarityTabs/Panels/Panel";
    EXPECT_TRUE(Visible(groups + "0")) << "tab " << tab;
    EXPECT_FALSE(Visible(groups + "1")) << "tab " << tab;
  }
  Open(4, -1);
  EXPECT_TRUE(Visible(kPage + "Panels/Panel4/RarityTabs/Panels/Panel0/No1"));
}

// Weapon soul entry 6: 4 souls of weapon 6, a defence bonus (+6), which the hero's totals never
// read for this kind: the row and the summary show it, no total moves.
TEST_F(CollectionTest, SoulRowsGateTheirOwnButtonsAndADefenceBonusMovesNoTotal) {
  Record().Wp_Break_Soul[6] = 2;
  Lobby_Wallet& lobby = EnterWallet();
  const std::string row = PathOf(Page().UIOB_6_WP, 6);
  Open(6, DB_Equipment_Manager::instance->Get_Rare_Equipments(1, 6) - 1);
  EXPECT_EQ(Text(row + "/Stock"), "[00DDFF]2[-] / 4");
  auto* bar = Find(row + "/Bar")->GetComponent<engine::FillBar>();
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  EXPECT_EQ(Alpha(row + "/Enable"), 0.5f);
  const int saves = Saves();
  ASSERT_TRUE(Tap(row + "/Enable"));
  EXPECT_EQ(Saves(), saves);
  // A fractional stock shows in whole souls, short of the need as the dimmed button says.
  Record().Wp_Break_Soul[6] = 3.6;
  Page().SetUI_Colletion(6);
  EXPECT_EQ(Text(row + "/Stock"), "[00DDFF]3[-] / 4");
  EXPECT_EQ(Alpha(row + "/Enable"), 0.5f);
  ASSERT_TRUE(Tap(row + "/Enable"));
  EXPECT_FALSE(Record().WP_Break_COLLECTION[6]);

  const int defence = Db().Get_Total_Defense();
  const int power = Db().Get_Total_Power();
  Record().Wp_Break_Soul[6] = 4;
  lobby.SAVE_DATA(false);
  Page().SetUI_Colletion(6);
  ASSERT_TRUE(Tap(row + "/Enable"));
  EXPECT_TRUE(Stored().WP_Break_COLLECTION[6]);
  EXPECT_EQ(Stored().Wp_Break_Soul[6], 0);
  EXPECT_EQ(Db().Get_Data_Wp_Collection_Data_All()[3], 6);
  EXPECT_EQ(Db().Get_Total_Defense(), defence);
  EXPECT_EQ(Db().Get_Total_Power(), power);
  EXPECT_EQ(EffectManager::instance->RunningRoutines("Wait_Poup_Lobby_Power_Change"), 0u);

  // At the top level: the maximum mark, the souls in grey, a full bar, the extra bonus in green.
  Record().WP_Break_COLLECTION_LV[6] = 10;
  Record().Wp_Break_Soul[6] = 12000;
  Page().SetUI_Colletion(6);
  EXPECT_TRUE(Visible(row + "/Max"));
  EXPECT_FALSE(Visible(row + "/Upgrade"));
  EXPECT_EQ(Text(row + "/Stock"), "12,000");
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
  EXPECT_NE(Text(row + "/Bonus").find("6([99ff00]+60[-])"), std::string::npos) << Text(row + "/Bonus");
}

// Each soul kind's Enable enables its own kind's entry of its number: with the souls of weapon 6
// and of shield 6 both held, the shield row's Enable leaves the weapon entry as it was, and the
// weapon row's the shield entry.
TEST_F(CollectionTest, EachSoulRowEnablesItsOwnKindsEntry) {
  Record().Wp_Break_Soul[6] = 100;
  Record().Sd_Break_Soul[6] = 100;
  EnterWallet();
  Open(7, DB_Equipment_Manager::instance->Get_Rare_Equipments(2, 6) - 1);
  ASSERT_TRUE(Tap(PathOf(Page().UIOB_7_SD, 6) + "/Enable"));
  EXPECT_TRUE(Stored().SD_Break_COLLECTION[6]);
  EXPECT_FALSE(Stored().WP_Break_COLLECTION[6]) << "the shield row enabled the weapon entry";
  EXPECT_EQ(Stored().Wp_Break_Soul[6], 100);
  Record().SD_Break_COLLECTION[6] = false;
  Open(6, DB_Equipment_Manager::instance->Get_Rare_Equipments(1, 6) - 1);
  ASSERT_TRUE(Tap(PathOf(Page().UIOB_6_WP, 6) + "/Enable"));
  EXPECT_TRUE(Stored().WP_Break_COLLECTION[6]);
  EXPECT_FALSE(Stored().SD_Break_COLLECTION[6]) << "the weapon row enabled the shield entry";
}

// Soul entry 6 of each kind (4 souls and 4 of its material at level 0) at level 1 asks twice
// that: 8 souls and 8 of the material, taken on the row's own Upgrade; one short of either and
// the tap changes nothing.
TEST_F(CollectionTest, ASoulEntryPastLevelZeroLevelsAtItsOwnLevelsPrice) {
  struct Kind {
    int tab;
    int eq_type;
    SaveArray<double> GameData::*souls;
    SaveArray<bool> GameData::*enabled;
    SaveArray<std::int32_t> GameData::*level;
    int material;
  };
  const Kind kinds[] = {
      {6, 1, &GameData::Wp_Break_Soul, &GameData::WP_Break_COLLECTION, &GameData::WP_Break_COLLECTION_LV, 16},
      {7, 2, &GameData::Sd_Break_Soul, &GameData::SD_Break_COLLECTION, &GameData::SD_Break_COLLECTION_LV, 31}};
  for (const Kind& k : kinds) {
    (Record().*k.enabled)[6] = true;
    (Record().*k.level)[6] = 1;
  }
  Lobby_Wallet& lobby = EnterWallet();
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.tab);
    Open(k.tab, DB_Equipment_Manager::instance->Get_Rare_Equipments(k.eq_type, 6) - 1);
    const std::string row = k.tab == 6 ? PathOf(Page().UIOB_6_WP, 6) : PathOf(Page().UIOB_7_SD, 6);
    const struct {
      double souls;
      int material;
      bool rises;
    } cases[] = {{7, 8, false}, {8, 7, false}, {8, 8, true}};
    for (const auto& c : cases) {
      (Record().*k.souls)[6] = c.souls;
      lobby.Minus_Material(k.material, static_cast<std::int32_t>(lobby.Now_Material(k.material)));
      lobby.Plus_Material(k.material, c.material);
      lobby.SAVE_DATA(false);
      Page().SetUI_Colletion(k.tab);
      ASSERT_TRUE(Tap(row + "/Upgrade"));
      EXPECT_EQ((Record().*k.level)[6], c.rises ? 2 : 1) << c.souls << " souls, " << c.material << " material";
      EXPECT_EQ((Record().*k.souls)[6], c.rises ? 0 : c.souls);
      EXPECT_EQ(lobby.Now_Material(k.material), c.rises ? 0 : c.material);
    }
  }
}

TEST_F(CollectionTest, EquipmentEntriesSpendAllFourOrNone) {
  // Shipped equipment entry 1: one copy each of helmet, glove, armour and belt 1.
  Record().Eq_3_Have[1] = 1;
  Record().Eq_4_Have[1] = 1;
  Record().Eq_5_Have[1] = 1;
  Lobby_Wallet& lobby = EnterWallet();
  Page().toenable_eq_collection(1);
  EXPECT_FALSE(Record().EQ_COLLECTION[1]);
  EXPECT_EQ(Record().Eq_3_Have[1], 1);
  Record().Eq_6_Have[1] = 2;
  lobby.SAVE_DATA(false);
  Open(2, 0);
  const std::string row = kPage + "Panels/Panel2/RarityTabs/Panels/Panel0/No1";
  EXPECT_EQ(Text(row + "/Item4/Count"), "[99ff00]2[-]/1");
  ASSERT_TRUE(Tap(row + "/Enable"));
  const GameData s = Stored();
  EXPECT_TRUE(s.EQ_COLLECTION[1]);
  EXPECT_EQ(s.Eq_3_Have[1] + s.Eq_4_Have[1] + s.Eq_5_Have[1], 0);
  EXPECT_EQ(s.Eq_6_Have[1], 1);
  EXPECT_TRUE(Visible(row + "/Done"));
  EXPECT_EQ(Text(row + "/Item1/Count"), "");
}

TEST_F(CollectionTest, SkinSetsCountOnceEverySkinIsOwned) {
  // Set 1: skins 1 to 6, hit chance +2. A new record owns skin 1.
  Enter();
  Open(0, -1);
  const std::string row = kPage + "Panels/Panel0/SkinTabs/Panels/Panel0/No1";
  EXPECT_EQ(Text(row + "/Name"), "No.1 Collection (1/6)");
  EXPECT_EQ(Find(row + "/Skin2/Shown/Icon")->GetComponent<engine::Sprite>()->GetColor(), engine::Color::Black());
  EXPECT_EQ(Db().Get_Data_Skin_Collection_Data_All()[8], 0);
  for (int s = 2; s <= 6; s++) Record().Skin_Bool[s] = true;
  ASSERT_TRUE(Tap(kPage + "Tabs/Tab1"));
  ASSERT_TRUE(Tap(kPage + "Tabs/Tab0"));
  EXPECT_EQ(Text(row + "/Name"), "No.1 Collection (6/6)");
  EXPECT_EQ(Find(row + "/Bonus")->GetComponent<engine::Label>()->GetColor(), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(Db().Get_Data_Skin_Collection_Data_All()[8], 2);
}

TEST_F(CollectionTest, SummaryStacksTheAbilitiesThatGainAndCountsTheActiveShare) {
  // Monster entries 1..10 active; the shield souls 1..8.
  for (int n = 1; n <= 10; n++) Record().MONSTER_COLLECTION[n] = true;
  for (int n = 1; n <= 8; n++) Record().SD_Break_COLLECTION[n] = true;
  Enter();
  Open(5, -1);
  const std::string summary = kPage + "Panels/Panel5/Summary/";
  ASSERT_TRUE(Tap(summary + "Tabs/Tab1"));
  EXPECT_EQ(Text(summary + "Percent"), "25%");
  const AbilityVector v = Db().Get_Data_Mon_Collection_Data_All();
  int shown = 0;
  for (int s = 1; s <= 24; s++) {
    const std::string line = summary + "Rows/Sp" + std::to_string(s);
    EXPECT_EQ(Visible(line), v[s] > 0) << s;
    if (v[s] <= 0) continue;
    EXPECT_EQ(Find(line)->LocalPosition().y, -32.0f * shown) << s;
    EXPECT_EQ(Text(line), Db().Get_String_Collection_Data(s, v[s], 0)) << s;
    shown++;
  }
  EXPECT_GT(shown, 1);
  ASSERT_TRUE(Tap(summary + "Tabs/Tab7"));
  EXPECT_EQ(Text(summary + "Percent"), "22.86%");
  // Nothing active of a kind: every row hidden, 0%.
  ASSERT_TRUE(Tap(summary + "Tabs/Tab8"));
  EXPECT_EQ(Text(summary + "Percent"), "0%");
  for (int s = 1; s <= 24; s++) EXPECT_FALSE(Visible(summary + "Rows/Sp" + std::to_string(s))) << s;
  // All: the share of every active entry of the eight kinds (18 of 40+21+21+20+8+35+35+28, plus
  // the complete skin sets).
  ASSERT_TRUE(Tap(summary + "Tabs/Tab0"));
  const int active = 18 + Db().Check_Skin_Collection_Now_On();
  const float share = static_cast<float>(active) / (40 + 21 + 21 + 20 + 8 + 35 + 35 + 28);
  EXPECT_EQ(Text(summary + "Percent"), Db().View_Persent_Exp_String(share) + "%");
}

TEST_F(CollectionTest, ABarWithNothingToHandInIsFull) {
  tables_ = std::make_unique<ShippedPlus>();
  RefMonCollect nothing;
  nothing.S_SCO_RARE = 1;
  nothing.S_SCO_MON_INDEX = 7;
  nothing.S_SCO_MAT_INDEX = 11;
  nothing.S_SCO_SP_INDEX = 1;
  nothing.S_SCO_SP_VALUE = 1;
  TableOf<RefMonCollect>(*tables_).Add(41, nothing);
  RulesTables::Use(tables_.get());
  Enter();
  auto& row =
      engine::SceneObject::Create("ExtraRow").AddComponent<BTN_MonCollect>([](BTN_MonCollect& r) { r.SCL_Numb = 41; });
  row.SETUI();
  EXPECT_EQ(row.bar_float, 1.0f);
  Record().MONSTER_COLLECTION[41] = true;
  row.SETUI();
  EXPECT_EQ(row.bar_float, 1.0f);
}

}  // namespace
