/*
 * Runs both sides of the lobby's practice fight. The monster's frame update fills an attack timer;
 * when it is full, a routine plays the swing and then reaches the hero figure through
 * Lobby_Practice. Blows on the monster arrive in its own GetDamage, which shows a number and may
 * drop gold but takes no health away. The hero's GetDamage puts each blow through condition, block
 * and dodge before any HP is lost, using stats that SetPlayer_Data must have copied from the rules
 * first.
 */
#include "lobby/Lobby_Enemy.h"

#include <algorithm>

#include "battle/ItemManager.h"
#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/SpriteBlink.h"
#include "engine/ui/Widgets.h"
#include "lobby/Lobby_Practice.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

using engine::widgets::Show;

namespace {

void Trigger(const engine::Handle<engine::Animator>& a, const char* name) {
  if (engine::Animator* animator = a.Get()) animator->SetTrigger(name);
}

void MakeAt(const std::string& name, engine::Vector3 at) {
  if (ItemManager* items = SceneService<ItemManager>()) items->MakeAt(name, at);
}

}  // namespace

// ---- The practice monster

void Lobby_Enemy::OnCreate() {
  Bool_Active = false;
  SetOB_Ice();
  SetOB_Attack_Bar();
}

const engine::MethodTable* Lobby_Enemy::Methods() const {
  // StartRoutine is given its routine by name as text, so a renamed routine must change here and
  // at the call that starts it.
  static const auto table = engine::MethodTable::Of<Lobby_Enemy>({
      {"SetOB_Ice", &Lobby_Enemy::SetOB_Ice},
      {"SetOB_Attack_Bar", &Lobby_Enemy::SetOB_Attack_Bar},
      {"WaitAttack", &Lobby_Enemy::WaitAttack},
      {"Sprite_Alpha", &Lobby_Enemy::Sprite_Alpha},
      {"Drop_Gold", &Lobby_Enemy::Drop_Gold},
  });
  return &table;
}

// Frozen in ice until the hero's first level.
void Lobby_Enemy::SetOB_Ice() {
  // Read again at each call: closing the first level's lesson calls this once more, which is when
  // the ice goes and the monster may start to strike.
  const bool frozen = RulesRecord::Get().playerLevel <= 0;
  Show(OB_ICE, frozen);
  Bool_Active = !frozen;
}

void Lobby_Enemy::SetOB_Attack_Bar() { Show(ACTIVE_BAR_Attack, engine::Settings::GetInt("LOBBY_ATTACK_ENEMY") != 0); }

// Pages and the input lock do not hold the monster back.
void Lobby_Enemy::Update_Attack() {
  // While frozen or switched off the timer stands still and keeps its value, so the bar resumes
  // from where it stopped.
  if (!Bool_Active || engine::Settings::GetInt("LOBBY_ATTACK_ENEMY") != 1) return;
  Stream_Time_Attack += engine::Time::DeltaTime();
  if (Stream_Time_Attack >= Max_Time_Attack) {
    // Set back before SetBar below, so the bar is empty in the same frame the strike starts. Time
    // beyond the maximum is not carried into the next round.
    Stream_Time_Attack = 0;
    Attack_Lobby();
  }
  SetBar();
}

void Lobby_Enemy::Attack_Lobby() { StartRoutine("WaitAttack"); }

void Lobby_Enemy::SetBar() {
  // With a maximum of 3 seconds, 1.5 seconds gives a width of 0.5. A maximum of zero or less would
  // divide by zero, so it shows a full bar instead.
  X_SIZE_Attack = Max_Time_Attack > 0 ? std::clamp(Stream_Time_Attack / Max_Time_Attack, 0.0f, 1.0f) : 1.0f;
  if (engine::SceneObject* fill = Ob_Bar_Attack.Get()) fill->GetTransform().SetLocalScale({X_SIZE_Attack, 1, 1});
}

engine::Routine Lobby_Enemy::WaitAttack() {
  Trigger(AniThis, "attack");
  co_await engine::Wait(0.1f);
  // The hero is looked up after the wait, not before it, so one that has gone in the meantime is
  // simply not struck. The 100 is damage before the hero's defense.
  if (Lobby_Practice* lobby = SceneService<Lobby_Practice>())
    if (Lobby_Player* player = lobby->Lobby_Player_Script.Get()) player->GetDamage_Lobby(100);
}

engine::Routine Lobby_Enemy::Sprite_Alpha() {
  Blink_Sprite();
  co_await engine::Wait(0.1f);
}

void Lobby_Enemy::Blink_Sprite() {
  if (engine::SpriteBlink* blink = DE.Get()) blink->Blink(0, 0.3f);
}

// The result is only a number for the popup: the monster has no health here, so it can be struck
// without end. Each blow also gets its own gold roll.
void Lobby_Enemy::GetDamage(const DamagePacket& packet) {
  Get_Dam_Value = packet.Damage;
  Get_Dam_Type = packet.Hit;
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  // Skill hits pass a defense of 0 to the enemy formula, while the reduction still counts.
  const bool skill = packet.IsHit(HitType::Skill) || packet.IsHit(HitType::SkillOther);
  const std::int32_t a = rules.Get_Damage_With_Defense_Enemy(Get_Dam_Value, skill ? 0 : DEFENSE, REDUCTION);
  // With Bool_Enemy set the popup shows at least 1, even if defense takes everything. Otherwise
  // the player's formula is used and the value above is left aside.
  const std::int32_t shown =
      Bool_Enemy ? std::max(a, 1) : rules.Get_Damage_By_Defense_Reduction_Player(Get_Dam_Value, DEFENSE, REDUCTION);
  Trigger(AniThis, "hit");
  Trigger(AniThis2, "hit");
  StartRoutine("Sprite_Alpha");
  const engine::Vector3 at = Object().Position() + UPPOS_1;
  if (ItemManager* items = SceneService<ItemManager>())
    items->Make_Popup_Damage_Txt(Get_Dam_Type, shown, at.x, at.y, at.z);
  Drop_Gold();
}

void Lobby_Enemy::Drop_Gold() {
  // Strictly below the threshold: the default 10 drops on 9 draws in 100.
  if (engine::Random::RangeInt(1, 101) >= Persent_Drop_Gold) return;
  // Counts the drops left, not the coins: one is used per drop, whatever Get_Gold_Numb says, and
  // at zero the monster drops nothing more.
  if (MAX_GOLD <= 0) return;
  MAX_GOLD -= 1;
  const engine::Vector3 at = Object().Position();
  if (ItemManager* items = SceneService<ItemManager>()) {
    // The effect list may be empty, and its first entry is read only after that check; the coins
    // come either way.
    if (!items->FX_DUST.empty()) MakeAt(items->FX_DUST[0], at);
    ItemManager::MakeGoldCoinsLobby(Get_Gold_Numb, at);
  }
}

// ---- The hero figure, struck by the practice monster

const engine::MethodTable* Lobby_Player::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Player>({
      {"SetPlayer_Data", &Lobby_Player::SetPlayer_Data},
      {"GetDamage_Lobby", &Lobby_Player::GetDamage_Lobby},
      {"Sprite_Alpha", &Lobby_Player::Sprite_Alpha},
  });
  return &table;
}

// Takes a copy of the totals and refills HP. Gear changed later does not reach the practice fight
// until this runs again.
void Lobby_Player::SetPlayer_Data() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  HP = rules.Get_Total_Hp();
  DEFENSE = rules.Get_Total_Defense();
  REDUCTION = rules.Get_Total_Reduction();
  DODGE_PERSENT = rules.Get_Total_Miss();
  BLOCK_PERSENT = rules.Get_Total_Block();
}

// Wraps a plain amount in a packet so that the monster's strike passes the same block and dodge
// rolls as any other hit.
void Lobby_Player::GetDamage_Lobby(std::int32_t dam_) { GetDamage(DamagePacket{dam_, 0, 0}); }

engine::Routine Lobby_Player::Sprite_Alpha() {
  Blink_Sprite();
  co_await engine::Wait(0.1f);
}

void Lobby_Player::Blink_Sprite() {
  if (engine::SpriteBlink* blink = DE.Get()) blink->Blink(0, 0.3f);
}

// The order decides the outcome: condition 21, then block, then dodge, and each of them returns
// before HP is touched. The popups and effects need an ItemManager, but the outcome is the same
// without one.
void Lobby_Player::GetDamage(const DamagePacket& packet) {
  const std::int32_t dam =
      RequiredService<DataBaseScript>().Get_Damage_By_Defense_Reduction_Player(packet.Damage, DEFENSE, REDUCTION);
  const engine::Vector3 at = Object().Position();
  ItemManager* items = SceneService<ItemManager>();
  // The hit is swallowed whether or not the skill text option lets the popup show.
  if (BOOL_CONDITION[21]) {
    if (items && ItemManager::Check_Bool_On_Skill_Text()) items->Make_Popup_Undead(at.x, at.y, at.z);
    return;
  }
  if (engine::Random::RangeFloat(0.0f, 100.0f) <= BLOCK_PERSENT) {
    if (items) {
      items->Make_Popup_Block(at.x, at.y, at.z);
      MakeAt(items->FX_BLOCK, at);
    }
    return;
  }
  // Rolled only when the block failed. With block 20, dodge 10 and accuracy 0, about 8 hits in 100
  // are dodged (10 percent of the remaining 80) and 72 land. Accuracy is taken off the dodge
  // chance; once the result is below zero no draw can dodge.
  if (engine::Random::RangeFloat(0.0f, 100.0f) <= DODGE_PERSENT - static_cast<float>(packet.Accuracy)) {
    if (items) {
      items->Make_Popup_Dodge(at.x, at.y, at.z);
      MakeAt(items->FX_MISS, at);
    }
    return;
  }
  Trigger(AniThis, "hit");
  MakeAt(FX_HIT, at);
  // A hit that lands costs at least 1 HP, even where defense brings the damage to 0. The blink
  // below starts only if HP is left after this.
  HP -= std::max(dam, 1);
  if (HP > 0) StartRoutine("Sprite_Alpha");
  const engine::Vector3 top = at + UPPOS_1;
  if (items) items->Make_Popup_Damage_Txt(packet.Hit, dam, top.x, top.y, top.z);
}
