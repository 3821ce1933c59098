/*
 * Builds a named child object under a given parent and equips it with a label, a sprite or a
 * button plus caption, returning the object so that callers can attach more to it.
 */
#include "content/scenes/SceneWidgets.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace scenes {

engine::SceneObject& Text(engine::SceneObject& parent, const char* name, std::string text) {
  auto& o = engine::SceneObject::Create(name, &parent);
  // The setup captures the parameter by reference and moves out of it, so AddComponent must run it
  // before this function returns.
  o.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(std::move(text)); });
  return o;
}

engine::SceneObject& Picture(engine::SceneObject& parent, const char* name, std::string sprite) {
  auto& o = engine::SceneObject::Create(name, &parent);
  o.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(std::move(sprite)); });
  return o;
}

engine::SceneObject& ButtonTo(engine::SceneObject& parent, const char* name, std::string caption,
                              engine::SceneObject& target, const char* method, engine::Arg argument) {
  auto& o = engine::SceneObject::Create(name, &parent);
  o.AddComponent<engine::Button>([&](engine::Button& b) { b.Set(&target, method, std::move(argument)); });
  o.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(std::move(caption)); });
  return o;
}

}  // namespace scenes
