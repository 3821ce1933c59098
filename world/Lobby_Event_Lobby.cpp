/*
 * Fills the lobby's two event panels on the first frame and passes the stored event values on to
 * Event_Main. Both panels first go to their "no event" side, then each is switched over if its
 * stored value is above 0. The shop redraw comes last because it depends on the flags, and it runs
 * for heroes below level 10 too.
 */
#include "world/Lobby_Event_Lobby.h"

#include <string>

#include "core/ServiceLookup.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "shop/Shop_Script.h"
#include "world/Event_Main.h"
#include "world/LobbyEventText.h"

namespace {

engine::Color ToEngine(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Entry 0 is the "no event" panel and entry 1 the "event on" panel, so exactly one of the two is
// active when both are set.
void Swap(const std::array<engine::Handle<engine::SceneObject>, 2>& panels, bool on) {
  if (panels[0]) panels[0]->SetActive(!on);
  if (panels[1]) panels[1]->SetActive(on);
}

}  // namespace

void Lobby_Event_Lobby::OnFirstFrame() { CheckUI(); }

void Lobby_Event_Lobby::CheckUI() {
  const int32_t k = engine::Settings::GetInt("EVENT1");
  Swap(OB_EVENT1, false);
  Swap(OB_EVENT2, false);
  if (LobbyEventText::PlayerLevel() >= 10) {
    if (k > 0) {
      Swap(OB_EVENT1, true);
      String_Get_Date = engine::Settings::GetString("NOTICE1");
    }
    // The name is replaced only for kinds 1 and 2; another kind keeps the text already held in
    // String_Get_Name.
    if (std::string name = LobbyEventText::SetDoublingEvent(k); !name.empty()) String_Get_Name = name;
    if (Label_Event_1_Name) Label_Event_1_Name->SetText(String_Get_Name);
    if (Label_Event_1_Time) Label_Event_1_Time->SetText(String_Get_Date);

    const int32_t m = engine::Settings::GetInt("EVENT2");
    Event_Main& events = Event_Main::Ensure();
    // This has to come before ShowMaterial, which takes the material index and drop rate from the
    // same Event_Main instead of working them out from m.
    events.Set_Drop_Event_Material_Setting(m);
    if (m > 0) ShowMaterial(events);
  }
  // The shop's event items follow the flags just set.
  if (Shop_Script* shop = SceneService<Shop_Script>()) shop->SetUI_Shop_Event();
}

void Lobby_Event_Lobby::ShowMaterial(const Event_Main& events) {
  Swap(OB_EVENT2, true);
  const int32_t index = events.Drop_Event_Material_Index;
  // The icon, the frame colours and the drop rate each need their own rules service; if one is
  // absent, that part keeps its look and the rest is still drawn.
  if (Sprite_Icon_Event_2_Mat && SceneService<DB_Equipment_Manager>())
    Sprite_Icon_Event_2_Mat->SetSpriteName(
        RequiredService<DB_Equipment_Manager>().Get_Sprite_Name_Equipment(100, index));
  if (DataBaseScript* rules = SceneService<DataBaseScript>()) {
    const engine::Color colour = ToEngine(rules->Get_Color_Material(index));
    for (const auto& frame : Sprite_Frame_Event_2_Mat)
      if (frame) frame->SetColor(colour);
  }
  if (Label_Event_2_Mat_no_Index) Label_Event_2_Mat_no_Index->SetText("no." + std::to_string(index));
  if (Label_Event_2_Drop_Rate && SceneService<Database_Etc>()) {
    const float p = events.Drop_Event_Material_Persent;
    Label_Event_2_Drop_Rate->SetText(RequiredService<Database_Etc>().Get_String_Drop_Persent_Text(p));
    Label_Event_2_Drop_Rate->SetColor(ToEngine(RequiredService<Database_Etc>().Get_Color_Drop_Persent_Text(p)));
  }
}
