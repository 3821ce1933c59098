#include "engine/ui/Reach.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Modal.h"

namespace engine {
namespace {

bool Inside(const SceneObject& o, const SceneObject& panel) {
  for (const SceneObject* p = &o; p; p = p->Parent())
    if (p == &panel) return true;
  return false;
}

const SceneObject* RootOf(const SceneObject& o) {
  const SceneObject* p = &o;
  while (p->Parent()) p = p->Parent();
  return p;
}

}  // namespace

Reach Reach::Now() {
  Reach reach;
  for (SceneObject* root : Scenes::Roots()) reach.Find(*root);
  reach.held_ = Input::Held();
  if (!reach.held_.empty()) reach.holding_ = Input::HoldingPopups();
  return reach;
}

void Reach::Find(SceneObject& o) {
  if (!o.ActiveInHierarchy()) return;
  order_.emplace(&o, order_.size());
  if (auto* m = o.GetComponent<Modal>(); m && m->Enabled()) {
    modal_ = &o;
    opaque_ = m->Opaque;
  }
  for (size_t i = 0; i < o.ChildCount(); i++) Find(o.Child(i));
}

std::string Reach::WhyNotTap(SceneObject& o) const {
  const Button* b = o.GetComponent<Button>();
  if (!b) return o.Path() + " is not a button";
  if (std::string why = b->WhyNotTappable(); !why.empty()) return why;
  return WhyNotReached(o);
}

std::string Reach::WhyNotSlide(SceneObject& o) const {
  const Slider* s = o.GetComponent<Slider>();
  if (!s) return o.Path() + " is not a slider";
  if (std::string why = s->WhyNotSettable(); !why.empty()) return why;
  return WhyNotReached(o);
}

// What covers it is named first: the popup a player sees over it says more than the lock.
std::string Reach::WhyNotReached(const SceneObject& o) const {
  if (UnderModal(o)) return o.Path() + " is covered by " + modal_->Path();
  if (!held_.empty() && !InHoldingPopup(o)) return o.Path() + ": " + held_;
  return "";
}

// Under the panel: neither in it nor holding it, nor drawn after it on its canvas (a later popup
// is on top of it).
bool Reach::UnderModal(const SceneObject& o) const {
  if (!modal_ || Inside(o, *modal_) || Inside(*modal_, o)) return false;
  return !After(o);
}

bool Reach::After(const SceneObject& o) const {
  auto at = order_.find(&o);
  return at != order_.end() && at->second > order_.at(modal_) && RootOf(o) == RootOf(*modal_);
}

bool Reach::InHoldingPopup(const SceneObject& o) const {
  return std::any_of(holding_.begin(), holding_.end(), [&o](const SceneObject* p) { return p && Inside(o, *p); });
}

}  // namespace engine
