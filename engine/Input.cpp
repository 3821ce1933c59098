#include "engine/Input.h"

#include <vector>

#include "engine/EventLog.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Reach.h"

namespace engine {
namespace {
struct InputState {
  std::vector<std::string> taps;
  std::vector<std::pair<std::string, float>> slides;
  bool backQueued = false;
  bool back = false;
  bool pointerQueued = false;
  bool pointer = false;
  Vector3 pointerPos{};
  std::string pointerQueuedName;
  std::string pointerName;  // what the press of this frame was pressed as
};
InputState& InputNow() {
  static InputState s;
  return s;
}

// The game's hold, and the taps refused under it: apart from the injected state, which a reset
// empties.
struct Refusals {
  std::function<std::string()> hold;
  std::function<std::vector<SceneObject*>()> popups;
  const std::string* tapping = nullptr;  // the path of the tap being handled
  std::function<std::string(std::int64_t)> amountText;
  std::vector<std::string> refused;
};
Refusals& R() {
  static Refusals r;
  return r;
}
}  // namespace

void Input::SetHold(std::function<std::string()> why, std::function<std::vector<SceneObject*>()> popups) {
  R().hold = std::move(why);
  R().popups = std::move(popups);
}
std::string Input::Held() { return R().hold ? R().hold() : std::string(); }
std::vector<SceneObject*> Input::HoldingPopups() { return R().popups ? R().popups() : std::vector<SceneObject*>{}; }

namespace {
// One line a tap or press, however many times its action asks.
void NoteLine(std::string line) {
  Refusals& r = R();
  if (r.refused.empty() || r.refused.back() != line) r.refused.push_back(std::move(line));
}

void Note(const std::string& who, std::string_view why) { NoteLine(who + ": " + std::string(why)); }
}  // namespace

void Input::Refuse(std::string_view why) {
  if (R().tapping) Note(*R().tapping, why);
}

void Input::RefuseShort(std::string_view what, double have, double need) {
  if (!R().tapping) return;
  // Cut to whole numbers before they are written: a grouping that rounds must not show 499.6 as
  // the 500 it falls short of.
  auto amount = [](double x) {
    const std::int64_t whole = TruncToInt64(x);
    return R().amountText ? R().amountText(whole) : std::to_string(whole);
  };
  Refuse("not enough " + std::string(what) + " (" + amount(have) + " of " + amount(need) + ")");
}

void Input::SetAmountText(std::function<std::string(std::int64_t)> text) { R().amountText = std::move(text); }

void Input::RefuseTouch(std::string_view why) {
  const InputState& s = InputNow();
  if (s.pointer) Note(s.pointerName.empty() ? std::string("touch") : "touch " + s.pointerName, why);
}

std::vector<std::string> Input::TakeRefused() {
  std::vector<std::string> refused;
  refused.swap(R().refused);
  return refused;
}

std::string Input::CheckTap(std::string_view path) {
  SceneObject* o = FindObject(path);
  if (!o) return "no object at " + std::string(path);
  if (!o->GetComponent<Button>()) return std::string(path) + " is not a button";
  return Reach::Now().WhyNotTap(*o);
}

std::string Input::Tap(std::string_view path) {
  std::string why = CheckTap(path);
  if (why.empty()) InputNow().taps.emplace_back(path);
  return why;
}

std::string Input::CheckSlide(std::string_view path) {
  SceneObject* o = FindObject(path);
  if (!o) return "no object at " + std::string(path);
  if (!o->GetComponent<Slider>()) return std::string(path) + " is not a slider";
  return Reach::Now().WhyNotSlide(*o);
}

std::string Input::Slide(std::string_view path, float value) {
  std::string why = CheckSlide(path);
  if (why.empty()) InputNow().slides.emplace_back(std::string(path), value);
  return why;
}

void Input::PressBack() { InputNow().backQueued = true; }
bool Input::BackPressed() { return InputNow().back; }
void Input::SetPointer(Vector3 screen) { InputNow().pointerPos = screen; }
void Input::PressPointer(Vector3 screen, std::string what) {
  InputNow().pointerPos = screen;
  InputNow().pointerQueued = true;
  InputNow().pointerQueuedName = std::move(what);
}
Vector3 Input::PointerPosition() { return InputNow().pointerPos; }
bool Input::PointerPressed() { return InputNow().pointer; }

void Input::BeginFrame() {
  auto& s = InputNow();
  s.back = s.backQueued;
  s.backQueued = false;
  s.pointer = s.pointerQueued;
  s.pointerQueued = false;
  s.pointerName = s.pointer ? std::move(s.pointerQueuedName) : std::string();
  s.pointerQueuedName.clear();
  if (s.back) EventLog::Record("input", "back");
  std::vector<std::string> taps;
  taps.swap(s.taps);
  for (auto& path : taps) {
    // The scene may have changed since the tap was queued (a tap before it opened a popup):
    // asked again, and refused with why when it is no longer taken.
    SceneObject* o = FindObject(path);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    if (!b) continue;
    if (std::string why = Reach::Now().WhyNotTap(*o); !why.empty()) {
      NoteLine(std::move(why));
      continue;
    }
    struct Tapping {
      explicit Tapping(const std::string& path) { R().tapping = &path; }
      ~Tapping() { R().tapping = nullptr; }
    } tapping(path);
    b->Tap();
  }
  std::vector<std::pair<std::string, float>> slides;
  slides.swap(s.slides);
  for (auto& [path, value] : slides) {
    // Asked again, as a tap is: the scene may have changed since.
    if (std::string why = CheckSlide(path); !why.empty()) {
      NoteLine(std::move(why));
      continue;
    }
    EventLog::Record("input", "slide " + path);
    FindObject(path)->GetComponent<Slider>()->Drag(value);
  }
}

void Input::Reset() { InputNow() = InputState{}; }

}  // namespace engine
