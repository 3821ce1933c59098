#pragma once
// Deals the saved pool of 100 pre-rolled numbers (0 to 100) kept in the save record. The risky
// upgrade and merge rolls take their number from here, so the next outcome is fixed in the saved
// game and does not change by closing and restarting before acting. Per-scene singleton.

#include "engine/Component.h"
#include "engine/InstanceClaim.h"

class Random_Manager : public engine::Component {
 public:
  static Random_Manager* intance;

  // The current pool entry; then moves on, refilling (and saving) when the pool is used up.
  float Get_Random_Number();
  // Refills when the pool was never filled or is used up (or its position was lost).
  void Check_Reset();
  // Rolls a new pool, starts it from entry 0 and saves the record.
  void Reset_Random();

 private:
  engine::InstanceClaim<Random_Manager> claim_{intance, this, "Random_Manager"};
};
