#include "tests/support/rules/TableBuilder.h"

#include <stdexcept>

#include "core/tables/DataTableManager.h"
#include "core/tables/DataTables.h"
#include "core/tables/TableOf.h"
#include "engine/SceneObject.h"

namespace {

template <class TextRecord>
TextRecord Texts(const std::string& english) {
  TextRecord row;
  row.EN = english;
  row.KO = "ko:" + english;
  row.JP = "jp:" + english;
  row.CN = "cn:" + english;
  row.CHA2 = "cha2:" + english;
  row.FRANCE = "fr:" + english;
  row.SPAIN = "es:" + english;
  row.GER = "de:" + english;
  row.POR = "pt:" + english;
  row.RUA = "ru:" + english;
  return row;
}

// The tables are filled by the test, row by row: nothing is loaded on the first frame (with no
// table texts bound, a load would stop the run as a broken installation).
class BuiltTables : public DataTableManager {
 public:
  void OnFirstFrame() override {}
};

}  // namespace

void TableBuilder::Start() { manager_ = &engine::SceneObject::Create("Tables").AddComponent<BuiltTables>(); }

DataTables& TableBuilder::Tables() {
  if (!manager_) throw std::logic_error("TableBuilder::Start was not called");
  return manager_->Tables();
}

TableBuilder& TableBuilder::Ui(int32_t id, const std::string& english) {
  return Add(TableOf<RefLanguage>(Tables()), id, Texts<RefLanguage>(english));
}

TableBuilder& TableBuilder::Name(int32_t id, const std::string& english) {
  return Add(TableOf<RefInforText>(Tables()), id, Texts<RefInforText>(english));
}

TableBuilder& TableBuilder::AllTexts(int32_t upTo) {
  DataTables& t = Tables();
  for (int32_t id = 1; id <= upTo; ++id) {
    if (!TableOf<RefLanguage>(t).ContainsKey(id)) Ui(id, "ui" + std::to_string(id));
    if (!TableOf<RefInforText>(t).ContainsKey(id)) Name(id, "name" + std::to_string(id));
  }
  return *this;
}
