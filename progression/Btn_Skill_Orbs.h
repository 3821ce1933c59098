#pragma once
// One orb row of a skill panel: the three materials and the gold the orb costs at the skill's
// rarity against what the record holds, and its buy button (hidden once the orb is owned). The
// button is bound in the scene to the lobby's handler of the row's orb and carries the skill.

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Label;
class Sprite;
class SceneObject;
}  // namespace engine

class Btn_Skill_Orbs : public engine::Component {
 public:
  std::int32_t Skill_Index = 1;
  std::int32_t Orbs_Index = 1;
  bool StartBool = false;

  engine::Handle<engine::Sprite> Sprite_Orbs;
  engine::Handle<engine::SceneObject> FX_GLOW_ORBS;
  std::array<engine::Handle<engine::Label>, 3> Label_Mat;
  std::array<engine::Handle<engine::Sprite>, 3> Sprite_Mat, Sprite_Frame, Sprite_Frame_Bg;
  engine::Handle<engine::Label> Label_Price_Gold;
  engine::Handle<engine::Sprite> Sprite_Btn_Upgrade;
  engine::Handle<engine::SceneObject> Btn_Upgrade, Btn_Gedtted;

  std::array<std::int32_t, 3> Need_index_Mat{}, Need_Have_Mat{}, Now_Have_Mat{};
  double Value_Need_Gold = 0;
  double Value_Now_Gold = 0;
  std::int32_t Now_Rare = 1;

  void SetUI();

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;
};
