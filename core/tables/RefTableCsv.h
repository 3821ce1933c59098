#pragma once
// The cell rules shared by every data table. Numbers are read in the invariant culture:
// an optional sign, white space (tab, line feed, vertical tab, form feed, carriage return,
// space) allowed around them; an integer has no decimal point and no group separator.
// Text cells are taken as they stand, a trailing carriage return included.

#include <cstdint>
#include <string>
#include <string_view>

namespace RefTableCsv {

// Each returns false when the cell is not a number of that kind (or is out of its range).
bool ParseInt(std::string_view cell, int32_t& out);
bool ParseFloat(std::string_view cell, float& out);
bool ParseDouble(std::string_view cell, double& out);

// Reads one cell into a field; throws CsvRowError naming the column on a bad number.
void ReadCell(std::string_view cell, std::string& field, std::string_view column);
void ReadCell(std::string_view cell, int32_t& field, std::string_view column);
void ReadCell(std::string_view cell, float& field, std::string_view column);
void ReadCell(std::string_view cell, double& field, std::string_view column);

}  // namespace RefTableCsv
