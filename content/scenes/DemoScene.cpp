// A small scene of the content pack: a title, a counter that the player taps up (kept in
// the settings store across runs) and a button that quits.

#include "content/scenes/Scenes.h"
#include "engine/Application.h"
#include "engine/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

// Builds a canvas with a title, a tap count and two buttons, and registers the builder under the
// scene name "Demo". Each button holds a target object and a method name, which the DemoScreen
// component on the canvas offers through its method table. The count lives in the settings store:
// a tap writes it there, and the label is then redrawn from the stored value.
class DemoScreen : public engine::Component {
 public:
  static DemoScreen* instance;
  engine::Handle<engine::Label> counter;

  void OnCreate() override { instance = this; }
  void OnDestroy() override {
    // A screen destroyed after a newer one was created must not clear the newer one's pointer.
    if (instance == this) instance = nullptr;
  }
  void OnEnable() override { Show(); }

  void toCount() {
    engine::Settings::SetInt("demo_taps", engine::Settings::GetInt("demo_taps") + 1);
    Show();
  }
  void toQuit() { engine::Application::Quit(); }

  const engine::MethodTable* Methods() const override {
    // Buttons find handlers by these strings, so a renamed handler must change here and where its
    // button is made. The static table is built on the first call, and the returned pointer stays
    // valid afterwards.
    static const auto table = engine::MethodTable::Of<DemoScreen>({
        {"toCount", &DemoScreen::toCount},
        {"toQuit", &DemoScreen::toQuit},
    });
    return &table;
  }

 private:
  void Show() {
    // With 7 stored, the text is "Taps: [ffd700]7[-]".
    if (counter) counter->SetText("Taps: [ffd700]" + std::to_string(engine::Settings::GetInt("demo_taps")) + "[-]");
  }
};
DemoScreen* DemoScreen::instance = nullptr;

engine::SceneObject& MakeButton(engine::SceneObject& parent, const char* name, const char* caption,
                                engine::SceneObject& target, const char* method) {
  auto& o = engine::SceneObject::Create(name, &parent);
  o.AddComponent<engine::Button>([&](engine::Button& b) { b.Set(&target, method); });
  o.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(caption); });
  return o;
}

void BuildDemo() {
  auto& canvas = engine::SceneObject::Create("Canvas");
  auto& title = engine::SceneObject::Create("Title", &canvas);
  title.AddComponent<engine::Label>([](engine::Label& l) { l.SetText("[87ceeb]Swordsman[-]"); });
  auto& count = engine::SceneObject::Create("Counter", &canvas);
  auto& countLabel = count.AddComponent<engine::Label>();
  canvas.AddComponent<DemoScreen>([&](DemoScreen& d) { d.counter = &countLabel; });
  MakeButton(canvas, "Count", "Count", canvas, "toCount");
  MakeButton(canvas, "Quit", "Quit", canvas, "toQuit");
}

}  // namespace

void RegisterDemoScene() { engine::Scenes::Register("Demo", BuildDemo); }
