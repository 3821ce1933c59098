#pragma once

#include <string>

#include "core/GameData.h"
#include "core/Singleton.h"

// The save service: owns the one live save record. Every subsystem reaches it through
// Singleton<DataManager>::Instance() and edits `gameData` in place; a load replaces the record,
// so hold no reference to it (or to one of its arrays) across a call of this service.
class DataManager : public Singleton<DataManager> {
public:
    using GameData = ::GameData;

    // Scene in which a first run creates the starting record (scene data).
    std::string ThisScene;
    // The user identifier, kept after CheckID.
    std::string UserID;
    // Seconds of play in this run, not stored.
    float Play_Time_Stream = 0;
    GameData gameData;
    // Shows the debug buttons (scene data).
    bool TestMode = false;

    // Keys the encrypted store with the configured pass phrase.
    void OnCreate() override;
};
