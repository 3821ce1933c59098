#pragma once
// A reward cell of the result list and of the reward popups: icon, frame colour, count and number.

#include <cstdint>

#include "core/FixedArray.h"
#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Item_Mat : public engine::Component {
 public:
  using LabelRef = engine::Handle<engine::Label>;
  using SpriteRef = engine::Handle<engine::Sprite>;

  FixedArray<SpriteRef, 2> Sprite_Frame{"Sprite_Frame"};
  SpriteRef Sprite_Glow;
  SpriteRef Sprite_Icon_Material;
  LabelRef Label_Numb;
  // May be absent.
  LabelRef Label_No;

  const engine::MethodTable* Methods() const override;

  // (material index, count)
  void SetUI_Mat(engine::IntPair mat);
  // (item type, index, count)
  void SetUI_Item(engine::IntTriple item);
  // (index, equipment type)
  void SetUI_Equipment(engine::IntPair eq);
  void SetUI_Avator(std::int32_t index, std::int32_t count);
  void SetUI_Artipact(std::int32_t key);
  void SetUI_Numb(std::int32_t count);
};
