#include "engine/ui/Button.h"

#include "engine/ErrorBoundary.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

std::string Button::WhyNotTappable() const {
  if (!Object().ActiveInHierarchy()) return Object().Path() + " is hidden";
  if (!Enabled()) return Object().Path() + " is disabled";
  if (!tappable_) return Object().Path() + " is not tappable";
  return "";
}

bool Button::Tap() {
  if (!WhyNotTappable().empty()) return false;
  EventLog::Record("tap", Object().Path());
  if (method_.empty()) return false;
  SceneObject* target = Target();
  if (!target) {
    Log::Error("Button " + Object().Path() + ": its target is gone (" + method_ + ")");
    return false;
  }
  bool called = false;
  detail::Guarded(this, "button " + method_, [&] { called = target->SendMessage(method_, argument_); });
  return called;
}

}  // namespace engine
