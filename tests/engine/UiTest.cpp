#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Modal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UiText.h"
#include "tests/engine/EngineFixture.h"

namespace engine {
namespace {

// Notes the by-name calls and pointer events it gets.
class Screen_ : public Component, public PointerEvents {
 public:
  std::vector<std::string> calls;
  bool refuse = false;  // toOpen finds input held, as a game's action asks its input lock
  void toOpen() {
    if (refuse) return Input::Refuse("locked");
    calls.push_back("toOpen");
  }
  void SetNum(int n) { calls.push_back("SetNum " + std::to_string(n)); }
  void OnBar(float v) { calls.push_back("OnBar " + std::to_string(v)); }
  void OnCoupon(std::string text) { calls.push_back("OnCoupon " + text); }
  void Faded() { calls.push_back("Faded"); }
  void OnClick() override { calls.push_back("click"); }
  void OnDoubleClick() override { calls.push_back("double"); }
  void OnPress(bool p) override { calls.push_back(p ? "press" : "release"); }
  void OnHover(bool over) override { calls.push_back(over ? "over" : "out"); }
  const MethodTable* Methods() const override {
    static const auto table = MethodTable::Of<Screen_>({
        {"toOpen", &Screen_::toOpen},
        {"SetNum", &Screen_::SetNum},
        {"OnBar", &Screen_::OnBar},
        {"OnCoupon", &Screen_::OnCoupon},
        {"Faded", &Screen_::Faded},
    });
    return &table;
  }
};

class UiTest : public testing::EngineTest {
 protected:
  SceneObject& Widget(const char* name, SceneObject* parent) { return SceneObject::Create(name, parent); }
  Button& MakeButton(SceneObject& parent, const char* name, const char* caption, SceneObject& target,
                     const char* method, Arg arg = {}) {
    auto& o = Widget(name, &parent);
    auto& b = o.AddComponent<Button>([&](Button& b) { b.Set(&target, method, arg); });
    auto& label = Widget("Label", &o);
    label.AddComponent<Label>().SetText(caption);
    return b;
  }
};

TEST_F(UiTest, RendersTheVisibleScreen) {
  auto& canvas = Widget("Canvas", nullptr);
  auto& screen = canvas.AddComponent<Screen_>();
  Widget("Title", &canvas).AddComponent<Label>().SetText("[ffd700]Lobby[-]");
  auto& hp = Widget("Hp", &canvas);
  hp.AddComponent<Sprite>([](Sprite& s) {
    s.SetSpriteName("bar_red");
    s.SetFillAmount(0.5f);
  });
  Widget("Exp", &canvas).AddComponent<FillBar>().SetValue(0.25f);
  Widget("Coupon", &canvas).AddComponent<InputField>().SetText("ABC-123");
  MakeButton(canvas, "Play", "Play", canvas, "toOpen");
  MakeButton(canvas, "Shop", "Shop", canvas, "toOpen").Object().SetActive(false);
  auto& locked = MakeButton(canvas, "Mine", "Mine", canvas, "toOpen");
  locked.SetTappable(false);
  MakeButton(canvas, "Quit", "Quit", canvas, "toOpen");
  auto& faded = Widget("Ghost", &canvas);
  faded.AddComponent<Sprite>([](Sprite& s) {
    s.SetSpriteName("ghost");
    s.SetAlpha(0);
  });
  Widget("Cell", &canvas).AddComponent<Label>().SetText("a");
  Widget("Cell", &canvas).AddComponent<Label>().SetText("b");
  (void)screen;

  EXPECT_EQ(UiText::Render(),
            "  Canvas/Title  \"Lobby\"\n"
            "  Canvas/Hp  (bar_red) fill 0.50\n"
            "  Canvas/Exp  bar 0.25\n"
            "  Canvas/Coupon  input \"ABC-123\"\n"
            "  [1] Canvas/Play  \"Play\"\n"
            "    Canvas/Mine/Label  \"Mine\"\n"
            "  [2] Canvas/Quit  \"Quit\"\n"
            "  Canvas/Cell  \"a\"\n"
            "  Canvas/Cell#2  \"b\"\n");
  EXPECT_EQ(UiText::Buttons(), (std::vector<SceneObject*>{canvas.Find("Play"), canvas.Find("Quit")}));
  EXPECT_NE(UiText::Render({.ansi = true}).find("\x1b[38;2;255;215;0mLobby"), std::string::npos);
}

// What a player makes out: pictures drawn over, digits, alike cells, tints, what a picture
// depicts; the full tree keeps all of it.
TEST_F(UiTest, TheSeenScreenReadsAsAPlayerSeesIt) {
  auto& canvas = Widget("Canvas", nullptr);
  auto& screen = canvas.AddComponent<Screen_>();
  auto picture = [&](SceneObject& parent, const char* name, const char* sprite, Vector3 at = {}) -> Sprite& {
    auto& o = Widget(name, &parent);
    o.SetLocalPosition(at);
    return o.AddComponent<Sprite>([&](Sprite& s) { s.SetSpriteName(sprite); });
  };
  // A wave mark: the gray slot under the green one, and a boss mark beside them.
  auto& mark = Widget("Mark", &canvas);
  picture(mark, "Gray", "wave_gray");
  picture(mark, "Green", "wave_green");
  picture(mark, "Boss", "wave_boss", {0, 40, 0});
  // A damage number of three digits on its look, the units on the right at the look's place.
  auto& damage = Widget("Damage", &canvas);
  damage.AddComponent<Sprite>().SetSpriteName("num_look");
  for (int i = 0; i < 3; i++)
    picture(damage, ("D" + std::to_string(i)).c_str(), ("num_" + std::to_string("351"[2 - i] - '0')).c_str(),
            {-10.0f * static_cast<float>(i), 0, 0});
  picture(damage, "D3", "num_0", {-30, 0, 0}).SetEnabled(false);
  // A list: two filled cells among empty ones alike but for their number.
  auto& cells = Widget("Cells", &canvas);
  for (int i = 0; i < 6; i++) {
    Button& b = MakeButton(cells, ("Entry" + std::to_string(i)).c_str(), ("Entry " + std::to_string(i)).c_str(), canvas,
                           "SetNum", Arg(i));
    if (i == 1 || i == 5) b.Object().AddComponent<Sprite>().SetSpriteName("wp_" + std::to_string(10 + i));
  }
  // Tints, side by side: a chosen tab white, the other gray; a dimmed face; a material picture
  // and its black silhouette.
  picture(canvas, "Chosen", "BTN_B_ON", {0, -100, 0});
  picture(canvas, "Other", "BTN_B_ON", {50, -100, 0}).SetColor({0.5f, 0.5f, 0.5f, 1});
  picture(canvas, "Face", "btn_buy", {100, -100, 0}).SetAlpha(0.5f);
  picture(canvas, "Cost", "m11", {150, -100, 0});
  picture(canvas, "Unseen", "m11", {200, -100, 0}).SetColor({0, 0, 0, 1});  // a silhouette names nothing
  UiText::SetPictureNames([](const std::string& sprite) { return sprite == "m11" ? "Rough Stone" : ""; });
  (void)screen;

  std::vector<SceneObject*> buttons;
  EXPECT_EQ(UiText::Render({.seen = true}, &buttons),
            "    Canvas/Mark/Green  (wave_green)\n"
            "    Canvas/Mark/Boss  (wave_boss)\n"
            "  Canvas/Damage  (num_look)\n"
            "    Canvas/Damage/D0  number 351\n"
            "    [1] Canvas/Cells/Entry0  \"Entry 0\"\n"
            "    [2] Canvas/Cells/Entry1  \"Entry 1\"  (wp_11)\n"
            "    [3] Canvas/Cells/Entry2  \"Entry 2\"\n"
            "    [4-5] Canvas/Cells/Entry3 .. Entry4  (2 more like Entry2)\n"
            "    [6] Canvas/Cells/Entry5  \"Entry 5\"  (wp_15)\n"
            "  Canvas/Chosen  (BTN_B_ON)\n"
            "  Canvas/Other  (BTN_B_ON) gray\n"
            "  Canvas/Face  (btn_buy) dim\n"
            "  Canvas/Cost  (m11) Rough Stone\n"
            "  Canvas/Unseen  (m11) black\n");
  EXPECT_EQ(buttons, (std::vector<SceneObject*>{cells.Find("Entry0"), cells.Find("Entry1"), cells.Find("Entry2"),
                                                cells.Find("Entry3"), cells.Find("Entry4"), cells.Find("Entry5")}));
  // The full tree: every picture, every digit, every cell.
  const std::string all = UiText::Render();
  EXPECT_NE(all.find("Canvas/Mark/Gray  (wave_gray)"), std::string::npos) << all;
  EXPECT_NE(all.find("Canvas/Damage/D2  (num_3)"), std::string::npos) << all;
  EXPECT_NE(all.find("[5] Canvas/Cells/Entry4  \"Entry 4\""), std::string::npos) << all;
  UiText::SetPictureNames(nullptr);
}

// Two lists of cells that look alike but for their own number: cells each showing their own
// item's picture (named, one name per item) and cells all holding one item, the third of them
// holding item 3. Each reads as its first cell and the run alike after it.
TEST_F(UiTest, CellsAlikeButForTheirOwnNumberFold) {
  auto& canvas = Widget("Canvas", nullptr);
  canvas.AddComponent<Screen_>();
  auto list = [&](const char* name, const std::string& caption, std::vector<std::string> sprites) {
    auto& cells = Widget(name, &canvas);
    for (size_t i = 0; i < sprites.size(); i++) {
      const std::string n = std::to_string(i + 1);
      Button& b = MakeButton(cells, ("Cell" + n).c_str(), (caption + n).c_str(), canvas, "SetNum", Arg(1));
      b.Object().AddComponent<Sprite>().SetSpriteName(sprites[i]);
    }
  };
  list("Skins", "Skin no.", {"h1", "h2", "h3", "h4"});
  list("Weapons", "Entry ", {"wp_3", "wp_3", "wp_3", "wp_3", "wp_4"});
  UiText::SetPictureNames([](const std::string& sprite) -> std::string {
    static const std::map<std::string, std::string> kNames = {
        {"h1", "Costume of Dawn"}, {"h2", "Costume of Dusk"}, {"h3", "Costume of Frost"}, {"h4", "Costume of Storms"}};
    auto at = kNames.find(sprite);
    return at == kNames.end() ? "" : at->second;
  });
  EXPECT_EQ(UiText::Render({.seen = true}),
            "    [1] Canvas/Skins/Cell1  \"Skin no.1\"  (h1) Costume of Dawn\n"
            "    [2-4] Canvas/Skins/Cell2 .. Cell4  (3 more like Cell1)\n"
            "    [5] Canvas/Weapons/Cell1  \"Entry 1\"  (wp_3)\n"
            "    [6-8] Canvas/Weapons/Cell2 .. Cell4  (3 more like Cell1)\n"
            "    [9] Canvas/Weapons/Cell5  \"Entry 5\"  (wp_4)\n");
  UiText::SetPictureNames(nullptr);
}

// Cells of a catalogue fold too: numbers a step from the cell's own (cell 0 shows material 1), the
// colours of their pictures (a rarity's frame) and the texts that only describe them (a card's
// bonus) are what each holds; what a cell has (a count, a level) is not, and breaks the run.
TEST_F(UiTest, CatalogueCellsFoldButForWhatEachHas) {
  auto& canvas = Widget("Canvas", nullptr);
  canvas.AddComponent<Screen_>();
  auto& bag = Widget("Bag", &canvas);
  const char* counts[] = {"5", "0", "0", "0", "0", "0", "1"};
  for (int i = 0; i < 7; i++) {
    auto& cell = Widget(("Cell" + std::to_string(i)).c_str(), &bag);
    cell.AddComponent<Sprite>().SetSpriteName("m" + std::to_string(i + 1));
    cell.AddComponent<Label>().SetText("no." + std::to_string(i + 1));
    cell.AddComponent<Label>().SetText(counts[i]);
    cell.AddComponent<Sprite>([i](Sprite& s) {
      s.SetSpriteName("frame");
      s.SetColor(i % 2 ? Color{0, 1, 0, 1} : Color{1, 0, 1, 1});
    });
  }
  auto& cards = Widget("Cards", &canvas);
  const char* bonuses[] = {"HP +1", "Miss +1%", "Hit +1%", "Speed +1%"};
  for (int i = 1; i <= 4; i++) {
    auto& card = Widget(("No" + std::to_string(i)).c_str(), &cards);
    auto& bonus = Widget("Bonus", &card).AddComponent<Label>();
    bonus.SetText(bonuses[i - 1]);
    bonus.SetDescribesCell(true);
    Widget("Level", &card).AddComponent<Label>().SetText("Lv.0");
  }
  // A card whose level happens to step with its number, beside its own number, is not alike.
  auto& levels = Widget("Levels", &canvas);
  for (int i = 1; i <= 3; i++) {
    auto& card = Widget(("No" + std::to_string(i)).c_str(), &levels);
    Widget("Name", &card).AddComponent<Label>().SetText("no." + std::to_string(i));
    Widget("Level", &card).AddComponent<Label>().SetText("Lv." + std::to_string(i + 4));
  }
  EXPECT_EQ(UiText::Render({.seen = true}),
            "    Canvas/Bag/Cell0  (m1)  \"no.1\"  \"5\"  (frame) magenta\n"
            "    Canvas/Bag/Cell1  (m2)  \"no.2\"  \"0\"  (frame) green\n"
            "    Canvas/Bag/Cell2 .. Cell5  (4 more like Cell1)\n"
            "    Canvas/Bag/Cell6  (m7)  \"no.7\"  \"1\"  (frame) magenta\n"
            "      Canvas/Cards/No1/Bonus  \"HP +1\"\n"
            "      Canvas/Cards/No1/Level  \"Lv.0\"\n"
            "    Canvas/Cards/No2 .. No4  (3 more like No1)\n"
            "      Canvas/Levels/No1/Name  \"no.1\"\n"
            "      Canvas/Levels/No1/Level  \"Lv.5\"\n"
            "      Canvas/Levels/No2/Name  \"no.2\"\n"
            "      Canvas/Levels/No2/Level  \"Lv.6\"\n"
            "      Canvas/Levels/No3/Name  \"no.3\"\n"
            "      Canvas/Levels/No3/Level  \"Lv.7\"\n");
}

// A row that names what it shows and its one value under it read as one line.
TEST_F(UiTest, ARowAndItsValueShareALine) {
  auto& canvas = Widget("Canvas", nullptr);
  canvas.AddComponent<Screen_>();
  auto& power = Widget("Power", &canvas);
  power.AddComponent<Label>().SetText("Power");
  Widget("Value", &power).AddComponent<Label>().SetText("1,014");
  auto& slot = Widget("Slot", &canvas);
  slot.AddComponent<Label>().SetText("Pet");
  Widget("Level", &slot).AddComponent<Label>().SetText("Lv.3");
  Widget("Icon", &slot).AddComponent<Sprite>().SetSpriteName("eq_15_1");
  EXPECT_EQ(UiText::Render({.seen = true}),
            "  Canvas/Power  \"Power\"  + Canvas/Power/Value  \"1,014\"\n"
            "  Canvas/Slot  \"Pet\"\n"
            "    Canvas/Slot/Level  \"Lv.3\"\n"
            "    Canvas/Slot/Icon  (eq_15_1)\n");
}

// A shown modal panel covers the buttons outside it: they keep their line, without a number,
// and the numbers of the panel's own buttons start from 1.
TEST_F(UiTest, AModalPanelCoversTheButtonsBelowIt) {
  auto& canvas = Widget("Canvas", nullptr);
  auto& screen = canvas.AddComponent<Screen_>();
  MakeButton(canvas, "Play", "Play", canvas, "toOpen");
  auto& popups = Widget("Popups", &canvas);
  auto& popup = Widget("LevelUp", &popups);
  auto& modal = popup.AddComponent<Modal>();
  MakeButton(popup, "Close", "OK", canvas, "toOpen");
  (void)screen;

  EXPECT_EQ(UiText::Render({.seen = true}),
            "  Canvas/Play  \"Play\"\n"
            "      [1] Canvas/Popups/LevelUp/Close  \"OK\"\n");
  EXPECT_EQ(Input::CheckTap("Canvas/Play"), "Canvas/Play is covered by Canvas/Popups/LevelUp");
  EXPECT_EQ(Input::CheckTap("Canvas/Popups/LevelUp/Close"), "");
  popup.SetActive(false);
  EXPECT_EQ(Input::CheckTap("Canvas/Play"), "");
  EXPECT_EQ(UiText::Buttons(), (std::vector<SceneObject*>{canvas.Find("Play")}));
  popup.SetActive(true);
  modal.SetEnabled(false);
  EXPECT_EQ(UiText::Buttons().size(), 2u);

  // An opaque panel hides what it covers; a popup drawn after it on its canvas is on top.
  modal.SetEnabled(true);
  modal.Opaque = true;
  auto& card = Widget("Card", &popups);
  MakeButton(card, "Open", "Open", canvas, "toOpen");
  EXPECT_EQ(UiText::Render({.seen = true}),
            "      [1] Canvas/Popups/LevelUp/Close  \"OK\"\n"
            "      [2] Canvas/Popups/Card/Open  \"Open\"\n");
  EXPECT_EQ(Input::CheckTap("Canvas/Popups/Card/Open"), "");
  EXPECT_NE(UiText::Render().find("Canvas/Play  \"Play\""), std::string::npos) << "the full tree keeps it";
}

// A button is numbered exactly when a tap on it is taken, on every kind of screen: a page, a
// popup over it, a popup that holds input, a full-screen panel under the card that holds it, and
// a wait that holds it alone over that panel. A numbered one is taken; one shown without a number
// is refused with the line that says why; so is a slider's drag.
TEST_F(UiTest, AButtonIsNumberedExactlyWhenATapOnItIsTaken) {
  auto& canvas = Widget("Canvas", nullptr);
  auto& screen = canvas.AddComponent<Screen_>();
  MakeButton(canvas, "Play", "Play", canvas, "toOpen");
  Widget("Potion", &canvas).AddComponent<Slider>().SetOnChange(&canvas, "OnBar");
  auto& clear = Widget("Clear", &canvas);
  clear.AddComponent<Modal>().Opaque = true;
  MakeButton(clear, "Lobby", "Lobby", canvas, "toOpen");
  auto& repeating = Widget("Repeating", &clear);  // a button that asks no lock (the repeats' Stop)
  MakeButton(repeating, "Stop", "Stop", canvas, "toOpen");
  auto& shop = Widget("Shop", &canvas);  // drawn after the full-screen panel, not a popup
  MakeButton(shop, "Open", "Potion shop", canvas, "toOpen");
  auto& popups = Widget("Popups", &canvas);
  auto& card = Widget("Card", &popups);
  MakeButton(card, "Close", "OK", canvas, "toOpen");
  auto& message = Widget("Message", &popups);
  message.AddComponent<Modal>();
  MakeButton(message, "Close", "OK", canvas, "toOpen");

  std::string held;
  std::vector<SceneObject*> holding;
  Input::SetHold([&held] { return held; }, [&holding] { return holding; });
  struct Case {
    const char* screen;
    std::vector<SceneObject*> shown;  // of the clear panel, the shop, the card and the message
    const char* held;
    std::vector<SceneObject*> holding;
    std::vector<std::string> numbered;
    std::map<std::string, std::string> refused;
  };
  const std::string locked = "input is locked for the card";
  const Case cases[] = {
      {"a page", {}, "", {}, {"Canvas/Play", "Canvas/Potion"}, {}},
      {"a popup over the page",
       {&message},
       "",
       {},
       {"Canvas/Popups/Message/Close"},
       {{"Canvas/Play", "Canvas/Play is covered by Canvas/Popups/Message"},
        {"Canvas/Potion", "Canvas/Potion is covered by Canvas/Popups/Message"}}},
      {"a popup that holds input",
       {&message},
       "input is locked for the card",
       {&message},
       {"Canvas/Popups/Message/Close"},
       {{"Canvas/Play", "Canvas/Play is covered by Canvas/Popups/Message"}}},
      {"the clear panel under the card that holds input",
       {&clear, &shop, &card},
       "input is locked for the card",
       {&card},
       {"Canvas/Popups/Card/Close"},
       {{"Canvas/Clear/Lobby", "Canvas/Clear/Lobby: " + locked},
        {"Canvas/Clear/Repeating/Stop", "Canvas/Clear/Repeating/Stop: " + locked},
        {"Canvas/Shop/Open", "Canvas/Shop/Open: " + locked}}},
      {"the clear panel with nothing held",
       {&clear, &shop},
       "",
       {},
       {"Canvas/Clear/Lobby", "Canvas/Clear/Repeating/Stop", "Canvas/Shop/Open"},
       {}},
      {"a wait over the clear panel that lets its Stop through",
       {&clear, &shop},
       "input is locked for the card",
       {&repeating},
       {"Canvas/Clear/Repeating/Stop"},
       {{"Canvas/Clear/Lobby", "Canvas/Clear/Lobby: " + locked}}},
      {"a wait that holds input over the page",
       {},
       "input is locked for the card",
       {},
       {},
       {{"Canvas/Play", "Canvas/Play: " + locked}, {"Canvas/Potion", "Canvas/Potion: " + locked}}},
      {"a wait that holds input alone over the clear panel",
       {&clear, &shop},
       "input is locked for the card",
       {},
       {},
       {{"Canvas/Clear/Lobby", "Canvas/Clear/Lobby: " + locked}, {"Canvas/Shop/Open", "Canvas/Shop/Open: " + locked}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    for (SceneObject* panel : {&clear, &shop, &card, &message})
      panel->SetActive(std::find(c.shown.begin(), c.shown.end(), panel) != c.shown.end());
    held = c.held;
    holding = c.holding;
    std::vector<SceneObject*> buttons, sliders;
    UiText::Render({.seen = true}, &buttons, &sliders);
    std::vector<std::string> numbered;
    for (auto* list : {&buttons, &sliders})
      for (SceneObject* o : *list) numbered.push_back(o->Path());
    std::sort(numbered.begin(), numbered.end());
    EXPECT_EQ(numbered, c.numbered);
    // Every control shown: numbered exactly when taken.
    for (const char* path : {"Canvas/Play", "Canvas/Clear/Lobby", "Canvas/Clear/Repeating/Stop", "Canvas/Shop/Open",
                             "Canvas/Popups/Card/Close", "Canvas/Popups/Message/Close"}) {
      if (canvas.Find(std::string(path).substr(7))->ActiveInHierarchy()) {
        EXPECT_EQ(Input::CheckTap(path).empty(), std::count(numbered.begin(), numbered.end(), path) == 1) << path;
      }
    }
    EXPECT_EQ(Input::CheckSlide("Canvas/Potion").empty(),
              std::count(numbered.begin(), numbered.end(), "Canvas/Potion") == 1);
    for (const auto& [path, why] : c.refused)
      EXPECT_EQ(path == "Canvas/Potion" ? Input::Slide(path, 0.5f) : Input::Tap(path), why) << path;
    if (c.numbered.empty()) continue;
    screen.calls.clear();
    const std::string& first = c.numbered.front();
    EXPECT_EQ(first == "Canvas/Potion" ? Input::Slide(first, 0.5f) : Input::Tap(first), "");
    Frames(1);
    EXPECT_EQ(screen.calls.size(), 1u) << first;
    EXPECT_TRUE(Input::TakeRefused().empty());
  }

  // A tap typed on a numbered button whose screen changes before its frame (a hold came) is asked
  // again then, and refused with the line.
  for (SceneObject* panel : {&clear, &shop, &card, &message}) panel->SetActive(false);
  held.clear();
  screen.calls.clear();
  EXPECT_EQ(Input::Tap("Canvas/Play"), "");
  held = "input is locked for the level-up, 0.8 s left";
  Frames(1);
  EXPECT_TRUE(screen.calls.empty());
  EXPECT_EQ(Input::TakeRefused(),
            std::vector<std::string>{"Canvas/Play: input is locked for the level-up, 0.8 s left"});
  held.clear();
  // The refusal of a tap's action, not of anything else the frame does.
  Input::Refuse("locked");
  EXPECT_TRUE(Input::TakeRefused().empty());
  screen.refuse = true;
  EXPECT_EQ(Input::Tap("Canvas/Play"), "");
  Frames(1);
  EXPECT_EQ(Input::TakeRefused(), std::vector<std::string>{"Canvas/Play: locked"});
  EXPECT_TRUE(Input::TakeRefused().empty());

  // A press of the world refused is told in the frame it reads as pressed, under its name.
  Input::RefuseTouch("covered");
  Input::PressPointer({10, 10, 0}, "World/Pot");
  Input::RefuseTouch("too early");
  EXPECT_TRUE(Input::TakeRefused().empty());
  Input::BeginFrame();
  Input::RefuseTouch("covered");
  Input::RefuseTouch("covered");
  EXPECT_EQ(Input::TakeRefused(), std::vector<std::string>{"touch World/Pot: covered"});
  Input::SetHold(nullptr);
}

TEST_F(UiTest, TapsReachOnlyShownButtonsWithTheirAreaOn) {
  auto& canvas = Widget("Canvas", nullptr);
  auto& screen = canvas.AddComponent<Screen_>();
  auto& ok = MakeButton(canvas, "Ok", "Ok", canvas, "SetNum", Arg(7));
  auto& area = ok.Object().AddComponent<BoxCollider>();
  auto& hidden = MakeButton(canvas, "Hidden", "Hidden", canvas, "toOpen");
  auto& panel = Widget("Panel", &canvas);
  auto& inner = MakeButton(panel, "Inner", "Inner", canvas, "toOpen");
  hidden.Object().SetActive(false);
  panel.SetActive(false);

  EXPECT_EQ(Input::Tap("Canvas/Hidden"), "Canvas/Hidden is hidden");
  EXPECT_EQ(Input::Tap("Canvas/Panel/Inner"), "Canvas/Panel/Inner is hidden");
  EXPECT_FALSE(inner.Tap());
  area.SetEnabled(false);
  EXPECT_EQ(Input::Tap("Canvas/Ok"), "Canvas/Ok has its tap area switched off");
  // A lock that names what opens it says so in place of the plain words.
  ok.SetDisabledWhy("is locked: clear stage 1-10 to open it");
  EXPECT_EQ(Input::Tap("Canvas/Ok"), "Canvas/Ok is locked: clear stage 1-10 to open it");
  ok.SetDisabledWhy("");
  EXPECT_FALSE(ok.Tap());
  EXPECT_TRUE(screen.calls.empty());
  area.SetEnabled(true);
  EXPECT_EQ(Input::Tap("Canvas/Ok"), "");
  Frames(1);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"SetNum 7"}));
}

TEST_F(UiTest, PointerEventsOfATap) {
  auto& cell = Widget("Cell", nullptr);
  auto& events = cell.AddComponent<Screen_>();
  auto& button = cell.AddComponent<Button>();  // a tap area with no method of its own
  button.Tap();
  Frames(60);  // a second later: not a double click
  button.DoubleTap();
  button.Hover(true);
  button.Hover(false);
  EXPECT_EQ(events.calls, (std::vector<std::string>{"press", "release", "click", "press", "release", "click", "press",
                                                    "release", "click", "double", "over", "out"}));
  cell.SetActive(false);
  button.Tap();
  button.Hover(true);
  EXPECT_EQ(events.calls.size(), 12u);
}

TEST_F(UiTest, TweensFollowTheTimeScaleUnlessUnscaled) {
  auto& screen = Widget("Screen", nullptr).AddComponent<Screen_>();
  auto& line = Widget("Line", nullptr);
  auto& sprite = line.AddComponent<Sprite>();
  auto& fade = line.AddComponent<TweenAlpha>([&](TweenAlpha& t) {
    t.from = 1;
    t.to = 0;
    t.SetDuration(1);
    t.SetFinishedCall(&screen.Object(), "Faded");
  });
  auto& slide = Widget("Slide", nullptr).AddComponent<TweenPosition>([](TweenPosition& t) {
    t.from = {0, 0, 0};
    t.to = {100, 0, 0};
    t.SetDuration(1);
    t.SetIgnoreTimeScale(true);
  });
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_FLOAT_EQ(sprite.Alpha(), 1.0f);  // frozen with the game
  EXPECT_NEAR(slide.Object().LocalPosition().x, 50.0f, 0.01f);
  Time::SetTimeScale(2);
  Frames(15);  // a quarter of a real second is half a game second
  EXPECT_NEAR(sprite.Alpha(), 0.5f, 1e-4f);
  Frames(20);
  EXPECT_FLOAT_EQ(sprite.Alpha(), 0.0f);
  EXPECT_FALSE(fade.Enabled());  // done: switched itself off
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"Faded"}));
  // Back again, from where it stands.
  Time::SetTimeScale(1);
  fade.PlayReverse();
  Frames(30);
  EXPECT_NEAR(sprite.Alpha(), 0.5f, 1e-4f);
  // Restarted forward, as a ticker line does.
  fade.PlayForward();
  fade.ResetToBeginning();
  EXPECT_FLOAT_EQ(sprite.Alpha(), 1.0f);
  Frames(60);
  EXPECT_FLOAT_EQ(sprite.Alpha(), 0.0f);
  EXPECT_EQ(screen.calls.size(), 2u);  // the interrupted reverse run never arrived
}

TEST_F(UiTest, GridsAndScrollViews) {
  auto& panel = Widget("Panel", nullptr);
  auto& content = Widget("Content", &panel);
  auto& grid = content.AddComponent<Grid>([](Grid& g) {
    g.layout.cellWidth = 130;
    g.layout.cellHeight = 130;
    g.layout.maxPerLine = 5;
  });
  for (int i = 0; i < 12; i++) Widget("Cell", &content);
  content.Child(1).SetActive(false);  // hidden cells close up
  Frames(1);
  EXPECT_EQ(grid.CellCount(), 11);
  EXPECT_EQ(content.Child(0).LocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(content.Child(2).LocalPosition(), Vector3(130, 0, 0));
  EXPECT_EQ(content.Child(6).LocalPosition(), Vector3(0, -130, 0));
  EXPECT_EQ(content.Child(11).LocalPosition(), Vector3(0, -260, 0));

  content.SetLocalPosition({0, -770, 0});
  auto& view = panel.AddComponent<ScrollView>([&](ScrollView& v) {
    v.viewSize = 200;
    v.SetContent(&content);
  });
  auto& bar = Widget("Bar", &panel).AddComponent<Slider>();
  view.SetScrollBar(&bar);
  EXPECT_FLOAT_EQ(view.ContentSize(), 390);  // three rows
  view.ScrollBy(1000);
  EXPECT_FLOAT_EQ(view.Offset(), 190);
  EXPECT_EQ(content.LocalPosition(), Vector3(0, -580, 0));
  EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
  bar.Drag(0.5f);
  EXPECT_FLOAT_EQ(view.Offset(), 95);
  view.ResetPosition();
  EXPECT_EQ(content.LocalPosition(), Vector3(0, -770, 0));
  EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
}

TEST_F(UiTest, SlidersAndInputFieldsCallTheirTargets) {
  auto& screen = Widget("Screen", nullptr).AddComponent<Screen_>();
  auto& fg = Widget("Fill", nullptr).AddComponent<Sprite>();
  auto& slider = Widget("Slider", nullptr).AddComponent<Slider>([&](Slider& s) {
    s.SetForeground(&fg);
    s.SetOnChange(&screen.Object(), "OnBar");
  });
  slider.Drag(0.3f);
  slider.Drag(0.3f);  // no change, no call
  slider.SetValue(7);
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  EXPECT_FLOAT_EQ(fg.FillAmount(), 1.0f);

  auto& field = Widget("Field", nullptr).AddComponent<InputField>([&](InputField& f) {
    f.SetOnSubmit(&screen.Object(), "OnCoupon");
    f.SetCharacterLimit(4);
  });
  field.Type(" ab\xC3\xA9z");  // " abéz": the limit of four bytes falls inside "é"
  EXPECT_EQ(field.Text(), " ab");
  field.SetCharacterLimit(0);
  field.Type(" Ab ");  // kept exactly as typed
  EXPECT_EQ(screen.calls,
            (std::vector<std::string>{"OnBar 0.300000", "OnBar 1.000000", "OnCoupon  ab", "OnCoupon  Ab "}));
}

// A slider the game listens to is a control with a number of its own; one that only shows a
// value (an experience bar drawn as a slider) reads as a bar. A drag moves it at the next frame.
TEST_F(UiTest, SlidersAPlayerCanSetAreNumberedAndDraggedAtTheNextFrame) {
  auto& canvas = Widget("Canvas", nullptr);
  auto& screen = canvas.AddComponent<Screen_>();
  auto& potion = Widget("Potion", &canvas).AddComponent<Slider>([&](Slider& s) {
    s.SetValue(0.3f);
    s.SetOnChange(&canvas, "OnBar");
  });
  Widget("Exp", &canvas).AddComponent<Slider>().SetValue(0.4f);
  auto& hidden = Widget("Hidden", &canvas);
  hidden.AddComponent<Slider>().SetOnChange(&canvas, "OnBar");
  hidden.SetActive(false);
  Frames(1);
  std::vector<SceneObject*> buttons, sliders;
  EXPECT_EQ(UiText::Render({.seen = true}, &buttons, &sliders),
            "  [s1] Canvas/Potion  slider 0.30\n"
            "  Canvas/Exp  bar 0.40\n");
  EXPECT_EQ(sliders, std::vector<SceneObject*>{&potion.Object()});
  EXPECT_EQ(Input::Slide("Canvas/Potion", 0.55f), "");
  EXPECT_TRUE(screen.calls.empty());
  Frames(1);
  EXPECT_EQ(screen.calls, std::vector<std::string>{"OnBar 0.550000"});
  EXPECT_EQ(Input::Slide("Canvas/Exp", 0.5f), "Canvas/Exp only shows a value");
  EXPECT_EQ(Input::Slide("Canvas/Hidden", 0.5f), "Canvas/Hidden is hidden");
  EXPECT_EQ(Input::Slide("Canvas", 0.5f), "Canvas is not a slider");
  // Under a popup it waits with the buttons.
  auto& popup = Widget("Popup", nullptr);
  popup.AddComponent<Modal>();
  MakeButton(popup, "Ok", "Ok", popup, "toOpen");
  UiText::Render({.seen = true}, &buttons, &sliders);
  EXPECT_TRUE(sliders.empty());
}

// Tints are named as a player would say them: a price in light green is not gray, a switched-off
// button's dark orange is brown; two item pictures side by side are two items, not a number.
TEST_F(UiTest, TintsAreNamedAsSeenAndItemPicturesAreNoDigits) {
  struct Case {
    Color colour;
    const char* name;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, ""},
      {{0.6f, 1, 0.4f, 1}, " light green"},  // the workshop's affordable price
      {{0, 0.86f, 0.29f, 1}, " green"},
      {{0.13f, 0.51f, 0, 1}, " dark green"},
      {{1, 0, 0, 1}, " red"},
      {{1, 0.55f, 0.55f, 1}, " light red"},
      {{1, 0.64f, 0, 1}, " orange"},
      {{0.47f, 0.3f, 0, 1}, " brown"},
      {{0.71f, 0.44f, 0.32f, 1}, " brown"},
      {{1, 0.92f, 0.02f, 1}, " yellow"},
      {{0, 1, 1, 1}, " cyan"},
      {{0, 0.63f, 1, 1}, " blue"},
      {{0.6f, 0, 1, 1}, " purple"},
      {{0.79f, 0, 0.67f, 1}, " magenta"},
      {{0.5f, 0.5f, 0.5f, 1}, " gray"},
      {{0.76f, 0.76f, 0.76f, 1}, " light gray"},
      {{0.27f, 0.27f, 0.27f, 1}, " dark gray"},
      {{0, 0, 0, 1}, " black"},
      {{1, 1, 1, 0.5f}, " dim"},
      {{0.5f, 0.5f, 0.5f, 0.5f}, " gray, dim"},
  };
  auto& canvas = Widget("Canvas", nullptr);
  for (const Case& c : cases) {
    auto& label = Widget("Price", &canvas).AddComponent<Label>();
    label.SetText("9");
    label.SetColor(c.colour);
    EXPECT_EQ(UiText::Render({.seen = true}), std::string("  Canvas/Price  \"9\"") + c.name + "\n") << c.name;
    Destroy(label.Object());
    Frames(1);
  }
  // A merge's item under the next one at one place (the later one is seen), and side by side; two
  // named weapons side by side; two pictures of a kind stacked at one place.
  UiText::SetPictureNames([](const std::string& sprite) { return sprite.rfind("wp_", 0) == 0 ? "Sword" : ""; });
  auto& merge = Widget("Merge", &canvas);
  auto picture = [&](SceneObject& parent, const char* name, const char* sprite, Vector3 at) {
    auto& o = Widget(name, &parent);
    o.SetLocalPosition(at);
    o.AddComponent<Sprite>().SetSpriteName(sprite);
  };
  picture(merge, "Now", "eq_18_5", {});
  picture(merge, "Next", "eq_18_6", {});
  auto& row = Widget("Row", &canvas);
  picture(row, "Now", "eq_18_5", {});
  picture(row, "Next", "eq_18_6", {60, 0, 0});
  auto& weapons = Widget("Weapons", &canvas);
  picture(weapons, "A", "wp_5", {});
  picture(weapons, "B", "wp_6", {60, 0, 0});
  auto& stacked = Widget("Stacked", &canvas);
  picture(stacked, "A", "avt_1", {});
  picture(stacked, "B", "avt_2", {});
  EXPECT_EQ(UiText::Render({.seen = true}),
            "    Canvas/Merge/Next  (eq_18_6)\n"
            "    Canvas/Row/Now  (eq_18_5)\n"
            "    Canvas/Row/Next  (eq_18_6)\n"
            "    Canvas/Weapons/A  (wp_5) Sword\n"
            "    Canvas/Weapons/B  (wp_6) Sword\n"
            "    Canvas/Stacked/B  (avt_2)\n");
  UiText::SetPictureNames(nullptr);
}

}  // namespace
}  // namespace engine
