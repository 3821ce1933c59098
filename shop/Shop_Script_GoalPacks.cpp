// The goal packs (opened by products 7 and 15, one reward per hero level reached) and the three
// level passes (a free track for everyone, a paid one opened by products 16 to 18).

#include "shop/Shop_Script.h"

#include <array>
#include <string>

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "shop/Btn_Lvpacks_Pass.h"
#include "shop/LevelPass.h"

using engine::widgets::Show;

namespace {

// What one step pays in either goal pack. The box kind is absent because it depends on the pack;
// material is a kind and count its amount.
struct GoalPackStep {
  std::int32_t gems;
  double gold;
  std::int32_t boxes;
  std::int32_t material;
  std::int32_t count;
};
// Indexed by step from 0: the first row pays 200 gems, 10,000 gold, 11 boxes and 25 of material
// 11. If kSteps grew beyond these ten rows, the added ones would silently be all zeros.
constexpr std::array<GoalPackStep, LevelPass::kSteps> kGoalPackSteps = {{
    {200, 10'000, 11, 11, 25},
    {300, 50'000, 22, 12, 25},
    {400, 100'000, 33, 13, 25},
    {500, 200'000, 44, 18, 25},
    {600, 300'000, 55, 14, 25},
    {700, 400'000, 66, 19, 25},
    {800, 500'000, 77, 15, 25},
    {900, 600'000, 88, 20, 25},
    {1000, 700'000, 99, 15, 50},
    {2000, 1'000'000, 110, 20, 50},
}};
// Any other step.
constexpr GoalPackStep kOtherStep = {0, 0, 1, 11, 1};
// Replaces the pack's own box kind when the fallback step is paid.
constexpr std::int32_t kOtherStepBoxKind = 1;

// What tells the two goal packs apart.
struct GoalPack {
  // Index into the record's INAPP counters; a count above 0 means the pack is open.
  std::int32_t product;
  std::int32_t boxKind;
  // Points into the save record itself, so a write through it marks the step claimed there.
  SaveArray<bool>* claimed;
  const SceneArray<std::int32_t, 20>* levels;
  Shop_Script::Labels* names;
  Shop_Script::Objects* get;
  Shop_Script::Sprites* getSprites;
  Shop_Script::Objects* getEnd;
  Shop_Script::Objects* locked;
};

// A row the scene left out is skipped.
template <class T>
T* Row(const SceneList<T>& list, std::int32_t i) {
  // Gives null for an absent row. Label and sprite callers test for it, while the Show calls pass
  // it straight on.
  return list.Has(i) ? list.At(i) : nullptr;
}
void Success() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
}

// Gathers pointers into the shop, the record and the rules and copies none of their data, so the
// result is built anew for each use and not stored. Any pack number other than 1 gives the second
// pack.
GoalPack Pack(Shop_Script& shop, int pack, const DataBaseScript& rules) {
  GameData& record = RulesRecord::Get();
  if (pack == 1)
    return {7,
            2,
            &record.GOALPACK_END,
            &rules.GOAL_LV_1,
            &shop.Label_Goalpack1_Name,
            &shop.BTN_GOALPACK_GET,
            &shop.SPRITE_BTN_GOALPACK_GET,
            &shop.BTN_GOALPACK_GET_END,
            &shop.BTN_GOALPACK_LOCKED};
  return {15,
          6,
          &record.GOALPACK_2_END,
          &rules.GOAL_LV_2,
          &shop.Label_Goalpack2_Name,
          &shop.BTN_GOALPACK2_GET,
          &shop.SPRITE_BTN_GOALPACK2_GET,
          &shop.BTN_GOALPACK2_GET_END,
          &shop.BTN_GOALPACK2_LOCKED};
}

// Shared claim for both goal packs: mark the step, pay its four goods, save, redraw, then
// announce. The wallet and rules are required up front, so a claim is not marked where nothing
// could be paid.
void ClaimGoalPack(Shop_Script& shop, int pack, std::int32_t numb) {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!State_Manager::InputOpen() || !rules || !lobby) return;
  const GoalPack p = Pack(shop, pack, *rules);
  // Its claim buttons show dimmed before the pack is bought.
  if (RulesRecord::Get().INAPP[p.product] < 1) return engine::Input::Refuse("this goal pack is not bought yet");
  (*p.claimed)[numb] = true;
  const bool known = numb >= 0 && numb < LevelPass::kSteps;
  // Step 9 of the second pack gives 2000 gems, 1,000,000 gold, 110 boxes of kind 6 and 50 of
  // material 20. The fallback gives one box and one of material 11, with no gems or gold.
  const GoalPackStep step = known ? kGoalPackSteps[static_cast<size_t>(numb)] : kOtherStep;
  lobby->Plus_Gem(step.gems);
  lobby->Plus_Gold(step.gold);
  lobby->Plus_Box(known ? p.boxKind : kOtherStepBoxKind, step.boxes);
  lobby->Plus_Material(step.material, step.count);
  // One save after the flag and all four grants, so that mark and goods go together.
  lobby->SAVE_DATA(false);
  // Must follow the flag: the redraw reads it to swap the claim button for the claimed marker.
  shop.Check_GoalPack_UI();
  if (EffectManager* effects = SceneService<EffectManager>()) {
    if (pack == 1)
      effects->SystemMessage_IAP_GoalPack(numb);
    else
      effects->SystemMessage_IAP_GoalPack2(numb);
  }
  Success();
}

// Claim for one step of a level pass. The reward comes from the rules, not from the goal packs'
// table, and bool_free picks the track both for that lookup and for the flag that is set.
void ClaimLevelPass(Shop_Script& shop, std::int32_t pass, std::int32_t numb, bool bool_free) {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!State_Manager::InputOpen() || !rules || !lobby) return;
  const auto p = LevelPass::Of(pass, RulesRecord::Get(), *rules);
  // A pass number that LevelPass::Of does not resolve ends here, before any flag or payment.
  if (!p) return;
  // The track is passed as 1 for free and 0 for paid; the three cells go to the wallet in the same
  // order.
  const RewardCell reward = rules->Get_LVPACK_GET_ITEM_One(pass, numb, bool_free ? 1 : 0);
  (*(bool_free ? p->free_end : p->paid_end))[numb] = true;
  lobby->Get_Item_Lobby(reward[0], reward[1], reward[2], true, false);
  lobby->SAVE_DATA(false);
  shop.Check_GoalPack_UI();
  Success();
}

// Tells whether a bought goal pack has a step that is reached but unclaimed, stopping at the first
// one. Without the rules there are no levels to compare, so the answer is false.
bool GoalPackWaiting(Shop_Script& shop, int pack) {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return false;
  const GoalPack p = Pack(shop, pack, *rules);
  const GameData& record = RulesRecord::Get();
  if (record.INAPP[p.product] <= 0) return false;
  for (std::int32_t i = 0; i < LevelPass::kSteps; i++)
    if (record.playerLevel >= (*p.levels)[i] && !(*p.claimed)[i]) return true;
  return false;
}

// Unlike a goal pack, a pass can have something waiting before it is bought, because its free
// track needs no purchase.
bool LevelPassWaiting(std::int32_t pass) {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return false;
  GameData& record = RulesRecord::Get();
  const auto p = LevelPass::Of(pass, record, *rules);
  if (!p) return false;
  const bool bought = record.INAPP[p->product] > 0;
  for (std::int32_t i = 0; i < LevelPass::kSteps; i++) {
    // Skips the step instead of ending the loop, so the levels need not be in ascending order.
    if (record.playerLevel < (*p->step_levels)[i]) continue;
    // With the free reward taken and the paid one not, the step counts only if the pass is bought.
    if (!(*p->free_end)[i] || (bought && !(*p->paid_end)[i])) return true;
  }
  return false;
}

}  // namespace

// Numbers 1 and 2 select a goal pack and 3 to 5 a level pass, the same numbering the lobby's badge
// hook uses.
void Shop_Script::get_reward_goalpack(std::int32_t numb) { ClaimGoalPack(*this, 1, numb); }
void Shop_Script::get_reward_goalpack2(std::int32_t numb) { ClaimGoalPack(*this, 2, numb); }
void Shop_Script::get_reward_goalpack3(std::int32_t numb, bool bool_free) { ClaimLevelPass(*this, 3, numb, bool_free); }
void Shop_Script::get_reward_goalpack4(std::int32_t numb, bool bool_free) { ClaimLevelPass(*this, 4, numb, bool_free); }
void Shop_Script::get_reward_goalpack5(std::int32_t numb, bool bool_free) { ClaimLevelPass(*this, 5, numb, bool_free); }

bool Shop_Script::Check_Goal_Pack_Exist() { return GoalPackWaiting(*this, 1); }
bool Shop_Script::Check_Goal_Pack_2_Exist() { return GoalPackWaiting(*this, 2); }
bool Shop_Script::Check_Goal_Pack_3_Exist() { return LevelPassWaiting(3); }
bool Shop_Script::Check_Goal_Pack_4_Exist() { return LevelPassWaiting(4); }
bool Shop_Script::Check_Goal_Pack_5_Exist() { return LevelPassWaiting(5); }

// Redraws the goal packs' rows from the record, then lets the level-pass rows draw themselves. It
// changes no saved data, so it can be repeated freely after a claim.
void Shop_Script::Check_GoalPack_UI() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  const GameData& record = RulesRecord::Get();
  // Without the tables the name stays empty and a row shows just its level tag.
  const std::string name = RulesTables::Find() ? RulesText::Ui(382) : "";
  for (int pack : {1, 2}) {
    const GoalPack p = Pack(*this, pack, *rules);
    const bool opened = record.INAPP[p.product] > 0;
    for (std::int32_t i = 0; i < LevelPass::kSteps; i++) {
      const std::int32_t level = (*p.levels)[i];
      if (engine::Label* label = Row(*p.names, i)) label->SetText("[Lv." + std::to_string(level) + "] " + name);
      const bool reached = record.playerLevel >= level;
      const bool claimed = (*p.claimed)[i];
      // The three conditions exclude one another, so one of claim button, claimed marker and cover
      // is on. At hero level 12, a level 10 step shows the button until claimed and the marker
      // afterwards, while a level 15 step shows the cover.
      Show(Row(*p.get, i), reached && !claimed);
      Show(Row(*p.getEnd, i), reached && claimed);
      Show(Row(*p.locked, i), !reached);
      // Purchase affects only the opacity; whether the button is shown depends on level and claim
      // alone.
      if (engine::Sprite* sprite = Row(*p.getSprites, i)) sprite->SetAlpha(opened ? 1.0f : 0.3f);
    }
  }
  for (auto* rows : {&Invens_Lvpack_3, &Invens_Lvpack_4, &Invens_Lvpack_5})
    rows->Each([](std::int32_t, Btn_Lvpacks_Pass& row) { row.SetUI(); });
}
