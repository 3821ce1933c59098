// The lobby's idle practice fight, the hero's side: attack numbers from the main weapon, the
// strike counter, the strike with its wind-up, the double strike and the weapon's passive skill.

#include "lobby/Lobby_Practice.h"

#include <string>

#include "battle/Companions.h"
#include "battle/IAttack.h"
#include "battle/ItemManager.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefWeapon.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

namespace {

// Runs the hero's half of the lobby's practice fight. Stream_Attack adds up scaled frame time
// until a strike is due; toattack then triggers the animation and starts WaitSlash, which waits
// out the wind-up and calls toslash. toslash rolls the damage, spawns the hit area and may start
// the double strike or the passive skill as further routines. These share SEND_DAMAGE_INS with the
// strike, so each refills it right before handing it over, with no wait in between. Until
// Set_Test_Data_Weapon has run, speed, chances and skill keep the header's defaults.
IAttack* AttackOf(engine::SceneObject* area) {
  if (!area) return nullptr;
  for (std::size_t i = 0; i < area->ComponentCount(); ++i)
    if (auto* attack = dynamic_cast<IAttack*>(&area->ComponentAt(i))) return attack;
  return nullptr;
}

// An entry of a template list of the drop registry; out of range logs and gives none.
std::string Entry(const ItemManager::TemplateList& list, std::int32_t index, const char* name) {
  // The sign test comes first, so the cast to an unsigned size sees no negative index. With three
  // entries, 0 to 2 pass and 3 is refused.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    engine::Log::Error(std::string("Lobby: ItemManager.") + name + "[" + std::to_string(index) +
                       "] is out of range (length " + std::to_string(list.size()) + ")");
    return {};
  }
  return list[static_cast<std::size_t>(index)];
}

// An empty name or a missing ItemManager gives nullptr, which AttackOf accepts, so an absent
// template costs the hit and nothing else.
engine::SceneObject* Make(const std::string& name, engine::Vector3 at) {
  if (name.empty()) return nullptr;
  ItemManager* items = SceneService<ItemManager>();
  return items ? items->MakeAt(name, at) : nullptr;
}

engine::Vector3 PositionOf(const engine::Handle<engine::SceneObject>& o) {
  const engine::SceneObject* object = o.Get();
  return object ? object->Position() : engine::Vector3{};
}

}  // namespace

// Copies the numbers of weapon slot 0 into the fields the strikes read. Without a table row,
// Index_Weapon is already the new one while the other fields keep their earlier values.
void Lobby_Practice::Set_Test_Data_Weapon() {
  const GameData& record = RulesRecord::Get();
  Index_Weapon = record.Inven_Weapon_Index[0];
  const std::int32_t plus = record.Inven_Weapon_Plus[0];
  const RefWeapon* weapon = TableOf<RefWeapon>(RulesTables::Get()).Find(Index_Weapon);
  if (!weapon) {
    engine::Log::Error("Lobby: no weapon " + std::to_string(Index_Weapon) + " in refWeapon for the practice fight");
    return;
  }
  INDEX_P_SKILL = weapon->ITEM_SKILL_INDEX;
  // The table holds a percentage: 250 becomes the factor 2.5.
  DAM_P_SKILL = static_cast<float>(weapon->ITEM_SKILL_DAM) * 0.01f;
  // Each plus level adds one point to the chance: +3 on a base of 10 gives 13.
  PERSENT_P_SKILL = plus + weapon->ITEM_SKILL_PERSENT;
  SEND_SP_DATA_P_SKILL = {0, 0, INDEX_P_SKILL != 0 ? weapon->ITEM_SKILL_DAM : 0};
  AT_SPEED = weapon->ITME_ATTACK_SPEED;
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  // The bonus counts on top of the normal rate: 0.5 becomes 1.5, and the strike counter runs half
  // again as fast.
  AT_SPEED_UP = rules.Get_Total_Attack_Speed_Up() + 1;
  CRI_PERSENT = rules.Get_Total_Cri_Per(0);
  CRI_DAMAGE = rules.Get_Total_Cri_Dam(0);
  DOUBLESHOT_PERSENT = rules.Get_Total_Double_Per(0);
}

// Rolls one hit afresh as {damage, 100, critical flag} and picks the hit area by weapon index. The
// first strike and the double strike both call it, so each has its own critical roll.
void Lobby_Practice::Set_Send_Normal_Check_Data() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const std::int32_t min = rules.Get_Total_Damage_End(0, 0);
  const std::int32_t max = rules.Get_Total_Damage_End(1, 0);
  if (ItemManager* items = SceneService<ItemManager>()) Bim_Ob = Entry(items->MELEE_OB, Index_Weapon, "MELEE_OB");
  std::int32_t damage = engine::Random::RangeInt(min, max + 1);
  const bool critical = engine::Random::RangeFloat(0.0f, 100.0f) <= CRI_PERSENT;
  // The critical share is added to the rolled damage: 200 with CRI_DAMAGE 150 gains 300 and ends
  // at 500.
  if (critical) damage += engine::TruncToInt(CRI_DAMAGE * 0.01f * static_cast<float>(damage));
  SEND_DAMAGE_INS = {damage, 100, critical ? 1 : 0};
  // The pet and the soul get the upper damage bound, not this hit's roll.
  if (Pet_Script* pet = SceneService<Pet_Script>()) pet->Set_Data_Pet(max);
  if (Soul_Script* soul = SceneService<Soul_Script>()) soul->Set_Data_Soul(max);
}

// The fight strikes only while nothing lies over the lobby view.
void Lobby_Practice::Stream_Attack() {
  const State_Manager* state = SceneService<State_Manager>();
  const Lobby_Pages& pages = *pages_;
  const bool overlay = pages.UI_STATE_ALL != static_cast<std::int32_t>(Lobby_Overlay_State::LobbyView);
  // While one of these conditions fails no time is added, but the time gathered so far is kept.
  if (overlay || !state || !state->UI_ACTIVE || engine::Settings::GetInt("LOBBY_ATTACK") != 1 || !Wait_Auto_Attack ||
      IsAttacking)
    return;
  // AT_SPEED is the time to fill: 1.2 at a rate of 1.5 is reached after 0.8 seconds of counting,
  // and the wind-up comes on top.
  AT_SPEED_STREAM += engine::Time::DeltaTime() * AT_SPEED_UP;
  if (AT_SPEED_STREAM >= AT_SPEED) {
    toattack();
    AT_SPEED_STREAM = 0;
  }
}

void Lobby_Practice::toattack() {
  if (const State_Manager* state = SceneService<State_Manager>(); !state || !state->UI_ACTIVE) return;
  if (engine::Animator* animator = Player_Ani.Get()) animator->SetTrigger("attack");
  StartRoutine("WaitSlash");
}

// The flag stops Stream_Attack from counting during the wind-up. The follow-up routines that
// toslash starts are not covered by it.
engine::Routine Lobby_Practice::WaitSlash() {
  IsAttacking = true;
  co_await engine::Wait(0.15f);
  toslash();
  IsAttacking = false;
}

namespace {
DamagePacket PacketOf(const std::vector<std::int32_t>& v) {
  return v.size() >= 3 ? DamagePacket{v[0], v[1], v[2]} : DamagePacket{};
}
}  // namespace

void Lobby_Practice::toslash() {
  const engine::Vector3 at = PositionOf(Player_Attack_Pos);
  if (ItemManager* items = SceneService<ItemManager>()) Make(Entry(items->SLASH_OB, index_slash, "SLASH_OB"), at);
  // Must run before the lines below, which read the critical flag and Bim_Ob it has just set.
  Set_Send_Normal_Check_Data();
  if (ItemManager* items = SceneService<ItemManager>(); SEND_DAMAGE_INS[2] == 1 && items)
    Make(items->FX_SLASH_DUST, at);
  if (IAttack* area = AttackOf(Make(Bim_Ob, at))) area->SET_DAMAGE(PacketOf(SEND_DAMAGE_INS));
  if (engine::Random::RangeFloat(0.0f, 100.0f) <= DOUBLESHOT_PERSENT) StartRoutine("WaitDouble");
  const float passive = engine::Random::RangeFloat(0.0f, 100.0f);
  if (INDEX_P_SKILL != 0 && passive <= static_cast<float>(PERSENT_P_SKILL)) StartRoutine("Wait_P_Skill");
}

// The second hit lands 0.2 seconds after the routine starts, with its own damage roll. It does not
// go through toslash, so it can't start another double strike or a passive skill.
engine::Routine Lobby_Practice::WaitDouble() {
  co_await engine::Wait(0.02f);
  if (ItemManager* items = SceneService<ItemManager>())
    Make(Entry(items->SLASH_OB_DOUBLE, 0, "SLASH_OB_DOUBLE"), PositionOf(Player_Attack_Pos));
  co_await engine::Wait(0.08f);
  if (engine::Animator* animator = Player_Ani.Get()) animator->SetTrigger("attack2");
  co_await engine::Wait(0.1f);
  Set_Send_Normal_Check_Data();
  const float dx = engine::Random::RangeFloat(-0.2f, 0.2f);
  const float dy = engine::Random::RangeFloat(-0.2f, 0.2f);
  const engine::Vector3 at = PositionOf(Player_Attack_Pos) + engine::Vector3{dx, dy, 0};
  if (IAttack* area = AttackOf(Make(Bim_Ob, at))) area->SET_DAMAGE(PacketOf(SEND_DAMAGE_INS));
}

engine::Routine Lobby_Practice::Wait_P_Skill() {
  Make(EF_Ping_Passive, PositionOf(Player_Skill_Ping_Pos));
  if (engine::Animator* animator = Player_Ani.Get()) animator->SetTrigger("skill");
  co_await engine::Wait(0.1f);
  co_await engine::Wait(0.1f);
  Set_Send_Passive_Skill_Check_Data();
  std::string name;
  if (ItemManager* items = SceneService<ItemManager>()) name = Entry(items->SKILL_OB, INDEX_P_SKILL, "SKILL_OB");
  if (IAttack* area = AttackOf(Make(name, PositionOf(Player_Attack_Pos)))) {
    area->SET_DAMAGE(PacketOf(SEND_DAMAGE_INS));
    const auto& sp = SEND_SP_DATA_P_SKILL;
    if (sp.size() >= 3) area->SET_SP_PASSIVE(PassiveSkillPacket{sp[0], sp[1], sp[2]});
  }
}

// Takes the upper damage bound without a roll: factor 2.5 on 300 gives 750. The third value is 2,
// where a normal hit carries 0 or 1.
void Lobby_Practice::Set_Send_Passive_Skill_Check_Data() {
  SEND_DAMAGE_INS = {
      engine::TruncToInt(DAM_P_SKILL *
                         static_cast<float>(RequiredService<DataBaseScript>().Get_Total_Damage_End(1, 0))),
      100, 2};
}

engine::Routine Lobby_Practice::Wait_Start_AutoAttack() {
  co_await engine::Wait(1.5f);
  Wait_Auto_Attack = true;
}

const engine::MethodTable* Lobby_Practice::Methods() const {
  // The names given to StartRoutine as text must match these rows, so rename a routine in both
  // places.
  static const auto table = engine::MethodTable::Of<Lobby_Practice>({
      {"Wait_Start_AutoAttack", &Lobby_Practice::Wait_Start_AutoAttack},
      {"WaitSlash", &Lobby_Practice::WaitSlash},
      {"WaitDouble", &Lobby_Practice::WaitDouble},
      {"Wait_P_Skill", &Lobby_Practice::Wait_P_Skill},
      {"toattack", &Lobby_Practice::toattack},
  });
  return &table;
}

SW_SCENE_SERVICE(Lobby_Practice);
