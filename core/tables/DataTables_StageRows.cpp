#include "core/tables/DataTables.h"
#include "core/tables/TableRowReader.h"

// The table dictionaries and row readers of the stages of every mode (the rows of
// core/tables/DataTableList.h compiled in Stages), compiled here once; DataTables.h and TableRowReader.h
// declare them extern. Split over a few files so they compile side by side.

#define SW_COMPILE_Stages(Record) SW_COMPILE_TABLE(Record)
#include "core/tables/CompileTableUnit.h"
