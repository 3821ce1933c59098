#pragma once
// One stage of the normal chapters (mode 0). Columns 19 to 23 hold the equipment drops; the rest
// is the stage row's head. Column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/StageRowHead.h"

class RefStage : public StageRowHead {
 public:
  int32_t EQ_1_TYPE = 0;      // equipment drop: slot type (eq_type)
  int32_t EQ_1_INDEX = 0;     // equipment drop 1: item index
  float EQ_1_PERSENT = 0.0f;  // equipment drop 1: chance, percent
  int32_t EQ_2_INDEX = 0;     // equipment drop 2: item index
  float EQ_2_PERSENT = 0.0f;  // equipment drop 2: chance, percent

  static constexpr auto Columns() {
    return ColumnsAround(
        std::make_tuple(Column("EQ_1_TYPE", &RefStage::EQ_1_TYPE), Column("EQ_1_INDEX", &RefStage::EQ_1_INDEX),
                        Column("EQ_1_PERSENT", &RefStage::EQ_1_PERSENT), Column("EQ_2_INDEX", &RefStage::EQ_2_INDEX),
                        Column("EQ_2_PERSENT", &RefStage::EQ_2_PERSENT)));
  }
};
