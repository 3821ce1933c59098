#pragma once
// A row of star sprites that shows a grade: empty and full stars up to the row's length, then
// the brighter stars of the grades above it.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"

class Set_Star_Grade : public engine::Component {
 public:
  SceneList<engine::Sprite> Sprite_Star{"Sprite_Star"};
  std::int32_t max_numb = 5;

  // A grade on a row of any length: up to the row's length full stars, above it "star_full_5".
  void SetStar_Ob(std::int32_t star);
  // A grade on a row of six: up to six full stars, then "star_full_2"; 0 hides the row's stars.
  void SetStar(std::int32_t numb);

  const engine::MethodTable* Methods() const override;
};
