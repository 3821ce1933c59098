#pragma once
// An event state for the tests of what reads the event flags (the rules, the popups, the save
// service), standing in for the world's Event_Main: its flags are the test's to set, and it is
// the running one for as long as it lives.

#include <cstdint>

#include "core/services/EventService.h"
#include "engine/InstanceClaim.h"

class TestEventService final : public EventService {
 public:
  bool Check_Drop_Mat_Item(int32_t) override { return false; }

 private:
  engine::InstanceClaim<EventService> claim_{instance, this, "EventService"};
};
