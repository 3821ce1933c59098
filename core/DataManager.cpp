#include "core/DataManager.h"

#include "core/PlayerPrefsPro2.h"

void DataManager::OnCreate() { PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase()); }
