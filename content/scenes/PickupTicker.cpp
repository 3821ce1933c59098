// The battle screen's pick-up ticker: three lines, each a picture of a material or of an item
// and the count, fading out.

#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "shop/UI_Manager_Get_Item.h"

// Builds the ticker's objects and wires them into one UI_Manager_Get_Item inside its setup
// callback. The same index i is used in each of its arrays, so a line's holder, background, fade,
// two pictures and count stay together. The pictures and the count start empty, and nothing here
// fills them or starts a fade.
void AddPickupTicker(engine::SceneObject& canvas) {
  auto& ticker = engine::SceneObject::Create("PickupTicker", &canvas);
  ticker.AddComponent<UI_Manager_Get_Item>([&](UI_Manager_Get_Item& t) {
    for (std::size_t i = 0; i < UI_Manager_Get_Item::kLines; i++) {
      auto& line = engine::SceneObject::Create("Line" + std::to_string(i), &ticker);
      // Lines stack downwards, 40 units apart: y is 0, -40 and -80.
      line.SetLocalPosition({0, -40.0f * static_cast<float>(i), 0});
      t.OB_GET_ITEMS_UI[i] = &line;
      t.Sprite_Alpha[i] = &line.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("bg_line"); });
      t.Tween_Alpha[i] = &line.AddComponent<engine::TweenAlpha>([](engine::TweenAlpha& a) {
        a.SetDuration(5);
        a.SetEnabled(false);
      });
      t.Sprite_Get_Item[i] = scenes::Picture(line, "Material", "").GetComponent<engine::Sprite>();
      t.Sprite_Get_Item_Equipmnet[i] = scenes::Picture(line, "Item", "").GetComponent<engine::Sprite>();
      t.Label_Get_Item[i] = scenes::Text(line, "Count", "").GetComponent<engine::Label>();
    }
  });
}
