/*
 * Turns a tap into pointer events for the components on the button's object, then into a call by
 * name on the target. Tap, Hover, Press and Select consult WhyNotTappable and send their events
 * through Dispatch. Tap also remembers when the last click happened, so that the next one can
 * count as a double click.
 */
#include "engine/ui/Button.h"

#include "engine/ErrorBoundary.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
namespace {

// Hands an event to the components of the object that take pointer events.
template <typename F>
void Dispatch(SceneObject& o, const char* what, F&& f) {
  // Handles are gathered before any handler runs, since a handler may add or destroy components.
  // Each is resolved again at its turn, and a null one fails the cast and is skipped.
  std::vector<Handle<Component>> parts;
  for (size_t i = 0; i < o.ComponentCount(); i++) parts.emplace_back(&o.ComponentAt(i));
  for (auto& h : parts) {
    Component* c = h.Get();
    auto* events = dynamic_cast<PointerEvents*>(c);
    if (!events || !c->Enabled() || c->IsDestroying()) continue;
    detail::Guarded(c, what, [&] { f(*events); });
  }
}

}  // namespace

std::string Button::WhyNotTappable() const {
  if (!Object().ActiveInHierarchy()) return Object().Path() + " is hidden";
  if (!Enabled())
    return Object().Path() + " " + (disabledWhy_.str().empty() ? std::string("is disabled") : disabledWhy_.str());
  if (!tappable_) return Object().Path() + " is not tappable";
  if (auto* area = Object().GetComponent<Collider>(); area && !area->Enabled())
    return Object().Path() + " " +
           (disabledWhy_.str().empty() ? std::string("has its tap area switched off") : disabledWhy_.str());
  return "";
}

bool Button::Tap() {
  if (!WhyNotTappable().empty()) return false;
  EventLog::Record("tap", Object().Path());
  SceneObject& self = Object();
  Handle<Button> alive(this);
  Dispatch(self, "OnPress", [](PointerEvents& e) { e.OnPress(true); });
  Dispatch(self, "OnPress", [](PointerEvents& e) { e.OnPress(false); });
  Dispatch(self, "OnClick", [](PointerEvents& e) { e.OnClick(); });
  double now = Time::RealSinceStartPrecise();
  bool doubled = lastClick_ >= 0.0 && now - lastClick_ <= kDoubleClickSeconds;
  // A double click clears the time, so a third quick tap starts a new pair: with taps at 1.0, 1.2
  // and 1.4 s only the second is double.
  lastClick_ = doubled ? -1.0 : now;
  if (doubled) Dispatch(self, "OnDoubleClick", [](PointerEvents& e) { e.OnDoubleClick(); });
  // The result speaks only of the method call: with no method set it is false, although the events
  // above were delivered.
  if (!alive || method_.empty()) return false;
  SceneObject* target = Target();
  if (!target) {
    Log::Error("Button " + Object().Path() + ": its target is gone (" + Method() + ")");
    return false;
  }
  bool called = false;
  // Held for the call: the called method may give this button another.
  const SharedName method = method_;
  detail::Guarded(this, "button " + method.str(), [&] { called = target->SendMessage(method.str(), argument_); });
  return called;
}

}  // namespace engine

namespace engine {

bool Button::DoubleTap() {
  bool first = Tap();
  bool second = Tap();
  return first || second;
}

void Button::Hover(bool over) {
  // Only entering needs a tappable button; leaving goes through even after the button was
  // disabled, so hovered_ cannot stay stuck at true.
  if (over && !WhyNotTappable().empty()) return;
  hovered_ = over;
  Dispatch(Object(), "OnHover", [over](PointerEvents& e) { e.OnHover(over); });
}

void Button::Press(bool pressed) {
  if (!WhyNotTappable().empty()) return;
  Dispatch(Object(), "OnPress", [pressed](PointerEvents& e) { e.OnPress(pressed); });
}

void Button::Select(bool selected) {
  if (!WhyNotTappable().empty()) return;
  Dispatch(Object(), "OnSelect", [selected](PointerEvents& e) { e.OnSelect(selected); });
}

}  // namespace engine
