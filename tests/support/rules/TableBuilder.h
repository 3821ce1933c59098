#pragma once
// A small table set for rules tests: empty tables that a test fills with just the rows its
// formula reads, installed as the tables the rules read while the builder lives.

#include <cstdint>
#include <memory>
#include <string>

#include "core/DataTables.h"

class TableBuilder {
 public:
  TableBuilder();
  ~TableBuilder();
  TableBuilder(const TableBuilder&) = delete;
  TableBuilder& operator=(const TableBuilder&) = delete;

  DataTables& Tables() { return *tables_; }

  // Adds a row: tables.Add(tables.Tables().refWeapon, 3, RefWeapon{.ITEM_RARE = 4});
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
  std::unique_ptr<DataTables> tables_;
};
