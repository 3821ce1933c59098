#pragma once
// The event flags of the running game (the `EventService` the battle and the shop read): drop x2,
// gold x2 and the event material that bosses drop. The lobby's event banner and board switch them
// on from the stored event values; the battle reads them later, so the one object lives across
// scenes.

#include <cstdint>

#include "core/services/EventService.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

class Event_Main : public engine::Component, public EventService {
 public:
  static Event_Main* instance;

  // The live object. The start scene's persistent object carries it; a scene loaded on its own
  // (a tool, a test) gets one made and kept across scene loads.
  static Event_Main& Ensure();

  void OnCreate() override;

  // Event material 1 to 12 is material 86 to 97; other values change nothing.
  void Set_Drop_Event_Material_Setting(int32_t event_mode_);
  bool Check_Drop_Mat_Item(int32_t lv_) override;

 private:
  engine::InstanceClaim<Event_Main> claim_{instance, this, "Event_Main"};
  engine::InstanceClaim<EventService> service_{EventService::instance, this, "EventService"};
};
