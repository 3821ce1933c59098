#pragma once
// The director of the battle scene "Gameplay_BKH": reads the stage hand-off, has the stage set
// up, walks the hero from wave to wave, spawns the monsters, counts kills and gains, and runs
// the battle state machine every other battle object consults (actors act only in Fight).

#include <cstdint>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"

// The battle state machine, `GameScript_BKH::UI_STATE`. Value 6 is never set.
enum class BattleState : std::int32_t {
  Fight = 0,
  Pause = 1,
  Hold = 2,
  Walk = 3,
  Opening = 4,
  WaveCleared = 5,
  DefeatWait = 7,
  DefeatEnd = 8,
  ClearWait = 9,
  ClearEnd = 10,
  Tutorial = 99,
};

class GameScript_BKH : public engine::Component {
 public:
  static GameScript_BKH* instance;

  // Battle state.
  std::int32_t UI_STATE = static_cast<std::int32_t>(BattleState::Opening);
  bool Player_Alive = true;
  bool Bool_Drop_Event = false;
  bool Bool_Gold_Event = false;

  // Gains of the fight (written into the save record only by the clear routine).
  double GOLD = 0;
  std::int32_t GEM = 0;
  std::int32_t Equiped_Sd_Index = 1;

  bool InFight() const { return UI_STATE == static_cast<std::int32_t>(BattleState::Fight); }

  // Entry points of the other battle pieces.
  void GetGold(std::int32_t g);
  void GetGem(std::int32_t g);
  void GetChest_View();
  void Shake_Cam(std::int32_t type);
  void Get_Exp_Shield_Pro();
  void Set_Potion_One();

 private:
  engine::InstanceClaim<GameScript_BKH> claim_{instance, this, "GameScript_BKH"};
};
