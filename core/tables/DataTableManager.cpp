#include "core/tables/DataTableManager.h"

#include <exception>

#include "core/SceneService.h"
#include "core/tables/ContentDirectory.h"
#include "core/tables/DataTables.h"
#include "core/tables/TableLoadError.h"
#include "engine/Application.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/platform/Http.h"

DataTableManager* DataTableManager::Instance = nullptr;

namespace {

constexpr const char* kSheetHost = "tables.stageSheetHost";
constexpr const char* kSheetGid = "tables.stageSheetGid";
constexpr const char* kSheetDocument = "tables.stageSheetDocument";

}  // namespace

void DataTableManager::RegisterConfig() {
  // Scheme and host of the spreadsheet export service, e.g. "https://sheets.example.com".
  engine::Config::RegisterString(kSheetHost, "");
  // The sheet tab that holds the stage table.
  engine::Config::RegisterString(kSheetGid, "0");
  // The document, used when the scene data names none.
  engine::Config::RegisterString(kSheetDocument, "");
}

DataTableManager::DataTableManager() : tables_(std::make_unique<DataTables>()) {}

DataTableManager::~DataTableManager() = default;

void DataTableManager::BindShippedTables() { tables_->BindShippedTables(); }

bool DataTableManager::StageSheetConfigured() {
  RegisterConfig();
  return !engine::Config::GetString(kSheetHost).empty() && !engine::Config::GetString(kSheetDocument).empty();
}

void DataTableManager::OnCreate() { Instance = this; }

void DataTableManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void DataTableManager::OnFirstFrame() {
  try {
    Initialize();
  } catch (const TableLoadError& e) {
    // A shipped table that does not load is a broken installation: the game must not go on
    // with tables half read (and save what it made of them).
    engine::Application::Fail("broken installation: data table " + std::string(e.what()) + " (tables folder " +
                              ContentDirectory::TablesDirectory().string() + ")");
  } catch (const std::exception& e) {
    engine::Application::Fail("broken installation: " + std::string(e.what()));
  }
}

const engine::MethodTable* DataTableManager::Methods() const {
  static const auto table = engine::MethodTable::Of<DataTableManager>({
      {"GetSheet_down_stage_wave", &DataTableManager::GetSheet_down_stage_wave},
  });
  return &table;
}

void DataTableManager::Initialize() {
  DataTables& t = *tables_;
  t.LoadTablesBeforeStage();
  if (t.Down_By_Server) {
    // The shipped table, when there is one, serves until a good download replaces it.
    if (t.csv_Stage.Bound()) t.LoadShippedStage();
    Set_Download_Stage();
  } else {
    t.LoadShippedStage();
  }
  t.LoadTablesAfterStage();
  engine::Log::Dev("csv...LOAD done");
}

void DataTableManager::Set_Download_Stage() {
  RegisterConfig();
  const std::string& sheet = tables_->URL_GSHEET_STAGE_WAVE;
  const std::string document = sheet.empty() ? engine::Config::GetString(kSheetDocument) : sheet;
  url_intostring_Stage_WAVE = engine::Config::GetString(kSheetHost) + "/spreadsheets/u/0/d/" + document +
                              "/export?format=csv&id=" + document + "&gid=" + engine::Config::GetString(kSheetGid);
  StartRoutine("GetSheet_down_stage_wave", engine::Arg(url_intostring_Stage_WAVE));
}

engine::Routine DataTableManager::GetSheet_down_stage_wave(std::string url) {
  engine::HttpHandle request = engine::Http::GetText(url);
  // The wait holds a plain pointer; `request` keeps the request alive across the wait.
  const engine::HttpRequest* pending = request.get();
  engine::Until finished([pending] { return pending->Done(); });
  co_await finished;

  // A failed request or an error page is no stage table: it counts as an empty download.
  const engine::HttpResponse& response = request->Response();
  if (!response.Succeeded() || response.body.empty()) {
    engine::Log::Dev("ERROR DOWN STAGE");
    co_return;
  }
  try {
    tables_->ReplaceStage(response.body, "downloaded stage table");
  } catch (const TableLoadError& e) {
    engine::Log::Dev("ERROR DOWN STAGE");
    engine::Log::Error(e.what());
  }
}

int32_t DataTableManager::Language_Index() { return engine::Settings::GetInt("Language", 0); }

std::string DataTableManager::GetLanguageData(int l_num) const {
  return tables_->TextIn(tables_->refLanguage, l_num, Language_Index());
}

std::string DataTableManager::Get_Name_Data(int l_num) const {
  return tables_->TextIn(tables_->refInforText, l_num, Language_Index());
}

SW_SCENE_SERVICE(DataTableManager);
