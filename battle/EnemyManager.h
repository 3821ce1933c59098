#pragma once
// The monster templates of the battle scene, by monster index: the normal monsters and the
// bosses (scene data). The director makes a copy of one for every wave.

#include <cstdint>
#include <string>

#include "core/FixedArray.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

class EnemyManager : public engine::Component {
 public:
  static EnemyManager* instance;
  static constexpr std::int32_t kMonsters = 500;

  // Template names; an index with no monster holds the empty name.
  FixedArray<std::string, kMonsters> EnemyOb{"EnemyOb"};
  FixedArray<std::string, kMonsters> EnemyOb_Boss{"EnemyOb_Boss"};

  // The names the shipped scene gives its templates: "EnemyOb_<index>" and "EnemyOb_Boss_<index>".
  static std::string NormalTemplateName(std::int32_t index);
  static std::string BossTemplateName(std::int32_t index);

 private:
  engine::InstanceClaim<EnemyManager> claim_{instance, this, "EnemyManager"};
};
