#pragma once
// The collections as the lobby's collection screens see them: for each kind, where its enabled
// flags and levels live, how one table row reads, what is handed in and how it is taken. The
// enable and level-up handlers and the rows share these, so a kind differs from another only
// by its line in the tables of CollectionKinds.cpp.

#include <array>
#include <cstdint>

#include "core/save/GameData.h"

class DataBaseScript;

namespace collections {

// `Collection_Kind`: the numbering Lobby_Collection's operations take (5 is not used).
enum Kind : std::int32_t {
  Monster = 1,
  Equipment = 2,
  Material = 3,
  Equipment2 = 4,
  WeaponSoul = 6,
  ShieldSoul = 7,
  SkinPiece = 8,
};

// One row of a single-stock collection (monster, weapon soul, shield soul, skin piece).
struct CountEntry {
  std::int32_t name_int = 0, rare = 0;
  std::int32_t thing = 0, thing_num = 0;  // what is handed in, and its base amount
  std::int32_t mat = 0, mat_num = 0;      // the level-up material and its base amount
  std::int32_t sp_index = 0, sp_value = 0;
};

struct SingleKind {
  Kind kind;
  // What the collection takes, as a refused tap names it ("weapon souls").
  const char* what;
  SaveArray<bool> GameData::*flag;
  SaveArray<std::int32_t> GameData::*level;
  CountEntry (*row)(std::int32_t n);
  // The stock of the thing handed in, and taking from it.
  double (*held)(GameData& record, std::int32_t thing);
  void (*take)(GameData& record, std::int32_t thing, double amount);
  std::int32_t (*max_lv)(const DataBaseScript& db, std::int32_t n);
  // Needs of the next level from level lv (base x (lv + 1)) and the extra bonus (base x lv).
  std::int32_t (DataBaseScript::*need_thing)(std::int32_t base, std::int32_t lv) const;
  std::int32_t (DataBaseScript::*need_mat)(std::int32_t base, std::int32_t lv) const;
  std::int32_t (DataBaseScript::*plus)(std::int32_t base, std::int32_t lv) const;
};

// Kinds 1, 6, 7 and 8; null for any other number.
const SingleKind* Single(std::int32_t kind);

// One row of an equipment collection: four items of four slot types, and their copies.
struct EqEntry {
  std::int32_t rare = 0, sp_index = 0, sp_value = 0;
  std::array<std::int32_t, 4> item{}, num{};
};

struct EqKind {
  Kind kind;
  SaveArray<bool> GameData::*flag;
  EqEntry (*row)(std::int32_t n);
  std::array<std::int32_t, 4> types;
  std::array<SaveArray<std::int32_t> GameData::*, 4> copies;
};

// Kind 2 (helmet, glove, armour, belt) or kind 4 (wing, shoes, ring, pet).
const EqKind& Eq(bool second);

// One row of the material collection: five slots, material 0 marks an empty one.
struct MatEntry {
  std::int32_t rare = 0, sp_index = 0, sp_value = 0;
  std::array<std::int32_t, 5> mat{}, num{};
};
MatEntry Mat(std::int32_t n);

// What each material of a row needs in all: a material named in two slots needs both counts
// from its one stock.
std::array<std::int32_t, 5> Summed(const std::array<std::int32_t, 5>& mat, const std::array<std::int32_t, 5>& need);

}  // namespace collections
