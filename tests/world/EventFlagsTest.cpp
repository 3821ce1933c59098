// The event flags: the lobby's banner and board turning the stored event values into flags,
// the event material setting and the boss's roll for it.

#include <gtest/gtest.h>

#include <string>

#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/services/EventService.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Sprite.h"
#include "shop/Shop_Script.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RulesFixture.h"
#include "tests/support/rules/ScriptedRandom.h"
#include "world/Event_Main.h"
#include "world/Lobby_Event.h"
#include "world/Lobby_Event_Lobby.h"

namespace {

// Adds the event service and a small hand-built lobby to the rules fixture. A test stores the
// event settings first and then calls OpenLobby, which builds the banner and the board and runs a
// frame; the checks read the flags and widgets that result.
class EventFlags : public RulesFixture {
 protected:
  void SetUp() override {
    RulesFixture::SetUp();
    tables.AllTexts(300);  // the banner and the board name their events from the text table
    // Needs the engine that RulesFixture::SetUp has just started.
    events = &Event_Main::Ensure();
  }

  // A lobby with the banner and the board, opened for a hero of this level.
  void OpenLobby(int level) {
    // The level has to be in the record before the banner and the board open, because it decides
    // whether events count.
    DataManager::Instance()->gameData.playerLevel = level;
    auto& lobby = engine::SceneObject::Create("Lobby");
    auto& banner = engine::SceneObject::Create("Banner", &lobby);
    auto& bannerLabel = banner.AddComponent<engine::Label>();
    // The part that is shown or hidden is a child, so the banner's own object, which carries the
    // component, stays active.
    bannerObject = &engine::SceneObject::Create("Shown", &banner);
    banner.AddComponent<Lobby_Event>([&](Lobby_Event& e) {
      e.Label_Event = &bannerLabel;
      e.OB_EVENT = bannerObject;
    });
    auto& board = engine::SceneObject::Create("Board", &lobby);
    // Each call makes a new child of the board; label and sprite build on it, so every widget has
    // its own object.
    auto panel = [&](const char* name) { return &engine::SceneObject::Create(name, &board); };
    auto label = [&](const char* name) { return &panel(name)->AddComponent<engine::Label>(); };
    auto sprite = [&](const char* name) { return &panel(name)->AddComponent<engine::Sprite>(); };
    boardLobby = &board.AddComponent<Lobby_Event_Lobby>([&](Lobby_Event_Lobby& b) {
      // Index 0 is the look without an event, index 1 the look with one.
      b.OB_EVENT1 = {panel("Event1Off"), panel("Event1On")};
      b.OB_EVENT2 = {panel("Event2Off"), panel("Event2On")};
      b.Label_Event_1_Name = label("Name1");
      b.Label_Event_1_Time = label("Time1");
      b.Label_Event_2_Mat_no_Index = label("MatNo");
      b.Sprite_Frame_Event_2_Mat = {sprite("Frame0"), sprite("Frame1")};
      b.Sprite_Icon_Event_2_Mat = sprite("Icon");
      b.Label_Event_2_Drop_Rate = label("Rate");
    });
    banner_ = banner.GetComponent<Lobby_Event>();
    // The checks that follow OpenLobby rely on this frame having run.
    engine::Engine::RunFrames(1);
  }

  // These point into the scene and own nothing; they end with the engine in TearDown, or earlier
  // if a test destroys the object.
  Event_Main* events = nullptr;
  engine::SceneObject* bannerObject = nullptr;
  Lobby_Event* banner_ = nullptr;
  Lobby_Event_Lobby* boardLobby = nullptr;
};

TEST_F(EventFlags, TheStoredValuesSwitchTheFlagsOnFromLevelTen) {
  engine::Settings::SetInt("EVENT1", 1);
  engine::Settings::SetInt("EVENT2", 3);
  engine::Settings::SetString("NOTICE1", "2026-12-20 ~ 2026-12-27");
  OpenLobby(10);
  EXPECT_TRUE(events->ON_Event_Drop2x);
  EXPECT_FALSE(events->ON_Event_Gold2x);
  EXPECT_TRUE(events->ON_Event_Drop_Event_Material);
  // Event material modes count up from index 86, so mode 3 gives 86 + 3 - 1 = 88.
  EXPECT_EQ(events->Drop_Event_Material_Index, 88);
  EXPECT_TRUE(bannerObject->ActiveSelf());
  EXPECT_EQ(banner_->String_Get_Date, "2026-12-20 ~ 2026-12-27");
  EXPECT_TRUE(boardLobby->OB_EVENT1[1]->ActiveSelf());
  EXPECT_FALSE(boardLobby->OB_EVENT1[0]->ActiveSelf());
  EXPECT_TRUE(boardLobby->OB_EVENT2[1]->ActiveSelf());
  EXPECT_EQ(boardLobby->Label_Event_1_Time->Text(), "2026-12-20 ~ 2026-12-27");
  EXPECT_EQ(boardLobby->Label_Event_2_Mat_no_Index->Text(), "no.88");
  // The expected name comes from the rules object, so the check follows the configuration instead
  // of a literal.
  EXPECT_EQ(boardLobby->Sprite_Icon_Event_2_Mat->SpriteName(), eq->Get_Sprite_Name_Equipment(100, 88));
  EXPECT_EQ(boardLobby->Label_Event_2_Drop_Rate->Text(), etc->Get_String_Drop_Persent_Text(1));
}

TEST_F(EventFlags, TheRulesAndThePopupsReadTheFlagsThroughTheEventService) {
  engine::Settings::SetInt("EVENT1", 1);
  engine::Settings::SetInt("EVENT2", 3);
  // Stored settings alone switch nothing on; the flags change once the lobby opens.
  EXPECT_FALSE(EventService::MaterialBonus());
  OpenLobby(10);
  EXPECT_TRUE(EventService::Drop2x());
  EXPECT_EQ(EventService::MaterialBonus(), 88);
  // The frame after Destroy lets the removal take effect before instance is checked. From here on
  // events must not be used.
  engine::Destroy(events->Object());
  engine::Engine::RunFrames(1);
  EXPECT_EQ(EventService::instance, nullptr);
  EXPECT_FALSE(EventService::Drop2x());
  EXPECT_FALSE(EventService::MaterialBonus());
}

// The same settings as in the level ten test, one level lower, so the level alone makes the
// difference.
TEST_F(EventFlags, BelowLevelTenNothingIsSwitchedOn) {
  engine::Settings::SetInt("EVENT1", 1);
  engine::Settings::SetInt("EVENT2", 3);
  OpenLobby(9);
  EXPECT_FALSE(events->ON_Event_Drop2x);
  EXPECT_FALSE(events->ON_Event_Drop_Event_Material);
  EXPECT_FALSE(bannerObject->ActiveSelf());
  EXPECT_TRUE(boardLobby->OB_EVENT1[0]->ActiveSelf());
  EXPECT_FALSE(boardLobby->OB_EVENT2[1]->ActiveSelf());
}

// EVENT2 is left unset, so the gold event has to come on without the material event.
TEST_F(EventFlags, GoldEventAndNoEvent) {
  engine::Settings::SetInt("EVENT1", 2);
  OpenLobby(30);
  EXPECT_TRUE(events->ON_Event_Gold2x);
  EXPECT_FALSE(events->ON_Event_Drop2x);
  EXPECT_FALSE(events->ON_Event_Drop_Event_Material);
  EXPECT_FALSE(boardLobby->OB_EVENT2[1]->ActiveSelf());
}

TEST_F(EventFlags, EventMaterialOneToTwelve) {
  // Modes 1 to 12 map to index 85 + mode, so 12 gives 97. The values 0, 13 and -1 lie outside and
  // must leave both fields as they were.
  const std::pair<int, int> cases[] = {{1, 86}, {12, 97}, {0, 86}, {13, 86}, {-1, 86}};
  for (const auto& [mode, index] : cases) {
    // All cases share one Event_Main; without this reset, mode 0 would still see the flag and the
    // index 97 left by mode 12.
    events->ON_Event_Drop_Event_Material = false;
    events->Drop_Event_Material_Index = 86;
    events->Set_Drop_Event_Material_Setting(mode);
    EXPECT_EQ(events->Drop_Event_Material_Index, index) << mode;
    EXPECT_EQ(events->ON_Event_Drop_Event_Material, mode >= 1 && mode <= 12) << mode;
  }
}

// With no rules object in the scene the item-find bonus counts as none.
class EventRoll : public EngineTest {};

TEST_F(EventRoll, BossRollForTheEventMaterial) {
  Event_Main* events = &Event_Main::Ensure();
  // The roll is worked out without an item-find bonus, so a rules object left in the scene would
  // spoil the numbers below.
  ASSERT_EQ(DataBaseScript::instance, nullptr);
  events->ON_Event_Drop2x = true;  // the chance doubles: 1 + 1
  {
    // The block ends this script first, which checks that both draws were made and frees the
    // random source for the next script.
    ScriptedRandom draws;
    // With the chance at 2, a roll of exactly 2.0 still wins and 2.01 loses, which pins the
    // comparison as inclusive.
    draws.Float(0, 100, 2.0f).Float(0, 100, 2.01f);
    EXPECT_TRUE(events->Check_Drop_Mat_Item(1));
    EXPECT_FALSE(events->Check_Drop_Mat_Item(1));
  }
  events->Drop_Event_Material_Index = 0;  // no material: no roll at all
  // An empty script turns any draw into a failure, so this proves that no roll happens.
  ScriptedRandom none;
  EXPECT_FALSE(events->Check_Drop_Mat_Item(1));
}

TEST_F(EventFlags, TheBoardHasTheShopShowItsEventItems) {
  // The shop is made before the board sets the flags: its own creation finds no event.
  auto& shopObject = engine::SceneObject::Create("Shop");
  auto& holder = engine::SceneObject::Create("EventItem", &shopObject);
  auto& icon = holder.AddComponent<engine::Sprite>();
  shopObject.AddComponent<Shop_Script>([&](Shop_Script& s) {
    s.OB_EVENT_ITEMS.Add(&holder);
    s.Sprite_Icon_Event_Items.Add(&icon);
  });
  // Pins the starting state, so the later true must come from opening the lobby.
  EXPECT_FALSE(holder.ActiveSelf());
  engine::Settings::SetInt("EVENT2", 3);
  OpenLobby(10);
  EXPECT_TRUE(holder.ActiveSelf());
  EXPECT_EQ(icon.SpriteName(), db->Get_Sprite_Name_Material(88));
}

TEST_F(EventFlags, FortyEightHoursOfPlayEndTheDoublingEvents) {
  engine::Settings::SetInt("EVENT1", 1);
  // 48 hours in seconds: 48 * 3600 = 172800. It is set before the lobby opens so that the limit is
  // already reached.
  DataManager::Instance()->Play_Time_Stream = 172800;
  OpenLobby(10);
  // The banner switched drop x2 on, then the 48-hour limit of this run switched it off again.
  EXPECT_FALSE(events->ON_Event_Drop2x);
  EXPECT_FALSE(events->ON_Event_Gold2x);
  // The stored value is cleared along with the flag, so opening the lobby again would not bring
  // the event back.
  EXPECT_EQ(engine::Settings::GetInt("EVENT1"), 0);
  EXPECT_TRUE(bannerObject->ActiveSelf());
}

TEST_F(EventFlags, ASecondEnsureKeepsTheOneObject) {
  // Comparing addresses shows that the second call returns the existing object instead of an equal
  // new one.
  EXPECT_EQ(&Event_Main::Ensure(), events);
  EXPECT_TRUE(events->Object().SurvivesSceneLoad());
}

}  // namespace
