/*
 * Fills a save record with awkward values so that a lost or rounded member shows up. One counter
 * runs through GameData::ForEachMember, and Sample picks by member type which value list that
 * counter indexes. The result is the same on every call, since nothing random is involved.
 */
#include "tests/support/core/SampleRecords.h"

#include "core/save/GameData.h"

#include <cstdint>
#include <limits>
#include <type_traits>

namespace testsupport {
namespace {

// Values that stress the stored number forms; index k picks one, never the type's zero.
std::int32_t SampleInt32(std::uint32_t k) {
  static constexpr std::int32_t values[] = {
      1,          -1, 7, 123456, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
      1000000000, -42};
  // The modulo lets any k index the list, so values repeat after eight steps: k = 9 gives -1
  // again.
  return values[k % std::size(values)];
}
double SampleDouble(std::uint32_t k) {
  static constexpr double values[] = {0.1,
                                      1.0 / 3.0,
                                      1e15,
                                      2.5e-05,
                                      -123456.789,
                                      1.7976931348623157e308,
                                      4.9406564584124654e-324,
                                      123456789012345678.0,
                                      0.30000000000000004,
                                      12.5};
  // The sign flips on every second pass through the ten values, which makes twenty distinct ones:
  // k = 3 gives 2.5e-05 and k = 13 gives -2.5e-05.
  return values[k % std::size(values)] * (k % 20 < 10 ? 1.0 : -1.0);
}
float SampleFloat(std::uint32_t k) {
  static constexpr float values[] = {0.1f,      1.0f / 3.0f, 16777216.0f, 3.4028235e38f, 1.401298464e-45f,
                                     -2.5e-05f, 600.0f,      99.99f,      1e7f};
  return values[k % std::size(values)];
}
std::int64_t SampleInt64(std::uint32_t k) {
  // -9007199254740993 is -(2^53 + 1), which a double cannot hold, so a detour through double
  // changes it.
  static constexpr std::int64_t values[] = {639012345678901234LL,
                                            639000000000000128LL,
                                            std::numeric_limits<std::int64_t>::max(),
                                            std::numeric_limits<std::int64_t>::min(),
                                            -9007199254740993LL,
                                            1};
  return values[k % std::size(values)];
}

template <class T>
T Sample(std::uint32_t k) {
  if constexpr (std::is_same_v<T, bool>)
    return true;
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return SampleInt32(k);
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return SampleInt64(k);
  else if constexpr (std::is_same_v<T, double>)
    return SampleDouble(k);
  else if constexpr (std::is_same_v<T, float>)
    return SampleFloat(k);
  else
    return SaveString(k % 2 ? "Ünïcode \"name\" \\ \t\n 名前 🗡" : "");  // empty is not null
}

template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<SaveArray<T>> : std::true_type {};

}  // namespace

GameData FullyPopulatedRecord() {
  GameData record;
  std::uint32_t k = 0;
  // k is raised before each use and follows member order, so a member added in the middle shifts
  // the values of those after it.
  GameData::ForEachMember(record, [&](std::string_view, auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsArray<M>::value) {
      // Fills the elements the fresh record already has; the array's length stays as it was.
      for (auto& element : member) element = Sample<typename M::value_type>(++k);
    } else {
      member = Sample<M>(++k);
    }
  });
  // Has to follow the walk, which would overwrite it.
  record.Equiped_Skin = 2;  // differs from the constructor's 1
  return record;
}

}  // namespace testsupport
