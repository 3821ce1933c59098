#pragma once
// Room in a weapon or shield list. The end-entry tests of the rules (entries 99, 89, 45) are a
// true count only for a list packed from the front; a stored or cloud record can hold one that
// is not, so whatever places several items counts the free entries as well.

#include <cstdint>

#include "core/save/SaveArray.h"

namespace inventory_room {

// Free entries of a list: a full list (entry 0 included) has none, whatever its packing.
inline std::int32_t FreeEntries(const SaveArray<std::int32_t>& list) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < list.Length(); ++i)
    if (list[i] == 0) ++n;
  return n;
}

}  // namespace inventory_room
