#pragma once
// A small table set for rules tests: a table manager whose tables stay empty (no frame has run to
// load the shipped ones) until the test adds just the rows its formula reads.

#include <cstdint>
#include <string>
#include <utility>

class DataTableManager;
class DataTables;
template <class Record>
class TableDictionary;

class TableBuilder {
 public:
  // Makes the table manager (the engine must be running).
  void Start();

  DataTables& Tables();

  // Adds a row: tables.Add(TableOf<RefWeapon>(tables.Tables()), 3, RefWeapon{.ITEM_RARE = 4});
  template <class Record>
  TableBuilder& Add(TableDictionary<Record>& table, int32_t key, Record row) {
    table.Add(key, std::move(row));
    return *this;
  }

  // A UI or name text with the given English text and "<lang>:<english>" in the other columns.
  TableBuilder& Ui(int32_t id, const std::string& english);
  TableBuilder& Name(int32_t id, const std::string& english);
  // UI texts "ui<id>" and name texts "name<id>" for every id from 1 to upTo not yet present.
  TableBuilder& AllTexts(int32_t upTo);

 private:
  DataTableManager* manager_ = nullptr;
};
