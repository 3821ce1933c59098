// Combat numbers: the digit displays, the critical decoration, the countdown colour, the
// "texton" switch, hit kinds outside the list, and floating texts placed on the interface.

#include <string>

#include "battle/CombatCues.h"
#include "battle/EffectManager_GamePlay.h"
#include "battle/Img_Text.h"
#include "content/templates/BattleTemplates.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/battle/BattleFixture.h"

namespace {

using battletest::PiecesTest;

// Creates number displays from their templates, or has the item manager and the effect manager
// create them, and reads back the digits, colours and positions. SetUp puts up the stage, which
// supplies the managers and templates that the tests use. Tests of a single display go through
// Make and SetTextData, while those of the switch, the hit kinds and the cues count the templates
// made and the log lines written. The last test removes the item manager to see where the damage
// model's cues go afterwards.
class Numbers : public PiecesTest {
 protected:
  void SetUp() override {
    PiecesTest::SetUp();
    Stage();
  }
  // The digits shown, most significant first, and whether the mark shows.
  static std::string Shown(const ImgDigits& display, const std::vector<engine::Handle<engine::Sprite>>& renderers) {
    (void)display;
    // The renderers start at the lowest digit, so they are read backwards. The first four
    // characters of a sprite name are its prefix and the rest is the digit. Disabled renderers are
    // unused places and are skipped.
    std::string digits;
    for (auto it = renderers.rbegin(); it != renderers.rend(); ++it)
      if ((*it)->Enabled()) digits += (*it)->SpriteName().substr(4);
    return digits;
  }
  // Returns null when the template cannot be made or lacks the component, so callers assert on the
  // result before using it.
  template <class T>
  T* Make(const std::string& name) {
    auto* made = engine::Templates::Instantiate(name);
    return made ? made->GetComponent<T>() : nullptr;
  }
};

// Six digits are the most that fit. Up to 999999 the value is shown as it is. From 1000000 it is
// divided by 1000, the fraction is dropped and the mark appears, so 1234567 reads 1234. At
// 1000000000 the display stays at 999999 without the mark.
TEST_F(Numbers, DigitTable) {
  struct Case {
    int value;
    const char* digits;
    bool mark;
  } cases[] = {{0, "0", false},         {999999, "999999", false},   {1000000, "1000", true},
               {1234567, "1234", true}, {999999999, "999999", true}, {1000000000, "999999", false}};
  for (const auto& c : cases) {
    auto* text = Make<Img_Text>(BattleTemplateNames::Damage(0));
    ASSERT_NE(text, nullptr);
    text->SetTextData(c.value);
    EXPECT_EQ(Shown(*text, text->NumberRender), c.digits) << c.value;
    EXPECT_EQ(text->OB_K->ActiveSelf(), c.mark) << c.value;
  }
}

TEST_F(Numbers, CriticalDecorationMovesWithTheLength) {
  for (int value : {7, 1234, 1000000}) {
    auto* text = Make<Img_Text_Cri>(BattleTemplateNames::Damage(1));
    ASSERT_NE(text, nullptr);
    text->SetTextData(value);
    // The length is that of the value itself and not of the digits displayed: 1000000 counts as 7
    // although it is shown as 1000. The x positions come to 0.225 for 7, 0.114 for 1234 and 0.003
    // for 1000000.
    const float length = static_cast<float>(std::to_string(value).size());
    EXPECT_FLOAT_EQ(text->CRI_TEXT_POS->LocalPosition().x, (length - 1) * -0.037f + 0.225f) << value;
    EXPECT_FLOAT_EQ(text->CRI_TEXT_POS->LocalPosition().y, 0.108f);
  }
}

TEST_F(Numbers, CountdownTurnsRedFromFive) {
  auto* timer = Make<Img_Text_Timer>("NUMBER_TIMER");
  ASSERT_NE(timer, nullptr);
  // Read before any value is set, since the warning colour replaces red, green and blue but has to
  // keep this alpha.
  const engine::Color normal = timer->NumberRender[0]->GetColor();
  timer->SetTextData(6);
  EXPECT_EQ(timer->NumberRender[0]->GetColor(), normal);
  timer->SetTextData(5);
  EXPECT_EQ(timer->NumberRender[0]->GetColor(), (engine::Color{1, 0, 0, normal.a}));
  timer->SetTextData(12);
  EXPECT_EQ(Shown(*timer, timer->NumberRender), "12");
}

TEST_F(Numbers, TextOffHidesAllButTheKillingBlow) {
  // A value of 1 turns the numbers off, and 0 leaves them on.
  engine::Settings::SetInt("texton", 1);
  items->Make_Popup_Damage_Txt(0, 50, 0, 0, 0);
  items->Make_Popup_Heal_Txt(50, 0, 0, 0);
  items->Make_Popup_Damage_Txt_Condition(3, 50, 0, 0, 0);
  items->Make_Popup_Damage_Txt_Last(0, 50, 0, 0, 0);
  items->Make_Popup_Dodge(0, 0, 0);
  EXPECT_EQ(Made("DAMAGETEXT_0"), 0);
  EXPECT_EQ(Made("DAMAGETEXT_4"), 0);
  EXPECT_EQ(Made("NUMBER_CONDITION_3"), 0);
  // The killing blow's number ignores the switch, so it is the one number expected here.
  EXPECT_EQ(Made("DAMAGETEXT_LAST_0"), 1);
  EXPECT_EQ(Made("POPUP_DODGE"), 1) << "markers are not numbers";
}

// The list has 11 entries, so 0 to 10 are valid. A kind beyond either end falls back to entry 0
// and is logged.
TEST_F(Numbers, EveryHitKindHasItsNumberAndStrangersFallBack) {
  for (int kind : {0, 1, 2, 3, 8, 10}) {
    items->Make_Popup_Damage_Txt(kind, 10, 0, 0, 0);
    EXPECT_EQ(Made(BattleTemplateNames::Damage(kind)), 1) << kind;
    EXPECT_EQ(Count("log", "Sprite_DAMAGETEXT[" + std::to_string(kind) + "]"), 0);
  }
  items->Make_Popup_Damage_Txt(42, 10, 0, 0, 0);
  items->Make_Popup_Damage_Txt_Last(-1, 10, 0, 0, 0);
  // Two, because kind 0 was shown once in the loop and once more in place of kind 42.
  EXPECT_EQ(Made(BattleTemplateNames::Damage(0)), 2);
  EXPECT_EQ(Made(BattleTemplateNames::DamageLast(0)), 1);
  EXPECT_EQ(Count("log", "Sprite_DAMAGETEXT[42] is outside the list (length 11); entry 0 is shown"), 1);
  EXPECT_EQ(Count("log", "Sprite_DAMAGETEXT_LAST[-1] is outside"), 1);
}

TEST_F(Numbers, FloatingTextLandsOnTheInterface) {
  auto* fx = EffectManager_GamePlay::instance;
  ASSERT_NE(fx, nullptr);
  fx->Make_HUD_TEXT(2, "Whirlwind", 1, 2, 0);
  auto texts = engine::FindComponents<engine::Label>();
  const engine::Label* shown = nullptr;
  for (auto* label : texts)
    if (label->Text() == "Whirlwind") shown = label;
  ASSERT_NE(shown, nullptr);
  // The offset is random, so it is held to its range of 0.2 sideways and 1 up or down. The
  // position check below then uses the offset that was really drawn.
  EXPECT_GE(fx->UPPOS_RANDOM.x, -0.2f);
  EXPECT_LE(fx->UPPOS_RANDOM.x, 0.2f);
  EXPECT_GE(fx->UPPOS_RANDOM.y, -1.0f);
  EXPECT_LE(fx->UPPOS_RANDOM.y, 1.0f);
  // The offset is added in world space, before the conversion to the interface. Adding it to the
  // converted point would give a different place.
  const engine::Vector3 world = engine::Vector3{1, 2, 0} + fx->UPPOS_RANDOM;
  const engine::Vector3 expected = fx->Get_Pos_HUD(world.x, world.y, world.z);
  Frames(1);
  EXPECT_NEAR(shown->Object().Position().x, expected.x, 1e-4);
  EXPECT_NEAR(shown->Object().Position().y, expected.y, 1e-4);
  EXPECT_GT(expected.x, 50) << "placed through the interface camera";
}

}  // namespace

namespace {

// The damage model shows its cues through the scene's registry once there is one.
TEST_F(Numbers, TheDamageModelsCuesComeHere) {
  CombatCues& cues = CombatCues::Get();
  cues.Make_Popup_Damage_Txt(8, 120, {1, 1, 0});
  cues.MakePopupMarker(CombatCues::Marker::Immune, {1, 1, 0});
  cues.ShowEffect(CombatCues::Effect::SlashHit, {1, 1, 0}, 180);
  EXPECT_EQ(Made(BattleTemplateNames::Damage(8)), 1);
  EXPECT_EQ(Made("POPUP_IMMUNE"), 1);
  EXPECT_EQ(Made("FX_SLASH_HIT"), 1);
  // Cues land in the event log's combat entries when no registry takes them, so none may be found
  // there while one stands.
  EXPECT_EQ(Count("combat", ""), 0);
  engine::Destroy(items->Object());
  // Gives the removal a frame to take effect. The cues are then fetched anew, because the
  // reference taken above belongs to the time when the registry was there.
  Frames(1);
  CombatCues::Get().Make_Popup_Damage_Txt(0, 5, {0, 0, 0});
  EXPECT_EQ(Made(BattleTemplateNames::Damage(0)), 0) << "with the registry gone the cues are only recorded";
}

}  // namespace
