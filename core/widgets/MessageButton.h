#pragma once
// What the message buttons share: on the chosen pointer event they call a method named in
// the scene data on a target object (the button's own object when none is set), with their
// number as the argument, on the target alone or on it and everything active below it. No
// receiver is required.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/input/Pointer.h"
#include "engine/ui/PointerEvents.h"

template <typename Payload>
class MessageButton : public engine::Component, public engine::PointerEvents {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

  // Scene data.
  Payload num{};
  engine::Handle<engine::SceneObject> target;
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;
  bool mStarted = false;

  void OnFirstFrame() override { mStarted = true; }
  void OnEnable() override {
    if (mStarted) OnHover(engine::Pointer::IsOver(Object()));
  }

  void OnHover(bool over) override {
    if (Enabled() && ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut))) Send();
  }
  void OnPress(bool pressed) override {
    if (Enabled() && ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease))) Send();
  }
  void OnSelect(bool selected) override {
    if (Enabled() && (!selected || engine::Pointer::Scheme() == engine::ControlScheme::Controller)) OnHover(selected);
  }
  void OnClick() override {
    if (Enabled() && trigger == Trigger::OnClick) Send();
  }
  void OnDoubleClick() override {
    if (Enabled() && trigger == Trigger::OnDoubleClick) Send();
  }

 protected:
  // Whether the button may send now (a locked button may not).
  virtual bool CanSend() const { return true; }

  void Send() {
    if (functionName.empty() || !CanSend()) return;
    if (!target) target = &Object();
    engine::SceneObject* to = target.Get();
    if (includeChildren)
      to->BroadcastMessage(functionName, engine::Arg(num), engine::Receiver::Optional);
    else
      to->SendMessage(functionName, engine::Arg(num), engine::Receiver::Optional);
  }
};
