/*
 * Draws one step of a level pass and passes claim taps on to the shop. SetUI reads the rules and
 * the save record, caches what it finds in the public fields and switches the buttons to match.
 * The tap handlers decide from those cached fields, not from the record, so SetUI must run again
 * after a level, purchase or claim changes. The rewards themselves are granted by Shop_Script.
 */
#include "shop/Btn_Lvpacks_Pass.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/save/DataManager.h"
#include "data/TableKeyError.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/UI_EQ.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "rules/Unlock_Lv_Manager.h"
#include "shop/LevelPass.h"
#include "shop/Shop_Script.h"

using engine::widgets::Show;

namespace {}  // namespace

const engine::MethodTable* Btn_Lvpacks_Pass::Methods() const {
  // The names are strings looked up at run time, so renaming a method here also means changing
  // whatever calls it by name.
  static const auto table = engine::MethodTable::Of<Btn_Lvpacks_Pass>({
      {"SetUI", &Btn_Lvpacks_Pass::SetUI},
      {"get_reward_goalpack", &Btn_Lvpacks_Pass::get_reward_goalpack},
      {"get_reward_goalpack_free", &Btn_Lvpacks_Pass::get_reward_goalpack_free},
  });
  return &table;
}

void Btn_Lvpacks_Pass::OnFirstFrame() {
  started_ = true;
  SetUI();
}

// Shown again: drawn anew.
void Btn_Lvpacks_Pass::OnEnable() {
  // Enabling can come before the first frame; the flag leaves the first drawing to OnFirstFrame.
  if (started_) SetUI();
}

void Btn_Lvpacks_Pass::SetUI() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  GameData& record = RulesRecord::Get();
  Now_Lv = record.playerLevel;
  // The last argument picks the side of the step: 0 for the paid reward, 1 for the free one.
  GET_REWARD_DATA_BUY = rules->Get_LVPACK_GET_ITEM_One(Lvpack_Numb, Numb, 0);
  GET_REWARD_DATA_FREE = rules->Get_LVPACK_GET_ITEM_One(Lvpack_Numb, Numb, 1);
  ShowReward(Item_Buy, GET_REWARD_DATA_BUY);
  ShowReward(Item_Free, GET_REWARD_DATA_FREE);
  // Cleared before the pass is looked up, so an unknown pass shows its paid side as locked.
  Bool_Can_Get = false;
  Bool_Buyed = false;
  if (const auto pass = LevelPass::Of(Lvpack_Numb, record, *rules)) {
    // Numb indexes all three lists of the pass and is not range-checked here, so it must be a step
    // the pass has.
    Need_Lv = (*pass->step_levels)[Numb];
    Bool_Getted = (*pass->paid_end)[Numb];
    Bool_Getted_Free = (*pass->free_end)[Numb];
    // Any count above zero of the pass's product opens the paid side of all its steps.
    Bool_Buyed = record.INAPP[pass->product] > 0;
  }
  if (engine::Label* name = Label_Name.Get()) {
    const std::string text = RulesTables::Find() ? RulesText::Ui(382) : "";
    name->SetText("[Lv." + std::to_string(Need_Lv) + "] " + text);
  }
  // Exactly one of the three paid objects shows: claim, claimed or locked. The free side has no
  // locked state, so one of two shows.
  Show(Btn_Get, Bool_Buyed && !Bool_Getted);
  Show(Btn_Getted, Bool_Buyed && Bool_Getted);
  Show(Btn_Locked, !Bool_Buyed);
  Show(Btn_Get_Free, !Bool_Getted_Free);
  Show(Btn_Getted_Free, Bool_Getted_Free);
  const bool reached = Now_Lv >= Need_Lv;
  for (auto& sprite : Sprite_Btn_Get)
    if (engine::Sprite* s = sprite.Get()) s->SetAlpha(reached ? 1.0f : 0.3f);
  // Tells only that the level is reached: needing 20, level 19 dims the buttons to 0.3 and level
  // 20 lights them. Purchase is tested apart, on the paid tap.
  Bool_Can_Get = reached;
}

// A reward the content's tables do not describe leaves its cell as it was: the row still works,
// and the missing row is logged once.
void Btn_Lvpacks_Pass::ShowReward(engine::Handle<UI_EQ>& cell, const RewardCell& reward) {
  UI_EQ* eq = cell.Get();
  if (!eq) return;
  try {
    eq->Set_Eq(reward[0], reward[1], reward[2]);
  } catch (const TableKeyError& e) {
    // The flag is shared by the free and the paid cell, so a component logs one message even when
    // both rewards are missing.
    if (reportedMissing_) return;
    reportedMissing_ = true;
    engine::Log::Error(std::string("Level pass ") + std::to_string(Lvpack_Numb) + " step " + std::to_string(Numb) +
                       ": " + e.what());
  }
}

// A step the hero's level has not reached keeps its button, dimmed: the tap names the level.
void Btn_Lvpacks_Pass::get_reward_goalpack() {
  if (!State_Manager::InputOpen()) return;
  if (!Bool_Can_Get) return engine::Input::Refuse(Unlock_Lv_Manager::LockedText(Need_Lv));
  // The level is tested first, so a tap below it gets the notice even without the purchase. At the
  // level, an unbought pass does nothing.
  if (Bool_Buyed) Claim(false);
}

void Btn_Lvpacks_Pass::get_reward_goalpack_free() {
  if (!State_Manager::InputOpen()) return;
  if (!Bool_Can_Get) return engine::Input::Refuse(Unlock_Lv_Manager::LockedText(Need_Lv));
  Claim(true);
}

void Btn_Lvpacks_Pass::Claim(bool free) {
  Shop_Script* shop = Shop_Script::instance;
  if (!shop) return;
  // Each pass has its own claim method in the shop; a number other than 3, 4 or 5 claims nothing.
  switch (Lvpack_Numb) {
    case 3:
      shop->get_reward_goalpack3(Numb, free);
      break;
    case 4:
      shop->get_reward_goalpack4(Numb, free);
      break;
    case 5:
      shop->get_reward_goalpack5(Numb, free);
      break;
    default:
      break;
  }
}
