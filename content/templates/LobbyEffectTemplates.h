#pragma once
// The lobby's short effects: what the effect spawner makes over a slot, a panel, a stat line or
// the finger. Each shows its picture for a moment and goes by itself.

#include <string>
#include <vector>

namespace LobbyEffectTemplateNames {
// By effect number; "" where no number is used.
std::vector<std::string> HudEffects();
// Touch-point effects by number.
std::vector<std::string> TouchEffects();
}  // namespace LobbyEffectTemplateNames
