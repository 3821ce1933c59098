#include "core/State_Manager.h"

#include "core/AdService.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"

State_Manager* State_Manager::instance = nullptr;

bool State_Manager::Input_Open() { return (instance == nullptr || instance->UI_ACTIVE) && !AdService::Video_Open(); }

void State_Manager::OnCreate() {
  State_Scene_This = STATE_SCENE::LOADING;
  UI_ACTIVE = true;
  ON_DataManager = false;
  ON_DataStreamManager = false;
  ON_DataBaseManager = false;
  State_Scene = 0;
  // A fresh start neither repeats battles nor reopens a lobby page.
  engine::Settings::SetInt("play10x", 0);
  engine::Settings::SetInt("LOBBY_INVEN", 0);
}
