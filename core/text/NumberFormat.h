#pragma once
// Display text of numbers in a culture (the current one unless named): digit grouping and the
// decimal separator follow the culture. A float is first taken to 7 significant digits and a
// double to 15, then rounded half away from zero to the places shown, as the game's screens
// have always shown them.

#include <string>

#include "core/text/Culture.h"

class NumberFormat {
 public:
  // The pattern "#,###": whole number, grouped by three. A value that rounds to 0 gives the
  // empty text, as the pattern has no digit it must show.
  static std::string GroupedWhole(double value, const Culture& culture = Culture::Current());

  // The standard "N<decimals>" format of a float: grouped, exactly `decimals` places.
  static std::string Fixed(float value, int decimals, const Culture& culture = Culture::Current());

  // The default text of a float: up to 7 significant digits, no grouping, exponent form
  // ("1.234568E+07") from 10^7 up and below 10^-4.
  static std::string General(float value, const Culture& culture = Culture::Current());
};
