// Table texts: every table layout's row reader over the same text, the collection check, and
// the downloaded stage table as the table set replaces its own.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/tables/CollectionTableCheck.h"
#include "core/tables/DataTables.h"
#include "core/tables/MADUtils.h"
#include "core/tables/TableLoadError.h"

namespace {

struct Tables : DataTables {
  using Reader = void (DataTables::*)(std::span<const std::string_view>);

  void LoadEveryLayout(std::string_view text) {
#define SW_FUZZED_READER(member, Record, file, reader, phase, compiled) &Tables::reader,
    static constexpr Reader Readers[] = {SW_DATA_TABLES(SW_FUZZED_READER)};
#undef SW_FUZZED_READER
    for (Reader reader : Readers) {
      try {
        MADUtils::CSVLoad_Text(
            text, [&](std::span<const std::string_view> cells) { (this->*reader)(cells); }, "fuzz.csv");
      } catch (const TableLoadError&) {
        // a refused table is the expected answer to most inputs
      }
    }
    try {
      CollectionTableCheck::Run(*this);
    } catch (const TableLoadError&) {}
  }

  void Download(std::string_view text) {
    try {
      ReplaceStage(text, "downloaded stage table");
    } catch (const TableLoadError&) {}
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Tables tables;
  tables.LoadEveryLayout(text);
  tables.Download(text);
  return 0;
}
