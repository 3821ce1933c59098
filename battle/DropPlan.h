#pragma once
// What a cleared stage pays besides gold, experience and counters: rolled once when the stage is
// set up, before the first monster appears, and only grown afterwards by the event material.
// The pick-ups that fly out of dead monsters show it slot by slot; the clear routine writes it
// into the save record; a defeat discards it.

#include <cstdint>

#include "core/FixedArray.h"

struct DropPlan {
  // Four waves of at most two pick-ups and the boss's two roll ten slots; the event material the
  // boss may drop after them takes one more, so what the player saw drop is all paid.
  static constexpr std::int32_t kSlots = 11;

  // The stage row's prizes (elements 12 to 22 of the stage descriptor).
  std::int32_t GET_ITEM_MATERIAL_INDEX = 0;
  float GET_ITEM_MATERIAL_PERSENT = 0;
  std::int32_t GET_ITEM_MATERIAL_NUMB = 1;
  std::int32_t GET_ITEM_MATERIAL_2_INDEX = 0;
  std::int32_t GET_ITEM_MATERIAL_2_NUMB = 1;
  std::int32_t GET_ITEM_EQ_TYPE = 0;
  std::int32_t GET_ITEM_EQ_INDEX = 0;
  float GET_ITEM_EQ_PERSENT = 0;
  std::int32_t GET_ITEM_EQ_MIN_RARE_CSV = 0;
  std::int32_t GET_ITEM_EQ_MAX_RARE_CSV = 0;

  // Material pick-ups shown after the kill of wave 0 to 3; element 4 after the boss.
  FixedArray<std::int32_t, 5> GET_ITEM_NUMB{"GET_ITEM_NUMB"};
  // Slots in use.
  std::int32_t max_getitem_numb_ = 0;
  // Material index (0: empty) and count of each slot.
  FixedArray<std::int32_t, kSlots> GET_ITEM_INDEX{"GET_ITEM_INDEX"};
  FixedArray<std::int32_t, kSlots> GET_ITEM_GETNUMB{"GET_ITEM_GETNUMB"};
  // Next slot to show as a pick-up.
  std::int32_t GET_ITEM_VIEW_COUNT_INDEX = 0;

  bool GET_ITEM_EQ_BOOL = false;
  std::int32_t GET_ITEM_EQ_RARE_MAXIUM = 1;
  // The row's own equipment prize, before a consolation piece replaced it (for the preview).
  std::int32_t GET_ITEM_EQ_TYPE_STAGE_INS = 1;
  std::int32_t GET_ITEM_EQ_INDEX_STAGE_INS = 1;
  bool GET_ITEM_CHARM_BOOL = false;
  std::int32_t GET_ITEM_CHARM_INDEX = 0;
  float GET_ITEM_CHARM_PERSENT = 0;
  bool GET_ITEM_ADV_BOOL = false;
  std::int32_t GET_ITEM_ADV_INDEX = 0;
  bool GET_ITEM_AVATOR_BOOL = false;
  std::int32_t GET_ITEM_AVATOR_INDEX = 0;
  std::int32_t GET_ITEM_AVATOR_NUMB = 0;
};
