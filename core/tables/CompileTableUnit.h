// Compiles, once, the dictionaries and row readers of the tables of one compile unit (the
// `compiled` column of core/tables/DataTableList.h). A DataTables_<unit>Rows.cpp defines
// SW_COMPILE_<unit> as SW_COMPILE_TABLE and includes this file; the other units compile nothing
// there. Meant to be included once per unit, so it has no include guard, and it undefines what
// it set, since the unit files may share a unity batch.

#ifndef SW_COMPILE_Equipment
#define SW_COMPILE_Equipment(Record)
#endif
#ifndef SW_COMPILE_Collections
#define SW_COMPILE_Collections(Record)
#endif
#ifndef SW_COMPILE_Stages
#define SW_COMPILE_Stages(Record)
#endif
#ifndef SW_COMPILE_Shared
#define SW_COMPILE_Shared(Record)
#endif
SW_DATA_TABLES(SW_COMPILE_LISTED_TABLE)
#undef SW_COMPILE_Equipment
#undef SW_COMPILE_Collections
#undef SW_COMPILE_Stages
#undef SW_COMPILE_Shared
