#include "battle/GameScript_BKH.h"

#include <string>

#include "engine/Log.h"

GameScript_BKH* GameScript_BKH::instance = nullptr;

namespace {
void NotBuiltYet(const char* what) { engine::Log::Error(std::string("GameScript_BKH::") + what + ": not built yet"); }
}  // namespace

// The director's operations land with the director; until then a call says so in the log.
void GameScript_BKH::GetGold(std::int32_t g) { GOLD += Bool_Gold_Event ? 2.0 * g : static_cast<double>(g); }
void GameScript_BKH::GetGem(std::int32_t g) { GEM += g; }
void GameScript_BKH::GetChest_View() { NotBuiltYet("GetChest_View"); }
void GameScript_BKH::Shake_Cam(std::int32_t type) {
  (void)type;
  NotBuiltYet("Shake_Cam");
}
void GameScript_BKH::Get_Exp_Shield_Pro() { NotBuiltYet("Get_Exp_Shield_Pro"); }
void GameScript_BKH::Set_Potion_One() { NotBuiltYet("Set_Potion_One"); }
