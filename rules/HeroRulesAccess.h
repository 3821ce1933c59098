#pragma once
// Shared reads of the hero rules (stats, components, totals): table rows and checked indexing,
// kept in one place so every formula reads its sources the same way. The record is
// RulesRecord::Get() and the rules objects are services (core/SceneService.h), as everywhere.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/ServiceLookup.h"
#include "data/Ref10Earring.h"
#include "data/Ref11Ring.h"
#include "data/Ref12Guarder.h"
#include "data/Ref13Jewel.h"
#include "data/Ref14Book.h"
#include "data/Ref15Pet.h"
#include "data/Ref3Helmet.h"
#include "data/Ref4Glove.h"
#include "data/Ref5Armor.h"
#include "data/Ref6Belt.h"
#include "data/Ref7Wing.h"
#include "data/Ref8Shoes.h"
#include "data/Ref9Neckless.h"
#include "data/RefShield.h"
#include "engine/Numbers.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/Unlock_Lv_Manager.h"

namespace hero_rules {

// Hands the tables out in its caller's name, so a missing set's line names the formula.
inline const DataTables& Tables(ServiceCaller caller = ServiceCaller::current()) { return RulesTables::Get(caller); }

// Checked element read, for save-record arrays, scene arrays and the vectors the rules hand out
// alike: a negative or too large index is an error, never a stray read. Save-record and scene
// arrays check themselves and name the member; plain vectors are checked here.
// Reads only: the value is returned, so vectors handed out by value can be indexed at once.
template <typename Array>
auto At(const Array& array, int index) -> std::decay_t<decltype(array[0])> {
  if constexpr (requires { array.Name(); }) {
    return array[index];
  } else {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size())
      throw std::out_of_range("index " + std::to_string(index) + " is outside an array of " +
                              std::to_string(array.size()));
    return array[static_cast<std::size_t>(index)];
  }
}

// Number of items of a kind (the upper bound of every owned-item loop).
inline int MaxIndex(int eq_type) { return At(RequiredService<DB_Equipment_Manager>().MAX_EQ_INDEX, eq_type); }

// Ability-pair share of one table row for sp_index k; both pairs count when both name k.
template <typename Row>
int PairShare(const Row& row, int k) {
  return (row.ITME_SP_1_INDEX == k ? row.ITME_SP_1_VAL : 0) + (row.ITME_SP_2_INDEX == k ? row.ITME_SP_2_VAL : 0);
}

// Single precision as the rules use it: f(x), and trunc of a float or double.
inline float Single(double x) { return static_cast<float>(x); }
template <typename Real>
int Trunc(Real x) {
  return engine::TruncToInt<int>(x);
}

}  // namespace hero_rules
