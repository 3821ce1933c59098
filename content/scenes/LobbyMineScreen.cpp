// The lobby's gold mine page and its dungeon tab.

#include <vector>

#include "content/scenes/LobbyBuilder.h"
#include "content/scenes/SceneWidgets.h"
#include "engine/SceneObject.h"
#include "lobby/Lobby_Dungeon_Board.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Time_Lobby.h"

namespace lobby_scene {

namespace {

// ---- The gold mine ----

// The mine page's dungeon tab: the tickets of the ticketed dungeons, and what each dungeon that
// can be swept has cleared; a row's button opens its mode on the world map.
void BuildDungeonBoard(Lobby_Pages& m) {
  // Both panels come from the "DungeonTabs" group that BuildPages makes, so the pages have to be
  // built first. If either panel is absent, no board is added.
  engine::SceneObject* tickets = m.UI_INVENS_5_DUNGEON.Has(0) ? m.UI_INVENS_5_DUNGEON.At(0) : nullptr;
  engine::SceneObject* sweeps = m.UI_INVENS_5_DUNGEON.Has(1) ? m.UI_INVENS_5_DUNGEON.At(1) : nullptr;
  if (!tickets || !sweeps) return;
  // The parent is the group's "Panels" holder, so one board sits above both tabs and keeps the
  // rows of each.
  auto& board = tickets->Parent()->AddComponent<Lobby_Dungeon_Board>();
  engine::SceneObject& lobby = m.Object();
  // The mode number names the row, is stored in Game_Mode and is the button's argument, so a row
  // and its button cannot disagree.
  auto rows = [&](engine::SceneObject& tab, std::initializer_list<int> modes, const char* go,
                  std::vector<Lobby_Dungeon_Board::Row>& list) {
    for (int mode : modes) {
      auto& row = engine::SceneObject::Create("Mode" + std::to_string(mode), &tab);
      Lobby_Dungeon_Board::Row r;
      r.Game_Mode = mode;
      r.Label_Name = LabelOf(scenes::Text(row, "Name", ""));
      r.Label_Value = LabelOf(scenes::Text(row, "Value", ""));
      scenes::ButtonTo(row, "Go", go, lobby, "toworld_with_type", mode);
      // The list takes a copy of r, so its fields must be filled before this.
      list.push_back(r);
    }
  };
  // Modes 4 and 8 have no row. The sweep list below is a subset: modes 3, 5, 6 and 7 show tickets
  // only.
  rows(*tickets, {1, 2, 3, 5, 6, 7, 9, 10, 11}, "To the world map", board.Ticket_Rows);
  rows(*sweeps, {1, 2, 9, 10, 11}, "Sweep on the world map", board.Sweep_Rows);
}

}  // namespace

void BuildMine(engine::SceneObject& canvas, Lobby_Pages& m) {
  auto& holder = engine::SceneObject::Create("Mine", &canvas);
  engine::SceneObject* page = m.UI_INVEN_5_1.At(0);
  engine::SceneObject* bottom = canvas.Find("Bottom/Mine");
  engine::SceneObject* dot = bottom ? &scenes::Text(*bottom, "Full", "[ff3030]Full![-]") : nullptr;
  // The component is added even without a mine page; Frame_UI_Mine is then left unset by the
  // return below.
  auto& mine = holder.AddComponent<Time_Lobby>([&](Time_Lobby& t) { t.OB_MINE_REDON = dot; });
  if (!page) return;
  auto& panel = engine::SceneObject::Create("Panel", page);
  auto& frame = panel.AddComponent<Btn_Frame_Mine>();
  // The mine's buttons call the holder, where Time_Lobby sits, not the lobby controller.
  frame.OB_START = &scenes::ButtonTo(panel, "Start", "Start the mine", holder, "Start_Mine");
  frame.OB_WAIT = &scenes::Text(panel, "Wait",
                                "Digging... (gold can be collected 10 minutes after the start or the last collection)");
  frame.Text_Wait_Refused = "Collected a moment ago: the next collection opens after 100 seconds of play";
  auto& get = scenes::ButtonTo(panel, "Collect", "Collect", holder, "Get_Offline_Reward");
  frame.OB_GET = &get;
  frame.Label_GetGold_in_btn = LabelOf(scenes::Text(get, "Gold", ""));
  frame.OB_WORKING_ON = &scenes::Text(panel, "Working", "The mine is working");
  frame.Label_GetGold = LabelOf(scenes::Text(panel, "Gold", ""));
  frame.Label_Max_Gold = LabelOf(scenes::Text(panel, "Max", ""));
  // The frame is handed over once its buttons and labels are filled in.
  mine.Frame_UI_Mine = &frame;
  BuildDungeonBoard(m);
}

}  // namespace lobby_scene
