/*
 * Walks the text once, cutting views of each line and its cells without copying them, and passes
 * each row on before reading the next.
 */
#include "core/tables/MADUtils.h"

#include <string>
#include <vector>

#include "core/tables/TableLoadError.h"
#include "core/tables/TextAsset.h"

// The local string must outlive the split, because the cells are views into it.
void MADUtils::CSVLoad(const TextAsset& csvFile, const AddDictionary& addDictionary) {
  const std::string text = csvFile.ReadText();
  CSVLoad_Text(text, addDictionary, csvFile.Name());
}

void MADUtils::CSVLoad_Text(std::string_view csvFile, const AddDictionary& addDictionary, std::string_view table) {
  std::vector<std::string_view> cells;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  // Equality is let in so that the empty piece after a final line feed is still visited and ends
  // the loop below.
  while (start <= csvFile.size()) {
    std::size_t end = csvFile.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = csvFile.size();
    const std::string_view line = csvFile.substr(start, end - start);
    ++lineNumber;
    start = end + 1;

    if (lineNumber == 1) {
      if (last) break;
      continue;  // the header, whatever it holds
    }
    if (last && line.empty()) break;  // the line break after the last row

    // Reuses the vector's memory; an empty line inside the text still gives one empty cell.
    cells.clear();
    std::size_t cellStart = 0;
    for (;;) {
      const std::size_t comma = line.find(',', cellStart);
      if (comma == std::string_view::npos) {
        cells.push_back(line.substr(cellStart));
        break;
      }
      cells.push_back(line.substr(cellStart, comma - cellStart));
      cellStart = comma + 1;
    }
    try {
      addDictionary(cells);
    } catch (const CsvRowError& e) {
      throw TableLoadError(table, lineNumber, e.what());
    }
    if (last) break;
  }
}
