#pragma once
// An icon of a popup, named by message ("m" and a material number, "box_" and a box number).

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"

class Sprite_Message : public engine::Component {
 public:
  // Scene data; without one, the sprite of this object.
  engine::Handle<engine::Sprite> Sprite_This;

  void OnCreate() override {
    if (!Sprite_This) Sprite_This = GetComponent<engine::Sprite>();
  }
  void Set_Material(std::string name) {
    if (Sprite_This) Sprite_This->SetSpriteName(std::move(name));
  }
  const engine::MethodTable* Methods() const override {
    static const auto table =
        engine::MethodTable::Of<Sprite_Message>({{"Set_Material", &Sprite_Message::Set_Material}});
    return &table;
  }
};
