// Skin, stone and TB draws, the free skins of the day, the mileage exchange and the TB panel.

#include <gtest/gtest.h>

#include <numeric>

#include "core/save/DataManager.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefSkin.h"
#include "engine/EventLog.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/Draw_Weapon.h"
#include "shop/UI_GetWp_11x.h"
#include "shop/UI_TB_VIEW.h"
#include "tests/shop/ShopDrawFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace {

int SkinStar(int skin) { return TableOf<RefSkin>(DataTableManager::Instance->Tables()).at(skin).S_RARE; }

int Grants(const GameData& r) {
  int n = 0;
  for (int i = 0; i < r.Skin_Bool.Length(); ++i) n += (r.Skin_Bool[i] ? 1 : 0) + r.Skin_Have[i];
  return n;
}

TEST_F(ShopDrawTest, FirstSingleSkinsAreFixedAndMultiDrawsLeaveTheRuleAlone) {
  Shop_Draw& shop = Shop();
  shop.Get_Skin_Drawed_11x(1);
  shop.Get_Skin_Drawed_11x(2);
  EXPECT_FALSE(Record().FIRST_GET_SKIN);
  EXPECT_FALSE(Record().FIRST_GET_SKIN_RARE);
  for (int kind : {1, 2}) {
    const int expected = kind == 1 ? 11 : 21;
    const int copies = Record().Skin_Have[expected] + (Record().Skin_Bool[expected] ? 1 : 0);
    shop.Get_Skin_Drawed(kind);
    EXPECT_EQ(Record().Skin_Have[expected] + 1, copies + 1) << kind;
    EXPECT_TRUE(Record().Skin_Bool[expected]);
  }
  EXPECT_TRUE(Record().FIRST_GET_SKIN);
  EXPECT_TRUE(Record().FIRST_GET_SKIN_RARE);
  // Any other kind is skin 1.
  const int have = Record().Skin_Have[1];
  shop.Get_Skin_Drawed(5);
  EXPECT_EQ(Record().Skin_Have[1], have + 1);
}

TEST_F(ShopDrawTest, FiftyFiveSkinsAreGrantedLikeSingleOnesAndShownAsSkins) {
  Shop_Draw& shop = Shop();
  const int before = Grants(Record());
  shop.Get_Skin_Drawed_55x(2);
  EXPECT_EQ(Grants(Record()), before + 55);
  UI_GetWp_11x* popup = Live<UI_GetWp_11x>();
  ASSERT_NE(popup, nullptr);
  for (std::size_t i = 0; i < 55; ++i) {
    EXPECT_EQ(popup->TYPE_ARRAY[i], 0);
    const int skin = popup->INDEX_ARRAY[i];
    EXPECT_TRUE(Record().Skin_Bool[skin]);
    // The rare box never gives more than four stars.
    EXPECT_LE(SkinStar(skin), 4);
    EXPECT_EQ(popup->wp_Script[i]->Sprite_Item->SpriteName(), "h" + std::to_string(skin));
    EXPECT_EQ(popup->wp_Script[i]->Rare_This, SkinStar(skin));
  }
}

// The badge list keeps its seven stored entries, one per rarity 1 to 7: a new skin of any
// rarity, the seventh too, lights the entry of its rarity.
TEST_F(ShopDrawTest, ANewSkinLightsTheBadgeEntryOfItsRarityUpToTheSeventh) {
  Shop_Draw& shop = Shop();
  for (int i = 0; i < 7; ++i) Record().Red_On_Skins[i] = false;
  shop.Get_Skin_Drawed(2);  // the first rare skin, 21
  ASSERT_EQ(SkinStar(21), 6);
  EXPECT_TRUE(Record().Red_On_Skins[5]);
  Record().Red_On_Skins[5] = false;
  // Mileage offer 4 is skin 49, of seven stars.
  ASSERT_EQ(SkinStar(49), 7);
  Wallet().Plus_Mileage(20000);
  const double mileage = Wallet().Now_Mileage();
  const int saves = Saves();
  const std::size_t from = Events().size();
  shop.tobuy_mileage(4);
  EXPECT_TRUE(Record().Skin_Bool[49]);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Record().Red_On_Skins[i], i == 6) << i;
  EXPECT_EQ(Wallet().Now_Mileage(), mileage - 20000);
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(SoundsSince(from), std::vector<std::string>{"sfx_success"});
}

TEST_F(ShopDrawTest, MileageOffers) {
  Shop_Draw& shop = Shop();
  // Short of mileage, or an offer that does not exist: nothing, not even a sound.
  Wallet().Minus_Mileage(static_cast<int>(Wallet().Now_Mileage()));
  std::size_t from = Events().size();
  const int saves = Saves();
  shop.tobuy_mileage(1);
  Wallet().Plus_Mileage(30000);
  shop.tobuy_mileage(0);
  shop.tobuy_mileage(6);
  EXPECT_TRUE(SoundsSince(from).empty());
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(Wallet().Now_Mileage(), 30000);

  const int boxes = Wallet().Now_Box(5);
  shop.tobuy_mileage(2);
  EXPECT_EQ(Wallet().Now_Box(5), boxes + 1);
  // Pet 40: owned first, then a spare copy without a badge.
  shop.tobuy_mileage(5);
  EXPECT_TRUE(Record().Eq_15_Pet_Bool[40]);
  EXPECT_TRUE(Record().Red_On_Equipment[15]);
  Record().Red_On_Equipment[15] = false;
  Wallet().Plus_Mileage(20000);
  shop.tobuy_mileage(5);
  EXPECT_EQ(Record().Eq_15_Have[40], 1);
  EXPECT_FALSE(Record().Red_On_Equipment[15]);
  EXPECT_EQ(Wallet().Now_Mileage(), 30000 - 500 - 20000);
}

TEST_F(ShopDrawTest, StonesGoIntoTheWalletByFamily) {
  Shop_Draw& shop = Shop();
  struct Case {
    float roll;
    int family;
    int material;
  };
  // The rare-stone odds: a roll below 1 is rarity 1, which both families turn into their
  // first stone (11 and 16); 40 is rarity 2 and 2 is rarity 4.
  for (const Case& c : {Case{0.5f, 1, 11}, Case{0.5f, 2, 16}, Case{40, 1, 12}, Case{2, 2, 19}}) {
    const double held = Wallet().Now_Material(c.material);
    {
      ScriptedRandom random;
      random.Float(0, 100, c.roll).Int(1, 3, c.family);
      shop.Get_estone_1();
    }
    EXPECT_EQ(Wallet().Now_Material(c.material), held + 1) << c.material;
  }
  const double all = [&] {
    double n = 0;
    for (int m = 11; m <= 20; ++m) n += Wallet().Now_Material(m);
    return n;
  }();
  shop.Get_estone_11x_ads();
  double now = 0;
  for (int m = 11; m <= 20; ++m) now += Wallet().Now_Material(m);
  EXPECT_EQ(now, all + 11);
}

TEST_F(ShopDrawTest, TbDrawLevelRisesAtMostOneLevelPerDraw) {
  Shop_Draw& shop = Shop();
  struct Case {
    int lv, exp, code, lv_after, exp_after;
  };
  const Case cases[] = {
      {0, 0, 3, 1, 5},   {1, 5, 3, 1, 60},   {18, 18049, 1, 19, 0},
      {19, 0, 3, 19, 0}, {0, 120, 1, 1, 71},  // far above the need: one level, the rest kept
  };
  for (const Case& c : cases) {
    Record().TB_DRAW_LV = c.lv;
    Record().TB_DRAW_EXP = c.exp;
    shop.Get_Eq_Drawed_TB(c.code);
    EXPECT_EQ(Record().TB_DRAW_LV, c.lv_after) << c.lv << "/" << c.exp;
    EXPECT_EQ(Record().TB_DRAW_EXP, c.exp_after) << c.lv << "/" << c.exp;
  }
  // The draws use the level held before the experience: at level 0 indices 1-6 only.
  Record().TB_DRAW_LV = 0;
  Record().TB_DRAW_EXP = 0;
  shop.Get_Eq_Drawed_TB(3);
  UI_GetWp_11x* popup = Live<UI_GetWp_11x>();
  ASSERT_NE(popup, nullptr);
  for (std::size_t i = 0; i < 55; ++i) {
    EXPECT_EQ(popup->TYPE_ARRAY[i], 18);
    EXPECT_GE(popup->INDEX_ARRAY[i], 1);
    EXPECT_LE(popup->INDEX_ARRAY[i], 6);
  }
}

TEST_F(ShopDrawTest, TheTbPanelShowsTheLevelTheNeedAndTheSixSteps) {
  Shop_Draw& shop = Shop();
  UI_TB_VIEW* panel = shop.UI_TB_INVEN.Get();
  ASSERT_NE(panel, nullptr);
  Record().TB_DRAW_LV = 1;
  Record().TB_DRAW_EXP = 50;
  panel->SetUI();
  EXPECT_EQ(panel->Label_Draw_Lv->Text(), "Level 1");
  EXPECT_EQ(panel->Label_Draw_Exp->Text(), "50 / 200");
  EXPECT_FLOAT_EQ(panel->Bar_Exp->Value(), 0.25f);
  EXPECT_EQ(panel->Label_Persent_Items[0]->Text(), "40%");
  EXPECT_EQ(panel->Label_No_Items[5]->Text(), "no.7");
  Record().TB_DRAW_LV = 19;
  panel->SetUI();
  EXPECT_EQ(panel->Label_Draw_Lv->Text(), "Level MAX");
  EXPECT_EQ(panel->Label_Draw_Exp->Text(), "");
  EXPECT_FLOAT_EQ(panel->Bar_Exp->Value(), 1.0f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(panel->Label_No_Items[i]->Text(), "no." + std::to_string(20 + i));
    EXPECT_EQ(panel->Sprite_Icon_Items[i]->SpriteName(),
              DB_Equipment_Manager::instance->Get_Sprite_Name_Equipment(18, 20 + i));
  }
}

TEST_F(ShopDrawTest, FreeRareSkinsAreTakenOncePerDay) {
  Shop_Draw& shop = Shop();
  Frames(1);
  EXPECT_TRUE(shop.BTN_SKIN_DRAW_11X_FREE.At(0)->ActiveSelf());
  EXPECT_FALSE(shop.BTN_SKIN_DRAW_11X_FREE.At(1)->ActiveSelf());
  const int before = Grants(Record());
  const int saves = Saves();
  shop.tobuy_skin_11x_free();
  EXPECT_EQ(Grants(Record()), before + 11);
  EXPECT_TRUE(Record().Oneday_Shop_Buyed[52]);
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_FALSE(shop.BTN_SKIN_DRAW_11X_FREE.At(0)->ActiveSelf());
  EXPECT_TRUE(shop.BTN_SKIN_DRAW_11X_FREE.At(1)->ActiveSelf());
  // The daily reset brings it back.
  DataManager::Instance()->Reset_All_Daily_Quest();
  shop.SetUI_Draw_UI();
  EXPECT_TRUE(shop.BTN_SKIN_DRAW_11X_FREE.At(0)->ActiveSelf());
}

}  // namespace
