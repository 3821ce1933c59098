#pragma once
// Pointer events of the interface, for components that sit on a button's object (list cells,
// message buttons): the button hands each event to every enabled component of its object that
// implements this, in component order, while the button is tappable.
//
//   class BtnMsg : public engine::Component, public engine::PointerEvents { ... };
//
// A tap is: OnPress(true), OnPress(false), OnClick(), and OnDoubleClick() when it came within
// Button::kDoubleClickSeconds (real time) of the previous tap on the same button.

namespace engine {

class PointerEvents {
 public:
  virtual ~PointerEvents() = default;
  virtual void OnClick() {}
  virtual void OnDoubleClick() {}
  virtual void OnHover(bool over) { (void)over; }
  virtual void OnPress(bool pressed) { (void)pressed; }
  virtual void OnSelect(bool selected) { (void)selected; }
};

// How the player is steering the interface; some widgets treat a controller's selection as
// hovering.
enum class ControlScheme { Touch, Mouse, Controller };

}  // namespace engine
