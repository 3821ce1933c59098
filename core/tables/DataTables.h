#pragma once
// The 51 data tables of the game with the text each is read from, the language switches,
// and the loading steps; the tables are the rows of core/tables/DataTableList.h, expanded here.
// DataTableManager holds this set on the start-up scene; the set is kept apart from the scene
// machinery so a table set can be loaded and read on its own, and so code that only asks the
// manager for a text does not compile the tables. The records are only named here. This header is
// for the code that builds, loads or binds a whole set; a source that reads a table's rows reads it
// through core/tables/TableOf.h and includes that record's header (data/RefSkin.h,
// data/CountCollectionRow.h, ...), so an edit of the list or of one record rebuilds only the
// record's readers.

#include <span>
#include <string>
#include <string_view>

#include "core/tables/DataTableList.h"
#include "core/tables/TextAsset.h"
#include "data/TableDictionary.h"
#include "data/TableRecordsFwd.h"
#include "data/TextRow.h"

// Every table's dictionary is compiled once, in the DataTables_*Rows.cpp files.
#define SW_DECLARE_COMPILED_TABLE(member, Record, file, reader, phase, compiled) \
  extern template class TableDictionary<Record>;
SW_DATA_TABLES(SW_DECLARE_COMPILED_TABLE)
#undef SW_DECLARE_COMPILED_TABLE

class DataTableManager;

class DataTables {
 public:
  // Names every table; defined beside the loaders, where the records are complete.
  DataTables();
  ~DataTables();
  DataTables(const DataTables&) = delete;
  DataTables& operator=(const DataTables&) = delete;

  // ---- The tables, in load order, keyed by row id ----
#define SW_DECLARE_TABLE(member, Record, file, reader, phase, compiled) TableDictionary<Record> member;
  SW_DATA_TABLES(SW_DECLARE_TABLE)
#undef SW_DECLARE_TABLE

  // ---- The text each table is read from (scene data): csv_Weapon, csv_2_Sd, ... ----
#define SW_DECLARE_TABLE_ASSET(member, Record, file, reader, phase, compiled) TextAsset csv_##file;
  SW_DATA_TABLES(SW_DECLARE_TABLE_ASSET)
#undef SW_DECLARE_TABLE_ASSET

  // ---- Languages whose column the text lookups may return; English is always allowed ----
  bool EN = false;
  bool KR = false;
  bool JP = false;
  bool CN = false;
  bool CHA2 = false;
  bool FRANCE = false;
  bool SPAIN = false;
  bool GER = false;
  bool POR = false;
  bool RUA = false;

  // ---- Remote normal-mode stage table ----
  bool Down_By_Server = false;        // take the stage table from the spreadsheet export
  std::string URL_GSHEET_STAGE_WAVE;  // the spreadsheet's document id

  // Binds every table to its file of the content pack (ContentDirectory::TablesDirectory()).
  void BindShippedTables();
  // The file name each asset field is bound to by BindShippedTables, e.g. "Weapon.csv".
  static std::string ShippedFileName(std::string_view assetField);

  // The text of row l_num of a text table in the given language index: the empty text for an
  // index outside 0-9, English for a language switched off, the cell as it stands otherwise
  // (an empty cell stays empty). A row the table lacks throws TableKeyError.
  template <typename TextRecord>
  std::string TextIn(const TableDictionary<TextRecord>& table, int l_num, int language) const;

 protected:
  friend class DataTableManager;

  // The load steps of the tables (the `phase` of each row of the list).
  enum class LoadPhase { BeforeStage, Stage, AfterStage };

  // Loads the tables before the normal-mode stage table (1 to 40), then those after it (42 to 51).
  void LoadTablesBeforeStage();
  void LoadTablesAfterStage();
  // Loads the shipped normal-mode stage table.
  void LoadShippedStage();
  // Replaces the normal-mode stage table by one read from a text. A text that breaks the
  // table rules throws TableLoadError and leaves the table as it was.
  void ReplaceStage(std::string_view text, std::string_view source);
  // Loads the tables of one step, in list order, through one read buffer.
  void LoadTablesOf(LoadPhase phase);

  // Row readers, one per table; each reads one row's cells into its dictionary.
#define SW_DECLARE_TABLE_READER(member, Record, file, reader, phase, compiled) \
  void reader(std::span<const std::string_view> str);
  SW_DATA_TABLES(SW_DECLARE_TABLE_READER)
#undef SW_DECLARE_TABLE_READER
};

template <typename TextRecord>
std::string DataTables::TextIn(const TableDictionary<TextRecord>& table, int l_num, int language) const {
  if (language < 0 || language > 9) return {};
  const TextRecord& row = table[l_num];
  switch (language) {
    case 1:
      return KR ? row.KO : row.EN;
    case 2:
      return JP ? row.JP : row.EN;
    case 3:
      return CN ? row.CN : row.EN;
    case 4:
      return CHA2 ? row.CHA2 : row.EN;
    case 5:
      return FRANCE ? row.FRANCE : row.EN;
    case 6:
      return SPAIN ? row.SPAIN : row.EN;
    case 7:
      return GER ? row.GER : row.EN;
    case 8:
      return POR ? row.POR : row.EN;
    case 9:
      return RUA ? row.RUA : row.EN;
    default:
      return row.EN;
  }
}
