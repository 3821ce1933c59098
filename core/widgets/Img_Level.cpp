/*
 * Draws numbers by assigning digit sprites to renderers. Both setters hide every renderer before
 * enabling those for the new number, so no digit of an earlier, longer number stays visible.
 */
#include "core/widgets/Img_Level.h"

#include <cstdlib>

void Img_Level::HideAll() {
  for (auto& r : NumberRender)
    if (r) r->SetEnabled(false);
}

void Img_Level::ShowDigit(size_t i, int32_t digit, bool shown) {
  if (i >= NumberRender.size() || !NumberRender[i]) return;
  engine::Sprite& renderer = *NumberRender[i];
  if (shown) renderer.SetEnabled(true);
  if (digit >= 0 && static_cast<size_t>(digit) < Sprite.size())
    renderer.SetSpriteName(Sprite[static_cast<size_t>(digit)]);
}

void Img_Level::SetTextData_Lv(int32_t n) {
  HideAll();
  // Widening to 64 bits keeps abs defined for the smallest int32_t; the sign is not drawn.
  const std::string digits = std::to_string(std::abs(static_cast<int64_t>(n)));
  const size_t length = digits.size();
  if (length >= 7) {
    for (auto& r : NumberRender)
      if (r) r->SetEnabled(true);
    for (size_t i = 0; i < 6; ++i) ShowDigit(i, 9);
    return;
  }
  for (size_t i = 0; i < 6; ++i) {
    // Digit i counts from the units; places beyond the number read 0 and stay hidden.
    int32_t digit = i < length ? digits[length - 1 - i] - '0' : 0;
    ShowDigit(i, digit, i < length);
  }
  if (POS_NUMB) {
    // Each place short of six shifts the group by -0.4: three digits give 3 * -0.4 = -1.2.
    Pos_Float = static_cast<float>(6 - static_cast<int>(length)) * -0.4f;
    POS_NUMB->SetLocalPosition({Pos_Float, 0, 0});
  }
}

void Img_Level::SetTextData(int32_t n) {
  HideAll();
  // A single digit uses renderer 1, the tens place of longer numbers: 7 enables renderer 1 alone,
  // while 42 puts 2 in renderer 0 and 4 in renderer 1.
  if (n <= 0) {
    ShowDigit(1, 0);
  } else if (n < 10) {
    ShowDigit(1, n);
  } else if (n < 100) {
    ShowDigit(0, n % 10);
    ShowDigit(1, n / 10);
  } else {
    for (auto& r : NumberRender)
      if (r) r->SetEnabled(true);
    ShowDigit(0, 9);
    ShowDigit(1, 9);
  }
}
