/*
 * Turns table cells into numbers or strings without using the locale. The parsers report failure
 * by returning false and write their output only on success; the ReadCell overloads turn that
 * failure into a CsvRowError that names the column. Both kinds of number share the trimming and
 * sign rules of SplitSign, then require the rest of the cell to be consumed.
 */
#include "core/tables/RefTableCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/tables/TableLoadError.h"

namespace RefTableCsv {
namespace {

// The range from tab to carriage return covers the five control characters 9 to 13.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Trims, then takes one optional sign; what follows must start like a number, so "+-1"
// or "- 1" never get through from_chars' own leniency.
bool SplitSign(std::string_view cell, bool& negative, std::string_view& digits) {
  digits = Trim(cell);
  negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // An empty cell or a lone sign fails here, so callers may read digits.front() after a true
  // result.
  return !digits.empty() && (IsDigit(digits.front()) || digits.front() == '.');
}

template <typename Real>
bool ParseReal(std::string_view cell, Real& out) {
  bool negative = false;
  std::string_view digits;
  if (!SplitSign(cell, negative, digits)) return false;
  Real value{};
  const auto [end, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
  // The end check refuses trailing characters such as "1.5x"; an exponent as in "1e3" is accepted
  // and gives 1000.
  if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return false;
  out = negative ? -value : value;
  return true;
}

std::string Quote(std::string_view cell) { return "\"" + std::string(cell) + "\""; }

[[noreturn]] void Bad(std::string_view cell, std::string_view column, std::string_view kind) {
  throw CsvRowError("column " + std::string(column) + ": " + Quote(cell) + " is not " + std::string(kind));
}

}  // namespace

bool ParseInt(std::string_view cell, int32_t& out) {
  // Most cells are a few plain digits: read those at once. Nine digits stay in range.
  if (!cell.empty() && cell.size() <= 9 && std::all_of(cell.begin(), cell.end(), IsDigit)) {
    // The largest value here is 999999999, below the int32_t limit of 2147483647, so no overflow
    // check is needed.
    int32_t value = 0;
    for (const char c : cell) value = value * 10 + (c - '0');
    out = value;
    return true;
  }
  bool negative = false;
  std::string_view digits;
  // SplitSign lets a leading point through for real numbers, so ".5" has to be refused here.
  if (!SplitSign(cell, negative, digits) || !IsDigit(digits.front())) return false;
  // Read the magnitude wide so that -2147483648 is accepted.
  int64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // "12.0" stops at the point and fails the end check; a magnitude too big for 64 bits fails
  // through ec.
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int32_t>(value);
  return true;
}

bool ParseFloat(std::string_view cell, float& out) { return ParseReal(cell, out); }
bool ParseDouble(std::string_view cell, double& out) { return ParseReal(cell, out); }

void ReadCell(std::string_view cell, std::string& field, std::string_view) { field.assign(cell); }

void ReadCell(std::string_view cell, int32_t& field, std::string_view column) {
  // The message quotes the cell as it came, untrimmed.
  if (!ParseInt(cell, field)) Bad(cell, column, "an integer");
}

void ReadCell(std::string_view cell, float& field, std::string_view column) {
  if (!ParseFloat(cell, field)) Bad(cell, column, "a number");
}

void ReadCell(std::string_view cell, double& field, std::string_view column) {
  if (!ParseDouble(cell, field)) Bad(cell, column, "a number");
}

}  // namespace RefTableCsv
