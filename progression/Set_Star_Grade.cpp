// The star rows of the potion screen and the grade cards.

#include "progression/Set_Star_Grade.h"

#include <algorithm>

#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace {

// Stars [0, count) of the row (as far as the row goes) take one look.
void Paint(const SceneList<engine::Sprite>& stars, std::int32_t count, const char* sprite, float alpha) {
  stars.Each([&](std::int32_t i, engine::Sprite& s) {
    // A count of zero or less touches no star, and one beyond the row stops at its end.
    if (i >= count) return;
    s.SetSpriteName(sprite);
    s.SetAlpha(alpha);
  });
}

void Enable(const SceneList<engine::Sprite>& stars, std::int32_t count, bool on) {
  stars.Each([&](std::int32_t i, engine::Sprite& s) {
    if (i >= count) return;
    s.Object().SetActive(on);
    if (on) s.SetAlpha(1.0f);
  });
}

}  // namespace

// Each grade is painted in two passes, the whole row first and the leading stars over it, so the
// order matters. On a row of five, grade 7 paints five "star_full" and then turns the first two
// into "star_full_5".
void Set_Star_Grade::SetStar_Ob(std::int32_t star) {
  max_numb = Sprite_Star.Length();
  Enable(Sprite_Star, max_numb, true);
  if (star <= 5) {
    Paint(Sprite_Star, max_numb, "star_empty", 0.7f);
    Paint(Sprite_Star, star, "star_full", 1.0f);
  } else if (star <= 10) {
    Paint(Sprite_Star, max_numb, "star_full", 1.0f);
    Paint(Sprite_Star, star - 5, "star_full_5", 1.0f);
  } else {
    Paint(Sprite_Star, max_numb, "star_full_5", 1.0f);
  }
}

// Grade 8 paints six "star_full" and then the first two as "star_full_2"; from 13 on all six stay
// "star_full_2".
void Set_Star_Grade::SetStar(std::int32_t numb) {
  constexpr std::int32_t kSix = 6;
  Enable(Sprite_Star, kSix, true);
  if (numb <= 6) {
    Paint(Sprite_Star, kSix, "star_empty", 0.7f);
    Paint(Sprite_Star, numb, "star_full", 1.0f);
  } else if (numb <= 12) {
    Paint(Sprite_Star, kSix, "star_full", 1.0f);
    Paint(Sprite_Star, numb - 6, "star_full_2", 1.0f);
  } else {
    Paint(Sprite_Star, kSix, "star_full_2", 1.0f);
  }
  // This has to come last, because the Enable at the top switches the stars on for grade 0 too.
  if (numb == 0) Enable(Sprite_Star, kSix, false);
}

const engine::MethodTable* Set_Star_Grade::Methods() const {
  static const auto table = engine::MethodTable::Of<Set_Star_Grade>({
      {"SetStar_Ob", &Set_Star_Grade::SetStar_Ob},
      {"SetStar", &Set_Star_Grade::SetStar},
  });
  return &table;
}
