#pragma once
// Errors of reading a table text. A row reader throws CsvRowError with the reason; the
// splitter, which knows the line, turns it into a TableLoadError naming table, line and
// reason, and the load stops there.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

class CsvRowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TableLoadError : public std::runtime_error {
 public:
  // line is 1-based, as an editor shows it (the header is line 1).
  TableLoadError(std::string_view table, std::size_t line, std::string_view reason)
      : std::runtime_error(std::string(table) + " line " + std::to_string(line) + ": " + std::string(reason)),
        table_(table),
        line_(line) {}

  const std::string& Table() const { return table_; }
  std::size_t Line() const { return line_; }

 private:
  std::string table_;
  std::size_t line_;
};
