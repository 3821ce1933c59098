#pragma once
// The event flags of the running game as the rules, the popups, the battle and the shop read
// them: drop x2, gold x2 and the event material that bosses drop. The event state (Event_Main) fills
// `EventService::instance` when it is made and keeps the flags; a scene without one has no event running.

#include <cstdint>
#include <optional>

#include "core/save/SaveLinks.h"
#include "engine/InstanceClaim.h"

class EventService : public DoublingEvents {
 public:
  static inline EventService* instance = nullptr;

  bool ON_Event_Drop2x = false;
  bool ON_Event_Gold2x = false;
  bool ON_Event_Drop_Event_Material = false;
  int32_t Drop_Event_Material_Index = 86;
  float Drop_Event_Material_Persent = 1;

  // A boss's roll for the event material. It tests the index, not the event-material flag.
  virtual bool Check_Drop_Mat_Item(int32_t lv_) = 0;
  // Drop x2 and gold x2 off (the 48-hour limit of one run).
  void ClearDoublingEvents() override {
    ON_Event_Drop2x = false;
    ON_Event_Gold2x = false;
  }

  // What the rules and the popups read: the drop x2 flag, and the event material of a pack's
  // bonus cell while the material event is on; nothing without an event state.
  static bool Drop2x() { return instance && instance->ON_Event_Drop2x; }
  static std::optional<int32_t> MaterialBonus() {
    if (!instance || !instance->ON_Event_Drop_Event_Material) return std::nullopt;
    return instance->Drop_Event_Material_Index;
  }

 protected:
  EventService() = default;
  ~EventService() = default;
  EventService(const EventService&) = delete;
  EventService& operator=(const EventService&) = delete;

 private:
  // The save ends the doubling events through its own link.
  engine::InstanceClaim<DoublingEvents> events_{DoublingEvents::instance, this, "DoublingEvents"};
};
