#pragma once
// A normal-chapter stage with its drop preview (material, equipment, charm) that hands its
// stage number to a separate enter button, or shows the lock beyond the next stage to clear.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "world/MapRefs.h"

class Btn_Dungeon_0 : public engine::Component {
 public:
  int32_t stage = 1;
  std::string stage_string;
  engine::Handle<engine::SceneObject> BTN_ENTER;
  engine::Handle<engine::Sprite> Sprite_EnterBtn;
  engine::Handle<engine::Collider> Collider_EnterBtn;
  engine::Handle<engine::SceneObject> BTN_LOCKED;
  engine::Handle<engine::Label> Label_Stage;
  engine::Handle<engine::Label> Label_Lv;
  engine::Handle<engine::Sprite> Sprite_Boss;
  engine::Handle<engine::Sprite> Sprite_Map;
  RefList<engine::Label> Label_No{"Label_No"};
  engine::Handle<engine::Sprite> Sprite_Material;
  RefList<engine::Sprite> Sprite_Flame_Mat{"Sprite_Flame_Mat"};
  engine::Handle<engine::Sprite> Sprite_Material_2;
  RefList<engine::Sprite> Sprite_Flame_Mat_2{"Sprite_Flame_Mat_2"};
  engine::Handle<engine::Sprite> Sprite_Material_3;
  RefList<engine::Sprite> Sprite_Flame_Mat_3{"Sprite_Flame_Mat_3"};
  engine::Handle<engine::SceneObject> UI_GETED_ARTIPACT;
  int32_t enemy_index = 1;
  int32_t enemy_lv = 1;
  int32_t map_index = 1;
  int32_t drop_index = 1;
  int32_t drop_index_2 = 1;
  int32_t drop_2_type = 3;
  int32_t drop_2_rare = 1;
  int32_t drop_index_3 = 1;
  int32_t drop_3_rare = 1;
  bool drop_3_have = false;
  float Stream_Time = 0;
  float Time_Repeat = 1;

  void OnEnable() override { SetUI(); }
  const engine::MethodTable* Methods() const override;

  void SetUI();
  void SetUI_CheckBtn();
};
