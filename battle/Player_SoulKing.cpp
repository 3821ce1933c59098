/*
 * Makes the companion's follow-up hit: toattack sets the animation trigger and starts a routine,
 * which waits 0.15 seconds and then calls Strike. Strike builds a damage packet, places a hit area
 * near the attack point and hands it the packet by message. The area's template is chosen by a
 * rarity read once on the first frame.
 */
#include "battle/Player_SoulKing.h"

#include "battle/Player_Hero.h"
#include "core/SceneList.h"
#include "core/save/GameData.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "rules/RulesRecord.h"

const engine::MethodTable* Player_SoulKing::Methods() const {
  static const auto table = engine::MethodTable::Of<Player_SoulKing>({
      {"toattack", &Player_SoulKing::toattack},
      {"WaitSlash", &Player_SoulKing::WaitSlash},
  });
  return &table;
}

// The rarity of the hero's fifth skill picks the strike.
void Player_SoulKing::OnFirstFrame() { Now_Rare[0] = RulesRecord::Get().Skill_Rare[5]; }

void Player_SoulKing::toattack() {
  if (engine::Animator* animator = Soul_Animator.Get()) animator->SetTrigger("attack");
  StartRoutine(WaitSlash(), "WaitSlash");
}

engine::Routine Player_SoulKing::WaitSlash() {
  co_await engine::Wait(0.15f);
  Strike();
}

void Player_SoulKing::Strike() {
  // Read when the blow lands, not when toattack is called, so a weapon swap during the 0.15 second
  // wait already counts. With no hero in the scene the damage is 0.
  const std::int32_t damage = Player_Hero::instance ? Player_Hero::instance->MAXIUM_DAMAGE : 0;
  SEND_DAMAGE_INS = {damage, 100, static_cast<std::int32_t>(HitType::Companion)};
  const float x = engine::Random::RangeFloat(-0.1f, 0.1f);
  const float y = engine::Random::RangeFloat(-0.1f, 0.1f);
  const engine::SceneObject* from = POS_ATTACK.Get();
  const engine::Vector3 at = (from ? from->Position() : Object().Position()) + engine::Vector3{x, y, 0.0f};
  // A rarity outside the list is logged and comes back as an empty name, which ends the strike
  // before anything is made.
  const std::string& name = scene_list::NameAt(BIM_OB, Now_Rare[0], "Player_SoulKing.BIM_OB");
  if (name.empty()) return;
  engine::SceneObject* made = engine::Templates::Instantiate(name, at);
  if (!made) return;
  made->GetTransform().SetLocalRotation({0.0f, 0.0f, Object().GetTransform().RotationZ()});
  made->SendMessage("SET_DAMAGE", SEND_DAMAGE_INS.ToArg(), engine::Receiver::Optional);
}
