#include "tests/support/rules/TableBuilder.h"

#include "rules/RulesTables.h"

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

}  // namespace

TableBuilder::TableBuilder() : tables_(std::make_unique<DataTables>()) { RulesTables::Use(tables_.get()); }

TableBuilder::~TableBuilder() { RulesTables::Use(nullptr); }

TableBuilder& TableBuilder::Ui(int32_t id, const std::string& english) {
  return Add(tables_->refLanguage, id, Texts<RefLanguage>(english));
}

TableBuilder& TableBuilder::Name(int32_t id, const std::string& english) {
  return Add(tables_->refInforText, id, Texts<RefInforText>(english));
}

TableBuilder& TableBuilder::AllTexts(int32_t upTo) {
  for (int32_t id = 1; id <= upTo; ++id) {
    if (!tables_->refLanguage.ContainsKey(id)) Ui(id, "ui" + std::to_string(id));
    if (!tables_->refInforText.ContainsKey(id)) Name(id, "name" + std::to_string(id));
  }
  return *this;
}
