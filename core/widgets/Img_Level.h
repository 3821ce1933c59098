#pragma once
// A number drawn with digit sprites: renderer 0 is the units digit. Levels show up to six
// digits, centred by moving POS_NUMB.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"

class Img_Level : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Sprite>> NumberRender;
  std::vector<std::string> Sprite;               // the ten digit sprites, 0 to 9
  engine::Handle<engine::SceneObject> POS_NUMB;  // optional
  float Pos_Float = 0;

  // Six-digit form; above 999999 shows 999999.
  void SetTextData_Lv(int32_t n);
  // Two-digit form; 100 and above show 99.
  void SetTextData(int32_t n);

 private:
  void HideAll();
  // Shows renderer i with a digit; renderers the scene lacks are skipped.
  void ShowDigit(size_t i, int32_t digit, bool shown = true);
};
