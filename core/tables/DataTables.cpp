#include "core/tables/DataTables.h"

#include <algorithm>
#include <stdexcept>

#include "core/tables/CollectionTableCheck.h"
#include "core/tables/MADUtils.h"
#include "core/tables/TableRowReader.h"

namespace {

struct ShippedTable {
  std::string_view field;
  std::string_view file;
};

#define SW_SHIPPED_TABLE(member, Record, file, reader, phase, compiled) {"csv_" #file, #file ".csv"},
constexpr ShippedTable kShippedTables[] = {SW_DATA_TABLES(SW_SHIPPED_TABLE)};
#undef SW_SHIPPED_TABLE

}  // namespace

// Each table is named after its member. The initialisers end on a member declared after the
// tables, so every row can end in a comma.
#define SW_NAME_TABLE(member, Record, file, reader, phase, compiled) member(#member),
DataTables::DataTables() : SW_DATA_TABLES(SW_NAME_TABLE) EN(false) {}
#undef SW_NAME_TABLE

DataTables::~DataTables() = default;

std::string DataTables::ShippedFileName(std::string_view assetField) {
  for (const auto& table : kShippedTables) {
    if (table.field == assetField) return std::string(table.file);
  }
  throw std::invalid_argument("no shipped table for " + std::string(assetField));
}

void DataTables::BindShippedTables() {
#define SW_BIND_TABLE(member, Record, file, reader, phase, compiled) \
  csv_##file = TextAsset::Shipped(ShippedFileName("csv_" #file));
  SW_DATA_TABLES(SW_BIND_TABLE)
#undef SW_BIND_TABLE
}

namespace {

// The line breaks of a text, counted in blocks short enough for a count of one byte: the
// compiler then compares many bytes at once, where std::count widens every byte to a 64-bit
// sum and is about ten times slower.
std::size_t CountLineBreaks(std::string_view text) {
  constexpr std::size_t kBlock = 240;  // a multiple of the vector width, under 256
  std::size_t total = 0;
  while (text.size() >= kBlock) {
    unsigned char inBlock = 0;
    for (std::size_t i = 0; i < kBlock; ++i) inBlock += text[i] == '\n' ? 1 : 0;
    total += inBlock;
    text.remove_prefix(kBlock);
  }
  for (const char c : text) total += c == '\n' ? 1 : 0;
  return total;
}

// Hands a table text with the row reader to the splitter. Once the first row has read whole,
// room is made for a row a line, so the rows are not moved again and again as the table
// grows; never more than four times the text's own size. A damaged text of line breaks alone
// is refused at its first row, before any room is made.
template <typename Record, typename Reader>
void LoadText(std::string_view text, std::string_view source, TableDictionary<Record>& table, Reader reader) {
  bool reserved = false;
  const auto rows = [&](std::span<const std::string_view> str) {
    reader(str);
    if (reserved) return;
    reserved = true;
    const std::size_t most = 4 * text.size() / sizeof(typename TableDictionary<Record>::value_type);
    table.Reserve(std::min(CountLineBreaks(text), most));
  };
  MADUtils::CSVLoad_Text(text, rows, source);
}

// Reads the asset's text and loads it. The tables of one load step are read through one
// buffer, so each file is not given fresh memory of its own.
template <typename Record, typename Reader>
void LoadTable(TextBuffer& buffer, const TextAsset& asset, TableDictionary<Record>& table, Reader reader) {
  LoadText(asset.ReadText(buffer), asset.Name(), table, reader);
}

}  // namespace

void DataTables::LoadTablesOf(LoadPhase wanted) {
  TextBuffer buffer;
#define SW_LOAD_TABLE(member, Record, file, reader, phase, compiled) \
  if (wanted == LoadPhase::phase)                                    \
    LoadTable(buffer, csv_##file, member, [this](std::span<const std::string_view> str) { reader(str); });
  SW_DATA_TABLES(SW_LOAD_TABLE)
#undef SW_LOAD_TABLE
}

void DataTables::LoadTablesBeforeStage() {
  LoadTablesOf(LoadPhase::BeforeStage);
  // -- Collection abilities: refused here, before any rule sums them into a vector.
  CollectionTableCheck::Run(*this);
}

void DataTables::LoadShippedStage() { LoadTablesOf(LoadPhase::Stage); }

void DataTables::LoadTablesAfterStage() { LoadTablesOf(LoadPhase::AfterStage); }

void DataTables::ReplaceStage(std::string_view text, std::string_view source) {
  TableDictionary<RefStage> fresh(refStage.Name());
  LoadText(text, source, fresh, [&fresh](std::span<const std::string_view> str) { ReadTableRow(str, fresh); });
  refStage = std::move(fresh);
}

#define SW_DEFINE_TABLE_READER(member, Record, file, reader, phase, compiled) \
  void DataTables::reader(std::span<const std::string_view> str) { ReadTableRow(str, member); }
SW_DATA_TABLES(SW_DEFINE_TABLE_READER)
#undef SW_DEFINE_TABLE_READER
