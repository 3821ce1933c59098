#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/InstanceClaim.h"
#include "engine/platform/Bytes.h"

// The wall clock for rewards paid by elapsed real time (the mine, the offline reward, the
// check-in): one blocking question to a time server over UDP, the device clock when that
// fails. The server is asked once a run, on the clock's first frame, and the whole question (the
// name lookup too) waits at most QueryTimeoutMs, less when a signal stops the game: its answer
// is carried forward on the real-time clock (which no setting of the wall clock moves), and a
// refusal (no answer, a bad one) leaves the device clock for the rest of the run, so no frame
// after the first waits on the network. Per-scene singleton.
class Time_Manager_Main : public engine::Component {
 public:
  static Time_Manager_Main* instance;

  // Configuration keys of the time server; the host "" never asks the network.
  static constexpr const char* HostKey = "timeServer.host";
  static constexpr const char* PortKey = "timeServer.port";
  static constexpr int QueryTimeoutMs = 3000;
  static constexpr size_t PacketSize = 48;
  static void RegisterConfig();

  // Scene data: when set, the device clock is used and the network never asked.
  bool OFFLINE_REWARD = false;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  // Local date-time, from the time server or else the device.
  engine::DateTime GetNetworkTime();
  engine::DateTime GetNetworkTime_Offline();
  // The same moment in UTC, the clock spans are measured on.
  engine::DateTime GetNetworkTimeUtc();
  // Whether this run's question has been put (GetNetworkTimeUtc waits on the network no more).
  bool HasAsked() const { return OFFLINE_REWARD || asked_ != Asked::NotYet; }
  // Ticks of GetNetworkTime(), 0 when that time lies before the year 2000.
  int64_t Check_Now_Time();
  // Seconds from the local date-time of `lastTime` ticks (the stored form) to now, measured in
  // UTC, so that a summer-time change in between counts no hour; 0 before the year 2000.
  double Check_Change_Time(int64_t lastTime);
  // Seconds from a stored local date-time to the UTC moment `utc`.
  static double SecondsSinceLocal(int64_t localTicks, engine::DateTime utc);
  int Check_Now_Month();
  void Start_Check_Month();
  // Keeps the time in the record's Saved_Time_Offline (and saves, for the first).
  void Save_Time_Data();
  void Save_Time_Data_NoSave();

  // The 48-byte client question: version 3, mode 3.
  static engine::Bytes Request();
  // The transmit time of a reply as UTC, or nothing for a reply that is not a server's
  // 48-byte answer.
  static std::optional<engine::DateTime> ReadReply(engine::ByteView reply);

 private:
  static bool Before2000(engine::DateTime time) { return time.Year() < 2000; }
  std::optional<engine::DateTime> AskServer();
  // The device's clock, logged as the answer of a network time that could not be had.
  static engine::DateTime OfflineUtc();

  // What the one question of this run brought.
  enum class Asked { NotYet, Answered, Refused };
  Asked asked_ = Asked::NotYet;
  // The answer, and the real-time clock's reading when it came.
  engine::DateTime answerUtc_;
  double answerReal_ = 0;

  engine::InstanceClaim<Time_Manager_Main> claim_{instance, this, "Time_Manager_Main"};
};
