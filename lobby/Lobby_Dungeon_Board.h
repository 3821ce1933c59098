#pragma once
// The dungeon tab of the lobby's mine page: for each ticketed dungeon its tickets now and at
// most, and for each dungeon that can be swept the highest stage cleared of its stages; each
// row's button leaves for that mode on the world map, where the dungeon is entered and swept.
// Redrawn when shown and once a second while shown, as the tickets come back with time.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Lobby_Dungeon_Board : public engine::Component {
 public:
  struct Row {
    std::int32_t Game_Mode = 1;
    engine::Handle<engine::Label> Label_Name, Label_Value;
  };
  // Tickets per mode (the tickets tab) and cleared stages per mode (the sweeps tab).
  std::vector<Row> Ticket_Rows, Sweep_Rows;
  float Stream_Time = 0;

  void SetUI();

  void OnEnable() override { SetUI(); }
  void OnFrame() override;
};
