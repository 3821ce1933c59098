/*
 * Reads what a purchase did out of the engine's event log, from an index the test noted earlier,
 * and looks up a weapon's rarity in the loaded tables.
 */
#include "tests/shop/ShopDrawFixture.h"

#include "core/tables/TableOf.h"
#include "data/RefWeapon.h"
#include "engine/EventLog.h"

int ShopDrawTest::WeaponRare(int index) {
  return TableOf<RefWeapon>(DataTableManager::Instance->Tables()).at(index).ITEM_RARE;
}

std::vector<std::string> ShopDrawTest::SoundsSince(std::size_t from) const {
  std::vector<std::string> clips;
  const auto& events = Events();
  for (std::size_t i = from; i < events.size(); ++i) {
    if (events[i].kind != "sound") continue;
    const std::string& t = events[i].text;
    const std::size_t a = t.find(' ');
    const std::size_t b = t.find(' ', a + 1);
    // The clip is the second word: "a bc d" gives a = 1, b = 4 and "bc". Without a second space
    // the rest is taken.
    clips.push_back(t.substr(a + 1, b - a - 1));
  }
  return clips;
}
int ShopDrawTest::CountSince(std::size_t from, const char* kind, const std::string& fragment) const {
  int n = 0;
  const auto& events = Events();
  for (std::size_t i = from; i < events.size(); ++i)
    if (events[i].kind == kind && events[i].text.find(fragment) != std::string::npos) ++n;
  return n;
}
