/*
 * Turns numbers into display text in steps: ToDecimal cuts the value to a fixed count of
 * significant digits, RoundToPlaces rounds those digits, and the public methods lay them out with
 * the culture's signs and separators. Rounding sees decimal digits, not the binary value, so the
 * float 2.675 shows as 2.68 at two places although it is stored slightly below 2.675. NaN and the
 * infinities branch off first, since they have no digits.
 */
#include "core/text/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// A decimal number 0.d1d2d3... x 10^scale, digits without trailing zeros; no digits means 0.
struct Decimal {
  // 123.45 is "12345" with scale 3; 0.05 is "5" with scale -1.
  std::string digits;
  int scale = 0;
  bool negative = false;
};

Decimal ToDecimal(double value, int significant) {
  Decimal d;
  d.negative = std::signbit(value);
  // Zero returns without a sign, so -0.0 shows no minus.
  if (value == 0) return Decimal{};
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
  std::string_view text(buf);
  size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  // The exponent counts from d.ddd but scale from 0.dddd, hence the extra one: 1234 prints as
  // 1.234000e+03 and gets scale 4.
  d.scale = std::atoi(buf + e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `places` digits after the decimal point, rounding half away from zero; a number that
// rounds to nothing loses its sign too.
void RoundToPlaces(Decimal& d, int places) {
  int keep = d.scale + places;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The first digit lies beyond the one that decides the rounding: 0.04 to no places has keep -1
  // and becomes 0.
  if (keep < 0) {
    d = Decimal{};
    return;
  }
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    // The carry runs left through nines: 9.96 to one place goes from "99" to "00", then "100" with
    // scale 2, which is 10. With keep 0 there is no digit to raise, so 0.6 takes the insert branch
    // and becomes 1.
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.scale;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d = Decimal{};
}

std::string IntegerPart(const Decimal& d) {
  std::string out;
  // Places past the stored digits are trimmed zeros: 1200 is "12" with scale 4. A scale of 0 or
  // less gives the empty text, which callers replace with "0".
  for (int i = 0; i < d.scale; ++i) out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
  return out;
}

std::string Group(const std::string& whole, std::string_view separator) {
  std::string out;
  int n = static_cast<int>(whole.size());
  for (int i = 0; i < n; ++i) {
    // A separator goes in when the digits left are a multiple of three: 1234567 gets one before i
    // = 1 and i = 4.
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out.push_back(whole[i]);
  }
  return out;
}

std::string NonFinite(double value, const Culture& culture) {
  if (std::isnan(value)) return std::string(culture.NaNSymbol());
  return std::string(value > 0 ? culture.PositiveInfinity() : culture.NegativeInfinity());
}

}  // namespace

std::string NumberFormat::GroupedWhole(double value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value, culture);
  Decimal d = ToDecimal(value, 15);
  RoundToPlaces(d, 0);
  if (d.digits.empty()) return "";
  std::string out = d.negative ? std::string(culture.NegativeSign()) : std::string();
  return out + Group(IntegerPart(d), culture.GroupSeparator());
}

std::string NumberFormat::Fixed(float value, int decimals, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value, culture);
  Decimal d = ToDecimal(value, 7);
  RoundToPlaces(d, decimals);
  std::string whole = IntegerPart(d);
  std::string out = d.negative && !d.digits.empty() ? std::string(culture.NegativeSign()) : std::string();
  out += whole.empty() ? "0" : Group(whole, culture.GroupSeparator());
  if (decimals > 0) {
    out += culture.DecimalSeparator();
    for (int i = 0; i < decimals; ++i) {
      // For 0.05 the scale is -1, so at runs through -1 and 0 and writes "05".
      int at = d.scale + i;
      out.push_back(at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[at] : '0');
    }
  }
  return out;
}

std::string NumberFormat::General(float value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value, culture);
  Decimal d = ToDecimal(value, 7);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? std::string(culture.NegativeSign()) : std::string();
  // Scale is one above the printed exponent: 12345678 has scale 8 and becomes 1.234568E+07, while
  // 0.0001 has scale -3 and stays plain.
  if (d.scale > 7 || d.scale < -3) {
    // Exponent form: one digit before the separator, at least two exponent digits.
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) out += std::string(culture.DecimalSeparator()) + d.digits.substr(1);
    int exponent = d.scale - 1;
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + buf;
  }
  std::string whole = IntegerPart(d);
  out += whole.empty() ? "0" : whole;
  if (static_cast<int>(d.digits.size()) > d.scale) {
    out += culture.DecimalSeparator();
    for (int i = d.scale; i < static_cast<int>(d.digits.size()); ++i) out.push_back(i < 0 ? '0' : d.digits[i]);
  }
  return out;
}
