#pragma once
// A button: a tap calls a method by name on a target object, with an optional argument, as
// the scene data sets them. A tap on a button whose object is hidden (inactive in the
// hierarchy), whose component is disabled, that is not tappable, or whose tap area (a collider
// on its object) is switched off does nothing.
//
// The button also carries the pointer events of its object (see PointerEvents.h): a tap
// presses, releases and clicks it (and double-clicks it when it came soon after the last one);
// Hover, Press and Select deliver those events alone, as the pointer or a controller does.

#include <string>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SharedName.h"

namespace engine {

class Button : public Component {
 public:
  // The object that receives the call; without one, the button's own object.
  void SetTarget(SceneObject* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
  }
  SceneObject* Target() const { return hasTarget_ ? target_.Get() : &Object(); }
  void SetMethod(std::string method) { method_ = SharedName(method); }
  const std::string& Method() const { return method_.str(); }
  void SetArgument(Arg argument) { argument_ = std::move(argument); }
  const Arg& Argument() const { return argument_; }
  // Shorthand for scene data: target, method and argument at once.
  void Set(SceneObject* target, std::string method, Arg argument = {}) {
    SetTarget(target);
    SetMethod(std::move(method));
    SetArgument(std::move(argument));
  }

  bool Tappable() const { return tappable_; }
  void SetTappable(bool tappable) { tappable_ = tappable; }
  // What a tap says while the button is disabled or its tap area is switched off, after its path
  // ("is locked: Unlocks at Lv.2"); empty: "is disabled", "has its tap area switched off".
  void SetDisabledWhy(std::string why) { disabledWhy_ = SharedName(why); }
  // "" when a tap would call the method, else why it would not.
  std::string WhyNotTappable() const;
  // Presses the button: calls the method when tappable. Returns whether it was called.
  bool Tap();
  // Two taps at once: the second is a double click.
  bool DoubleTap();
  void Hover(bool over);
  void Press(bool pressed);
  void Select(bool selected);
  bool Hovered() const { return hovered_; }

  static constexpr double kDoubleClickSeconds = 0.35;

 private:
  // The flags first: they fill the base's last bytes.
  bool hasTarget_ = false;
  bool tappable_ = true;
  bool hovered_ = false;
  Handle<SceneObject> target_;
  SharedName method_;
  SharedName disabledWhy_;
  Arg argument_;
  double lastClick_ = -1.0;
};

}  // namespace engine
