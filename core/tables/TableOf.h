#pragma once
// One table of the set, for a source that reads its rows: the source names the record it reads
// and includes that record's header, not the whole set (core/tables/DataTables.h) nor the list
// of tables it expands, so an edit of the list or of another record leaves the source alone.
//
//   const RefWeapon& weapon = TableOf<RefWeapon>(RulesTables::Get())[index];
//
// Each record is the rows of one table, but for the skin's proficiency steps, which share the
// weapon's record (RefWpPro): TableOf<RefWpPro> is the weapon's table, SkinProTable<RefWpPro>
// the skin's. The lookups are defined beside the set, in core/tables/TableOf.cpp.

#include "data/TableDictionary.h"

class DataTables;

template <class Record>
const TableDictionary<Record>& TableOf(const DataTables& tables);
// The same table to fill, for the code that builds a set (the loaders, the test fixtures).
template <class Record>
TableDictionary<Record>& TableOf(DataTables& tables);

// The skin's proficiency steps (the set's refSkinPro), whose rows are RefWpPro.
template <class Record>
const TableDictionary<Record>& SkinProTable(const DataTables& tables);
template <class Record>
TableDictionary<Record>& SkinProTable(DataTables& tables);
