#pragma once
// The table manager's scene data as the content pack ships it: every table bound to its
// file, and all ten languages switched on (every text table has all ten columns).

class DataTableManager;

void UseShippedTables(DataTableManager& manager);
