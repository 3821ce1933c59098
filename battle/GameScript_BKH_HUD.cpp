// The battle's heads-up display: health bars, condition icons, skills, potions, parry, the weapon
// swap, the monster's skill gauges, the wave indicator and the chest counter. The HUD is built in
// its own step; until then each operation reports itself in the developer log, once per battle.

#include "battle/GameScript_BKH.h"

#include "engine/Routine.h"

void GameScript_BKH::toskill(std::int32_t k) {
  (void)k;
  Not_Built_Yet("toskill");
}
void GameScript_BKH::use_potion(std::int32_t k) {
  (void)k;
  Not_Built_Yet("use_potion");
}
void GameScript_BKH::tochange_wp(std::int32_t n) {
  (void)n;
  Not_Built_Yet("tochange_wp");
}
void GameScript_BKH::touse_Parry() { Not_Built_Yet("touse_Parry"); }
void GameScript_BKH::Set_Potion_One() { Not_Built_Yet("Set_Potion_One"); }
void GameScript_BKH::GetChest_View() { Not_Built_Yet("GetChest_View"); }
void GameScript_BKH::SetUI_Stage_Wave() { Not_Built_Yet("SetUI_Stage_Wave"); }
void GameScript_BKH::SetUI_Material() { Not_Built_Yet("SetUI_Material"); }
void GameScript_BKH::SetStart_Data() { Not_Built_Yet("SetStart_Data"); }
void GameScript_BKH::SetStart_Skill_Icon() { Not_Built_Yet("SetStart_Skill_Icon"); }
void GameScript_BKH::SetUI_Start() { Not_Built_Yet("SetUI_Start"); }
void GameScript_BKH::Set_Start_Unlock() { Not_Built_Yet("Set_Start_Unlock"); }
void GameScript_BKH::SetUI_Weapon_Change(std::int32_t n) {
  (void)n;
  Not_Built_Yet("SetUI_Weapon_Change");
}
void GameScript_BKH::SetHpBar() { Not_Built_Yet("SetHpBar"); }
void GameScript_BKH::SetSp_UI() { Not_Built_Yet("SetSp_UI"); }
void GameScript_BKH::Update_Skill_Coldtime() { Not_Built_Yet("Update_Skill_Coldtime"); }
void GameScript_BKH::Update_Skill_Enemy() { Not_Built_Yet("Update_Skill_Enemy"); }
void GameScript_BKH::CheckRay() { Not_Built_Yet("CheckRay"); }
void GameScript_BKH::Update_Use_Skill_Auto(std::int32_t k) {
  (void)k;
  Not_Built_Yet("Update_Use_Skill_Auto");
}
void GameScript_BKH::Stream_Parry() { Not_Built_Yet("Stream_Parry"); }
void GameScript_BKH::Set_Enemy_Skill_UI() { Not_Built_Yet("Set_Enemy_Skill_UI"); }

engine::Routine GameScript_BKH::Wait_Enemy_Skill_Icons() {
  co_await engine::Wait(1.0f);
  Set_Enemy_Skill_UI();
}

engine::Routine GameScript_BKH::Wait_Skill_cut_scene() {
  Not_Built_Yet("Wait_Skill_cut_scene");
  co_return;
}
