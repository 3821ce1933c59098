/*
 * Asks a time server once over UDP and turns its reply into a UTC clock that keeps running without
 * the network. GetNetworkTimeUtc holds the state: asked_ says how the question ended, and
 * answerUtc_ with answerReal_ anchors a good answer. The local time, the month, the elapsed
 * seconds and the saved stamps derive from it, so whichever caller comes first bears the wait.
 * OnFirstFrame makes that caller the month check, unless something asks sooner.
 */
#include "core/services/Time_Manager_Main.h"

#include <chrono>
#include <exception>

#include "core/SceneService.h"
#include "core/save/DataManager.h"
#include "core/services/StoredMoment.h"
#include "core/text/DateTimeText.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/platform/Udp.h"

Time_Manager_Main* Time_Manager_Main::instance = nullptr;

namespace {

// Leap indicator 0, version 3, mode 3 (client).
constexpr uint8_t kClientHeader = 0x1B;
constexpr uint8_t kServerMode = 4;

// Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not fit
// a signed int. Bytes 0, 0, 1, 2 give 258. The caller must make sure that at + 3 is inside the
// view.
uint64_t BigEndian32(engine::ByteView bytes, size_t at) {
  return (uint64_t{bytes[at]} << 24) | (uint64_t{bytes[at + 1]} << 16) | (uint64_t{bytes[at + 2]} << 8) |
         uint64_t{bytes[at + 3]};
}

}  // namespace

void Time_Manager_Main::RegisterConfig() {
  engine::Config::RegisterString(HostKey, "pool.ntp.org");
  engine::Config::RegisterInt(PortKey, 123, 1, 65535);
}

void Time_Manager_Main::OnFirstFrame() { Start_Check_Month(); }

const engine::MethodTable* Time_Manager_Main::Methods() const {
  // Built on the first call and kept for the life of the program, so the returned pointer stays
  // valid.
  static const auto table = engine::MethodTable::Of<Time_Manager_Main>({
      {"Start_Check_Month", &Time_Manager_Main::Start_Check_Month},
      {"Save_Time_Data", &Time_Manager_Main::Save_Time_Data},
      {"Save_Time_Data_NoSave", &Time_Manager_Main::Save_Time_Data_NoSave},
  });
  return &table;
}

engine::Bytes Time_Manager_Main::Request() {
  engine::Bytes request(PacketSize, 0);
  request[0] = kClientHeader;
  return request;
}

std::optional<engine::DateTime> Time_Manager_Main::ReadReply(engine::ByteView reply) {
  // A reply is outside input: anything but a server's whole answer is a failed query.
  if (reply.size() < PacketSize || (reply[0] & 0x07) != kServerMode) return std::nullopt;
  const uint64_t seconds = BigEndian32(reply, 40);
  const uint64_t fraction = BigEndian32(reply, 44);
  // The fraction counts 2^-32 parts of a second. Multiplying before the shift keeps the precision
  // and still fits 64 bits: 0x80000000 * 1000 >> 32 is 500 ms.
  const uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
  const engine::DateTime epoch1900 = engine::DateTime::FromCivil(1900, 1, 1);
  return engine::DateTime{epoch1900.ticks + static_cast<int64_t>(milliseconds) * 10'000};
}

std::optional<engine::DateTime> Time_Manager_Main::AskServer() {
  const std::string host = engine::Config::GetString(HostKey);
  if (host.empty()) return std::nullopt;
  // An exception ends as an empty result, just like a bad reply, so GetNetworkTimeUtc has one
  // failure case to handle.
  try {
    const int64_t port = engine::Config::GetInt(PortKey);
    const engine::Bytes request = Request();
    // The reply lands in a buffer of one packet's size; a longer datagram is cut to it.
    const engine::Bytes reply = engine::UdpSocket::Exchange(host, static_cast<int>(port), request,
                                                            std::chrono::milliseconds(QueryTimeoutMs), PacketSize);
    return ReadReply(reply);
  } catch (const std::exception& failure) {
    engine::Log::Dev(std::string("time server: ") + failure.what());
    return std::nullopt;
  }
}

engine::DateTime Time_Manager_Main::GetNetworkTime() { return engine::Clock::ToLocal(GetNetworkTimeUtc()); }

engine::DateTime Time_Manager_Main::GetNetworkTimeUtc() {
  // Returns before asked_ is touched, so the question can still go out if the flag is cleared
  // later.
  if (OFFLINE_REWARD) return engine::Clock::UtcNow();
  if (asked_ == Asked::NotYet) {
    if (const auto utc = AskServer()) {
      asked_ = Asked::Answered;
      answerUtc_ = *utc;
      answerReal_ = engine::Clock::RealSeconds();
    } else {
      // Recorded before returning, so later calls take the device clock below without asking or
      // logging again.
      asked_ = Asked::Refused;
      engine::Log::Dev("Error? - offline time get");
      return OfflineUtc();
    }
  }
  if (asked_ == Asked::Refused) return engine::Clock::UtcNow();
  // With an answer taken at reading 40.0 and a call at 100.0, 60 seconds are added to the server's
  // time.
  return answerUtc_.AddSeconds(engine::Clock::RealSeconds() - answerReal_);
}

// Reads the device clock even after the server has answered, and leaves asked_ alone.
engine::DateTime Time_Manager_Main::GetNetworkTime_Offline() { return engine::Clock::ToLocal(OfflineUtc()); }

engine::DateTime Time_Manager_Main::OfflineUtc() {
  const engine::DateTime now = engine::Clock::UtcNow();
  engine::Log::Dev("offline time : " + DateTimeText(engine::Clock::ToLocal(now)));
  return now;
}

// The 0 stands for "no usable time", and both save methods test for it.
int64_t Time_Manager_Main::Check_Now_Time() {
  const engine::DateTime now = GetNetworkTime();
  return Before2000(now) ? 0 : now.ticks;
}

double Time_Manager_Main::Check_Change_Time(int64_t lastTime) {
  const engine::DateTime utc = GetNetworkTimeUtc();
  // The year is tested on the local time, as in Check_Now_Time, so both turn down the same
  // moments.
  if (Before2000(engine::Clock::ToLocal(utc))) return 0.0;
  return SecondsSinceLocal(lastTime, utc);
}

// Stored 01:30 at UTC+1 and a present 03:30 at UTC+2 are 00:30 and 01:30 in UTC, so the result is
// 3600 seconds and not 7200.
double Time_Manager_Main::SecondsSinceLocal(int64_t localTicks, engine::DateTime utc) {
  return utc.SecondsSince(engine::Clock::LocalToUtc(engine::DateTime{localTicks}));
}

int Time_Manager_Main::Check_Now_Month() {
  const engine::DateTime now = GetNetworkTime();
  return Before2000(now) ? 0 : now.Month();
}

// Overwrites the setting each time, with 0 when the clock lies before 2000.
void Time_Manager_Main::Start_Check_Month() { engine::Settings::SetInt("MONTH", Check_Now_Month()); }

// An unusable time leaves the earlier stamp in place. Both stamps come from the same reading, so
// they name one moment, and SaveData runs last so that the record already holds the new value.
void Time_Manager_Main::Save_Time_Data() {
  const int64_t now = Check_Now_Time();
  if (now == 0) return;
  DataManager& data = *Singleton<DataManager>::Instance();
  data.gameData.Saved_Time_Offline = now;
  StoredMoment::KeepTicks(StoredMoment::MineZone, now, engine::Clock::LocalToUtc(engine::DateTime{now}));
  data.SaveData();
}

// Sets the same stamps without calling SaveData, so a caller that needs them stored must save
// afterwards.
void Time_Manager_Main::Save_Time_Data_NoSave() {
  const int64_t now = Check_Now_Time();
  if (now == 0) return;
  Singleton<DataManager>::Instance()->gameData.Saved_Time_Offline = now;
  StoredMoment::KeepTicks(StoredMoment::MineZone, now, engine::Clock::LocalToUtc(engine::DateTime{now}));
}

SW_SCENE_SERVICE(Time_Manager_Main);
