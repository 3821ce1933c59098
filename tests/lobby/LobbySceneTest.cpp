// The shipped lobby scene against what the controller indexes: every list long enough for the
// values its operations store, every button bound to an operation of the controller, no
// developer button bound, the hero figure dressed by the controller's creation, and a lobby that
// opens without an error.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/LobbyParts.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/social/SocialManager.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Skins.h"
#include "lobby/Lobby_Main.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/UIEF_W_Script.h"
#include "progression/Lobby_Books.h"
#include "progression/Lobby_Collection_Tabs.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Skills.h"
#include "shop/Check_7.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "tests/support/lobby/LobbyFixture.h"
#include "world/Event_Main.h"
#include "world/Lobby_Quest_Tabs.h"

namespace {

TEST_F(LobbyTest, EveryListHoldsTheValuesItsOperationsStore) {
  Lobby_Pages& m = EnterAs<Lobby_Pages>();
  struct Need {
    const char* what;
    std::int32_t length, least;
  };
  const Need needs[] = {
      {"UI_MASTER", m.UI_MASTER.Length(), 3},
      {"UI_ALL", m.UI_ALL.Length(), 6},
      {"UI_INVENS", m.UI_INVENS.Length(), 15},
      {"Sprite_UI_Invens_tap", m.Sprite_UI_Invens_tap.Length(), 15},
      {"UI_LOADING", m.UI_LOADING.Length(), 2},
      {"UI_INVEN_0_EQUIPMENT (slot types 0-21)", m.UI_INVEN_0_EQUIPMENT.Length(), 22},
      {"UI_INVENS_1_HERO (toOpen_Inven 10300)", Lobby_Hero::instance->UI_INVENS_1_HERO.Length(), 4},
      {"UI_INVENS_1_2_MERGE (2 at entry)", Lobby_Hero::instance->UI_INVENS_1_2_MERGE.Length(), 3},
      {"UI_INVEN_3_POTION (potion crafting 3)", Lobby_Craft::instance->UI_INVEN_3_POTION.Length(), 4},
      {"UI_INVEN_4_SHOP (boxes 2)", LobbyPart<Lobby_Shop_Tabs>().UI_INVEN_4_SHOP.Length(), 3},
      {"UI_INVEN_4_1 (gold shop 4)", LobbyPart<Lobby_Shop_Tabs>().UI_INVEN_4_1.Length(), 5},
      {"UI_INVEN_4_2 (TB shop 5)", LobbyPart<Lobby_Shop_Tabs>().UI_INVEN_4_2.Length(), 6},
      {"UI_INVENS_8_QUEST (1 at entry)", LobbyPart<Lobby_Quest_Tabs>().UI_INVENS_8_QUEST.Length(), 2},
      {"UI_INVEN_9_BOOK (books 0-13)", Lobby_Books::instance->UI_INVEN_9_BOOK.Length(), 14},
      {"UI_INVEN_13_5_MATCL (5 at entry)", LobbyPart<Lobby_Collection_Tabs>().UI_INVEN_13_5_MATCL.Length(), 6},
      {"UI_INVEN_2_SKILL (skill tabs 0-4)", Lobby_Skills::instance->UI_INVEN_2_SKILL.Length(), 5},
  };
  for (const Need& n : needs) EXPECT_GE(n.length, n.least) << n.what;
  for (const std::string& line : LogLines()) EXPECT_EQ(line.find("out of range"), std::string::npos) << line;
}

// Every currency label the wallet's redraw writes stands on a screen of the lobby, with the count.
TEST_F(LobbyTest, EveryCurrencyLabelTheRedrawWritesIsOnAScreen) {
  Record().mileage = 1234;
  Record().Sp = 3;
  Record().Material_Have[99] = 5000;
  Record().Material_Have[47] = 7;
  Record().Material_Have[48] = 8;
  Record().Material_Have[49] = 9;
  Enter();
  const struct {
    const char* name;
    engine::Handle<engine::Label>& label;
    const char* text;
  } labels[] = {
      {"Label_M_Mileage", Wallet().Label_M_Mileage, "1,234"},
      {"Label_M_Sp", Wallet().Label_M_Sp, "3"},
      {"Label_M_Bosscoin", Wallet().Label_M_Bosscoin, "5,000"},
      {"Label_M_Bosscoin_Potion_Upgrade", Wallet().Label_M_Bosscoin_Potion_Upgrade, "5,000"},
      {"Label_M_Firestone", Wallet().Label_M_Firestone, "7"},
      {"Label_M_Icestone", Wallet().Label_M_Icestone, "8"},
      {"Label_M_Leafstone", Wallet().Label_M_Leafstone, "9"},
  };
  // Label_M_Bosscoin_2 stands on no screen: the sword-soul slot that could hold it shows each
  // soul's own price instead, and no shipped soul costs boss coins.
  EXPECT_EQ(Wallet().Label_M_Bosscoin_2.Get(), nullptr);
  for (const auto& l : labels) {
    ASSERT_NE(l.label.Get(), nullptr) << l.name;
    EXPECT_EQ(l.label.Get()->Text(), l.text) << l.name;
  }
}

TEST_F(LobbyTest, EveryButtonOfTheLobbyCallsAnOperationOfTheController) {
  Enter();
  engine::SceneObject* lobby = Find("Canvas/Lobby");
  ASSERT_NE(lobby, nullptr);
  // The operations of the lobby object: its controller's parts, each a component of it.
  auto answered = [lobby](const std::string& method) {
    for (size_t i = 0; i < lobby->ComponentCount(); i++)
      if (const engine::MethodTable* table = lobby->ComponentAt(i).Methods())
        if (table->Find(method)) return true;
    return false;
  };
  int bound = 0;
  for (engine::Button* button : Find("Canvas")->GetComponentsInChildren<engine::Button>(true)) {
    if (button->Target() != lobby) continue;
    bound++;
    EXPECT_TRUE(answered(button->Method())) << button->Object().Path() << " -> " << button->Method();
    EXPECT_NE(button->Method().rfind("totest", 0), 0u) << "developer button bound: " << button->Object().Path();
  }
  EXPECT_GT(bound, 150);
}

// The hero figure as the lobby dresses it: every message in its order.
class LookRecorder : public engine::Component {
 public:
  static inline std::vector<std::string> calls;
  void SetOB_Sword(std::vector<std::int32_t> v) {
    calls.push_back("SetOB_Sword " + std::to_string(v.at(0)) + "+" + std::to_string(v.at(1)));
  }
  void Support(std::int32_t i) { calls.push_back("SetOb_Sword_Support_Start " + std::to_string(i)); }
  void Armor(std::int32_t i) { calls.push_back("SetOB_Armor " + std::to_string(i)); }
  void Shield(std::int32_t i) { calls.push_back("SetOB_Shield " + std::to_string(i)); }
  void Pet(std::int32_t i) { calls.push_back("SetOB_Pet " + std::to_string(i)); }
  void Soul(std::int32_t i) { calls.push_back("SetOB_Swordsoul " + std::to_string(i)); }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<LookRecorder>({
        {"SetOB_Sword", &LookRecorder::SetOB_Sword},
        {"SetOb_Sword_Support_Start", &LookRecorder::Support},
        {"SetOB_Armor", &LookRecorder::Armor},
        {"SetOB_Shield", &LookRecorder::Shield},
        {"SetOB_Pet", &LookRecorder::Pet},
        {"SetOB_Swordsoul", &LookRecorder::Soul},
    });
    return &table;
  }
};

TEST_F(LobbyTest, TheHeroFigureIsDressedInOrderWhenTheLobbyOpens) {
  engine::Scenes::Register("Lobby_Look", [] {
    auto& figure = engine::SceneObject::Create("Figure");
    figure.AddComponent<LookRecorder>();
    ComposeLobby(engine::SceneObject::Create("Lobby")).Of<Lobby_Pages>().Player_Items_Send = &figure;
  });
  Record().Inven_Weapon_Plus[0] = 4;
  Record().Equiped_15_Pet = 2;
  Record().Equiped_17_Swordsoul = 6;
  LookRecorder::calls.clear();
  LoadScene("Lobby_Look");
  EXPECT_EQ(LookRecorder::calls,
            (std::vector<std::string>{"SetOB_Sword 1+4", "SetOb_Sword_Support_Start 3", "SetOB_Armor 1",
                                      "SetOB_Shield 1", "SetOB_Pet 2", "SetOB_Swordsoul 6"}));
}

}  // namespace

namespace {

// The shipped lobby carries the event banner and board: stored event values switch the game's
// event flags on when the lobby opens at level 10.
TEST_F(LobbyTest, TheEventBannerAndBoardSwitchTheStoredEventsOn) {
  engine::Settings::SetInt("EVENT1", 1);
  engine::Settings::SetString("NOTICE1", "2026-12-20 ~ 2026-12-27");
  Record().playerLevel = 10;
  Enter();
  const Event_Main& events = Event_Main::Ensure();
  EXPECT_TRUE(events.ON_Event_Drop2x);
  EXPECT_TRUE(Shown("Canvas/All/LobbyView/EventBanner/Running"));
  EXPECT_TRUE(Find("Canvas/All/LobbyView/EventBoard/Doubling/Running")->ActiveSelf());
  EXPECT_FALSE(Find("Canvas/All/LobbyView/EventBoard/Doubling/None")->ActiveSelf());
}

}  // namespace

// A lobby action whose popups or effect spawner the scene lacks says so in the developer log and
// goes on without it: the screens of the equipment, hero, skill and shop pages call them as
// services the lobby always has.
TEST_F(LobbyTest, AnActionThatFindsTheScenesPopupsOrEffectsMissingSaysSo) {
  Record().playerLevel = 10;  // the event page opens
  Enter();
  ASSERT_TRUE(Tap("Canvas/Bottom/Events"));
  Frames(1);
  ASSERT_NE(Check_7::instance, nullptr);
  SocialManager::instance->Bool_Login_Activity = false;
  engine::GameServices::SignOut();  // the check-in then asks for the sign-in
  const struct {
    const char* line;
    bool effects;  // the effect spawner missing, else the popups
    std::function<void()> act;
  } cases[] = {
      {"Lobby_Skills::Skill_Popup_Text (Lobby_Skills.cpp): no EffectManager in this scene", false,
       [] { Lobby_Skills::instance->Skill_Popup_Text(1); }},
      {"Lobby_Skins::toselect_skin (Lobby_Skins.cpp): no UIEF_W_Script in this scene", true,
       [] { Lobby_Skins::instance->toselect_skin(1); }},
      {"Check_7::GetReward (Check_7.cpp): no EffectManager in this scene", false,
       [] { Check_7::instance->GetReward(); }},
  };
  for (const auto& c : cases) {
    EffectManager* popups = EffectManager::instance;
    UIEF_W_Script* effects = UIEF_W_Script::instance;
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_FALSE(Logged(c.line)) << c.line;
    if (c.effects)
      UIEF_W_Script::instance = nullptr;
    else
      EffectManager::instance = nullptr;
    c.act();
    EffectManager::instance = popups;
    UIEF_W_Script::instance = effects;
    EXPECT_TRUE(Logged(c.line)) << c.line;
  }
}
