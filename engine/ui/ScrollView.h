#pragma once
// A window onto a longer list: its content object slides along one axis under a view of a
// fixed size. The scroll offset runs from 0 (the start of the list in view) to the content's
// length minus the view's; a vertical list moves its content up as it scrolls down. The
// content's length is set, or taken from a Grid on the content. A scroll bar, when given,
// follows the offset as a value 0..1 and moves the view when dragged.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

namespace engine {

class Slider;

class ScrollView : public Component {
 public:
  enum class Movement { Vertical, Horizontal };

  Movement movement = Movement::Vertical;
  float viewSize = 500.0f;

  // The content; its local position when set is the start position.
  void SetContent(SceneObject* content);
  SceneObject* Content() const { return content_.Get(); }
  // A fixed content length; a negative one (the default) measures the content's Grid.
  void SetContentSize(float size) { contentSize_ = size; }
  float ContentSize() const;
  void SetScrollBar(Slider* bar);

  float Offset() const { return offset_; }
  float MaxOffset() const;
  // Held within 0..MaxOffset.
  void ScrollTo(float offset);
  void ScrollBy(float delta) { ScrollTo(offset_ + delta); }
  // 0..1 of the way along.
  void SetScrollValue(float value);
  // Back to the start of the list.
  void ResetPosition() { ScrollTo(0.0f); }

  const MethodTable* Methods() const override;

 private:
  void Place();

  Handle<SceneObject> content_;
  Vector3 start_;
  float contentSize_ = -1.0f;
  float offset_ = 0.0f;
  Handle<Slider> bar_;
  bool syncing_ = false;
};

}  // namespace engine
