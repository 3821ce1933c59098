#pragma once
// The popups of a new hero level: the level-up popup and one tutorial popup per feature.

#include <string>
#include <vector>

namespace LobbyPopupTemplateNames {
inline constexpr const char* kLevelUp = "SMSG_LVUP";
// "SMSG_TUTO_<n>" for the tutorial numbers 0 to 22, in order.
std::vector<std::string> Tutorials();
}  // namespace LobbyPopupTemplateNames
