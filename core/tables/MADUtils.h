#pragma once
// Splits a table text into rows and cells and hands each data row to a row reader.
// The layout: lines end at a line feed only (a carriage return before it stays in the
// row's last cell), line 1 is a header and is skipped, cells are split at every comma
// with no quoting and no trimming. A final empty line (a text that ends in a line break)
// is skipped; every other line is a row.

#include <functional>
#include <span>
#include <string_view>

class TextAsset;

// Receives the cells of one data row; they point into the table text and live for the call.
using AddDictionary = std::function<void(std::span<const std::string_view> cells)>;

class MADUtils {
 public:
  // Reads the asset's text and splits it as CSVLoad_Text does; the asset's name names the table.
  static void CSVLoad(const TextAsset& csvFile, const AddDictionary& addDictionary);

  // Calls addDictionary once per data row, in text order. A CsvRowError from it stops the
  // load as a TableLoadError naming the table and the line.
  static void CSVLoad_Text(std::string_view csvFile, const AddDictionary& addDictionary,
                           std::string_view table = "table");
};
