// The promotion popup the lobby opens now and then, and the scene buttons to scenes the game
// does not have.

#include <gtest/gtest.h>

#include <string>

#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/GameData.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "rules/Unlock_Lv_Manager.h"
#include "shop/Button_ToShop.h"
#include "shop/UI_Iap_Ads.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "tests/support/rules/ScriptedRandom.h"

namespace {

class PromotionPopupTest : public LobbyTest {
 protected:
  // The lobby opens the popup through its factory; its first frame runs at once.
  UI_Iap_Ads& Open() {
    EffectManager::instance->SystemMessage_IAP_ADS_View();
    Frames(1);
    UI_Iap_Ads* popup =
        Find("Canvas/Popups/UI_IAP_ADS") ? Find("Canvas/Popups/UI_IAP_ADS")->GetComponent<UI_Iap_Ads>() : nullptr;
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  bool OpenNow() const { return Find("Canvas/Popups/UI_IAP_ADS") != nullptr; }
  bool InputOpen() const { return State_Manager::instance->UI_ACTIVE; }
};

TEST_F(PromotionPopupTest, APlayerWithProduct13NeverSeesPageOne) {
  Record().INAPP[13] = 1;
  Enter();
  struct Case {
    int drawn, shown;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    UI_Iap_Ads* popup = nullptr;
    {
      ScriptedRandom random;
      random.Int(0, 3, c.drawn);
      popup = &Open();
    }
    EXPECT_EQ(popup->Ads_Index, c.shown);
    for (int k = 0; k < 3; k++) EXPECT_EQ(popup->OB_IAP_ADS[static_cast<size_t>(k)]->ActiveSelf(), k == c.shown) << k;
    EXPECT_FALSE(InputOpen());
    popup->DesThis();
    Frames(1);
  }
}

TEST_F(PromotionPopupTest, ItGoesByTheShopButtonTheBackKeyOrAfterThirtySeconds) {
  Record().playerLevel = Unlock_Lv_Manager::instance->LV_REVIEW;  // the level the lobby offers it from
  Enter();
  Open();
  // The shop button at second 29: the shop page opens and the timed close never comes.
  Seconds(29);
  EXPECT_TRUE(OpenNow());
  EXPECT_TRUE(Tap("Canvas/Popups/UI_IAP_ADS/ToShop"));
  Frames(1);
  EXPECT_FALSE(OpenNow());
  EXPECT_TRUE(InputOpen());
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE, static_cast<int>(Lobby_Page::Shop));

  Open();
  const size_t sounds = engine::EventLog::OfKind("sound").size();
  Back();
  Frames(1);
  EXPECT_FALSE(OpenNow());
  EXPECT_TRUE(InputOpen());
  EXPECT_GT(engine::EventLog::OfKind("sound").size(), sounds);

  Open();
  Seconds(30.1);
  EXPECT_FALSE(OpenNow());
  EXPECT_TRUE(InputOpen());
}

// The offer holds the input through the popups' shared count: a popup that holds it too keeps
// it when the offer goes, by either of its buttons, and hands it back itself.
TEST_F(PromotionPopupTest, ItsCloseLeavesTheInputToAnotherPopupThatHoldsIt) {
  Record().playerLevel = Unlock_Lv_Manager::instance->LV_REVIEW;
  Enter();
  const int other = 0;
  for (const char* button : {"Canvas/Popups/UI_IAP_ADS/Close", "Canvas/Popups/UI_IAP_ADS/ToShop"}) {
    SCOPED_TRACE(button);
    PopupInputLock::TakeForWait(&other, "another popup");
    Open();
    EXPECT_TRUE(Tap(button));
    Frames(1);
    EXPECT_FALSE(OpenNow());
    EXPECT_FALSE(InputOpen()) << "the other popup still holds the input";
    PopupInputLock::Give(&other);
    EXPECT_TRUE(InputOpen());
  }
}

TEST_F(PromotionPopupTest, AButtonToAMissingSceneStoresItsTabAndStaysWhereItIs) {
  Enter();
  auto& holder = engine::SceneObject::Create("ToShop");
  auto& button = holder.AddComponent<Button_ToShop>();
  button.STATE_IGAWDA = Button_ToShop::State_Toshop::FREE;
  button.OnClick();
  Frames(1);
  EXPECT_EQ(engine::Settings::GetInt("SHOP", -1), 2);
  EXPECT_EQ(engine::Scenes::Current(), "4_Lobby");
  EXPECT_TRUE(Logged("no scene named 4_Shop"));
}

}  // namespace
