#pragma once
// Describes one column of a table record: the header name it carries in the table text
// and the field of the record it fills. Each record lists its columns in file order in a
// static Columns(), so the loader reads every table with one routine and no table can
// drift out of step with its record.

#include <string_view>

template <typename Record, typename Field>
struct RefColumn {
  std::string_view name;
  Field Record::*field;
};

template <typename Record, typename Field>
constexpr RefColumn<Record, Field> Column(std::string_view name, Field Record::*field) {
  return {name, field};
}
