#pragma once
// The equipment page's slot panels, one per slot type, as the equipment screens redraw them
// (entry = eq_type). A panel claims its entry when it is made, as a one-of-a-kind object claims
// its class's `instance`, and a redraw is a direct call on the panel; an entry without a panel is
// a slot type this scene shows no panel for, and the redraw does nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/InstanceClaim.h"

// A panel that draws one slot type.
class SlotPanel {
 public:
  // The panel's own redraw (its SetUI_This).
  virtual void RedrawSlot() = 0;

 protected:
  SlotPanel() = default;
  ~SlotPanel() = default;
  SlotPanel(const SlotPanel&) = delete;
  SlotPanel& operator=(const SlotPanel&) = delete;

  // Claims the entry of `eq_type` for as long as the panel lives; a type past the table is an
  // error in the log, and the panel is then redrawn only by its own screens.
  void ClaimSlot(std::int32_t eq_type, std::string_view panel);

 private:
  std::optional<engine::InstanceClaim<SlotPanel>> slotClaim_;
};

// One slot type's entry: its panel, and its redraw.
struct SlotPanelEntry {
  SlotPanel* instance = nullptr;
  void operator()() const {
    if (instance) instance->RedrawSlot();
  }
};

struct SlotPanels {
  static inline std::array<SlotPanelEntry, 22> SetUIThisEq{};
};
