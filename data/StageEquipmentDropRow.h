#pragma once
// A stage of the boss raid (mode 1) and the beast forest (mode 2): one layout for both tables,
// each its own record type. Columns 19 to 23 hold a material count and the equipment drop; the
// rest is the stage row's head. Column 0, the row id, is the dictionary key and is not stored.
// Each table's own name for this layout is given in data/TableRecordsFwd.h.

#include <cstdint>
#include <tuple>

#include "data/StageRowHead.h"
#include "data/TableRecordsFwd.h"

template <int Mode>
class StageEquipmentDropRow : public StageRowHead {
 public:
  int32_t MATERIAL_NUMB = 0;       // material drop: count
  int32_t EQ_1_TYPE = 0;           // equipment drop: slot type (eq_type)
  int32_t EQ_1_MIN_RARE = 0;       // equipment drop: lowest rarity
  int32_t EQ_1_MAX_RARE = 0;       // equipment drop: highest rarity
  float EQ_1_PERSENT_RARE = 0.0f;  // equipment drop: rarity chance, percent

  static constexpr auto Columns() {
    return ColumnsAround(std::make_tuple(Column("MATERIAL_NUMB", &StageEquipmentDropRow::MATERIAL_NUMB),
                                         Column("EQ_1_TYPE", &StageEquipmentDropRow::EQ_1_TYPE),
                                         Column("EQ_1_MIN_RARE", &StageEquipmentDropRow::EQ_1_MIN_RARE),
                                         Column("EQ_1_MAX_RARE", &StageEquipmentDropRow::EQ_1_MAX_RARE),
                                         Column("EQ_1_PERSENT_RARE", &StageEquipmentDropRow::EQ_1_PERSENT_RARE)));
  }
};
