// The battle's heads-up display: health bars, condition icons, skills, potions, parry, the weapon
// swap, the monster's skill gauges, the wave indicator and the chest counter. The HUD is built in
// its own step; until then each operation reports itself in the developer log, once per battle.

#include <algorithm>
#include <cstring>
#include <string>

#include "battle/GameScript_BKH.h"
#include "engine/Log.h"

void GameScript_BKH::Hud_Not_Built(const char* operation) {
  const bool seen = std::any_of(hudWarned_.begin(), hudWarned_.end(),
                                [&](const char* name) { return std::strcmp(name, operation) == 0; });
  if (seen) return;
  hudWarned_.push_back(operation);
  engine::Log::Error(std::string("GameScript_BKH::") + operation + ": not built yet");
}

void GameScript_BKH::toskill(std::int32_t k) {
  (void)k;
  Hud_Not_Built("toskill");
}
void GameScript_BKH::use_potion(std::int32_t k) {
  (void)k;
  Hud_Not_Built("use_potion");
}
void GameScript_BKH::tochange_wp(std::int32_t n) {
  (void)n;
  Hud_Not_Built("tochange_wp");
}
void GameScript_BKH::touse_Parry() { Hud_Not_Built("touse_Parry"); }
void GameScript_BKH::Set_Potion_One() { Hud_Not_Built("Set_Potion_One"); }
void GameScript_BKH::GetChest_View() { Hud_Not_Built("GetChest_View"); }
void GameScript_BKH::SetUI_Stage_Wave() { Hud_Not_Built("SetUI_Stage_Wave"); }
void GameScript_BKH::SetUI_Material() { Hud_Not_Built("SetUI_Material"); }
void GameScript_BKH::SetStart_Data() { Hud_Not_Built("SetStart_Data"); }
void GameScript_BKH::SetStart_Skill_Icon() { Hud_Not_Built("SetStart_Skill_Icon"); }
void GameScript_BKH::SetUI_Start() { Hud_Not_Built("SetUI_Start"); }
void GameScript_BKH::Set_Start_Unlock() { Hud_Not_Built("Set_Start_Unlock"); }
void GameScript_BKH::SetUI_Weapon_Change(std::int32_t n) {
  (void)n;
  Hud_Not_Built("SetUI_Weapon_Change");
}
void GameScript_BKH::SetHpBar() { Hud_Not_Built("SetHpBar"); }
void GameScript_BKH::SetSp_UI() { Hud_Not_Built("SetSp_UI"); }
void GameScript_BKH::Update_Skill_Coldtime() { Hud_Not_Built("Update_Skill_Coldtime"); }
void GameScript_BKH::Update_Skill_Enemy() { Hud_Not_Built("Update_Skill_Enemy"); }
void GameScript_BKH::CheckRay() { Hud_Not_Built("CheckRay"); }
void GameScript_BKH::Update_Use_Skill_Auto(std::int32_t k) {
  (void)k;
  Hud_Not_Built("Update_Use_Skill_Auto");
}
void GameScript_BKH::Stream_Parry() { Hud_Not_Built("Stream_Parry"); }
void GameScript_BKH::Set_Enemy_Skill_UI() { Hud_Not_Built("Set_Enemy_Skill_UI"); }

engine::Routine GameScript_BKH::Wait_Enemy_Skill_Icons() {
  co_await engine::Wait(1.0f);
  Set_Enemy_Skill_UI();
}

engine::Routine GameScript_BKH::Wait_Skill_cut_scene() {
  Hud_Not_Built("Wait_Skill_cut_scene");
  co_return;
}
