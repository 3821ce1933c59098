#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/save/GameData.h"

// The save service: owns the one live save record. Every subsystem reaches it through
// Singleton<DataManager>::Instance() and edits `gameData` in place; a load replaces the record,
// so hold no reference to it (or to one of its arrays) across a call of this service.
class DataManager : public Singleton<DataManager> {
 public:
  // Scene in which a first run creates the starting record (scene data).
  std::string ThisScene;
  // Seconds of play in this run, not stored; in double, as a float counts frames of a day's play
  // short.
  double Play_Time_Stream = 0;
  GameData gameData;
  // Shows the debug buttons (scene data).
  bool TestMode = false;

  // Keys the encrypted store with the configured pass phrase.
  void OnCreate() override;

  // ---- The save service's operations (DataManager_Service.cpp) ----

  // The entry of the record in the encrypted store.
  static constexpr const char* SaveKey = "gameData";

  // The start step: loads the stored record or, on a first run in ThisScene, creates and
  // stores the starting record. Runs once; the first frame runs it, and so does anything
  // that needs the loaded record earlier in that frame.
  void OnFirstFrame() override;
  void StartData();
  // Whether the stored record could not be read this run. The game then plays a new record in
  // memory and every save of it is refused, so the stored one stays for the next start, until
  // the player loads a game from the cloud (the unreadable one is kept aside by then).
  bool StoredRecordUnreadable() const { return storedUnreadable_; }
  // Whether the record in hand is the stored one, loaded (or made) and saved as it changes.
  bool RecordInHand() const { return recordLoaded_ && !storedUnreadable_; }
  // Play time counters.
  void OnFrame() override;
  // Every pause and every orderly end stores the record's running members (the timers, the
  // play time, "TIME_SAVE"), in every scene: what the game counted since the last save is kept.
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  const engine::MethodTable* Methods() const override;

  void SaveData();
  void Save_AutoPass();
  void LoadData();
  void SaveData_Cloud(std::int32_t index);
  void SaveData_Cloud_Draw();
  void LoadData_Cloud(const std::string& intostringd);

  std::string CheckID();
  std::string GetTellvan12UUID();
  void CheckLanguage();
  // Language_Index of a platform language name ("English" 0 ... "Russian" 9, others 0).
  static std::int32_t LanguageIndexOf(std::string_view systemLanguage);
  void Check_Social_ID();

  void PLUS_ITEM(std::int32_t Item_Type, std::int32_t Item_Etc_Index, std::int32_t Item_Numb);
  void PLUS_GOLD(double Item_Numb);
  void to_RedOn_Equipments(std::int32_t eq_type, bool bool_true);
  // The daily reset of every once-a-day member, whenever it was taken.
  void Reset_All_Daily_Quest();
  // The check-in's daily reset on the local date `today` (DailyTakings): what that date took stays.
  void Reset_All_Daily_Quest(std::int64_t today);
  bool Check_Can_Get_7day();
  bool Check_Can_Get_Mine();
  bool Check_Fullads_View() const;
  void Check_Delete_Event();

  // The two debug buttons shown while TestMode is set.
  void DeleteAllData_Debug();
  void SaveData_Debug();

  // Makes the record of a new game on the constructor's record.
  static void BuildStartingRecord(GameData& record);

 private:
  void CreateStartingRecord();
  // A stored entry that does not read is copied under a new plain key, durably, before
  // anything can store over it; the player is told once the popups exist.
  void KeepUnreadableRecord(const std::string& why);
  // Refuses (and logs) a save before the record is loaded, or while the stored one is unreadable.
  bool RefuseSave(const char* operation) const;
  void StoreRecord();
  // The save of a pause or an end: silent where a save is refused (no record loaded yet, or an
  // unreadable one kept as it is).
  void StoreRunningMembers();
  void ShowDebugButtons();
  // Tells the player when a store (settings, game services) stopped taking writes (each frame).
  void TellUnwrittenSaves();

  bool started_ = false;
  bool recordLoaded_ = false;
  bool storedUnreadable_ = false;
  // The last spell of a store's failed writes the player has been told of.
  std::uint64_t toldWriteFailures_ = 0;
};
