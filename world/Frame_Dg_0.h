#pragma once
// The chapter panel of the normal stages: the ten stages of a chapter with their equipment and
// charm drops (owned ones greyed), the chapter's stars with its three star rewards, and the
// difficulty, which the battle reads from the stored setting "STAGE_DIFFICULT".

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "world/MapRefs.h"

class Frame_Dg_0 : public engine::Component {
 public:
  int32_t Chapter = 1;
  engine::Handle<engine::Label> Label_Chapter_Name;
  engine::Handle<engine::FillBar> Bar_Star;
  // Star rewards, 0 to 2 for 10, 20 and 30 stars.
  RefList<engine::SceneObject> OB_GETED_REWARD{"OB_GETED_REWARD"};
  RefList<engine::SceneObject> OB_BTN_GET_REWARD{"OB_BTN_GET_REWARD"};
  RefList<engine::Sprite> Sprite_GET_REWARD{"Sprite_GET_REWARD"};
  RefList<engine::Sprite> Sprite_Get_Reward_Box{"Sprite_Get_Reward_Box"};
  RefList<engine::Label> Label_Get_Reward_Box{"Label_Get_Reward_Box"};
  std::array<bool, 3> actived_reward{};
  std::array<bool, 3> getted_reward{};
  // Drop columns by the stage's place 1 to 10 in the chapter (element 0 unused).
  RefList<engine::Label> Label_No_Equipment{"Label_No_Equipment"};
  RefList<engine::Sprite> Sprite_Eq{"Sprite_Eq"};
  RefList<engine::Sprite> Sprite_Frame_Eq_Bg{"Sprite_Frame_Eq_Bg"};
  RefList<engine::Sprite> Sprite_Frame_Eq_Round{"Sprite_Frame_Eq_Round"};
  RefList<engine::SceneObject> UI_GETED_EQ{"UI_GETED_EQ"};
  RefList<engine::Label> Label_No_Artipact{"Label_No_Artipact"};
  RefList<engine::Sprite> Sprite_Artipact{"Sprite_Artipact"};
  RefList<engine::Sprite> Sprite_Frame_Artipact_Bg{"Sprite_Frame_Artipact_Bg"};
  RefList<engine::Sprite> Sprite_Frame_Artipact_Round{"Sprite_Frame_Artipact_Round"};
  RefList<engine::SceneObject> UI_GETED_ARTIPACT{"UI_GETED_ARTIPACT"};
  int32_t Now_Star = 0;
  RefList<engine::Sprite> Sprite_Btn_Difficult{"Sprite_Btn_Difficult"};
  int32_t Now_Difficult = 0;

  void OnEnable() override;
  const engine::MethodTable* Methods() const override;

  void SetUI();
  void todifficult(int32_t numb_);
};
