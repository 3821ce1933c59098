#pragma once
// The names the bag, the lists and the cards give the game's goods, for the content's own texts
// (product popups, the check-in calendar, the exchange's offers), so that a text names a good as
// the screens that hold it do: in the player's language, from the tables in use.

#include <cstdint>
#include <string>

namespace item_names {

// Material 1 to 99 ("Violet Gem"); empty before the tables are read or for a material without a
// name.
std::string Material(std::int32_t index);
// Item `index` of equipment kind `kind` (0 skins, 1 weapons, 15 pets, 17 sword souls ...);
// empty when the catalogue has no such item.
std::string Item(std::int32_t kind, std::int32_t index);
// A wallet box kind as the draw shop names it ("Rare skin box"); "box N" for a kind it has not.
std::string Box(std::int32_t kind);
// Potion kind 0 to 3 as every screen names it: the red healing potion, then the green, purple
// and blue ones (the potion screen's own names for the first three).
std::string Potion(std::int32_t kind);
// `name`, or `fallback` where the tables name nothing ("skin 19" before they are read).
std::string Or(const std::string& name, const std::string& fallback);
// "Violet Gem x3".
std::string Counted(const std::string& name, std::int32_t count);

}  // namespace item_names
