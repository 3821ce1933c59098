#pragma once
// The weapon and shield lists of the save record: four parallel arrays (index, plus, break,
// lock), one piece per entry, packed from entry 0. Weapon entry 0 is the main weapon, entry 1
// the support weapon; shield entry 0 is the worn shield. These functions only move pieces; the
// lobby's actions pay, save and redraw around them.

#include <cstdint>

#include "core/save/SaveArray.h"

struct GameData;

struct ListPiece {
  std::int32_t index = 0;
  std::int32_t plus = 0;
  std::int32_t brk = 0;
  bool lock = false;
  friend bool operator==(const ListPiece&, const ListPiece&) = default;
};

struct PackedList {
  SaveArray<std::int32_t>& index;
  SaveArray<std::int32_t>& plus;
  SaveArray<std::int32_t>& brk;
  SaveArray<bool>& lock;

  static PackedList Weapons(GameData& record);
  static PackedList Shields(GameData& record);

  // Entries every array has (a record from an older build may hold shorter ones).
  std::int32_t Size() const;
  bool Has(std::int32_t e) const { return e >= 0 && e < Size(); }
  ListPiece Get(std::int32_t e) const;
  void Set(std::int32_t e, const ListPiece& piece);
  bool Empty(std::int32_t e) const { return !Has(e) || index[e] <= 0; }
};

namespace WeaponLists {

// Puts weapon entry e into slot (0 main, 1 support). From a spare entry the piece that leaves the
// slot becomes the first spare (entry 2) and the spares before e move one later; between the two
// slots it is a swap. Equipping the slot's own entry changes nothing. False when nothing moved.
bool EquipWeapon(PackedList& list, std::int32_t e, std::int32_t slot);
// Puts shield entry e into entry 0; the shields before it move one later.
bool EquipShield(PackedList& list, std::int32_t e);
// Takes entry e out and closes the gap: the later entries move one earlier, the last is emptied.
bool Remove(PackedList& list, std::int32_t e);
// The first empty entry, -1 when the list is full (never entry 0 of a full list).
std::int32_t FirstFreeEntry(const PackedList& list);
// A new piece in the first empty entry; its entry, or -1 when the list is full.
std::int32_t Add(PackedList& list, std::int32_t index, std::int32_t plus, bool locked);

}  // namespace WeaponLists
