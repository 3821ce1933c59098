/*
 * Ties a panel to its entry in the redraw table for the panel's lifetime, after checking that the
 * type lies inside the table.
 */
#include "equipment/SlotPanels.h"

#include <string>

#include "engine/Log.h"

void SlotPanel::ClaimSlot(std::int32_t eq_type, std::string_view panel) {
  if (eq_type < 0 || eq_type >= static_cast<std::int32_t>(SlotPanels::SetUIThisEq.size())) {
    engine::Log::Error("Equipment panel " + std::string(panel) + ": eq_type " + std::to_string(eq_type) +
                       " has no redraw slot");
    return;
  }
  slotClaim_.emplace(SlotPanels::SetUIThisEq[static_cast<std::size_t>(eq_type)].instance, this, "SlotPanels");
}
