#pragma once
// Bone debris: fragments flung out when a monster breaks, gone a little later. The stored
// setting "Bone" = 1 keeps them hidden.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Item_Zombie_Bone : public engine::Component {
 public:
  std::string FX_DES;  // template made where the fragment goes (optional)
  float DesTime = 1.7f;
  bool With_Script = false;  // true: its Bone_Parent flings it
  float Speed_x = 50, Speed_y = 50;
  float x_ = 0, y_ = 0;
  float Des_Time_Random = 1;

  void OnFirstFrame() override;
  void Wing_Bone();

 private:
  engine::Routine WaitDestroy();
};

class Bone_Parent : public engine::Component {
 public:
  std::vector<engine::Handle<Item_Zombie_Bone>> OB_BONES;

  void OnFirstFrame() override { SetBone(); }
  void SetBone();
};
