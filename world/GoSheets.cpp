/*
 * Downloads a sheet as text and hands single cells of it to callbacks. GetCell starts a GetSheet
 * routine, which fetches the text or uses the kept copy, lets ReadCell cut out the cell and then
 * calls back. Only a successful, non-empty reply is kept, so a failed address is tried again on
 * the next request.
 */
#include "world/GoSheets.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/platform/Http.h"

void GoSheets::GetCell(const std::string& url, int32_t column, int32_t row, CellCallback method) {
  StartRoutine(GetSheet(url, column, row, std::move(method)), "GetSheet");
}

void GoSheets::ClearCache() {
  cachedURL.clear();
  cachedSheet.clear();
}

// The arguments are taken by value because the routine is suspended while the caller's own strings
// may go away.
engine::Routine GoSheets::GetSheet(std::string url, int32_t column, int32_t row, CellCallback method) {
  if (url != cachedURL) {
    engine::Log::Dev("Downloading Sheet with URL: " + url);
    engine::HttpHandle request = engine::Http::GetText(url);
    co_await engine::WaitDone(request);
    const engine::HttpResponse& reply = request->Response();
    // A failed request or an error page is no sheet: treat it like an empty reply.
    if (!reply.Succeeded() || reply.body.empty()) {
      if (!reply.Succeeded())
        engine::Log::Dev("Sheet download failed: " +
                         (reply.Failed() ? reply.error : "status " + std::to_string(reply.status)));
      ERROR_BOOL = true;
    } else {
      ERROR_BOOL = false;
      cachedURL = url;
      cachedSheet = reply.body;
    }
  } else {
    // Waiting a frame here keeps the callback from running inside GetCell, just as with a
    // download.
    co_await engine::NextFrame();
  }
  if (ERROR_BOOL) {
    engine::Log::Dev("NO INTERNET");
    co_return;
  }
  std::optional<std::string> value = ReadCell(cachedSheet, column, row);
  if (!value) co_return;
  if (method) method(url, column, row, *value);
}

std::optional<std::string> GoSheets::ReadCell(std::string_view sheet, int32_t column, int32_t row) {
  if (row < 1 || column < 1) return std::nullopt;
  // Line number row - 1, split at line feeds only.
  size_t lineStart = 0;
  for (int32_t i = 1; i < row; i++) {
    size_t feed = sheet.find('\n', lineStart);
    if (feed == std::string_view::npos) return std::nullopt;
    lineStart = feed + 1;
  }
  size_t lineEnd = sheet.find('\n', lineStart);
  std::string_view line =
      sheet.substr(lineStart, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - lineStart);
  size_t start = 0;
  size_t end = 0;
  // In "ab", tab, "cd" the first pass ends at 2 and the second runs from 3 to 5, giving "cd". In
  // "ab", tab, tab, "cd" the second search begins at 4, past the second tab, so column 2 reads as
  // a tab followed by "cd".
  for (int32_t i = 0; i < column; i++) {
    start = end + 1;
    size_t from = end + 2;
    size_t tab = from <= line.size() ? line.find('\t', from) : std::string_view::npos;
    end = tab == std::string_view::npos ? line.size() : tab;
    if (start > line.size()) return std::nullopt;  // the cell starts past the end of its line
  }
  // On the first pass start is already 1, so column 1 is cut from 0 to keep its first character.
  if (column == 1) return std::string(line.substr(0, end));
  return std::string(line.substr(start, end - start));
}
