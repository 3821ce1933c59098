// The three tweens' Apply, one line of arithmetic each.

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"

namespace engine {
namespace {
// From 1 to 0 at factor 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
}  // namespace

// The value is kept for Value(), which therefore reports the last alpha applied, not one read back
// from a sprite. Components are looked up on every call, so a sprite added during the fade joins
// in.
void TweenAlpha::Apply(float factor) {
  value_ = Lerp(from, to, factor);
  for (Sprite* s : Object().GetComponents<Sprite>()) s->SetAlpha(value_);
  for (Label* l : Object().GetComponents<Label>()) l->SetAlpha(value_);
}

void TweenPosition::Apply(float factor) { Object().SetLocalPosition(Lerp(from, to, factor)); }

void TweenScale::Apply(float factor) { Object().SetLocalScale(Lerp(from, to, factor)); }

}  // namespace engine
