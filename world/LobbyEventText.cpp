/*
 * Turns a stored event kind into a raised flag on the shared Event_Main and a banner name, and
 * gives the lobby widgets their level and text lookups.
 */
#include "world/LobbyEventText.h"

#include "core/save/DataManager.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"
#include "world/Event_Main.h"

namespace LobbyEventText {

int32_t PlayerLevel() { return RulesRecord::Get().playerLevel; }

std::string Language(int32_t id) { return RulesText::Ui(id); }

std::string SetDoublingEvent(int32_t kind) {
  // Any other kind, 0 included, leaves before Event_Main is fetched; no flag is lowered here.
  if (kind != 1 && kind != 2) return {};
  Event_Main& events = Event_Main::Ensure();
  if (kind == 1) {
    events.ON_Event_Drop2x = true;
    return Language(103) + " : " + Language(175);
  }
  events.ON_Event_Gold2x = true;
  return Language(103) + " : " + Language(245);
}

}  // namespace LobbyEventText
