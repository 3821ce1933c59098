#pragma once
// The draw shop on the shipped lobby: the shop object, the wallet, the draw cards that pop up,
// and what the event log says a purchase did (sounds, saves, cloud uploads).

#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/tables/DataTableManager.h"
#include "rules/DB_Equipment_Manager.h"
#include "shop/Shop_Draw.h"
#include "tests/support/lobby/LobbyFixture.h"

class ShopDrawTest : public LobbyTest {
 protected:
  Shop_Draw& Shop() {
    Enter();
    EXPECT_NE(Shop_Draw::instance, nullptr);
    return *Shop_Draw::instance;
  }

  // The first catalogue index of a kind with that rarity.
  static int IndexOfRare(int eq_type, int rare) {
    const DB_Equipment_Manager& eq = *DB_Equipment_Manager::instance;
    for (int i = 1; i <= eq.MAX_EQ_INDEX[eq_type]; ++i)
      if (eq.Get_Rare_Equipments(eq_type, i) == rare) return i;
    ADD_FAILURE() << "no item of kind " << eq_type << " with rarity " << rare;
    return 1;
  }
  static int WeaponRare(int index);

  // Clip names of the sounds played since an event index, in order.
  std::vector<std::string> SoundsSince(std::size_t from) const;
  int CountSince(std::size_t from, const char* kind, const std::string& fragment = {}) const;
  // Cloud uploads asked for: each writes the slot index first.
  int CloudsSince(std::size_t from) const { return CountSince(from, "setting", "SAVE_INDEX"); }

  // Opens the shop page's item tab k (0 skins, 1 equipment, 2 weapons, 3 shields, 4 stones, 5 TB)
  // by taps, as a player would.
  void OpenItemTab(int k) {
    const std::string shop = "Canvas/All/Page/Pages/Page4/ShopTabs/";
    ASSERT_TRUE(Tap("Canvas/Bottom/Shop"));
    ASSERT_TRUE(Tap(shop + "Tabs/Tab1"));
    ASSERT_TRUE(Tap(shop + "Panels/Panel1/ItemTabs/Tabs/Tab" + std::to_string(k)));
  }

  // The first free weapon entry.
  int RulesFree() {
    for (int i = 0; i < 100; ++i)
      if (Record().Inven_Weapon_Index[i] == 0) return i;
    return -1;
  }

  template <class T>
  static T* Live() {
    auto found = engine::FindComponents<T>();
    return found.empty() ? nullptr : found.back();
  }
};
