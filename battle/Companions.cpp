/*
 * Charges and releases the strikes of the pet and the sword soul, and keeps their level,
 * experience and charge displays. Load must find an equipped item before anything charges; after
 * that OnFrame gathers game time until the interval is full. A full charge starts the animation
 * and a short routine, which ends in toslash making the area that carries the damage. Pet and soul
 * share this path, and the item type in Kind picks which record fields and rules Load reads.
 */
#include "battle/Companions.h"

#include <algorithm>

#include "battle/BattleUpHooks.h"
#include "battle/GameScript_BKH.h"
#include "battle/ItemManager.h"
#include "core/SceneList.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "core/widgets/Img_Level.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

Pet_Script* Pet_Script::instance = nullptr;
Soul_Script* Soul_Script::instance = nullptr;

using engine::widgets::Show;

namespace {

// Sets y and z to 1 as well, so a bar's own scale on those axes is not kept.
void ScaleX(engine::Handle<engine::SceneObject>& object, float x) {
  if (engine::SceneObject* o = object.Get()) o->SetLocalScale({x, 1.0f, 1.0f});
}

}  // namespace

// The service is looked up first because it is optional here, while the calls below require it. An
// unset lobby hook counts as "may not charge".
bool Companion::MayCharge() {
  if (!SceneService<State_Manager>()) return false;
  switch (RequiredService<State_Manager>().State_Scene) {
    case 1:
      return GameScript_BKH::instance != nullptr && GameScript_BKH::instance->InFight();
    case 0:
      return BattleUpHooks::LobbyUIStateAll && BattleUpHooks::LobbyUIStateAll() == 0 &&
             RequiredService<State_Manager>().UI_ACTIVE && engine::Settings::GetInt("LOBBY_ATTACK") == 1;
    default:
      return false;
  }
}

// Takes a snapshot of the equipped item. DAM is worked out from the hero's damage at this moment,
// so a later change to the hero reaches the companion only through another Load.
void Companion::Load(std::int32_t hero_dam) {
  GameData& record = RulesRecord::Get();
  const bool pet = kind_.eq_type == 15;
  index_ = pet ? record.Equiped_15_Pet : record.Equiped_17_Swordsoul;
  const ItemManager* items = ItemManager::instance;
  static const std::string none;
  Bim_Ob = items ? scene_list::NameAt(pet ? items->PET_ATTACK : items->SOUL_ATTACK, index_,
                                      pet ? "ItemManager.PET_ATTACK" : "ItemManager.SOUL_ATTACK")
                 : none;
  // Switched off and hidden before the index check, so that with nothing equipped the early return
  // leaves an idle companion without level or bars.
  ACTIVE_THIS = false;
  Show(OB_LV, false);
  Show(ACTIVE_BARS, false);
  if (index_ <= 0) return;
  DataBaseScript& rules = RequiredService<DataBaseScript>();
  DAM = pet ? rules.Get_Total_Pet_Dam(index_, hero_dam) : rules.Get_Total_Soul_Dam(index_, hero_dam);
  AT_SPEED = kind_.interval;
  ACTIVE_THIS = true;
  lv_ = pet ? record.Eq_15_Pet_Level[index_] : record.Eq_17_Soul_Level[index_];
  NOW_EXP = pet ? record.Eq_15_Pet_Exp[index_] : record.Eq_17_Soul_Exp[index_];
  NEED_EXP = pet ? rules.NeedExpLvupPet() : rules.NeedExpLvupSoul();
  // Cleared before SetExpBar, so the bar starts from the stored experience alone.
  Plus_Exp = 0;
  Show(OB_LV, true);
  if (Img_Level* label = Lv_Script.Get()) label->SetTextData(lv_);
  Show(ACTIVE_BARS, true);
  SetExpBar();
}

// The value replaces the previous one, so callers pass the total gained so far: 10 followed by 15
// shows 15 extra, not 25. The save record is not touched.
void Companion::Get_Exp(std::int32_t plus_exp) {
  if (!ACTIVE_THIS) return;
  Plus_Exp = plus_exp;
  SetExpBar();
}

void Companion::SetExpBar() {
  if (!ACTIVE_THIS) return;
  // With 30 stored, 20 gained and 200 needed the share is 0.25. The casts come before the
  // division, which would otherwise be a whole-number one.
  const float share = static_cast<float>(NOW_EXP + Plus_Exp) / static_cast<float>(NEED_EXP);
  // NaN (nothing over nothing) counts as empty; anything over a need of 0 is full.
  Float_Exp = share > 0.0f ? std::min(share, 1.0f) : 0.0f;
  ScaleX(Exp_Bar, Float_Exp);
}

// Hides the whole list first, so at most one look stays visible; an index outside the list is
// reported and leaves none.
void Companion::SetOB(std::int32_t index) {
  for (auto& look : OB_THIS) Show(look, false);
  if (index < 0 || static_cast<std::size_t>(index) >= OB_THIS.size()) {
    scene_list::ReportOutside((std::string(kind_.name) + ".OB_THIS").c_str(), index, OB_THIS.size());
    return;
  }
  Show(OB_THIS[static_cast<std::size_t>(index)], true);
}

// The bar is drawn after the step, so it shows this frame's charge, including the fall to 0 when a
// strike starts.
void Companion::OnFrame() {
  StateStep();
  ChargeBar();
}

// A pause in the fight keeps the gathered charge, which resumes where it stopped. On reaching the
// interval the surplus is dropped: 3.99 s plus a 0.02 s frame strikes and restarts from 0, not
// from 0.01.
void Companion::StateStep() {
  if (!ACTIVE_THIS) return;
  if (!MayCharge()) {
    Is_Sp_Bar = false;
    return;
  }
  Is_Sp_Bar = true;
  if (IsAttacking) return;
  AT_SPEED_STREAM += engine::Time::DeltaTime();
  if (AT_SPEED_STREAM >= AT_SPEED) {
    AT_SPEED_STREAM = 0.0f;
    attack_shot();
  }
}

void Companion::ChargeBar() {
  Show(Ob_SpBar, true);
  if (!Is_Sp_Bar) return;
  // An interval of 0 counts as full, which avoids dividing by zero; 1 s of a 4 s charge gives
  // 0.25.
  X_SIZE = AT_SPEED != 0.0f ? std::clamp(AT_SPEED_STREAM / AT_SPEED, 0.0f, 1.0f) : 1.0f;
  ScaleX(Sp_Bar, X_SIZE);
}

void Companion::attack_shot() {
  if (engine::Animator* animator = Player_Animator.Get()) animator->SetTrigger("attack");
  StartRoutine(WaitSlash(), "WaitSlash");
}

engine::Routine Companion::WaitSlash() {
  // While raised, the flag stops StateStep from gathering time; it has to be lowered after the
  // strike or the companion would never charge again.
  IsAttacking = true;
  co_await engine::Wait(0.15f);
  toslash();
  IsAttacking = false;
}

void Companion::toslash() {
  SEND_DAMAGE_INS = {DAM, 10, static_cast<std::int32_t>(HitType::Companion)};
  // One random offset of up to 0.1 each way is shared by the effect and the damage area, so the
  // two stay together.
  const float x = engine::Random::RangeFloat(-0.1f, 0.1f);
  const float y = engine::Random::RangeFloat(-0.1f, 0.1f);
  const engine::SceneObject* from = Pos_Slash.Get();
  const engine::Vector3 at = (from ? from->Position() : Object().Position()) + engine::Vector3{x, y, 0.0f};
  const engine::Vector3 rotation{0.0f, 0.0f, Object().GetTransform().RotationZ()};
  if (!EF_Slash.empty())
    if (engine::SceneObject* slash = engine::Templates::Instantiate(EF_Slash, at))
      slash->GetTransform().SetLocalRotation(rotation);
  // The slash effect is only for show; without an area template the strike deals nothing.
  if (Bim_Ob.empty()) return;
  engine::SceneObject* area = engine::Templates::Instantiate(Bim_Ob, at);
  if (!area) return;
  area->GetTransform().SetLocalRotation(rotation);
  area->SendMessage("SET_DAMAGE", SEND_DAMAGE_INS.ToArg(), engine::Receiver::Optional);
}

// The table is static because the caller receives a pointer to it, which must stay valid after the
// return.
const engine::MethodTable* Pet_Script::Methods() const {
  static const auto table = engine::MethodTable::Of<Pet_Script>({
      {"Set_Data_Pet", &Pet_Script::Set_Data_Pet},
      {"SetOB", &Pet_Script::SetOB},
      {"GetExp_Pet", &Pet_Script::GetExp_Pet},
      {"toattack", &Pet_Script::toattack},
      {"WaitSlash", &Pet_Script::WaitSlash},
  });
  return &table;
}

const engine::MethodTable* Soul_Script::Methods() const {
  static const auto table = engine::MethodTable::Of<Soul_Script>({
      {"Set_Data_Soul", &Soul_Script::Set_Data_Soul},
      {"SetOB", &Soul_Script::SetOB},
      {"GetExpSoul", &Soul_Script::GetExpSoul},
      {"toattack", &Soul_Script::toattack},
      {"WaitSlash", &Soul_Script::WaitSlash},
  });
  return &table;
}

SW_SCENE_SERVICE(Pet_Script);
SW_SCENE_SERVICE(Soul_Script);
