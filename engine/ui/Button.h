#pragma once
// A button: a tap calls a method by name on a target object, with an optional argument, as
// the scene data sets them. A tap on a button whose object is hidden (inactive in the
// hierarchy), whose component is disabled, or that is not tappable does nothing.

#include <string>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Button : public Component {
 public:
  // The object that receives the call; without one, the button's own object.
  void SetTarget(SceneObject* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
  }
  SceneObject* Target() const { return hasTarget_ ? target_.Get() : &Object(); }
  void SetMethod(std::string method) { method_ = std::move(method); }
  const std::string& Method() const { return method_; }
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
  // "" when a tap would call the method, else why it would not.
  std::string WhyNotTappable() const;
  // Presses the button: calls the method when tappable. Returns whether it was called.
  bool Tap();

 private:
  Handle<SceneObject> target_;
  bool hasTarget_ = false;
  std::string method_;
  Arg argument_;
  bool tappable_ = true;
};

}  // namespace engine
