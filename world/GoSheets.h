#pragma once
// Reads single cells of the remote event sheet. The sheet is downloaded once per address
// and kept; every later read of that address is served from the kept text, one frame later.
// Cells are found by the sheet reader's own rule (ReadCell), not by a general TSV parse:
// the event sheets in the wild were laid out against exactly this rule.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

class GoSheets : public engine::Component {
 public:
  using CellCallback =
      std::function<void(const std::string& url, int32_t column, int32_t row, const std::string& value)>;

  // The address of the kept sheet and its text; empty until a download gave text.
  std::string cachedURL;
  std::string cachedSheet;
  // The last download came back empty (or failed).
  bool ERROR_BOOL = false;

  // Delivers the text of cell (column, row) of the sheet at url to method, at the earliest one
  // frame later. Nothing is delivered when the download fails or the cell is not in the sheet.
  void GetCell(const std::string& url, int32_t column, int32_t row, CellCallback method);
  void ClearCache();

  // The reading rule. Rows and columns count from 1. Each search for a cell's closing tab starts
  // one character past the cell's first character, so an empty cell is read together with the
  // next one (its text starts with a tab), and in column 1 a first cell of one character runs on
  // into the second. A row past the text, or a cell that starts past the end of its line, is not
  // in the sheet.
  static std::optional<std::string> ReadCell(std::string_view sheet, int32_t column, int32_t row);

 private:
  engine::Routine GetSheet(std::string url, int32_t column, int32_t row, CellCallback method);
};
