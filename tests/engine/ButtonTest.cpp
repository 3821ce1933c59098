/*
 * Runs small scenes to check the way from a tap to a game method, along with the text view of the
 * screen and label markup. Input::Tap checks an object's path and queues the tap; a later frame
 * presses the button, which calls a method on its target by name through that component's
 * MethodTable. Since the scene can change between the two moments, the tests look at both. Results
 * are read from what the target recorded and from EventLog.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiText.h"
#include "tests/support/EngineHarness.h"

using engine::Label;
using engine::SceneObject;

namespace {
// The target of the buttons. Methods() links the names that buttons hold to member functions, and
// its static table is built once and shared by all instances.
class Shop : public engine::Component {
 public:
  std::vector<int> bought;
  int backs = 0;
  void Buy(int item) { bought.push_back(item); }
  void Explode() { throw std::runtime_error("no stock"); }
  // Adds 1 for each frame in which the key reads as pressed, so a press seen for too long would
  // raise the count.
  void OnFrame() override { backs += engine::Input::BackPressed(); }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<Shop>({{"Buy", &Shop::Buy}, {"Explode", &Shop::Explode}});
    return &table;
  }
};
}  // namespace

class ButtonTest : public EngineTest {
 protected:
  // The base SetUp has to run before objects are created. The closing frame gets the scene past
  // its first frame, so that taps in the tests are not held back.
  void SetUp() override {
    EngineTest::SetUp();
    auto& canvas = SceneObject::Create("Canvas");
    shop = &canvas.AddComponent<Shop>();
    SceneObject::Create("Title", &canvas).AddComponent<Label>([](Label& l) { l.SetText("[ff0000]Shop[-] open"); });
    for (int i = 1; i <= 3; i++) {
      auto& b = SceneObject::Create("Buy" + std::to_string(i), &canvas);
      // The lambda holds i and canvas by reference, so it is only good for use during the
      // AddComponent call. Button Buy2 ends up calling Buy(2).
      b.AddComponent<engine::Button>([&](engine::Button& button) { button.Set(&canvas, "Buy", i); });
      SceneObject::Create("Caption", &b).AddComponent<Label>([&](Label& l) { l.SetText("Item " + std::to_string(i)); });
    }
    Frames(1);
  }
  Shop* shop = nullptr;
};

TEST_F(ButtonTest, TapCallsTheTargetWithItsArgument) {
  EXPECT_TRUE(Tap("Canvas/Buy2"));
  EXPECT_EQ(shop->bought, (std::vector<int>{2}));
  EXPECT_TRUE(engine::EventLog::Contains("tap", "Canvas/Buy2"));
}

TEST_F(ButtonTest, HiddenDisabledOrUntappableButtonsDoNothing) {
  Find("Canvas/Buy1")->SetActive(false);
  Find("Canvas/Buy2")->GetComponent<engine::Button>()->SetEnabled(false);
  Find("Canvas/Buy3")->GetComponent<engine::Button>()->SetTappable(false);
  EXPECT_EQ(WhyNotTappable("Canvas/Buy1"), "Canvas/Buy1 is hidden");
  EXPECT_EQ(WhyNotTappable("Canvas/Buy2"), "Canvas/Buy2 is disabled");
  // The given words replace "is disabled" after the path, so a player learns the actual reason.
  Find("Canvas/Buy2")->GetComponent<engine::Button>()->SetDisabledWhy("is locked: Unlocks at Lv.2");
  EXPECT_EQ(WhyNotTappable("Canvas/Buy2"), "Canvas/Buy2 is locked: Unlocks at Lv.2");
  EXPECT_EQ(WhyNotTappable("Canvas/Buy3"), "Canvas/Buy3 is not tappable");
  EXPECT_EQ(WhyNotTappable("Canvas/Title"), "Canvas/Title is not a button");
  EXPECT_EQ(WhyNotTappable("Canvas/Nope"), "no object at Canvas/Nope");
  // Calls the button directly, without Input, to show that the button itself refuses as well.
  for (auto* b : {"Canvas/Buy1", "Canvas/Buy2", "Canvas/Buy3"})
    EXPECT_FALSE(Find(b)->GetComponent<engine::Button>()->Tap());
  EXPECT_TRUE(shop->bought.empty());
}

TEST_F(ButtonTest, ATapQueuedBeforeItsButtonHidesDoesNothing) {
  // An empty answer means the tap was accepted and queued. The button is hidden before the frame
  // that handles it, so its state must be looked at again then.
  EXPECT_EQ(engine::Input::Tap("Canvas/Buy1"), "");
  Find("Canvas/Buy1")->SetActive(false);
  Frames(1);
  EXPECT_TRUE(shop->bought.empty());
}

TEST_F(ButtonTest, ErrorInTheCalledMethodIsLoggedAndTheGameGoesOn) {
  // Explode takes no argument although the button still carries item 1, and the call goes through
  // all the same.
  Find("Canvas/Buy1")->GetComponent<engine::Button>()->SetMethod("Explode");
  EXPECT_TRUE(Tap("Canvas/Buy1"));
  EXPECT_TRUE(
      engine::EventLog::Contains("log", "Exception in (anonymous namespace)::Shop.Explode on Canvas: no stock"));
  // A second tap shows that the exception did not stop later input from being handled.
  EXPECT_TRUE(Tap("Canvas/Buy2"));
  EXPECT_EQ(shop->bought, (std::vector<int>{2}));
}

TEST_F(ButtonTest, BackKeyReadsPressedForOneFrame) {
  Back();
  // Three frames poll the key, but only one may see it pressed.
  Frames(3);
  EXPECT_EQ(shop->backs, 1);
}

TEST_F(ButtonTest, UiTextShowsVisibleLabelsAndNumbersTappableButtons) {
  // Numbers count the tappable buttons on screen, not the items: with Buy2 hidden, Buy3 becomes
  // [2]. A caption is printed on its button's line, and the title has no number because it cannot
  // be tapped.
  Find("Canvas/Buy2")->SetActive(false);
  EXPECT_EQ(Ui(),
            "  Canvas/Title  \"Shop open\"\n"
            "  [1] Canvas/Buy1  \"Item 1\"\n"
            "  [2] Canvas/Buy3  \"Item 3\"\n");
  auto buttons = engine::UiText::Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[1]->Path(), "Canvas/Buy3");
}

// Colours nest: [-] goes back to the enclosing colour, or resets when there is none, and a colour
// left open is reset at the end of the text. The last two digits of an eight-digit colour are
// ignored, so 00ff00cc gives 0;255;0. Brackets that hold neither six nor eight hex digits stay as
// text.
TEST(LabelTest, MarkupIsKeptStrippedOrTurnedIntoTerminalColours) {
  struct Case {
    const char* text;
    const char* plain;
    const char* ansi;
  };
  const Case cases[] = {
      {"plain", "plain", "plain"},
      {"[ff0000]red[-] and [00ff00cc]green[-]", "red and green",
       "\x1b[38;2;255;0;0mred\x1b[0m and \x1b[38;2;0;255;0mgreen\x1b[0m"},
      {"[ffffff]out [000000]in[-] out[-]", "out in out",
       "\x1b[38;2;255;255;255mout \x1b[38;2;0;0;0min\x1b[38;2;255;255;255m out\x1b[0m"},
      {"[b]bold[/b] [12345]short [gggggg]", "[b]bold[/b] [12345]short [gggggg]", "[b]bold[/b] [12345]short [gggggg]"},
      {"[ff0000]open", "open", "\x1b[38;2;255;0;0mopen\x1b[0m"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Label::StripMarkup(c.text), c.plain) << c.text;
    EXPECT_EQ(Label::MarkupToAnsi(c.text), c.ansi) << c.text;
  }
}

namespace {
// A screen that opens its lock only on its first frame, and a button that reads the lock.
class LockedScreen : public engine::Component {
 public:
  // Static so that the record survives when the scene, and this component with it, is replaced; a
  // test must clear it first.
  static inline std::vector<std::string> seen;
  bool open = false;
  void OnFirstFrame() override { open = true; }
  void Press() { seen.push_back(open ? "set up" : "not set up"); }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<LockedScreen>({{"Press", &LockedScreen::Press}});
    return &table;
  }
};
void BuildLockedScreen() {
  auto& canvas = SceneObject::Create("Screen");
  canvas.AddComponent<LockedScreen>();
  SceneObject::Create("Press", &canvas).AddComponent<engine::Button>([&](engine::Button& b) {
    b.Set(&canvas, "Press");
  });
}
}  // namespace

TEST_F(ButtonTest, ATapOnANewSceneWaitsForItsFirstFrames) {
  engine::Scenes::Register("Locked", BuildLockedScreen);
  LockedScreen::seen.clear();
  // Loaded at the end of a frame, then tapped before another frame ran.
  engine::Scenes::Load("Locked");
  // This frame performs the requested load at its end, so the new scene exists but has not had a
  // frame of its own.
  Frames(1);
  EXPECT_TRUE(engine::Engine::SceneAwaitsFirstFrame());
  EXPECT_EQ(engine::Input::Tap("Screen/Press"), "");
  // The first-frame hooks must run before the queued tap is handled, or Press would record "not
  // set up".
  Frames(1);
  EXPECT_FALSE(engine::Engine::SceneAwaitsFirstFrame());
  // Built at once, tapped at once: the same.
  engine::Scenes::LoadNow("Locked");
  EXPECT_EQ(engine::Input::Tap("Screen/Press"), "");
  Frames(1);
  // One entry for each way of loading, which also shows that neither tap was lost or handled
  // twice.
  EXPECT_EQ(LockedScreen::seen, (std::vector<std::string>{"set up", "set up"}));
}
