#include "rules/Random_Manager.h"

#include "core/SceneService.h"
#include "core/save/GameData.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "rules/RulesRecord.h"

Random_Manager* Random_Manager::intance = nullptr;

namespace {

constexpr int32_t kPoolSize = 100;

// The pool can deal from its position: a full-length pool and a position inside it. A record from
// elsewhere may hold neither (the game itself never leaves the position at 100 or beyond).
bool CanDeal(const GameData& g) {
  return g.Random_Numb.Length() == kPoolSize && g.Random_Numb_Num >= 0 && g.Random_Numb_Num < kPoolSize;
}

}  // namespace

float Random_Manager::Get_Random_Number() {
  if (!CanDeal(RulesRecord::Get())) Reset_Random();
  GameData& g = RulesRecord::Get();
  // The number is read before the refill test, so the 100th number is entry 99.
  float number = g.Random_Numb[g.Random_Numb_Num];
  g.Random_Numb_Num += 1;
  Check_Reset();
  return number;
}

void Random_Manager::Check_Reset() {
  const GameData& g = RulesRecord::Get();
  // Entry 0 of a filled pool is never 0: a pool whose entry 0 is 0 was never filled.
  bool neverFilled = g.Random_Numb.Length() > 0 && g.Random_Numb[0] == 0.0f;
  bool usedUp = g.Random_Numb_Num >= kPoolSize;
  if (neverFilled || usedUp || g.Random_Numb_Num < 0 || g.Random_Numb.Length() != kPoolSize) Reset_Random();
}

void Random_Manager::Reset_Random() {
  GameData& g = RulesRecord::Get();
  if (g.Random_Numb.Length() != kPoolSize) g.Random_Numb.Replace(kPoolSize);
  for (int32_t i = 0; i < kPoolSize; ++i) g.Random_Numb[i] = engine::Random::RangeFloat(0.0f, 100.0f);
  g.Random_Numb[0] = engine::Random::RangeFloat(0.01f, 100.0f);
  g.Random_Numb_Num = 0;
  RulesRecord::Save();
}

SW_SCENE_SERVICE(Random_Manager);
