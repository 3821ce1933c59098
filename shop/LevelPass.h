#pragma once
// What tells the three level passes apart: their claim flags in the record, their step levels in
// the rules object and the product that opens their paid track. One row per pass, 3 to 5.

#include <cstdint>
#include <optional>

#include "core/save/GameData.h"
#include "rules/DataBaseScript.h"

struct LevelPass {
  static constexpr std::int32_t kSteps = 10;

  SaveArray<bool>* paid_end;
  SaveArray<bool>* free_end;
  const SceneArray<std::int32_t, 20>* step_levels;
  std::int32_t product;

  // Nothing for a pass number other than 3 to 5.
  static std::optional<LevelPass> Of(std::int32_t pass, GameData& record, const DataBaseScript& rules) {
    switch (pass) {
      case 3:
        return LevelPass{&record.GOALPACK_3_END, &record.GOALPACK_3_FREE_END, &rules.GOAL_LV_3, 16};
      case 4:
        return LevelPass{&record.GOALPACK_4_END, &record.GOALPACK_4_FREE_END, &rules.GOAL_LV_4, 17};
      case 5:
        return LevelPass{&record.GOALPACK_5_END, &record.GOALPACK_5_FREE_END, &rules.GOAL_LV_5, 18};
      default:
        return std::nullopt;
    }
  }
};
