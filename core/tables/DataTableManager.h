#pragma once
// The table manager of the start-up scene: holds the game's table set (core/tables/DataTables.h),
// reads every shipped data table on its first frame and answers the two text lookups in the
// player's language. Nothing else reads its claim: inside core the tables are TablesInUse::Get(),
// above it RulesTables::Get() (or RulesTables::Find()) and the texts RulesText, and the build
// refuses the manager reached another way (scripts/check-includes).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"

class DataTables;

class DataTableManager : public engine::Component {
 public:
  // Set when the manager's scene object is created, cleared when it goes.
  static DataTableManager* Instance;

  DataTableManager();
  ~DataTableManager() override;

  // The tables, the texts they are read from and the language switches (scene data sets these
  // before the first frame). One table is read through core/tables/TableOf.h; the whole set, to
  // load or bind it, through core/tables/DataTables.h.
  DataTables& Tables() { return *tables_; }
  const DataTables& Tables() const { return *tables_; }
  // Binds every table to its file of the content pack (DataTables::BindShippedTables).
  void BindShippedTables();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;

  // Interface text and name/information text of an id in the current language: English where
  // that language is switched off, the empty text when "Language" is outside 0-9. An id the
  // table lacks throws TableKeyError.
  std::string GetLanguageData(int l_num) const;
  std::string Get_Name_Data(int l_num) const;

  // The stored setting "Language" (0 when never written), read afresh on every call.
  static int32_t Language_Index();

  // Fetches the normal-mode stage table from the spreadsheet export and reads it in.
  engine::Routine GetSheet_down_stage_wave(std::string url);

  // The configuration keys of the remote stage table (host, sheet tab and document id).
  static void RegisterConfig();
  // Whether the configuration gives the remote stage table's address (host and document).
  static bool StageSheetConfigured();

  // The request address last built for the remote stage table.
  const std::string& StageSheetRequest() const { return url_intostring_Stage_WAVE; }

 private:
  void Initialize();
  void Set_Download_Stage();

  std::unique_ptr<DataTables> tables_;
  std::string url_intostring_Stage_WAVE;
};
