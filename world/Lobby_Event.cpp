/*
 * Draws the lobby banner once, on the first frame, from the stored settings, raising the matching
 * x2 flag on the way, and then has DataManager run its event check.
 */
#include "world/Lobby_Event.h"

#include <string>

#include "core/save/DataManager.h"
#include "engine/Settings.h"
#include "world/LobbyEventText.h"

void Lobby_Event::OnFirstFrame() {
  CheckUI();
  Singleton<DataManager>::Instance()->Check_Delete_Event();
}

void Lobby_Event::CheckUI() {
  if (OB_EVENT) OB_EVENT->SetActive(false);
  const int32_t k = engine::Settings::GetInt("EVENT1");
  if (Label_Event) Label_Event->SetText("");
  // Below level 10 the banner stays hidden with an empty label, and no flag is raised from here.
  if (LobbyEventText::PlayerLevel() < 10) return;
  if (k > 0) {
    if (OB_EVENT) OB_EVENT->SetActive(true);
    String_Get_Date = engine::Settings::GetString("NOTICE1");
    if (Label_Event) Label_Event->SetText(String_Get_Date);
  }
  if (std::string name = LobbyEventText::SetDoublingEvent(k); !name.empty()) String_Get_Name = name;
  if (Label_Event) Label_Event->SetText(String_Get_Name + " " + String_Get_Date);
}
