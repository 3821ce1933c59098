#pragma once
// The idle gold mine: gold for real time passed on the network clock since the mine's clock was
// last set, one a second up to a cap; collected after a minimum time (which restarts the clock),
// doubled once by a rewarded video, and a red dot on the lobby when full. The mine page's panel
// shows the gold growing every frame from the last network time, moved on by the frames' real
// time, so no frame waits on the network.

#include <cstdint>
#include <string>

#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Btn_Frame_Mine;

class Time_Lobby : public engine::Component {
 public:
  static Time_Lobby* instance;
  // A scene may lack it (the lobby's mine: the map and the battle have none).
  static constexpr bool SceneMayLack = true;

  std::int32_t Reward_Min_Time = 60;
  // The mine gold last computed.
  double Get_Gold = 0;
  // The gold the advertisement double pays: the amount handed over when the video was asked
  // for, kept apart from the figure the panel recomputes every frame. Paid once.
  double GetGoldDouble = 0;
  engine::Handle<Btn_Frame_Mine> Frame_UI_Mine;
  engine::Handle<engine::SceneObject> OB_MINE_REDON;

  double Now_Get_Gold();
  bool Can_Get_Gold();
  // The same at the network time last asked, without asking again.
  bool CanGetGoldAtLastTime() const;
  void Check_Gold_Max();
  void Start_Mine();
  void Start_Mine_ExitGame();
  void Get_Offline_Reward();
  void View_Video_2x(double get_g_);
  void Reward_2x_End();

  // The gold at the last network time moved on by real time since: for the per-frame labels.
  double GoldNowWithoutAsking() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  engine::Routine Wait_Check();
  // The network time as local ticks, the mine clock's stored form (0: none usable), and it
  // kept for the frames that follow, with its UTC moment.
  std::int64_t AskClock();
  // A mark in the future (the clock set back since it was set, or ahead then) restarts the
  // mine at the time just asked; the next save stores it.
  void RestartFutureClock();
  // The mine's clock := the local ticks of the time last asked, and its zone beside it.
  void KeepMineClock(std::int64_t ticks);
  // Sets the mine's clock to the network time and saves; false when there is none.
  bool SetMineClock();
  // Seconds the mine has run by the UTC moment `utc`, and its gold then (0 for no time).
  double SecondsAt(engine::DateTime utc) const;
  double GoldAt(engine::DateTime utc) const;
  void HideRedDot();

  std::int64_t clockTicks_ = 0;
  engine::DateTime clockUtc_;
  double clockReal_ = 0;
  HookLeases rewardLeases_;
  engine::InstanceClaim<Time_Lobby> claim_{instance, this, "Time_Lobby"};
};

class Btn_Frame_Mine : public engine::Component {
 public:
  bool StartBool = false;
  engine::Handle<engine::SceneObject> OB_START, OB_WAIT, OB_GET, OB_WORKING_ON;
  std::int32_t Now_Get_Gold = 0;
  std::int32_t Max_Get_Gold = 50000;
  engine::Handle<engine::Label> Label_Max_Gold, Label_GetGold, Label_GetGold_in_btn;

  void SetUI();
  void Update_Gold_Check();
  void SETUI_LOCK();

  // The waiting look's text after a collection the running-time gate refused (scene data);
  // the label's own text is the one of a mine too young to collect.
  std::string Text_Wait_Refused;

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnFrame() override { Update_Gold_Check(); }
  const engine::MethodTable* Methods() const override;

 private:
  void ShowGold();
  // The waiting look's label: its own text while the mine is too young to collect,
  // Text_Wait_Refused after a refused collection (the gold may be ready then).
  void ShowWaitText(bool refused);

  std::string waitText_;
  bool waitTextKept_ = false;
};
