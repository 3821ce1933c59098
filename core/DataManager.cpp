/*
 * Keys the preference store, then notes the settings' current failed-spell count.
 */
#include "core/DataManager.h"

#include "core/PlayerPrefsPro2.h"
#include "engine/Settings.h"

void DataManager::OnCreate() {
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  toldWriteFailures_ = engine::Settings::FailedSpells();
}
