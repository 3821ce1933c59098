// The lobby's event banner and event board, both on the lobby view: they turn the stored event
// values of the event sheet into the game's event flags when the lobby opens.

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "world/Lobby_Event.h"
#include "world/Lobby_Event_Lobby.h"

using engine::SceneObject;

namespace {

engine::Label* LabelOf(SceneObject& o) { return o.GetComponent<engine::Label>(); }

// A pair [no event, event] under `parent`: the second holds the event's lines.
std::array<engine::Handle<SceneObject>, 2> Pair(SceneObject& parent, const char* name, SceneObject*& shown) {
  // Creates both halves under one holder and hands the running half back through shown, so the
  // caller can hang the event's lines on it. Both are left active: picking one is up to the user
  // of the pair, index 0 for no event and 1 for running.
  auto& holder = SceneObject::Create(name, &parent);
  auto& none = scenes::Text(holder, "None", "No event running.");
  shown = &SceneObject::Create("Running", &holder);
  return {engine::Handle<SceneObject>(&none), engine::Handle<SceneObject>(shown)};
}

}  // namespace

// Creates the widgets first and the component after them, since the callbacks store pointers to
// objects that must already exist.
void BuildEventBoards(SceneObject& lobbyView) {
  auto& banner = SceneObject::Create("EventBanner", &lobbyView);
  // The text is a child of Running, so hiding OB_EVENT removes the line too.
  auto& running = SceneObject::Create("Running", &banner);
  auto& line = scenes::Text(running, "Text", "");
  banner.AddComponent<Lobby_Event>([&](Lobby_Event& e) {
    e.OB_EVENT = &running;
    e.Label_Event = LabelOf(line);
  });

  auto& board = SceneObject::Create("EventBoard", &lobbyView);
  // Null until Pair fills them; the lines below dereference both, so the two Pair calls have to
  // come first.
  SceneObject* first = nullptr;
  SceneObject* second = nullptr;
  const auto pair1 = Pair(board, "Doubling", first);
  const auto pair2 = Pair(board, "DropMaterial", second);
  auto& name1 = scenes::Text(*first, "Name", "");
  auto& time1 = scenes::Text(*first, "Time", "");
  auto& name2 = scenes::Text(*second, "Name", "Event material");
  auto& index2 = scenes::Text(*second, "Number", "");
  auto& frame = scenes::Picture(*second, "Frame", "frame_material");
  auto& glow = scenes::Picture(*second, "Glow", "frame_material_glow");
  auto& icon = scenes::Picture(*second, "Icon", "");
  auto& rate = scenes::Text(*second, "DropRate", "");
  // Captures locals by reference, so the callback has to run before this function returns.
  board.AddComponent<Lobby_Event_Lobby>([&](Lobby_Event_Lobby& e) {
    e.OB_EVENT1 = pair1;
    e.OB_EVENT2 = pair2;
    e.Label_Event_1_Name = LabelOf(name1);
    e.Label_Event_1_Time = LabelOf(time1);
    e.Label_Event_2_Name = LabelOf(name2);
    e.Label_Event_2_Mat_no_Index = LabelOf(index2);
    // Plain frame first, glow second.
    e.Sprite_Frame_Event_2_Mat = {frame.GetComponent<engine::Sprite>(), glow.GetComponent<engine::Sprite>()};
    e.Sprite_Icon_Event_2_Mat = icon.GetComponent<engine::Sprite>();
    e.Label_Event_2_Drop_Rate = LabelOf(rate);
  });
}
