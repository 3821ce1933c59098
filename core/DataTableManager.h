#pragma once
// The table manager of the start-up scene: reads every shipped data table on its first frame
// and answers the two text lookups in the player's language. Everything else in the game
// reaches the tables through DataTableManager::Instance.

#include <cstdint>
#include <string>

#include "core/DataTables.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class DataTableManager : public engine::Component, public DataTables {
 public:
  // Set when the manager's scene object is created, cleared when it goes.
  static DataTableManager* Instance;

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

  std::string url_intostring_Stage_WAVE;
};
