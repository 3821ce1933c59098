#pragma once
// The digit displays of the combat numbers: renderer 0 shows the units digit, 1 the tens and so
// on. Numbers of seven to nine digits show in thousands with the "K" mark; larger ones show
// 999999. The critical number also moves its decoration with the number's length; the countdown
// shows two digits, red from 5 down.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/IText.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/ui/Color.h"

// What the three displays share: the renderers and the ten digit sprites (scene data).
class ImgDigits : public engine::Component, public IText {
 public:
  std::vector<engine::Handle<engine::Sprite>> NumberRender;
  std::vector<std::string> Sprite;  // index = digit

  const engine::MethodTable* Methods() const override;

 protected:
  void HideAll();
  void ShowDigit(std::size_t i, std::int32_t digit);
  // The six-digit form with the thousands mark; shared by the plain and the critical number.
  void Draw(std::int32_t n, const engine::Handle<engine::SceneObject>& mark,
            const engine::Handle<engine::SceneObject>& markHidden);
};

class Img_Text : public ImgDigits {
 public:
  engine::Handle<engine::SceneObject> OB_K, OB_K_Deactive;
  void SetTextData(std::int32_t n) override { Draw(n, OB_K, OB_K_Deactive); }
};

class Img_Text_Cri : public ImgDigits {
 public:
  engine::Handle<engine::SceneObject> CRI_TEXT_POS, OB_K;
  void SetTextData(std::int32_t n) override;
};

class Img_Text_Timer : public ImgDigits {
 public:
  engine::Handle<engine::Animator> AniThis;
  void SetTextData(std::int32_t n) override;

 private:
  bool colourKept_ = false;
  engine::Color normal_;
};

// The number of decimal characters of a value of 0 or more.
std::int32_t DecimalLength(std::int32_t n);
