#pragma once
// The lobby's event board: the x2 event and the event material, each with a "no event" and an
// "event on" panel. On its first frame it sets the event flags from the stored values (heroes
// of level 10 and above) and has the shop redraw its event items.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class Event_Main;

class Lobby_Event_Lobby : public engine::Component {
 public:
  std::string String_Get_Date;
  std::string String_Get_Name;
  std::array<engine::Handle<engine::SceneObject>, 2> OB_EVENT1;
  engine::Handle<engine::Label> Label_Event_1_Name;
  engine::Handle<engine::Label> Label_Event_1_Time;
  std::array<engine::Handle<engine::SceneObject>, 2> OB_EVENT2;
  engine::Handle<engine::Label> Label_Event_2_Name;
  engine::Handle<engine::Label> Label_Event_2_Mat_no_Index;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Frame_Event_2_Mat;
  engine::Handle<engine::Sprite> Sprite_Icon_Event_2_Mat;
  engine::Handle<engine::Label> Label_Event_2_Drop_Rate;

  void OnFirstFrame() override;
  void CheckUI();

 private:
  void ShowMaterial(const Event_Main& events);
};
