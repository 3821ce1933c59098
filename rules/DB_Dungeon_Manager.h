#pragma once
// Stage and dungeon rules: stage descriptors, sweeps, tickets and mode names. Per-scene singleton.

#include <cstdint>
#include <initializer_list>
#include <string>
#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

#include "rules/StageArrays.h"

class DB_Dungeon_Manager : public engine::Component {
 public:
  static DB_Dungeon_Manager* instance;

  void OnCreate() override;
  void OnDestroy() override;

  // ==== Stage and dungeon rules ====
  // The stage of a mode as the battle builds it; 30 zeros for a mode outside 0 to 11.
  StageDescriptor Get_Dungeon_Csv_Data(int32_t game_mode, int32_t stage, int32_t difficult) const;
  // Whether the mode's table holds the stage, so that Get_Dungeon_Csv_Data can build it (the
  // treasure chest's one stage is not in a table; a mode outside 0 to 11 has none).
  bool HasDungeonCsvData(int32_t game_mode, int32_t stage) const;
  // Position 0 of the descriptor when bool_boss is set, else position 1 (sweep gold reads 1).
  int32_t Get_Dungeon_Level_by_Csv(int32_t mode, int32_t stage, int32_t difficult, bool bool_boss) const;
  // The charm a normal-chapter stage drops at a difficulty, and its chance.
  int32_t Get_Stage_M0_Drop_Charm_Index_by_Csv(int32_t stage, int32_t difficult) const;
  float Get_Stage_M0_Drop_Charm_Persent_by_Csv(int32_t stage, int32_t difficult) const;
  // The equipment kind of a mode 6 to 9 drop, drawn anew on every call (3 for other modes).
  int32_t Get_Dungeon_Drop_Eq_Type(int32_t mode) const;
  // One drop roll against a percent, optionally raised by the item gain and the drop event.
  bool Get_Drop_Item_On(float drop_default_persent, bool bool_with_buff_passive) const;
  // Gold of a sweep of a stage.
  int32_t Get_Gold_In_Dungeon_Pass(int32_t mode, int32_t stage) const;
  // The sweep plan of a stage (30 zeros for modes without sweeps) and the reward rolled from it.
  SweepDrop Get_Drop_Item_by_Dungeon_by_Csv(int32_t mode, int32_t stage, int32_t difficult) const;
  SweepReward Get_Drop_Item_Dungeon_Final(int32_t mode, int32_t stage, int32_t difficult) const;
  // The fixed monsters of an event-dungeon type 1 to 9 (zeros for other types).
  EventMonsterSet Get_Mode_9_Monster_Data(int32_t stage_etc) const;
  // Tickets of a mode: now, maximum, whether one is left, spending one (no save: callers
  // test Check_Mode_On first and save afterwards), and the seconds per refilled key.
  int32_t Now_Dungeon_Ticekt(int32_t index) const;
  int32_t Max_Dungeon_Ticekt(int32_t index) const;
  bool Check_Mode_On(int32_t mode) const;
  void touse_Dungeon_Ticekt(int32_t mode) const;
  float Max_Ticket_Time(int32_t index) const;
  // Names.
  std::string Get_String_Chapter_Name(int32_t Chapter_Index) const;
  std::string Get_String_Mode_Name(int32_t mode, int32_t stage, bool bool_with_stage, int32_t difficult) const;
  // The interface text that names a dungeon mode (0 for the chapters and an unknown mode): the one
  // name every screen gives the mode.
  static int32_t ModeNameText(int32_t mode);

 private:
  // ==== Stage and dungeon rules: helpers ====
  // The draws the stage rules share with the shop: one element of a list, the normal equipment
  // rarity, and a random catalogue index of a rarity.
  static int32_t SelectOne(std::initializer_list<int32_t> values);
  static int32_t DrawEqNormal();
  static int32_t EqIndexByRare(int32_t eq_type, int32_t rare);
  void FillHooks();

  engine::InstanceClaim<DB_Dungeon_Manager> claim_{instance, this, "DB_Dungeon_Manager"};
  HookLeases hooks_;
};
