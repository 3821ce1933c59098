/*
 * Turns the empty text that GroupedWhole gives for values such as 0.4 into "0".
 */
#include "core/text/DisplayNumber.h"

#include "core/text/NumberFormat.h"

std::string DisplayNumber::Gold(double value) {
  if (value == 0) return "0";
  std::string text = NumberFormat::GroupedWhole(value);
  return text.empty() ? "0" : text;
}
