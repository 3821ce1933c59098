#include "core/tables/TableOf.h"

#include "core/tables/DataTables.h"

namespace {

// The member of the set that holds each record's table; the skin's proficiency steps, which
// share the weapon's record, are left to the set's own member.
template <class Record>
struct TableMember;

#define SW_TABLE_MEMBER_OF_Equipment(member, Record) \
  template <>                                        \
  struct TableMember<Record> {                       \
    static constexpr auto of = &DataTables::member;  \
  };
#define SW_TABLE_MEMBER_OF_Collections SW_TABLE_MEMBER_OF_Equipment
#define SW_TABLE_MEMBER_OF_Stages SW_TABLE_MEMBER_OF_Equipment
#define SW_TABLE_MEMBER_OF_Shared(member, Record)
#define SW_TABLE_MEMBER(member, Record, file, reader, phase, compiled) SW_TABLE_MEMBER_OF_##compiled(member, Record)
SW_DATA_TABLES(SW_TABLE_MEMBER)
#undef SW_TABLE_MEMBER

}  // namespace

template <class Record>
const TableDictionary<Record>& TableOf(const DataTables& tables) {
  return tables.*TableMember<Record>::of;
}

template <class Record>
TableDictionary<Record>& TableOf(DataTables& tables) {
  return tables.*TableMember<Record>::of;
}

#define SW_TABLE_OF_Equipment(member, Record)                                 \
  template const TableDictionary<Record>& TableOf<Record>(const DataTables&); \
  template TableDictionary<Record>& TableOf<Record>(DataTables&);
#define SW_TABLE_OF_Collections SW_TABLE_OF_Equipment
#define SW_TABLE_OF_Stages SW_TABLE_OF_Equipment
#define SW_TABLE_OF_Shared(member, Record)
#define SW_TABLE_OF(member, Record, file, reader, phase, compiled) SW_TABLE_OF_##compiled(member, Record)
SW_DATA_TABLES(SW_TABLE_OF)
#undef SW_TABLE_OF

// Only RefWpPro is instantiated: the skin's steps are the one table that shares its record.
template <class Record>
const TableDictionary<Record>& SkinProTable(const DataTables& tables) {
  return tables.refSkinPro;
}

template <class Record>
TableDictionary<Record>& SkinProTable(DataTables& tables) {
  return tables.refSkinPro;
}

template const TableDictionary<RefWpPro>& SkinProTable<RefWpPro>(const DataTables&);
template TableDictionary<RefWpPro>& SkinProTable<RefWpPro>(DataTables&);
