#pragma once
// Raised when a table is asked for a row it does not hold. Every id the game asks for must
// be in its table, so this is a content or code fault: it names the table and the key so
// the log says exactly which row is missing.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class TableKeyError : public std::out_of_range {
 public:
  TableKeyError(std::string_view table, int32_t key)
      : std::out_of_range("table " + std::string(table) + " has no row " + std::to_string(key)),
        table_(table),
        key_(key) {}

  const std::string& Table() const { return table_; }
  int32_t Key() const { return key_; }

 private:
  std::string table_;
  int32_t key_;
};
