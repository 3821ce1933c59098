#include "tests/shop/ShopDrawFixture.h"

#include "core/tables/DataTables.h"
#include "data/RefWeapon.h"

int ShopDrawTest::WeaponRare(int index) { return DataTableManager::Instance->Tables().refWeapon.at(index).ITEM_RARE; }
