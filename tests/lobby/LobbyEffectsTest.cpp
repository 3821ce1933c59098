// The lobby's effect spawner and its information sheets on the shipped lobby: effects land on
// their anchors and the anchors move, the touch effect stays where the finger was, and the
// sheets redraw from the last save each time they are shown.

#include <gtest/gtest.h>

#include <string>

#include "core/save/GameData.h"
#include "core/widgets/UI_MOVE.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Infor_Panels.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/UIEF_W_Script.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

// Fixture for the spawner and the sheets. Effects are checked through the event log: a test notes
// the log's length, acts, and then searches only from that point on, so events from entering the
// lobby are not mistaken for its own.
class LobbyEffectsTest : public LobbyTest {
 protected:
  // Enters the lobby as a side effect, so it is called once at the start of a test and the
  // reference is kept. EXPECT is used because an ASSERT cannot return from a function that has a
  // value to return.
  UIEF_W_Script& Spawner() {
    Enter();
    EXPECT_NE(UIEF_W_Script::instance, nullptr);
    return *UIEF_W_Script::instance;
  }
  // Index in the event log of the first event of a kind with the fragment, or -1.
  int EventAt(const char* kind, const std::string& fragment, std::size_t from = 0) const {
    const auto& events = Events();
    // An empty fragment is found in any text, so passing "" asks for the first event of that kind
    // whatever it says. A result of -1 then means that no such event was logged at all.
    for (std::size_t i = from; i < events.size(); i++)
      if (events[i].kind == kind && events[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(LobbyEffectsTest, TheShippedSpawnerHasEveryRequestedEffectAndAnchor) {
  UIEF_W_Script& fx = Spawner();
  // Only the numbers that are asked for are tested, because the list has holes, such as 2. The
  // size is asserted first so that the index below stays inside the list.
  for (int number : {1, 3, 5, 6, 7, 9, 10}) {
    ASSERT_LT(number, static_cast<int>(fx.FX_HUD_2D_UPGRADE.size()));
    EXPECT_TRUE(engine::Templates::Exists(fx.FX_HUD_2D_UPGRADE[static_cast<std::size_t>(number)])) << number;
  }
  ASSERT_FALSE(fx.UI_EFFECT.empty());
  EXPECT_TRUE(engine::Templates::Exists(fx.UI_EFFECT[0]));
  EXPECT_EQ(fx.UIMOVE_Equipments.Length(), 22);
  for (int t = 0; t < 22; t++) EXPECT_NE(fx.UIMOVE_Equipments.At(t), nullptr) << t;
  EXPECT_TRUE(fx.UIMOVE_Skin && fx.UIMOVE_Skill && fx.UIMOVE_Potion && fx.POS_UP && fx.POS_EFFECT);
}

TEST_F(LobbyEffectsTest, EquipmentEffectsLandOnTheirSlotAndMoveIt) {
  UIEF_W_Script& fx = Spawner();
  engine::SceneObject* slot = Lobby_Pages::instance->UI_INVEN_0_EQUIPMENT.At(1);
  ASSERT_NE(slot, nullptr);
  // The anchor must be the slot's own component; otherwise the effect and the movement would show
  // on another slot.
  ASSERT_EQ(fx.UIMOVE_Equipments.At(1), slot->GetComponent<UI_MOVE>());
  const std::size_t before = Events().size();
  fx.MAKE_HUD_EF_BREAK_EQUIPMENT(1);
  const int made = EventAt("template", "UIEF_BREAK_FX -> " + slot->Path() + "/", before);
  const int played = EventAt("animation", slot->Path() + " play ui_move", before);
  EXPECT_GE(made, 0);
  // Log positions give the order: the effect is made first and the slot moves after it. A stat
  // point does it the other way round.
  EXPECT_GT(played, made);
  // The newest child is the last one. The reference must not be used after the wait below, when
  // the effect is gone.
  engine::SceneObject& effect = slot->Child(slot->ChildCount() - 1);
  EXPECT_EQ(effect.LocalPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(effect.LocalScale(), (engine::Vector3{1, 1, 1}));
  // It goes by itself.
  Seconds(2);
  EXPECT_EQ(slot->Find("UIEF_BREAK_FX"), nullptr);
}

TEST_F(LobbyEffectsTest, SelectingPlaysTheSlotWithoutAnEffect) {
  UIEF_W_Script& fx = Spawner();
  const std::size_t before = Events().size();
  fx.MAKE_HUD_EF_SELECT_EQUIPMENT(5);
  EXPECT_GE(EventAt("animation", fx.UIMOVE_Equipments.At(5)->Object().Path() + " play ui_move", before), 0);
  // The empty fragment matches any template, so this proves that selecting spawned nothing
  // whatsoever.
  EXPECT_EQ(EventAt("template", "", before), -1);
}

TEST_F(LobbyEffectsTest, AStatPointMovesTheLineBeforeTheEffectLands) {
  UIEF_W_Script& fx = Spawner();
  UI_MOVE* line = fx.EF_STAT_ABILITY.At(2);
  ASSERT_NE(line, nullptr);
  const std::size_t before = Events().size();
  fx.MAKE_EF_PLUS_ABILITY(2);
  const int played = EventAt("animation", line->Object().Path() + " play", before);
  const int made = EventAt("template", "UIEF_PLUS_FX -> " + line->Object().Path() + "/", before);
  EXPECT_GE(played, 0);
  // The line's animation has to be logged before the effect is made, the reverse of the equipment
  // order.
  EXPECT_GT(made, played);
}

TEST_F(LobbyEffectsTest, ATouchEffectStaysWhereTheFingerWas) {
  UIEF_W_Script& fx = Spawner();
  engine::Camera* camera = nullptr;
  // Screen points are converted with the interface camera, the one this test needs to work out
  // where the effect should be.
  for (engine::Camera* c : engine::Camera::All())
    if (c->IsInterface()) camera = c;
  ASSERT_NE(camera, nullptr);
  engine::Input::SetPointer({200, 100, 0});
  fx.Make_UI_Effect(0);
  ASSERT_EQ(fx.POS_UP->ChildCount(), 1u);
  engine::SceneObject& first = fx.POS_UP->Child(0);
  // The expected place is computed from the same screen point that was set as the pointer. Only x
  // and y are compared, as depth is not part of the claim.
  const engine::Vector3 there = camera->ScreenToWorldPoint({200, 100, 0});
  EXPECT_FLOAT_EQ(first.Position().x, there.x);
  EXPECT_FLOAT_EQ(first.Position().y, there.y);

  // A second touch elsewhere must add an effect and leave the first in place. POS_EFFECT does
  // follow the finger, so an effect hung on it would have been dragged along; the effects are
  // children of POS_UP instead.
  engine::Input::SetPointer({900, 600, 0});
  fx.Make_UI_Effect(0);
  EXPECT_EQ(fx.POS_UP->ChildCount(), 2u);
  EXPECT_FLOAT_EQ(first.Position().x, there.x);
  EXPECT_FLOAT_EQ(fx.POS_EFFECT->Position().x, camera->ScreenToWorldPoint({900, 600, 0}).x);
}

TEST_F(LobbyEffectsTest, ANumberWithoutAnEffectIsLoggedAndMakesNothing) {
  UIEF_W_Script& fx = Spawner();
  const std::size_t before = Events().size();
  fx.MAKE_HUD_EF_EQUIPMENT(2, 1);   // a hole of the list
  fx.MAKE_HUD_EF_EQUIPMENT(40, 1);  // past its end
  fx.MAKE_HUD_EF_EQUIP_EQUIPMENT(99);
  // One search covers the three calls above, since it starts at the length noted before the first
  // of them.
  EXPECT_EQ(EventAt("template", "", before), -1);
  EXPECT_TRUE(Logged("FX_HUD_2D_UPGRADE has no effect 2"));
  EXPECT_TRUE(Logged("FX_HUD_2D_UPGRADE has no effect 40"));
}

// ---- Information sheets ----

TEST_F(LobbyEffectsTest, TheRecordSheetDrawsPlayTimeAndCounts) {
  Enter();
  struct Case {
    double seconds;
    const char* text;
  };
  // 36000 seconds are exactly 10 hours. 3599.9 is cut to 3599, which is 59 minutes and 59 seconds,
  // and not rounded up to an hour. Zero has its own short form without hours.
  const Case cases[] = {{36000, "10:00:00"}, {3599.9, "00:59:59"}, {0, "0:00"}};
  for (const Case& c : cases) {
    Record().Infor_PlayTime = c.seconds;
    Record().Infor_KillMonster = 321;
    Record().playerLevel = 17;
    // The record is changed while the sheet is closed, so opening it has to draw the new values.
    // The tap at the end closes it again, or the next round's tap would close it rather than open
    // it.
    ASSERT_TRUE(Tap("Canvas/Bottom/Info"));
    auto* sheet = Find("Canvas")->GetComponentInChildren<Lobby_Infor_Honor>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Label_playtime->Text(), c.text);
    EXPECT_EQ(sheet->Label_huntedmonster->Text(), "321");
    EXPECT_EQ(sheet->Label_Hero_Lv->Text(), "17");
    ASSERT_TRUE(Tap("Canvas/Bottom/Info"));  // closes it again
  }
}

TEST_F(LobbyEffectsTest, ThePropertySheetShowsTheLastSaveNotTheWallet) {
  Record().gold = 1000;
  Record().Now_Ticket[2] = 3;
  Record().Material_Have[12] = 25000;
  EnterAs<Lobby_Pages>();
  // The wallet now holds 1005 while the save still says 1000, so the text tells which of the two
  // the sheet reads.
  Wallet().Plus_Gold_Lobby(5);  // a coin, saved two seconds later
  ASSERT_TRUE(Tap("Canvas/Bottom/Info"));
  ASSERT_TRUE(Tap("Canvas/All/Page/Pages/Page7/InformationTabs/Tabs/Tab1"));
  auto* sheet = Find("Canvas")->GetComponentInChildren<Lobby_Infor_Data_Property>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Label_Gold->Text(), "1,000");
  EXPECT_EQ(sheet->Label_Ticket.At(2)->Text(), "3");
  EXPECT_EQ(sheet->Label_Material.At(12)->Text(), "25,000");
  EXPECT_NE(Ui().find("\"1,000\""), std::string::npos);
}

TEST_F(LobbyEffectsTest, TheLookSheetDrawsThePetOrItsAbsence) {
  Record().Equiped_15_Pet = 0;
  Enter();
  ASSERT_TRUE(Tap("Canvas/Bottom/Info"));
  auto* look = Find("Canvas")->GetComponentInChildren<Lobby_Infor_Data>();
  ASSERT_NE(look, nullptr);
  // Without a pet the sprite is still set, to number 0, and only the glow is switched off.
  EXPECT_EQ(look->Sprite_Pet->SpriteName(), "eq_15_0");
  EXPECT_FALSE(look->Sprite_Pet_Glow->Enabled());
  EXPECT_EQ(look->Sprite_Hero->SpriteName(), "h" + std::to_string(Record().Equiped_Skin));
  EXPECT_FLOAT_EQ(look->Sprite_Wp_Glow->Alpha(), 0.3f);

  Record().Equiped_15_Pet = 2;
  // Changing the record does not redraw an open sheet. Hiding and showing it does, which is how
  // the new pet arrives.
  look->Object().SetActive(false);
  look->Object().SetActive(true);
  EXPECT_EQ(look->Sprite_Pet->SpriteName(), "eq_15_2");
  EXPECT_TRUE(look->Sprite_Pet_Glow->Enabled());
  EXPECT_FLOAT_EQ(look->Sprite_Pet_Glow->Alpha(), 0.3f);
}

TEST_F(LobbyEffectsTest, TheAbilityListLeavesFifteenToTwentyFiveAsTheSceneHasThem) {
  Enter();
  auto& holder = engine::SceneObject::Create("Sheet");
  // Kept inactive while the labels are added, so that the sheet draws for the first time when both
  // lists are full.
  holder.SetActive(false);
  std::vector<engine::Label*> names;
  auto& list = holder.AddComponent<Lobby_Turret_Sp_Infor>([&](Lobby_Turret_Sp_Infor& t) {
    for (int i = 0; i <= 30; i++) {
      auto& l = engine::SceneObject::Create("L" + std::to_string(i), &holder).AddComponent<engine::Label>();
      l.SetText("as built");
      names.push_back(&l);
      t.Label_Sp_Name.Add(&l);
      // The value entries are left null on purpose: the sheet has to fill in the names even where
      // no value label is set.
      t.Label_Sp_Value.Add(nullptr);
    }
  });
  (void)list;
  holder.SetActive(true);
  for (int i = 0; i <= 30; i++) {
    // Of the 31 labels, 1 to 14 and 26 to 30 are drawn, 19 in all. Index 0 and 15 to 25 must keep
    // the text they were built with.
    const bool drawn = (i >= 1 && i <= 14) || i >= 26;
    EXPECT_EQ(names[static_cast<std::size_t>(i)]->Text() != "as built", drawn) << i;
  }
  EXPECT_EQ(names[1]->Text(), "Damage");
}

}  // namespace
