// The draw cards: what each face shows, the open-all state machine, the input lock and the
// sounds of closing.

#include <gtest/gtest.h>

#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "engine/EventLog.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/DataBaseScript.h"
#include "shop/Draw_Weapon.h"
#include "shop/UI_GetWp_11x.h"
#include "tests/shop/ShopDrawFixture.h"

namespace {

class DrawCardsTest : public ShopDrawTest {
 protected:
  void SetUp() override {
    ShopDrawTest::SetUp();
    Shop();
    fx_ = EffectManager::instance;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use fx_ without
    // checking it.
    ASSERT_NE(fx_, nullptr);
  }
  bool Glowing(const DrawCard& card) const {
    // A card may have no glow sprite; that counts as not glowing.
    return card.Sprite_Shine_Glow && card.Sprite_Shine_Glow->Object().ActiveSelf();
  }
  EffectManager* fx_ = nullptr;
};

TEST_F(DrawCardsTest, ItemCardsShowRarityNameColourAndGlowFromRarityThree) {
  // Rarities 2 and 3 stand on either side of the point where the glow begins.
  for (int rare : {2, 3}) {
    const int weapon = IndexOfRare(1, rare);
    fx_->SystemMessage_GETWP_1X(weapon);
    Draw_Weapon* card = Live<Draw_Weapon>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Rare_This, rare);
    EXPECT_EQ(card->Label_Rare->Text(), DataBaseScript::instance->Get_String_Rare_Name(rare));
    EXPECT_EQ(Glowing(*card), rare >= 3) << rare;
    const engine::Color colour = DataBaseScript::instance->Get_Color_Star(rare);
    EXPECT_EQ(card->Label_Name->GetColor(), colour);
    for (const auto& tinted : card->Sprite_Color) EXPECT_EQ(tinted->GetColor(), colour);
    if (rare >= 3) {
      EXPECT_EQ(card->Sprite_Shine_Glow->GetColor(), colour);
    }
    // The card is closed and a frame run before the next draw, so that Live finds the new card and
    // not the old one.
    card->Desthis();
    Frames(1);
  }
  // A TB item always glows and shows its number; a material reads "+1".
  const int tb = IndexOfRare(18, 1);
  // The item has rarity 1, which would not glow on a weapon card, so the glow here comes from the
  // item type.
  fx_->SystemMessage_GETEQ_1X(18, tb);
  Draw_Weapon* card = Live<Draw_Weapon>();
  EXPECT_TRUE(Glowing(*card));
  EXPECT_EQ(card->Label_Rare->Text(), "no." + std::to_string(tb));
  card->Desthis();
  Frames(1);
  fx_->SystemMessage_GETMAT_1X(13);
  card = Live<Draw_Weapon>();
  EXPECT_EQ(card->Label_Name->Text(), "+1");
  EXPECT_EQ(card->Sprite_Item->SpriteName(), "m13");
}

TEST_F(DrawCardsTest, SingleCardsHoldTheInputAndCloseWithOrWithoutAClick) {
  struct Case {
    bool skin;
    std::vector<std::string> sounds;
  };
  for (const Case& c : {Case{true, {}}, Case{false, {"sfx_click"}}}) {
    if (c.skin)
      fx_->SystemMessage_GET_SKIN_1X(11);
    else
      fx_->SystemMessage_GETWP_1X(1);
    Frames(1);
    EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
    DrawCard* card = c.skin ? static_cast<DrawCard*>(Live<Draw_Skin>()) : Live<Draw_Weapon>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->OB_WAIT->ActiveSelf());
    EXPECT_FALSE(card->OB_RESULT->ActiveSelf());
    ASSERT_TRUE(Tap(card->Object().Path() + "/Closed/Open"));
    EXPECT_TRUE(card->Bool_Opened);
    EXPECT_TRUE(card->OB_RESULT->ActiveSelf());
    // The mark is taken after the card was opened, so only the sounds of closing are compared:
    // none for a skin, one click for a weapon.
    const std::size_t from = Events().size();
    const std::string close = card->Object().Path() + "/Result/Close";
    // The lock is set again by hand, so the true read after the tap can come only from the
    // closing, whatever opening the card did to the flag.
    State_Manager::instance->UI_ACTIVE = false;
    ASSERT_TRUE(Tap(close));
    EXPECT_TRUE(State_Manager::instance->UI_ACTIVE);
    EXPECT_EQ(SoundsSince(from), c.sounds) << (c.skin ? "skin" : "weapon");
  }
}

TEST_F(DrawCardsTest, TheCloseButtonComesOnlyOnceEveryCardIsOpen) {
  fx_->SystemMessage_GET_SKIN_11X({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  Frames(1);
  UI_GetSkin_11x* popup = Live<UI_GetSkin_11x>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->INDEX_ARRAY[10], 11);
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);
  // The cards inside do not take the lock themselves.
  for (const auto& card : popup->Skin_Script) EXPECT_TRUE(card->Bool_11x);
  // Ten of the eleven cards are opened, and a frame later the buttons must still be unchanged: one
  // closed card is enough to keep the close button away.
  for (int i = 0; i < 10; ++i) popup->Skin_Script[static_cast<std::size_t>(i)]->toOpen();
  Frames(1);
  EXPECT_TRUE(popup->BTN_OPEN->ActiveSelf());
  EXPECT_FALSE(popup->BTN_OK->ActiveSelf());
  popup->Skin_Script[10]->toOpen();
  // Opening the last card does not swap the buttons itself. The swap comes with the next frame, so
  // code that reads them straight after toOpen still sees the old state.
  EXPECT_TRUE(popup->BTN_OPEN->ActiveSelf());
  Frames(1);
  EXPECT_FALSE(popup->BTN_OPEN->ActiveSelf());
  EXPECT_TRUE(popup->BTN_OK->ActiveSelf());
  ASSERT_TRUE(Tap(popup->Object().Path() + "/Close"));
  EXPECT_TRUE(State_Manager::instance->UI_ACTIVE);
}

TEST_F(DrawCardsTest, OpenAllOpensTheClosedCardsAndLeavesTheOpenOnes) {
  fx_->SystemMessage_GETEQ_11X(std::vector<int>(11, 18), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  Frames(1);
  UI_GetWp_11x* popup = Live<UI_GetWp_11x>();
  ASSERT_NE(popup, nullptr);
  // Types and indices arrive as two parallel lists, and slot i must get entry i of both: slot 3
  // holds type 18 with index 4.
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(popup->wp_Script[i]->EQ_TYPE_, 18);
    EXPECT_EQ(popup->wp_Script[i]->EQ_INDEX_, static_cast<int>(i) + 1);
  }
  // One card is opened by hand first. If opening all merely flipped the cards, this one would end
  // up closed and fail the loop below.
  popup->wp_Script[3]->toOpen();
  ASSERT_TRUE(Tap(popup->Object().Path() + "/OpenAll"));
  for (const auto& card : popup->wp_Script) {
    EXPECT_TRUE(card->Bool_Opened);
    EXPECT_TRUE(card->OB_RESULT->ActiveSelf());
    EXPECT_FALSE(card->OB_WAIT->ActiveSelf());
  }
}

TEST_F(DrawCardsTest, TheTenWeaponPanelGoesAfterThirtySeconds) {
  engine::SceneObject* panel = engine::Templates::Instantiate("DRAW_WEAPON_10X");
  ASSERT_NE(panel, nullptr);
  auto* ten = panel->GetComponent<Draw_Weapon_10X>();
  ten->SetWeapon_10x({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(ten->WEAPONOB[9]->GetComponent<Draw_Weapon>()->Sprite_Item->SpriteName(), "wp_10");
  // The panel destroys itself, so the raw pointer may not be used after the wait. The handle gives
  // null once the object is gone. Checks at 29 and 31 seconds enclose the limit of 30.
  engine::Handle<engine::SceneObject> handle(panel);
  Seconds(29);
  EXPECT_TRUE(handle.Get());
  Seconds(2);
  EXPECT_FALSE(handle.Get());
}

}  // namespace
