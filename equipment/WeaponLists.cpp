/*
 * Moves pieces within the four parallel arrays of a weapon or shield list. A PackedList holds
 * references, so Set writes straight into the record it was made from. Each operation checks its
 * entry first and then moves whole pieces, which keeps index, plus, break and lock together.
 */
#include "equipment/WeaponLists.h"

#include <algorithm>

#include "core/save/GameData.h"

PackedList PackedList::Weapons(GameData& record) {
  return {record.Inven_Weapon_Index, record.Inven_Weapon_Plus, record.Inven_Weapon_Break, record.Inven_Weapon_Lock};
}

PackedList PackedList::Shields(GameData& record) {
  return {record.Inven_Shield_Index, record.Inven_Shield_Plus, record.Inven_Shield_Break, record.Inven_Shield_Lock};
}

// The shortest array decides: lengths 50, 50, 40 and 50 give 40, so no access runs past an array.
std::int32_t PackedList::Size() const { return std::min({index.Length(), plus.Length(), brk.Length(), lock.Length()}); }

ListPiece PackedList::Get(std::int32_t e) const { return {index[e], plus[e], brk[e], lock[e]}; }

void PackedList::Set(std::int32_t e, const ListPiece& piece) {
  index[e] = piece.index;
  plus[e] = piece.plus;
  brk[e] = piece.brk;
  lock[e] = piece.lock;
}

namespace WeaponLists {

bool EquipWeapon(PackedList& list, std::int32_t e, std::int32_t slot) {
  if (slot != 0 && slot != 1) return false;
  if (!list.Has(e) || !list.Has(1) || e == slot) return false;
  // Both entries are slots and differ here, so the move is a swap.
  if (e <= 1) {
    const ListPiece main = list.Get(0);
    list.Set(0, list.Get(1));
    list.Set(1, main);
    return true;
  }
  const ListPiece chosen = list.Get(e);
  const ListPiece left = list.Get(slot);
  // Runs from the back so that each piece is copied before it is overwritten. With A B C D E, e =
  // 4 and slot 0, the result is E B A C D.
  for (std::int32_t i = e; i > 2; i--) list.Set(i, list.Get(i - 1));
  list.Set(2, left);
  list.Set(slot, chosen);
  return true;
}

bool EquipShield(PackedList& list, std::int32_t e) {
  if (!list.Has(e) || e == 0) return false;
  const ListPiece chosen = list.Get(e);
  for (std::int32_t i = e; i > 0; i--) list.Set(i, list.Get(i - 1));
  list.Set(0, chosen);
  return true;
}

bool Remove(PackedList& list, std::int32_t e) {
  if (!list.Has(e)) return false;
  const std::int32_t last = list.Size() - 1;
  for (std::int32_t i = e; i < last; i++) list.Set(i, list.Get(i + 1));
  // After the shift the last piece exists twice; the default piece, with index 0, frees the entry
  // for Add.
  list.Set(last, ListPiece{});
  return true;
}

std::int32_t FirstFreeEntry(const PackedList& list) {
  for (std::int32_t i = 0; i < list.Size(); i++)
    if (list.index[i] == 0) return i;
  return -1;
}

std::int32_t Add(PackedList& list, std::int32_t index, std::int32_t plus, bool locked) {
  const std::int32_t e = FirstFreeEntry(list);
  if (e < 0) return -1;
  list.Set(e, ListPiece{index, plus, 0, locked});
  return e;
}

}  // namespace WeaponLists
