#pragma once
// A stage of modes 4, 5, 10 and 11: one layout for the four tables, each its own record type.
// Columns 19 to 23 hold a second and a third drop instead of the equipment drop; the rest is the
// stage row's head. Column 0, the row id, is the dictionary key and is not stored.
// Each table's own name for this layout is given in data/TableRecordsFwd.h.

#include <cstdint>
#include <tuple>

#include "data/StageRowHead.h"
#include "data/TableRecordsFwd.h"

template <int Mode>
class StageExtraDropsRow : public StageRowHead {
 public:
  int32_t MATERIAL_2_TYPE = 0;      // second drop: kind
  int32_t MATERIAL_2_INDEX = 0;     // second drop: index
  float MATERIAL_2_PERSENT = 0.0f;  // second drop: chance, percent
  int32_t MATERIAL_3_INDEX = 0;     // third drop: index
  float MATERIAL_3_PERSENT = 0.0f;  // third drop: chance, percent

  static constexpr auto Columns() {
    return ColumnsAround(std::make_tuple(Column("MATERIAL_2_TYPE", &StageExtraDropsRow::MATERIAL_2_TYPE),
                                         Column("MATERIAL_2_INDEX", &StageExtraDropsRow::MATERIAL_2_INDEX),
                                         Column("MATERIAL_2_PERSENT", &StageExtraDropsRow::MATERIAL_2_PERSENT),
                                         Column("MATERIAL_3_INDEX", &StageExtraDropsRow::MATERIAL_3_INDEX),
                                         Column("MATERIAL_3_PERSENT", &StageExtraDropsRow::MATERIAL_3_PERSENT)));
  }
};
