#pragma once
// Whether a tap on a button, or a drag of a slider, is taken now, and if not the one line that
// says why: the one question that the screen's numbering (UiText) and the injected input
// (Input::Tap, Input::Slide, and again when a queued tap or drag is handled) both ask, so that a
// control is numbered exactly when it is taken.
//
// Not taken: a control that is hidden, switched off or not tappable (its own answer); one under
// the shown modal panel on top (engine/ui/Modal.h), but for what is drawn after the panel on its
// canvas (a later popup); and, while the game holds input (Input::Held), every one but those of
// the popups that hold it (Input::HoldingPopups), so none at all while only waits hold it (an
// effect, a transfer, a cover).

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

class Reach {
 public:
  // The screen as it stands.
  static Reach Now();

  // "" when a tap on the button at `o` is taken, else why not ("Canvas/Play is covered by
  // Canvas/Popups/LevelUp", "Canvas/Play: input is locked for the level-up").
  std::string WhyNotTap(SceneObject& o) const;
  // The same for a drag of the slider at `o`.
  std::string WhyNotSlide(SceneObject& o) const;
  // The modal panel on top fills the screen and `o` is under it: a player does not see it.
  bool HiddenUnder(const SceneObject& o) const { return opaque_ && UnderModal(o); }

 private:
  std::string WhyNotReached(const SceneObject& o) const;
  bool UnderModal(const SceneObject& o) const;
  bool After(const SceneObject& o) const;
  bool InHoldingPopup(const SceneObject& o) const;
  void Find(SceneObject& o);

  SceneObject* modal_ = nullptr;  // the shown modal panel on top (the last in scene order)
  bool opaque_ = false;
  std::string held_;  // why the game holds input, "" when it does not
  std::vector<SceneObject*> holding_;
  std::unordered_map<const SceneObject*, size_t> order_;  // of every shown object
};

}  // namespace engine
