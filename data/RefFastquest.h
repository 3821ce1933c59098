#pragma once
// One step of the guided quest chain.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefFastquest {
 public:
  TableText Q_NAME_STRING{};    // name text of the row
  int32_t Q_NAME = 0;           // id of the quest text
  int32_t Q_QUEST_TYPE_1 = 0;   // goal kind
  int32_t Q_QUEST_TYPE_2 = 0;   // goal sub-kind
  int32_t Q_QUEST_VALUE = 0;    // goal value
  int32_t Q_REWARD_TYPE_1 = 0;  // reward kind
  int32_t Q_REWARD_TYPE_2 = 0;  // reward sub-kind
  int32_t Q_REWARD_VALUE = 0;   // reward amount
  TableText Q_ETC{};            // spare text

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("Q_NAME_STRING", &RefFastquest::Q_NAME_STRING), Column("Q_NAME", &RefFastquest::Q_NAME),
        Column("Q_QUEST_TYPE_1", &RefFastquest::Q_QUEST_TYPE_1),
        Column("Q_QUEST_TYPE_2", &RefFastquest::Q_QUEST_TYPE_2), Column("Q_QUEST_VALUE", &RefFastquest::Q_QUEST_VALUE),
        Column("Q_REWARD_TYPE_1", &RefFastquest::Q_REWARD_TYPE_1),
        Column("Q_REWARD_TYPE_2", &RefFastquest::Q_REWARD_TYPE_2),
        Column("Q_REWARD_VALUE", &RefFastquest::Q_REWARD_VALUE), Column("Q_ETC", &RefFastquest::Q_ETC));
  }
};
