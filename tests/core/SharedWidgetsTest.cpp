/*
 * Builds small scenes around the shared UI widgets, lets the engine run for frames or seconds, and
 * reads back what the widgets did. Message buttons are observed through Counter, which publishes
 * Take and TakeList by name so that a button's functionName can reach them. Timed widgets are
 * judged by the active flags, scale or alpha they leave at moments on either side of a change. The
 * digit display has its own fixture, which wires up six renderers and reads them back as one
 * string.
 */
#include <gtest/gtest.h>

#include "core/State_Manager.h"
#include "core/widgets/BTN_MSG_INT.h"
#include "core/widgets/BtnMsg.h"
#include "core/widgets/BtnMsg_Array.h"
#include "core/widgets/Btns_Alpha.h"
#include "core/widgets/Img_Level.h"
#include "core/widgets/UIButtonMessageInt.h"
#include "core/widgets/UI_MOVE_Enable.h"
#include "core/widgets/UI_WaitActive.h"
#include "core/widgets/UI_Wait_Effect_log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineHarness.h"

namespace {

class Counter : public engine::Component {
 public:
  std::vector<int32_t> got;
  // One inner vector per TakeList call, so a comparison covers both how many messages came and
  // what each held.
  std::vector<std::vector<int32_t>> lists;
  void Take(int32_t n) { got.push_back(n); }
  void TakeList(std::vector<int32_t> v) { lists.push_back(std::move(v)); }
  const engine::MethodTable* Methods() const override {
    // Built on the first call and then shared by every Counter. A method missing from this list
    // cannot be found by the name a button sends.
    static const auto table =
        engine::MethodTable::Of<Counter>({{"Take", &Counter::Take}, {"TakeList", &Counter::TakeList}});
    return &table;
  }
};

class SharedWidgetsTest : public EngineTest {
 protected:
  // A button object with a message button on it; taps go through the engine's button.
  template <typename T, typename Init>
  T& MakeButton(const std::string& name, Init init) {
    auto& o = engine::SceneObject::Create(name);
    o.AddComponent<engine::Button>();
    // init goes into AddComponent, so the fields it sets are in place before the first frame runs.
    return o.AddComponent<T>(init);
  }
};

TEST_F(SharedWidgetsTest, MessageButtonsSendTheirNumberToTheirTargetOrThemselves) {
  auto& target = engine::SceneObject::Create("Target");
  auto& counter = target.AddComponent<Counter>();
  // Child sits below Target with a Counter of its own, so it tells a message to one object from a
  // message to the whole subtree: only D, with includeChildren, reaches it.
  auto& child = engine::SceneObject::Create("Child", &target).AddComponent<Counter>();

  auto& toTarget = MakeButton<UIButtonMessageInt>("A", [&](UIButtonMessageInt& b) {
    b.target = &target;
    b.functionName = "Take";
  });
  toTarget.SetNum(5);
  // No target is set, so the message goes to the button's own object. The Counter on the next line
  // is added after the button but before the tap, and still receives the 6.
  auto& toSelf = MakeButton<BtnMsg>("B", [](BtnMsg& b) { b.functionName = "Take"; });
  auto& self = toSelf.Object().AddComponent<Counter>();
  toSelf.GetNumb_(6);
  MakeButton<BtnMsg>("C", [](BtnMsg&) {});  // no method name: sends nothing, and no error
  auto& all = MakeButton<BtnMsg>("D", [&](BtnMsg& b) {
    b.target = &target;
    b.functionName = "Take";
    b.includeChildren = true;
    b.num = 8;
  });
  auto& pair = MakeButton<BtnMsg_Array>("E", [&](BtnMsg_Array& b) {
    b.target = &target;
    b.functionName = "TakeList";
  });
  // Three numbers go in, but the list expected below is {3, 4}: the message carries the first two
  // and drops the 9.
  pair.GetNumb_Array({3, 4, 9});
  Frames(1);
  for (const char* path : {"A", "B", "C", "D", "E"}) ASSERT_TRUE(Tap(path)) << path;

  // The order follows the taps: A sends 5, then D sends 8. B's number went to B itself, C sent
  // nothing, and E's pair lands in lists.
  EXPECT_EQ(counter.got, (std::vector<int32_t>{5, 8}));
  EXPECT_EQ(child.got, (std::vector<int32_t>{8}));
  EXPECT_EQ(self.got, (std::vector<int32_t>{6}));
  EXPECT_EQ(toSelf.target.Get(), &toSelf.Object()) << "its own object, remembered";
  EXPECT_EQ(counter.lists, (std::vector<std::vector<int32_t>>{{3, 4}}));
  (void)all;
}

TEST_F(SharedWidgetsTest, TriggersChooseTheEventAndALockedButtonNeverSends) {
  auto& target = engine::SceneObject::Create("Target");
  auto& counter = target.AddComponent<Counter>();
  using T = BTN_MSG_INT::Trigger;
  auto& press = MakeButton<BTN_MSG_INT>("Press", [&](BTN_MSG_INT& b) {
    b.target = &target;
    b.functionName = "Take";
    b.trigger = T::OnPress;
    b.num = 1;
  });
  auto& release = MakeButton<BTN_MSG_INT>("Release", [&](BTN_MSG_INT& b) {
    b.target = &target;
    b.functionName = "Take";
    b.trigger = T::OnRelease;
    b.num = 2;
  });
  auto& twice = MakeButton<BTN_MSG_INT>("Double", [&](BTN_MSG_INT& b) {
    b.target = &target;
    b.functionName = "Take";
    b.trigger = T::OnDoubleClick;
    b.num = 3;
  });
  Frames(1);
  // The handlers are called directly, so each event arrives alone. OnPress(true) is the press and
  // OnPress(false) the release. The stray OnClick must add nothing, which is why exactly 1, 2, 3
  // is expected.
  press.OnPress(true);
  release.OnPress(false);
  press.OnClick();  // not its trigger
  twice.OnDoubleClick();
  EXPECT_EQ(counter.got, (std::vector<int32_t>{1, 2, 3}));

  // The same three events that have just sent a number are repeated after locking. The count
  // staying at 3 shows that the lock holds for each kind of trigger.
  for (auto* b : {&press, &release, &twice}) b->LockThis();
  press.OnPress(true);
  release.OnPress(false);
  twice.OnDoubleClick();
  EXPECT_EQ(counter.got.size(), 3u);
}

TEST_F(SharedWidgetsTest, ButtonsDimWhileInputIsLocked) {
  auto& state = engine::SceneObject::Create("State").AddComponent<State_Manager>();
  auto& o = engine::SceneObject::Create("Btn");
  auto& sprite = o.AddComponent<engine::Sprite>();
  o.AddComponent<Btns_Alpha>([&](Btns_Alpha& a) { a.Sprite_Btn = &sprite; });
  Frames(2);
  EXPECT_FLOAT_EQ(sprite.Alpha(), 1.0f);
  // Nobody tells the button about this change; it has to pick the flag up by itself within the
  // next frame.
  state.UI_ACTIVE = false;
  Frames(1);
  EXPECT_FLOAT_EQ(sprite.Alpha(), 0.35f);
}

TEST_F(SharedWidgetsTest, WaitActiveShowsFirstThenSecondThenNothing) {
  auto& holder = engine::SceneObject::Create("Holder");
  auto& first = engine::SceneObject::Create("First", &holder);
  auto& second = engine::SceneObject::Create("Second", &holder);
  holder.AddComponent<UI_WaitActive>([&](UI_WaitActive& w) {
    w.UI_FIRST = &first;
    w.UI_SEC = &second;
  });
  // ActiveSelf is each child's own flag, so the result does not depend on whether the holder is
  // active.
  const auto shown = [&] { return std::make_pair(first.ActiveSelf(), second.ActiveSelf()); };
  EXPECT_EQ(shown(), std::make_pair(false, false));
  // The samples bracket each change instead of landing on it: hidden at 0.05 s and first at 0.15
  // s, first at 2.05 s and second at 2.15 s, second at 4.05 s and nothing at 4.15 s. This leaves
  // room for a step that falls on a frame boundary.
  Seconds(0.05);
  EXPECT_EQ(shown(), std::make_pair(false, false));
  Seconds(0.1);  // 0.15 s after enable
  EXPECT_EQ(shown(), std::make_pair(true, false));
  Seconds(1.9);  // 2.05 s
  EXPECT_EQ(shown(), std::make_pair(true, false));
  Seconds(0.1);  // 2.15 s
  EXPECT_EQ(shown(), std::make_pair(false, true));
  Seconds(1.9);  // 4.05 s
  EXPECT_EQ(shown(), std::make_pair(false, true));
  Seconds(0.1);  // 4.15 s
  EXPECT_EQ(shown(), std::make_pair(false, false));
  holder.SetActive(false);
  holder.SetActive(true);  // starts over
  Seconds(0.12);
  EXPECT_EQ(shown(), std::make_pair(true, false));
}

TEST_F(SharedWidgetsTest, SkippedRevealStaysSkipped) {
  auto& holder = engine::SceneObject::Create("Reveal");
  auto& card = engine::SceneObject::Create("Card", &holder);
  auto& cover = engine::SceneObject::Create("Cover", &holder);
  auto& reveal = holder.AddComponent<UI_Wait_Effect_log>([&](UI_Wait_Effect_log& r) {
    r.WaitTime = 1;
    r.OB_ACTIVE = &card;
    r.OB_DEACTIVE = &cover;
  });
  // Adding the component is enough to put both objects into the waiting state: card hidden, cover
  // shown. No frame has run yet.
  EXPECT_FALSE(card.ActiveSelf());
  EXPECT_TRUE(cover.ActiveSelf());
  // The swap happens inside this call, without the one second of WaitTime passing.
  reveal.toAutoPass();
  EXPECT_TRUE(card.ActiveSelf());
  EXPECT_FALSE(cover.ActiveSelf());
  holder.SetActive(false);
  holder.SetActive(true);
  // 1.5 s is longer than WaitTime, so a wait begun by switching the holder back on has run out
  // before the flags are read.
  Seconds(1.5);
  EXPECT_TRUE(card.ActiveSelf()) << "later showings only wait";
  EXPECT_FALSE(cover.ActiveSelf());
}

TEST_F(SharedWidgetsTest, DelayedAnimationGrowsFromNothingAndPlaysAtItsSpeed) {
  auto& o = engine::SceneObject::Create("Fx");
  auto& animator = o.AddComponent<engine::Animator>();
  o.AddComponent<UI_MOVE_Enable>([](UI_MOVE_Enable& m) {
    m.Animation_Move = "pop";
    m.WaitAnimation = true;
    m.Scale_Change = true;
    m.Wait_Time = 0.5f;
  });
  EXPECT_EQ(o.LocalScale().x, 0.0f);
  // 0.6 s is just past the 0.5 s wait; by then the scale must be back at exactly 1 and the clip
  // chosen.
  Seconds(0.6);
  EXPECT_EQ(o.LocalScale().x, 1.0f);
  EXPECT_EQ(animator.CurrentClip(), "pop");
  // The initialiser sets no speed, so 1.0 is what the component gives a clip by default.
  EXPECT_FLOAT_EQ(animator.ClipSpeed("pop"), 1.0f);
}

class ImgLevelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& o = engine::SceneObject::Create("Level");
    pos = &engine::SceneObject::Create("Pos", &o);
    level = &o.AddComponent<Img_Level>([&](Img_Level& l) {
      // Filled from the ones place upwards: D0 shows the ones and D5 the hundred thousands.
      for (int i = 0; i < 6; ++i) {
        auto& digit = engine::SceneObject::Create("D" + std::to_string(i), pos);
        l.NumberRender.emplace_back(&digit.AddComponent<engine::Sprite>());
      }
      // The index is the digit, so the names must be added in order from 0. Shown() cuts off the
      // four characters of "num_", so a different prefix length needs a change there too.
      for (int d = 0; d < 10; ++d) l.Sprite.push_back("num_" + std::to_string(d));
      l.POS_NUMB = pos;
    });
  }
  // The digits shown, most significant first.
  std::string Shown() const {
    std::string out;
    for (auto it = level->NumberRender.rbegin(); it != level->NumberRender.rend(); ++it)
      if ((*it)->Enabled()) out += (*it)->SpriteName().empty() ? "?" : (*it)->SpriteName().substr(4);
    return out;
  }
  Img_Level* level = nullptr;
  engine::SceneObject* pos = nullptr;
};

TEST_F(ImgLevelTest, LevelsShowUpToSixDigitsCentred) {
  level->SetTextData_Lv(7);
  EXPECT_EQ(Shown(), "7");
  // The offset grows by 0.4 for each further digit: one digit gives -2.0, four give -2.0 + 3 * 0.4
  // = -0.8.
  EXPECT_FLOAT_EQ(pos->LocalPosition().x, -2.0f);
  level->SetTextData_Lv(1234);
  EXPECT_EQ(Shown(), "1234");
  EXPECT_FLOAT_EQ(pos->LocalPosition().x, -0.8f);
  // Seven digits do not fit six renderers, so the display fills with nines and the row keeps the
  // offset of the call before, here -0.8 from 1234.
  level->SetTextData_Lv(1234567);
  EXPECT_EQ(Shown(), "999999");
  EXPECT_FLOAT_EQ(pos->LocalPosition().x, -0.8f) << "not moved";
  level->SetTextData_Lv(0);
  EXPECT_EQ(Shown(), "0");
}

TEST_F(ImgLevelTest, TwoDigitFormStopsAt99) {
  // This has to be the first call on a fresh level: the four upper renderers are switched on but
  // have never been given a sprite name, hence the question marks. The 42 below must switch them
  // off again.
  level->SetTextData(100);
  EXPECT_EQ(Shown(), "????99") << "every renderer shown, the two digits 99";
  level->SetTextData(42);
  EXPECT_EQ(Shown(), "42");
  level->SetTextData(0);
  EXPECT_EQ(Shown(), "0");
}

}  // namespace
