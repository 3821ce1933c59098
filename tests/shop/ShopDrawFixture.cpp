#include "tests/shop/ShopDrawFixture.h"

#include "core/tables/TableOf.h"
#include "data/RefWeapon.h"

int ShopDrawTest::WeaponRare(int index) {
  return TableOf<RefWeapon>(DataTableManager::Instance->Tables()).at(index).ITEM_RARE;
}
