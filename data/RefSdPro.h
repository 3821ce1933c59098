#pragma once
// One proficiency step of a shield: its experience base, material base and the ability it raises per level.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <string>
#include <tuple>

#include "data/TableColumn.h"

class RefSdPro {
 public:
  std::string S_SCO_NAME_STRING{};  // name text of the row
  int32_t S_SCO_NAME_INT = 0;       // id of the collection name
  int32_t S_SCO_RARE = 0;           // rarity 1 to 7
  int32_t S_SCO_MON_INDEX = 0;      // index of the collected thing
  int32_t S_SCO_MON_NUM = 0;        // count of it required
  int32_t S_SCO_MAT_INDEX = 0;      // material index
  int32_t S_SCO_MAT_NUM = 0;        // material count
  int32_t S_SCO_SP_INDEX = 0;       // bonus ability: sp_index
  int32_t S_SCO_SP_VALUE = 0;       // bonus ability: value
  std::string S_SCO_ETC{};          // spare text

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("S_SCO_NAME_STRING", &RefSdPro::S_SCO_NAME_STRING), Column("S_SCO_NAME_INT", &RefSdPro::S_SCO_NAME_INT),
        Column("S_SCO_RARE", &RefSdPro::S_SCO_RARE), Column("S_SCO_MON_INDEX", &RefSdPro::S_SCO_MON_INDEX),
        Column("S_SCO_MON_NUM", &RefSdPro::S_SCO_MON_NUM), Column("S_SCO_MAT_INDEX", &RefSdPro::S_SCO_MAT_INDEX),
        Column("S_SCO_MAT_NUM", &RefSdPro::S_SCO_MAT_NUM), Column("S_SCO_SP_INDEX", &RefSdPro::S_SCO_SP_INDEX),
        Column("S_SCO_SP_VALUE", &RefSdPro::S_SCO_SP_VALUE), Column("S_SCO_ETC", &RefSdPro::S_SCO_ETC));
  }
};
