// The hero's look messages, the map switcher, bone debris and the material fade.

#include "battle/Bones.h"
#include "battle/Map_Manager.h"
#include "battle/MaterialFades.h"
#include "battle/SceneMotion.h"
#include "battle/Set_Ob.h"
#include "battle/Set_Ob_Hero.h"
#include "battle/TimedRemoval.h"
#include "content/templates/BattleTemplates.h"
#include "core/save/DataManager.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/MaterialColor.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteParticleEmitter.h"
#include "tests/battle/BattleFixture.h"

namespace {

using battletest::PiecesTest;

// Checks what becomes visible when the hero's look, the map, bones and effects are told to change.
// SetUp builds the stage and the hero's look and runs one frame, after which the tests call the
// look's methods directly or by message and read which objects are active. The two helpers turn a
// list of objects into the index of the one shown. The tests of bones, fades and growing effects
// build their own objects and let time pass, so their results depend on how many frames have run.
class Look : public PiecesTest {
 protected:
  void SetUp() override {
    PiecesTest::SetUp();
    Stage();
    hero = &BuildHeroLook(*root);
    Frames(1);
  }
  // Gives the first active glow, or -1 when none shows, which is the expected answer below plus 7.
  int ShownGlow() const {
    for (size_t g = 0; g < hero->Particle_Sword_Glow.size(); ++g)
      if (hero->Particle_Sword_Glow[g]->ActiveSelf()) return static_cast<int>(g);
    return -1;
  }
  // Gives -1 for nothing shown and -2 for more than one, so a holder that forgets to hide its
  // former entry cannot pass as showing the right one.
  static int Shown(const Set_Ob& holder) {
    int shown = -1, count = 0;
    for (size_t i = 0; i < holder.All_Object.size(); ++i)
      if (holder.All_Object[i]->ActiveSelf()) shown = static_cast<int>(i), ++count;
    return count > 1 ? -2 : shown;
  }
  Set_Ob_Hero* hero = nullptr;
};

// The rows sit on both sides of the steps: 6 has no glow, 7 and 8 share grade 0, 9 starts grade 1,
// 12 is grade 2, and 13 starts grade 3, which 20 still has.
TEST_F(Look, WeaponGlowByPlusLevel) {
  struct Case {
    int plus, grade;
  } cases[] = {{0, -1}, {6, -1}, {7, 0}, {8, 0}, {9, 1}, {12, 2}, {13, 3}, {20, 3}};
  for (const auto& c : cases) {
    // The message carries sword index and plus level in one list, in that order.
    hero->Object().SendMessage("SetOB_Sword", std::vector<int32_t>{4, c.plus});
    EXPECT_EQ(ShownGlow(), c.grade) << "plus " << c.plus;
    EXPECT_TRUE(hero->OB_SWORDS[4]->Object().ActiveSelf());
    EXPECT_FALSE(hero->OB_SWORDS[3]->Object().ActiveSelf());
    if (c.grade >= 0) {
      // The glow has to follow the sword in hand as well as the grade. Without a grade there is no
      // particle entry to index, hence the condition around these checks.
      EXPECT_EQ(hero->Sword_Glow->GetSprite(), hero->OB_SWORDS[4].Get());
      EXPECT_EQ(hero->Sword_Glow->ParticleSystem(), hero->Particle_Sword_Glow[static_cast<size_t>(c.grade)].Get());
    }
  }
}

TEST_F(Look, AnAvatarHidesTheSkin) {
  hero->SetOB_Armor(3);
  EXPECT_EQ(Shown(*hero->OB_SKINS[0]), 3);
  EXPECT_EQ(Shown(*hero->OB_AVATOR[0]), -1);
  DataManager::Instance()->gameData.Equiped_16_Honor = 5;
  // The same armour is set again because the avatar is taken into account during this call.
  // Changing the saved field does not by itself redraw the hero.
  hero->SetOB_Armor(3);
  EXPECT_EQ(Shown(*hero->OB_SKINS[0]), -1);
  EXPECT_EQ(Shown(*hero->OB_AVATOR[0]), 5);
  EXPECT_EQ(hero->Index_Avator, 5);
}

// One level short of 10 the weapon stays hidden and no effect is made. The teleport count then
// tells the calls apart: leaving makes the first, showing at level 10 the second, and the start
// variant adds none.
TEST_F(Look, SupportWeaponWaitsForItsLevel) {
  unlock->LV_Weapon_On = 10;
  SetLevel(9);
  hero->SetOb_Sword_Support(2);
  EXPECT_FALSE(hero->OB_SWORD_SUPPORT_Ani->ActiveSelf());
  EXPECT_EQ(Made("FX_TELEPORT"), 0);
  hero->Deactive_Support_Weapon();
  EXPECT_EQ(Made("FX_TELEPORT"), 1) << "leaving always shows the teleport";
  SetLevel(10);
  hero->SetOb_Sword_Support(0);
  EXPECT_TRUE(hero->OB_SWORD_SUPPORT_Ani->ActiveSelf());
  EXPECT_EQ(Shown(*hero->OB_SWORD_SUPPORT->GetComponent<Set_Ob>()), 0) << "index 0 is a real entry";
  EXPECT_EQ(Made("FX_TELEPORT"), 2);
  hero->SetOb_Sword_Support_Start(1);
  EXPECT_EQ(Made("FX_TELEPORT"), 2);
  hero->SetOB_Shield(7);
  EXPECT_EQ(Shown(*hero->OB_SHIELD->GetComponent<Set_Ob>()), 7);
}

TEST_F(Look, MapShowsOneOfEachList) {
  auto& map = BuildMapManager(*root);
  Frames(1);
  map.SetOB_Maps(12, 3, 0);
  auto shown = [](const std::vector<engine::Handle<engine::SceneObject>>& list) {
    int n = -1;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] && list[i]->ActiveSelf()) n = static_cast<int>(i);
    return n;
  };
  EXPECT_EQ(shown(map.OB_MAP_BG), 12);
  EXPECT_EQ(shown(map.OB_WEATHER), 3);
  EXPECT_EQ(shown(map.OB_OBSTACLE), 0);
  // The treasure chest's fixed map, beyond the stage rows' ranges.
  map.SetOB_Maps(51, 15, 0);
  EXPECT_EQ(shown(map.OB_MAP_BG), 51);
  EXPECT_EQ(shown(map.OB_WEATHER), 15);
  // Index 99 leaves the whole background list hidden, where the former map 51 could have stayed.
  // Weather 1 and obstacle 1 are valid, so a single log line is expected.
  map.SetOB_Maps(99, 1, 1);
  EXPECT_EQ(shown(map.OB_MAP_BG), -1);
  EXPECT_EQ(Count("log", "is outside the list"), 1);
  EXPECT_EQ(Count("log", "Map_Manager.OB_MAP_BG[99] is outside the list"), 1);
}

TEST_F(Look, BonesStayHiddenWhenSwitchedOff) {
  // Setting 0 leaves the bones on and 1 switches them off. Both groups stay in the scene for the
  // count at the end.
  for (int setting : {0, 1}) {
    engine::Settings::SetInt("Bone", setting);
    auto& parent = engine::SceneObject::Create("Bones");
    std::vector<engine::Handle<Item_Zombie_Bone>> bones;
    for (int i = 0; i < 3; ++i) {
      auto& bone = engine::SceneObject::Create("Bone", &parent);
      // The flag is set in the initialiser, before the component runs its first frame.
      bones.emplace_back(&bone.AddComponent<Item_Zombie_Bone>([](Item_Zombie_Bone& b) { b.With_Script = true; }));
    }
    parent.AddComponent<Bone_Parent>([&](Bone_Parent& p) { p.OB_BONES = bones; });
    Frames(1);
    for (auto& bone : bones) {
      EXPECT_EQ(bone->Object().ActiveSelf(), setting == 0);
      EXPECT_EQ(bone->RunningRoutines("WaitDestroy"), setting == 0 ? 1u : 0u);
    }
  }
  Seconds(2);
  // The search includes inactive objects. Of the six bones, the three flung ones have removed
  // themselves within the two seconds, and the three hidden ones remain because their removal
  // routine was not started.
  EXPECT_EQ(engine::FindComponents<Item_Zombie_Bone>(true).size(), 3u) << "flung fragments are gone";
}

TEST_F(Look, FadeWithoutFadeInTimeTakesAHundredth) {
  auto& object = engine::SceneObject::Create("Fade");
  auto& fade = object.AddComponent<Fgt_materialDelayFade>([](Fgt_materialDelayFade& f) {
    f.fadeInTime = 0;
    f.myColor = {1, 1, 1, 0.8f};
  });
  Frames(1);
  // A fade-in time of 0 is replaced by 0.01 on the first frame. That is shorter than a frame at 60
  // per second, so the next frame already reaches the full alpha of 0.8.
  EXPECT_FLOAT_EQ(fade.fadeInTime, 0.01f);
  Frames(1);
  EXPECT_FLOAT_EQ(object.GetComponent<engine::MaterialColor>()->GetColor("_TintColor").a, 0.8f);
  Seconds(1.5);
  EXPECT_LT(object.GetComponent<engine::MaterialColor>()->GetColor("_TintColor").a, 0.8f);
  Seconds(1);
  EXPECT_FLOAT_EQ(object.GetComponent<engine::MaterialColor>()->GetColor("_TintColor").a, 0.0f);
}

}  // namespace

namespace {

// After one second at these speeds, y has been stopped at 0 and z at 1. The x axis has no such
// floor and may slip slightly below 0, so it is compared with an upper bound. The marker's half
// second is over by then, leaving one dust effect in its place.
TEST_F(Look, SlashGrowsAndPickedEffectsGo) {
  auto& slash = engine::SceneObject::Create("Slash");
  slash.AddComponent<Slash>([](Slash& s) { s.speed = {-1, -3, 5}; });
  auto& marker = engine::SceneObject::Create("Marker");
  marker.AddComponent<Des_Second_Makeob>([](Des_Second_Makeob& d) {
    d.DesTime = 0.5f;
    d.OB_DES = "FX_DUST_0";
  });
  Seconds(1);
  const engine::Vector3 scale = slash.LocalScale();
  EXPECT_LT(scale.x, 0.1f) << "x is not held at 0";
  EXPECT_EQ(scale.y, 0.0f);
  EXPECT_EQ(scale.z, 1.0f);
  EXPECT_EQ(Made("FX_DUST_0"), 1);
  EXPECT_TRUE(engine::FindComponents<Des_Second_Makeob>(true).empty());
}

}  // namespace
