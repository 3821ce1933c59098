/*
 * Turns a value into digit sprites, one renderer per digit with the units first. SetTextData
 * clamps the value to 0, hides the renderers through HideAll and lights the ones it needs with
 * ShowDigit, while DecimalLength and DigitAt take the number apart. The plain and the critical
 * number share Draw; the countdown draws for itself so that it can tint its units digit and replay
 * its clip.
 */
#include "battle/Img_Text.h"

#include <algorithm>

#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Sprite.h"

std::int32_t DecimalLength(std::int32_t n) {
  std::int32_t length = 1;
  for (std::int32_t rest = n; rest >= 10; rest /= 10) ++length;
  return length;
}

namespace {

// Digit i of n, 0 being the units.
std::int32_t DigitAt(std::int32_t n, std::int32_t i) {
  // Dropping i digits leaves the wanted one in the units place: for digit 2 of 1234, n becomes 12
  // and the result is 2.
  for (std::int32_t k = 0; k < i; ++k) n /= 10;
  return n % 10;
}

}  // namespace

const engine::MethodTable* ImgDigits::Methods() const {
  static const auto table = engine::MethodTable::Of<ImgDigits>({
      {"SetTextData", &ImgDigits::SetTextData},
  });
  return &table;
}

void ImgDigits::HideAll() {
  for (auto& r : NumberRender)
    if (r) r->SetEnabled(false);
}

void ImgDigits::ShowDigit(std::size_t i, std::int32_t digit) {
  // An index beyond the renderers, or an empty slot among them, is skipped, so a long number loses
  // its high digits.
  if (i >= NumberRender.size() || !NumberRender[i]) return;
  engine::Sprite& renderer = *NumberRender[i];
  renderer.SetEnabled(true);
  if (digit >= 0 && static_cast<std::size_t>(digit) < Sprite.size())
    renderer.SetSpriteName(Sprite[static_cast<std::size_t>(digit)]);
}

void ImgDigits::Draw(std::int32_t n, const engine::Handle<engine::SceneObject>& mark,
                     const engine::Handle<engine::SceneObject>& markHidden) {
  n = std::max(n, 0);
  HideAll();
  const std::int32_t length = DecimalLength(n);
  if (length <= 6) {
    for (std::int32_t i = 0; i < length; ++i) ShowDigit(static_cast<std::size_t>(i), DigitAt(n, i));
  } else if (length <= 9) {
    // 1234567 has length 7, so i runs from 0 to 3 and reads digits 3 to 6: the renderers show 1234
    // and the mark stands for the thousands.
    for (std::int32_t i = 0; i <= length - 4; ++i) ShowDigit(static_cast<std::size_t>(i), DigitAt(n, i + 3));
    if (mark) mark->SetActive(true);
    if (markHidden) markHidden->SetActive(false);
  } else {
    for (std::size_t i = 0; i < NumberRender.size(); ++i) ShowDigit(i, 9);
  }
}

void Img_Text_Cri::SetTextData(std::int32_t n) {
  const std::int32_t length = DecimalLength(std::max(n, 0));
  // Each digit after the first shifts the decoration by -0.037: x is 0.225 for one digit and 0.114
  // for four.
  if (CRI_TEXT_POS) CRI_TEXT_POS->SetLocalPosition({static_cast<float>(length - 1) * -0.037f + 0.225f, 0.108f, 0});
  Draw(n, OB_K, {});
}

void Img_Text_Timer::SetTextData(std::int32_t n) {
  n = std::max(n, 0);
  HideAll();
  const std::int32_t shown = std::min<std::int32_t>(DecimalLength(n), static_cast<std::int32_t>(NumberRender.size()));
  for (std::int32_t i = 0; i < shown; ++i) ShowDigit(static_cast<std::size_t>(i), DigitAt(n, i));
  if (!NumberRender.empty() && NumberRender[0]) {
    engine::Sprite& units = *NumberRender[0];
    // The scene's colour is read once, before the first tint; read later, it could be the red
    // itself.
    if (!colourKept_) {
      normal_ = units.GetColor();
      colourKept_ = true;
    }
    units.SetColor(n <= 5 ? engine::Color{1, 0, 0, normal_.a} : normal_);
  }
  if (AniThis) AniThis->Play(AniThis->CurrentClip().empty() ? "Count" : AniThis->CurrentClip());
}
