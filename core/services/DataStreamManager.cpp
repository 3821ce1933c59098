#include "core/services/DataStreamManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/save/DailyTakings.h"
#include "core/save/DataManager.h"
#include "core/services/CoreUpHooks.h"
#include "core/services/ShopCooldowns.h"
#include "core/services/StoredMoment.h"
#include "core/services/TimeSaveText.h"
#include "core/services/Time_Manager_Main.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"

DataStreamManager* DataStreamManager::instance = nullptr;

namespace {

constexpr const char* BattleScene = "Gameplay_BKH";
constexpr const char* LobbyScene = "4_Lobby";
constexpr const char* MapScene = "7_Select";
constexpr const char* TimeSaveKey = "TIME_SAVE";

// The period every ticket kind has in the stage rules.
constexpr float DefaultTicketPeriod = 600.0f;

GameData& SaveRecord() { return Singleton<DataManager>::Instance()->gameData; }

bool InScene(const char* name) { return engine::Scenes::Current() == name; }

// Tickets are granted only in the battle, the lobby and the world map.
bool InTicketScene() { return InScene(BattleScene) || InScene(LobbyScene) || InScene(MapScene); }

// The stage rules' ticket maxima of modes 0 to 3, for when no rules object is in the scene:
// one normal-chapter ticket; boss raid, beast forest and treasure chest from their abilities,
// two more each with the ticket pack.
std::int32_t DefaultMaxDungeonTicekt(std::int32_t mode) {
  const GameData& record = SaveRecord();
  const std::int32_t pack = record.INAPP[14] >= 1 ? 2 : 0;
  // Summed wide and clamped, as the rules do: a stored level is outside input.
  const auto cap = amounts::Saturate;
  switch (mode) {
    case 1:
      return cap(std::int64_t{record.Ability_Lv[21]} + 2 + pack);
    case 2:
      return cap(std::int64_t{record.Ability_Lv[22]} + 1 + pack);
    case 3:
      return cap(std::int64_t{record.Ability_Lv[23]} + 2 + pack);
    default:
      return 1;
  }
}

// Ticket kinds the record holds; an older record may hold fewer than ten.
int TicketKinds(const GameData& record) {
  return std::min({DataStreamManager::TicketCount, record.Now_Ticket.Length(), record.Ticket_Time.Length()});
}

}  // namespace

void DataStreamManager::OnCreate() {
  if (State_Manager* state = SceneService<State_Manager>()) state->ON_DataStreamManager = true;
}

void DataStreamManager::OnDestroy() {
  if (instance != this) return;
  if (State_Manager* state = SceneService<State_Manager>()) state->ON_DataStreamManager = false;
}

void DataStreamManager::OnFirstFrame() {
  LoadTimers();
  // The repairs may save: the save catches up on the absence first (Save_Time_Data_no_Save).
  Check_Data_Season_Version();
  StartRoutine(Wait_GetTimeDiff(), "Wait_GetTimeDiff");
}

void DataStreamManager::LoadTimers() {
  if (timersLoaded_) return;
  timersLoaded_ = true;
  // The timers come from the loaded record, never from the empty one the save service holds
  // before its start step: if scene data made this keeper first, the load runs now.
  Singleton<DataManager>::Instance()->StartData();
  SetTimeData_Chanage_data();
  GetData_First();
}

engine::Routine DataStreamManager::Wait_GetTimeDiff() {
  co_await engine::Wait(0.5f);
  CatchUpStart();
}

void DataStreamManager::CatchUpStart() {
  if (startCaughtUp_) return;
  startCaughtUp_ = true;
  LoadTimers();
  GetTimeDiff();
}

void DataStreamManager::OnFrame() { StreamTime(); }

void DataStreamManager::OnAppPause(bool paused) {
  if (!paused) {
    GetTimeDiff();
    return;
  }
  // The save service stores the timers with this time (DataManager::OnAppPause); written here
  // too, so that the resume catches up from the pause even when it may not store.
  CatchUpStart();
  Save_Time_BR_Added();
  if (SceneService<State_Manager>() &&
      RequiredService<State_Manager>().State_Scene_This == State_Manager::STATE_SCENE::GAME_BATTLE)
    CoreUpHooks::topause_ingame();
}

float DataStreamManager::TicketPeriod(std::int32_t kind) const {
  return CoreUpHooks::Max_Ticket_Time.Or([](std::int32_t) { return DefaultTicketPeriod; }, kind);
}

void DataStreamManager::SetTimeData_Chanage_data() {
  max_ticket_ins.Fill(1);
  for (std::int32_t kind = 0; kind <= 3; ++kind)
    max_ticket_ins[kind] = CoreUpHooks::Max_Dungeon_Ticekt.Or(DefaultMaxDungeonTicekt, kind);
}

void DataStreamManager::GetData_First() {
  const GameData& record = SaveRecord();
  const int buffs = std::min(BuffCount, record.LastTime_Buff.Length());
  for (int i = 0; i < buffs; ++i) {
    TimeBuff[i] = record.LastTime_Buff[i];
    if (TimeBuff[i] > 0) BuffBool[i] = true;
  }
  const int kinds = TicketKinds(record);
  for (int k = 0; k < kinds; ++k) Time_Ticket_T[k] = record.Ticket_Time[k];
}

void DataStreamManager::Check_Data_Season_Version() {
  DataManager& service = *Singleton<DataManager>::Instance();
  // A shelf never rolled gets the six first products; a slot left without a product (no row is
  // 0: a record from elsewhere whose shelf is shorter than six loads its missing slots so) gets
  // the product of its place, so that every slot shows and sells one.
  static constexpr std::int32_t Products[6] = {1, 2, 3, 4, 5, 11};
  bool shelfRepaired = false;
  const bool neverRolled = service.gameData.Magic_Shop_Index[0] == 0;
  for (int slot = 0; slot < 6; ++slot) {
    if (!neverRolled && service.gameData.Magic_Shop_Index[slot] != 0) continue;
    service.gameData.Magic_Shop_Index[slot] = Products[slot];
    shelfRepaired = true;
  }
  if (shelfRepaired) service.SaveData();
  // Product 7 carries sword soul 17; records from before it was granted lack it.
  if (service.gameData.INAPP[7] > 0 && !service.gameData.Eq_17_Swordsoul_Bool[17]) {
    service.gameData.Eq_17_Swordsoul_Bool[17] = true;
    service.SaveData();
  }
}

void DataStreamManager::Save_Time_Data_no_Save() {
  // Every save renews "TIME_SAVE", so it must carry the absence before it and the tickets held.
  CatchUpStart();
  CreditHeldTickets();
  GameData& record = SaveRecord();
  const int buffs = std::min(BuffCount, record.LastTime_Buff.Length());
  for (int i = 0; i < buffs; ++i) record.LastTime_Buff[i] = static_cast<float>(TimeBuff[i]);
  const int kinds = TicketKinds(record);
  for (int k = 0; k < kinds; ++k) record.Ticket_Time[k] = static_cast<float>(Time_Ticket_T[k]);
}

void DataStreamManager::Save_Time_Data() {
  Save_Time_Data_no_Save();
  Singleton<DataManager>::Instance()->SaveData();
}

void DataStreamManager::Save_Time_BR_Added() {
  // The local time, as the setting always held it, and its zone beside it.
  const engine::DateTime utc = engine::Clock::UtcNow();
  const engine::DateTime local = engine::Clock::ToLocal(utc);
  const std::string text = TimeSaveText::Write(local);
  engine::Settings::SetString(TimeSaveKey, text);
  StoredMoment::Keep(StoredMoment::TimeSaveZone, text, local, utc);
}

void DataStreamManager::GetTimeDiff() {
  const std::string stored = engine::Settings::GetString(TimeSaveKey);
  if (stored.empty()) return;
  const auto then = TimeSaveText::Read(stored);
  if (!then) {
    // Not a moment we wrote: no catch-up rather than a guess.
    engine::Log::Dev("TIME_SAVE unreadable, no catch-up: \"" + stored + "\"");
    return;
  }
  // "TIME_SAVE" holds local time; the absence is measured in UTC, from the zone it was written
  // in, so neither a summer-time change nor a new zone in between is an hour gained or lost.
  const engine::DateTime thenUtc = StoredMoment::Utc(StoredMoment::TimeSaveZone, stored, *then);
  Time_Diffence = engine::Clock::UtcNow().SecondsSince(thenUtc);
  AddedRaidTime(engine::TruncToInt(Time_Diffence));
}

void DataStreamManager::AddedRaidTime(std::int32_t AddedTime) {
  Plus_Ticket_Time_Added(AddedTime);
  for (int i = 0; i < BuffCount; ++i) {
    if (!BuffBool[i]) continue;
    TimeBuff[i] -= AddedTime;
    // A clock set back lengthens a cooldown by as much, but never past its own length: as if it
    // had been armed again at most, never a day's wait for a five-minute chest.
    if (AddedTime < 0) TimeBuff[i] = std::min(TimeBuff[i], static_cast<double>(ShopCooldowns::Of(i)));
  }
}

void DataStreamManager::Plus_Ticket_Time_Added(std::int32_t Added_Time) {
  if (Added_Time <= 0) return;
  const std::int64_t away = Added_Time;
  const int kinds = std::min(TicketCount, SaveRecord().Now_Ticket.Length());
  for (int k = 0; k < kinds; ++k) {
    const std::int64_t period = engine::TruncToInt(TicketPeriod(k));
    const std::int64_t most = max_ticket_ins[k];
    std::int64_t held = std::int64_t{SaveRecord().Now_Ticket[k]} + Held_Ticket[k];
    if (period <= 0) {
      Time_Ticket_T[k] = 0;
      continue;
    }
    if (held >= most) {
      Time_Ticket_T[k] = static_cast<double>(period);
      continue;
    }
    std::int64_t left = engine::TruncToInt64(Time_Ticket_T[k]) - away;
    std::int64_t due = left <= 0 ? std::llabs(left) / period + 1 : 0;
    const std::int64_t granted = std::min(due, most - held);
    if (granted > 0) {
      Plus_Ticket(k, static_cast<std::int32_t>(granted));
      held += granted;
      left += period * granted;
    }
    Time_Ticket_T[k] = static_cast<double>(std::clamp<std::int64_t>(left, 0, period));
    if (held >= most) Time_Ticket_T[k] = static_cast<double>(period);
  }
}

void DataStreamManager::Plus_Ticket(std::int32_t mode, std::int32_t plus_numb) {
  const bool lobby = InScene(LobbyScene);
  if (!InTicketScene()) {
    // Earned while away, but this scene grants none: held for the first scene that does.
    Held_Ticket[mode] = amounts::Grow(Held_Ticket[mode], plus_numb);
    return;
  }
  SaveRecord().Now_Ticket[mode] = amounts::Grow(SaveRecord().Now_Ticket[mode], plus_numb);
  Save_Time_Data();
  if (lobby) CoreUpHooks::DATA_CHANGED();
}

bool DataStreamManager::CreditHeldTickets() {
  GameData& record = SaveRecord();
  bool any = false;
  const int kinds = std::min(TicketCount, record.Now_Ticket.Length());
  for (int k = 0; k < kinds; ++k) {
    if (Held_Ticket[k] <= 0) continue;
    record.Now_Ticket[k] = amounts::Grow(record.Now_Ticket[k], Held_Ticket[k]);
    any = true;
  }
  Held_Ticket.Fill(0);
  return any;
}

void DataStreamManager::RollDailyDate() {
  DataManager& service = *Singleton<DataManager>::Instance();
  if (!service.RecordInHand()) return;
  // The start's question to the time server is the clock's own to put.
  Time_Manager_Main* clock = SceneService<Time_Manager_Main>();
  if (clock && !clock->HasAsked()) return;
  const engine::DateTime local = engine::Clock::ToLocal(clock ? clock->GetNetworkTimeUtc() : engine::Clock::UtcNow());
  if (local.Year() < 2000) return;
  const std::int64_t date = local.ticks / engine::DateTime::kTicksPerDay;
  if (date == rolledDate_) return;
  rolledDate_ = date;
  DailyTakings::Roll(service.gameData, date);
}

void DataStreamManager::StreamTime() {
  RollDailyDate();
  if (InTicketScene() && CreditHeldTickets()) {
    Save_Time_Data();
    if (InScene(LobbyScene)) CoreUpHooks::DATA_CHANGED();
  }
  // Cool-downs and tickets run in real time: the battle's pause screen and its speeds scale
  // only the game's time.
  const float dt = engine::Time::UnscaledDeltaTime();
  for (int i = 0; i < BuffCount; ++i) {
    if (!BuffBool[i]) continue;
    if (TimeBuff[i] > 0)
      TimeBuff[i] -= dt;
    else
      EndBuffTimer(i);
  }
  const int kinds = std::min(TicketCount, SaveRecord().Now_Ticket.Length());
  for (int k = 0; k < kinds; ++k) {
    if (std::int64_t{SaveRecord().Now_Ticket[k]} + Held_Ticket[k] >= max_ticket_ins[k]) continue;
    if (Time_Ticket_T[k] > 0)
      Time_Ticket_T[k] -= dt;
    else
      TicketPeriodOver(k);
  }
}

void DataStreamManager::EndBuffTimer(int index) {
  TimeBuff[index] = 0;
  BuffBool[index] = false;
  if (InScene(BattleScene)) {
    Save_Time_Data();
  } else if (InScene(LobbyScene)) {
    Save_Time_Data_no_Save();
    CoreUpHooks::SAVE_DATA(false);
  }
  // Elsewhere (loading scenes, start-up) the next save stores it.
}

void DataStreamManager::TicketPeriodOver(int kind) {
  Time_Ticket_T[kind] = TicketPeriod(kind);
  const bool lobby = InScene(LobbyScene);
  if (!InTicketScene()) {
    // A period ended in a scene that grants no ticket (the start-up scenes, a loading): the
    // ticket is held, as the catch-up holds those it finds due, for the first scene that grants.
    Held_Ticket[kind] = amounts::Grow(Held_Ticket[kind], 1);
    return;
  }
  SaveRecord().Now_Ticket[kind] = amounts::Grow(SaveRecord().Now_Ticket[kind], 1);
  Time_Ticket_T[kind] = TicketPeriod(kind);
  Save_Time_Data();
  if (lobby) CoreUpHooks::DATA_CHANGED();
}

SW_SCENE_SERVICE(DataStreamManager);
