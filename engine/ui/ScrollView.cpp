/*
 * Slides a content object by an offset held between 0 and MaxOffset. Scrolling calls end in
 * ScrollTo, which clamps the offset and lets Place move the content and update the bar. A drag of
 * the bar comes back through SetScrollValue, with syncing_ keeping the two directions apart.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Grid.h"

namespace engine {

void ScrollView::SetContent(SceneObject* content) {
  content_ = content;
  if (content) start_ = content->LocalPosition();
  offset_ = 0.0f;
}

float ScrollView::ContentSize() const {
  if (contentSize_ >= 0.0f) return contentSize_;
  SceneObject* content = content_.Get();
  Grid* grid = content ? content->GetComponent<Grid>() : nullptr;
  if (!grid) return 0.0f;
  int shown = 0;
  // Counted afresh rather than taken from the grid's CellCount, which only changes at a
  // Reposition.
  for (SceneObject* c : content->Children())
    if (!grid->hideInactive || c->ActiveSelf()) shown++;
  Vec2 extent = grid->layout.Extent(shown);
  return movement == Movement::Vertical ? extent.y : extent.x;
}

// Content shorter than the view gives 0, so it cannot scroll.
float ScrollView::MaxOffset() const { return std::max(0.0f, ContentSize() - viewSize); }

void ScrollView::ScrollTo(float offset) {
  offset_ = std::isnan(offset) ? 0.0f : std::clamp(offset, 0.0f, MaxOffset());
  Place();
}

void ScrollView::SetScrollValue(float value) {
  if (std::isnan(value)) value = 0.0f;
  ScrollTo(std::clamp(value, 0.0f, 1.0f) * MaxOffset());
}

void ScrollView::SetScrollBar(Slider* bar) {
  bar_ = bar;
  if (!bar) return;
  Handle<ScrollView> self(this);
  // The bar keeps this callback and may outlive the view, so it holds a handle and checks it at
  // each call.
  bar->SetOnChange([self](float v) {
    if (ScrollView* view = self.Get(); view && !view->syncing_) view->SetScrollValue(v);
  });
  Place();
}

void ScrollView::Place() {
  if (SceneObject* content = content_.Get()) {
    // Worked out from the start position each time, so repeated moves do not add up.
    Vector3 p = start_;
    if (movement == Movement::Vertical)
      p.y += offset_;
    else
      p.x -= offset_;
    content->SetLocalPosition(p);
  }
  if (Slider* bar = bar_.Get()) {
    float max = MaxOffset();
    // Setting the bar's value fires its change callback; the flag makes that callback ignore it,
    // or Place would be entered again from within.
    syncing_ = true;
    // With content 800 and view 500 the maximum is 300, so offset 150 shows as 0.5; a maximum of 0
    // would divide by zero.
    bar->SetValue(max > 0.0f ? offset_ / max : 0.0f);
    syncing_ = false;
  }
}

const MethodTable* ScrollView::Methods() const {
  static const auto table = MethodTable::Of<ScrollView>({
      {"ResetPosition", &ScrollView::ResetPosition},
      {"SetScrollValue", &ScrollView::SetScrollValue},
  });
  return &table;
}

}  // namespace engine
