#pragma once

#include <cstdint>

#include "core/FixedArray.h"
#include "core/save/SaveLinks.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"
#include "engine/Routine.h"

// The timer keeper: counts down the twenty buff and shop timers and regenerates the dungeon
// tickets of ten kinds, one ticket per period up to each kind's maximum. Its running values
// live here and are copied into the save record at every save; the time the game spent paused
// or closed is caught up from the wall clock stored in "TIME_SAVE". Lives on the persistent
// object for the whole run.
class DataStreamManager : public engine::Component, public SaveTimers {
 public:
  static constexpr int BuffCount = 20;
  static constexpr int TicketCount = 10;

  static DataStreamManager* instance;

  // Seconds left per buff or shop timer, and whether it runs (a shop action that starts a
  // cooldown sets both). Counted in double: a record from elsewhere may hold days, and a float
  // that large takes no frame's time off at all (the record keeps its float copies).
  FixedArray<double, BuffCount> TimeBuff{"TimeBuff"};
  FixedArray<bool, BuffCount> BuffBool{"BuffBool"};
  // Seconds left until the next ticket, per ticket kind.
  FixedArray<double, TicketCount> Time_Ticket_T{"Time_Ticket_T"};
  // The last measured absence, in seconds (negative when the clock was set back).
  double Time_Diffence = 0;
  FixedArray<std::int32_t, TicketCount> max_ticket_ins{"max_ticket_ins"};

  void OnCreate() override;
  void OnDestroy() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;

  void SetTimeData_Chanage_data();
  void GetData_First();
  void Check_Data_Season_Version();
  void Save_Time_Data_no_Save() override;
  void Save_Time_Data();
  void Save_Time_BR_Added() override;
  void GetTimeDiff();
  void AddedRaidTime(std::int32_t AddedTime);
  void Plus_Ticket_Time_Added(std::int32_t Added_Time);
  void Plus_Ticket(std::int32_t mode, std::int32_t plus_numb);
  void StreamTime();

  // Seconds per ticket of a kind (the stage rules' period).
  float TicketPeriod(std::int32_t kind) const;
  // Half a second after the first frame: the catch-up on the absence since "TIME_SAVE".
  engine::Routine Wait_GetTimeDiff();
  // The start's catch-up, once, whatever asks first: the half-second routine, or a save or a
  // pause before it (each renews "TIME_SAVE", which would drop the absence it measures).
  void CatchUpStart();

  // Tickets due while the scene grants none (the start-up scenes, a loading), found by the
  // catch-up or by a period ending there: they are
  // held here and granted on the first frame in a scene that grants tickets, or at the latest
  // by the next save, so the absence they were earned in is never counted without them.
  FixedArray<std::int32_t, TicketCount> Held_Ticket{"Held_Ticket"};

 private:
  void EndBuffTimer(int index);
  void TicketPeriodOver(int kind);
  // Notes the first sight of each local date (DailyTakings), on the check-in's clock, once the
  // loaded record is in hand.
  void RollDailyDate();
  // Moves the held tickets into the record; true when there were any.
  bool CreditHeldTickets();
  // The timers from the loaded record, once, before anything copies them back.
  void LoadTimers();

  bool timersLoaded_ = false;
  bool startCaughtUp_ = false;
  std::int64_t rolledDate_ = -1;

  engine::InstanceClaim<DataStreamManager> claim_{instance, this, "DataStreamManager"};
  engine::InstanceClaim<SaveTimers> timers_{SaveTimers::instance, this, "SaveTimers"};
};
