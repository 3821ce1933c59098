/*
 * Writes two lists of rows, tickets and sweeps, from the rules services and the saved record.
 * Being shown and the frame timer both lead to SetUI, which builds every text anew, so a row holds
 * nothing but its mode number and its labels. The timer runs on its own count of frame time and is
 * not restarted when the board is shown.
 */
#include "lobby/Lobby_Dungeon_Board.h"

#include <string>
#include <utility>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

namespace {

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

void Lobby_Dungeon_Board::SetUI() {
  // Both services are looked for before either reference is taken; without one the labels keep
  // their last text.
  if (!SceneService<DB_Dungeon_Manager>() || !SceneService<DataBaseScript>()) return;
  const DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  for (const Row& row : Ticket_Rows) {
    SetText(row.Label_Name, dungeons.Get_String_Mode_Name(row.Game_Mode, 1, false, 0));
    const std::int32_t now = dungeons.Now_Dungeon_Ticekt(row.Game_Mode);
    // Two tickets of five read "[99ff00]2[-] / 5 tickets"; at zero or below the number takes the
    // red tag.
    SetText(row.Label_Value, std::string(now > 0 ? "[99ff00]" : "[FF0000]") + std::to_string(now) + "[-] / " +
                                 std::to_string(dungeons.Max_Dungeon_Ticekt(row.Game_Mode)) + " tickets");
  }
  const GameData& record = RulesRecord::Get();
  for (const Row& row : Sweep_Rows) {
    SetText(row.Label_Name, dungeons.Get_String_Mode_Name(row.Game_Mode, 1, false, 0));
    const std::int32_t cleared = record.Max_stageclear[row.Game_Mode];
    SetText(row.Label_Value, cleared > 0
                                 ? "stages 1 to " + std::to_string(cleared) + " of " +
                                       std::to_string(rules.Get_Max_Stage_by_GameMode(row.Game_Mode)) + " can be swept"
                                 : "clear a stage to sweep it");
  }
}

void Lobby_Dungeon_Board::OnFrame() {
  Stream_Time += engine::Time::DeltaTime();
  if (Stream_Time <= 1.0f) return;
  // The part beyond one second is dropped, so redraws come slightly more than a second apart.
  Stream_Time = 0;
  SetUI();
}
