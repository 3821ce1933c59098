#pragma once
// What the save service asks of the rooms of core above it (the cloud client, sign-in, the timer
// keeper, the event flags and the start facts), so that the save, the record format that must
// never break, includes only the tables, the texts and core's top. Each is a small interface
// whose owner claims `instance` when it is made, beside its own instance (as the services'
// interfaces are claimed); a scene without the owner leaves it empty, and the save goes on
// without it as each caller says.

#include <string>

#include "engine/platform/Bytes.h"

// What every link shares: the instance its owner claims, and no copies.
template <class Link>
class SaveLink {
 public:
  static inline Link* instance = nullptr;

 protected:
  SaveLink() = default;
  ~SaveLink() = default;
  SaveLink(const SaveLink&) = delete;
  SaveLink& operator=(const SaveLink&) = delete;
};

// The one cloud saved game (GPC_SaveLoad).
class CloudSlot : public SaveLink<CloudSlot> {
 public:
  virtual bool IsLogined() = 0;
  // Whether the slot is open, and a request to open it when it is not.
  virtual bool Check_Bool_Opend() = 0;
  virtual void Check_Data_Opened() = 0;
  virtual void Save_Cloud(const engine::Bytes& data) = 0;
  // The answer to a save that could not go ahead.
  virtual void SAVE_FAIL(std::string fail_string) = 0;
};

// The signed-in player's name (SocialManager); empty while nobody is signed in.
class SignedInName : public SaveLink<SignedInName> {
 public:
  virtual std::string CheckGPC_Name() = 0;
};

// The timer keeper (DataStreamManager), whose running values every save carries.
class SaveTimers : public SaveLink<SaveTimers> {
 public:
  // Copies the timers into the record.
  virtual void Save_Time_Data_no_Save() = 0;
  // Renews the stored wall-clock time the next start measures the absence from.
  virtual void Save_Time_BR_Added() = 0;
};

// The event flags (EventService): the doubling events end with a run's 48 hours.
class DoublingEvents : public SaveLink<DoublingEvents> {
 public:
  virtual void ClearDoublingEvents() = 0;
};

// The start facts (Global_GameData) a new record's first settings follow.
class StartFacts : public SaveLink<StartFacts> {
 public:
  // Global_GameData::Check_Norch: a screen taller than twice its width.
  virtual bool NotchedScreen() const = 0;
};
