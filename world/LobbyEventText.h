#pragma once
// What the lobby's event banner and board share: the hero's level, the language texts, and
// the x2 event's flag and name for a stored event kind.

#include <cstdint>
#include <string>

namespace LobbyEventText {

int32_t PlayerLevel();
std::string Language(int32_t id);
// Event kind 1 sets drop x2, 2 gold x2; the name of that event, or empty for another kind.
std::string SetDoublingEvent(int32_t kind);

}  // namespace LobbyEventText
