#pragma once
// The lobby's event banner: on its first frame it turns the stored event kind into the drop x2
// or gold x2 flag (heroes of level 10 and above) and shows the event's name and date line.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"

class Lobby_Event : public engine::Component {
 public:
  engine::Handle<engine::Label> Label_Event;
  std::string String_Get_Date;
  std::string String_Get_Name;
  engine::Handle<engine::SceneObject> OB_EVENT;

  void OnFirstFrame() override;
  void CheckUI();
};
