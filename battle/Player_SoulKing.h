#pragma once
// The soul king: a figure beside the hero that adds one strike to each hero attack while the hero carries
// condition slot 28 and the figure's object is shown. Its strike always carries the hero's maximum damage.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/Packets.h"
#include "core/FixedArray.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Player_SoulKing : public engine::Component {
 public:
  engine::Handle<engine::Animator> Soul_Animator;
  engine::Handle<engine::SceneObject> POS_ATTACK;
  // One hit-area template per rarity.
  std::vector<std::string> BIM_OB;
  FixedArray<std::int32_t, 1> Now_Rare{"Now_Rare"};
  DamagePacket SEND_DAMAGE_INS;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  void toattack();
  engine::Routine WaitSlash();

 private:
  void Strike();
};
