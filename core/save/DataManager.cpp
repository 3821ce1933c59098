/*
 * Keys the encrypted store and takes the current failure count as already told.
 */
#include "core/save/DataManager.h"

#include "core/save/PlayerPrefsPro2.h"
#include "engine/UnwrittenStores.h"

void DataManager::OnCreate() {
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  toldWriteFailures_ = engine::UnwrittenStores::Spells();
}
