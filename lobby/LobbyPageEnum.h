#pragma once
// The lobby's page numbers, apart from the page interface (lobby/PageScreen.h): the spine and the
// screens that name a page need the numbers alone, and an edit of the interface then rebuilds only
// the pages and the spine's own file.

#include <cstdint>

// `UI_STATE`: the open page.
enum class Lobby_Page : std::int32_t {
  Equipment = 0,
  Hero = 1,
  Skills = 2,
  Workshop = 3,
  Shop = 4,
  Mine = 5,
  Options = 6,
  Information = 7,
  Quests = 8,
  Books = 9,
  Events = 10,
  Bag = 11,
  Potions = 12,
  Collections = 13,
  Mastery = 14,
};

// A tab row that a page opened on its tabs leaves as it is (OpenTabs).
inline constexpr std::int32_t kLobbyKeepTab = -1;
