/*
 * Tests, pays and records quest claims, and works out which red dots the quest page shows. A
 * tapped claim is checked against the rules and the player's record, paid through the lobby
 * wallet, written into the record as a flag or a higher quest level, saved, and then shown by
 * redrawing the rows. Level, daily, normal and repeat quests share one CanClaim test each between
 * their claim and their dot, so the two agree. Doubled claims skip the tap: the advertisement
 * service starts them through the hooks taken in OnCreate, which must therefore run before a video
 * ends.
 */
#include "world/Quest_Script.h"

#include <algorithm>
#include <string>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/AdService.h"
#include "core/startup/Global_GameData.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/UIEF_W_Script.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/Unlock_Lv_Manager.h"
#include "shop/Shop_Draw.h"
#include "world/Quest_Buttons.h"

Quest_Script* Quest_Script::instance = nullptr;

using engine::widgets::Show;

namespace {

// This helper and the three after it look their service up on each call and do nothing without it,
// so a scene lacking effects or sounds can still pay a claim.
void TapEffect() {
  if (UIEF_W_Script* fx = SceneService<UIEF_W_Script>()) fx->Make_UI_Effect(0);
}
void Success() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
}
void LineGem(std::int32_t gems) {
  if (EffectManager* effects = SceneService<EffectManager>()) effects->Make_Popup_Line_Gem(gems);
}
// Saving needs the wallet too, but a claim has already returned by then if it found none, so a
// paid claim does not pass here without one.
void Save() {
  if (Lobby_Wallet* lobby = SceneService<Lobby_Wallet>()) lobby->SAVE_DATA(false);
}

}  // namespace

void Quest_Script::OnCreate() {
  // The lobby redraws the red dots after every save.
  leases_ += LobbyUpHooks::QuestCheckRedIcon.Hold(this, [this] { Check_Red_Icon(); });
  // The advertisement service pays the doubled claims through these.
  leases_ += AdRewards::Quest_End_Normal_VideoView.Hold(
      this, [this](std::int32_t, std::int32_t q) { Quest_End_Normal_VideoView(q); });
  // Both doubled claims ignore the hook's first argument and take the second as the quest number.
  // The callbacks capture this, so their leases are kept in a member of the same object.
  leases_ +=
      AdRewards::Quest_End_VideoView.Hold(this, [this](std::int32_t, std::int32_t q) { Quest_End_VideoView(q); });
}

// Draws the dots once at the start, as the hook would leave them undrawn until the first save.
void Quest_Script::OnFirstFrame() { Check_Red_Icon(); }

const engine::MethodTable* Quest_Script::Methods() const {
  // Built on the first call and shared by all instances, so the returned pointer stays valid.
  static const auto table = engine::MethodTable::Of<Quest_Script>({
      {"Check_Red_Icon", &Quest_Script::Check_Red_Icon},
      {"SetUI_ONOFF", &Quest_Script::SetUI_ONOFF},
      {"QuestEnd_Level", &Quest_Script::QuestEnd_Level},
      {"QuestEnd_Gift", &Quest_Script::QuestEnd_Gift},
      {"QuestEnd_Daily", &Quest_Script::QuestEnd_Daily},
      {"QuestEnd_Normal", &Quest_Script::QuestEnd_Normal},
      {"QuestEnd_Normal_Video", &Quest_Script::QuestEnd_Normal_Video},
      {"Quest_End_Normal_VideoView", &Quest_Script::Quest_End_Normal_VideoView},
      {"QuestEnd", &Quest_Script::QuestEnd},
      {"QuestEnd_Video", &Quest_Script::QuestEnd_Video},
      {"Quest_End_VideoView", &Quest_Script::Quest_End_VideoView},
  });
  return &table;
}

// ---- What may be claimed ----

bool Quest_Script::CanClaimLevel(std::int32_t lv) const {
  const GameData& record = RulesRecord::Get();
  // Level 0 is refused along with levels past the end of the flags, and this test must come before
  // the flag is read. A hero at level 15 may claim 15 if its flag is still false, but not 20.
  if (lv < 1 || lv >= record.Quest_LV_Quest_End_Level.Length()) return false;
  return record.playerLevel >= lv && !record.Quest_LV_Quest_End_Level[lv];
}

bool Quest_Script::CanClaimDaily(std::int32_t q_n) const {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  // The range is checked first because the next line indexes the flags with q_n.
  if (!rules || q_n < 0 || q_n >= RulesRecord::Get().Quest_Daily_End.Length()) return false;
  return rules->Quest_Bool_Daily(q_n) && !RulesRecord::Get().Quest_Daily_End[q_n];
}

bool Quest_Script::CanClaimNormal(std::int32_t q_n) const {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules || q_n < 1 || q_n > kNormalQuests) return false;
  // Normal quests have no claimed flag: each claim raises the quest's level, and the cap ends
  // them. With a cap of 10, level 9 can still be claimed; that claim makes it 10 and this test
  // then fails.
  return RulesRecord::Get().QuestLv_Normal[q_n] < rules->Quest_Normal_Max_Level(q_n) && rules->Quest_Bool_Normal(q_n);
}

bool Quest_Script::CanClaimRepeat(std::int32_t q_n) const {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules || q_n < 0 || q_n >= RulesRecord::Get().QuestLv.Length()) return false;
  // Works like the normal quests, except that one cap from the rules holds for every repeat quest
  // and the record's own length bounds q_n.
  return RulesRecord::Get().QuestLv[q_n] < rules->MAX_QUEST_LV_REPEAT && rules->Quest_Bool(q_n);
}

// ---- Red dots ----

void Quest_Script::Check_Red_Icon() {
  // Everything is cleared first because the loops below only ever set a flag to true. Below the
  // unlock level, or without the rules, the flags stay false and the Show calls at the end hide
  // every dot.
  Check_Bool_Quest = check_bool_q_1_speacial = check_bool_q_1_1_level = check_bool_q_1_2_gift = false;
  check_bool_q_2_daily = check_bool_q_3_normal = check_bool_q_4_repeat = false;
  const GameData& record = RulesRecord::Get();
  Player_Lv = record.playerLevel;
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const std::int32_t unlock = RequiredService<Unlock_Lv_Manager>().LV_Quest_BTN;
  if (rules && Player_Lv >= unlock) {
    // Gifts have no CanClaim method; these are the same two conditions that QuestEnd_Gift tests,
    // so a change to one belongs in both.
    for (std::int32_t q = 1; q <= MAX_GIFT; q++)
      if (!record.Quest_Gift[q] && rules->Quest_Bool_Gift(q)) check_bool_q_1_2_gift = true;
    // Level quests are looked for at 10, 15, 20 and so on up to MAX_LEVEL, so a claimable level
    // between those steps lights no dot.
    for (std::int32_t i = 10; i <= MAX_LEVEL; i += 5)
      if (CanClaimLevel(i)) check_bool_q_1_1_level = true;
    for (std::int32_t q = 1; q <= Max_Daily_Inven; q++)
      if (CanClaimDaily(q)) check_bool_q_2_daily = true;
    // Only the quests that exist: a bound past them would count empty quests as reached.
    for (std::int32_t q = 1; q <= std::min(Max_Quest_Inven_Normal, kNormalQuests); q++)
      if (CanClaimNormal(q)) check_bool_q_3_normal = true;
    for (std::int32_t q = 1; q <= Max_Quest_Inven_Repeat; q++)
      if (CanClaimRepeat(q)) check_bool_q_4_repeat = true;
    // The dots nest: a gift or a level lights the special dot, and any of the four families lights
    // the main one. This has to follow the loops that set the parts.
    check_bool_q_1_speacial = check_bool_q_1_2_gift || check_bool_q_1_1_level;
    Check_Bool_Quest =
        check_bool_q_1_speacial || check_bool_q_2_daily || check_bool_q_3_normal || check_bool_q_4_repeat;
  }
  Show(Red_Icon, Check_Bool_Quest);
  Show(Red_Icon_1_Speacial, check_bool_q_1_speacial);
  Show(Red_Icon_1_1_Level, check_bool_q_1_1_level);
  Show(Red_Icon_1_2_Gift, check_bool_q_1_2_gift);
  Show(Red_Icon_2_Daily, check_bool_q_2_daily);
  Show(Red_Icon_3_Normal, check_bool_q_3_normal);
  Show(Red_Icon_4_Repeat, check_bool_q_4_repeat);
}

// Redraws the rows of all five families, whichever one was claimed. The claims call it after
// changing the record, so the rows read the new state.
void Quest_Script::SetUI_ONOFF() {
  Inven_Quest_Repeat.Each([](std::int32_t, Btn_Quest& b) { b.SetUI(); });
  Invens_Quest_Lv.Each([](std::int32_t, Btn_Quest_Level& b) { b.SetUI(); });
  Invens_Quest_Gift.Each([](std::int32_t, Btn_Quest_Gift& b) { b.SetUI(); });
  Invens_Quest_Daily.Each([](std::int32_t, Btn_Quest_Daily& b) { b.SetUI(); });
  Invens_Quest_Normal.Each([](std::int32_t, Btn_Quest_Normal& b) { b.SetUI(); });
}

// ---- Claims ----

void Quest_Script::QuestEnd_Level(std::int32_t lv) {
  // Below the level or claimed already: refused, as the button shows.
  if (!State_Manager::InputOpen() || !CanClaimLevel(lv)) return;
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  // The wallet is looked up only once the rules are found, so the single null test below covers
  // both pointers.
  Lobby_Wallet* lobby = rules ? SceneService<Lobby_Wallet>() : nullptr;
  if (!lobby) return;
  // Marked before the payment, so whatever runs inside Get_Item_Lobby already sees this level as
  // claimed.
  RulesRecord::Get().Quest_LV_Quest_End_Level[lv] = true;
  const RewardCell reward = rules->Get_Quest_Level_Item(lv);
  lobby->Get_Item_Lobby(reward[0], reward[1], reward[2], true, false);
  Save();
  TapEffect();
  EffectManager_Click::Click();
  SetUI_ONOFF();
}

void Quest_Script::QuestEnd_Gift(std::int32_t q_n) {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!State_Manager::InputOpen() || !rules) return;
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  // The range test guards both uses of q_n as an index below.
  if (q_n < 0 || q_n >= RulesRecord::Get().Quest_Gift.Length()) return;
  if (!rules->Quest_Bool_Gift(q_n) || RulesRecord::Get().Quest_Gift[q_n]) return;
  RulesRecord::Get().Quest_Gift[q_n] = true;
  const GiftRecord r = rules->Quest_Data_Gift(q_n);
  lobby->Get_Item_Lobby(r[2], r[3], r[4], true, false);
  Save();
  SetUI_ONOFF();
  TapEffect();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Get_Item(2);
  // Opening the page comes last, when the gift is already paid and saved, so leaving the game for
  // the browser cannot cost the player the reward.
  if (q_n == 2 && SceneService<Global_GameData>()) {
    // The video channel's page, as the options panel opens it.
    const std::string& url = RequiredService<Global_GameData>().URL_YOUTUBE;
    if (engine::Browser::IsWebAddress(url)) engine::Browser::Open(url);
  }
}

void Quest_Script::QuestEnd_Daily(std::int32_t q_n) {
  // Claimed already since the last daily reset: refused (not paid twice).
  if (!State_Manager::InputOpen()) return;
  // Its button shows dimmed until the quest is done.
  if (!CanClaimDaily(q_n)) return engine::Input::Refuse("this quest is not done yet");
  // Without a wallet the claim ends before anything is given or marked, and the quest stays
  // claimable.
  Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  if (!wallet) return;
  Lobby_Wallet& lobby = *wallet;
  // Gives one box of kind b and announces it; the message is optional, the box is not.
  const auto box = [&](std::int32_t b) {
    lobby.Plus_Box(b, 1);
    if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage_Box(b, "x1");
  };
  switch (q_n) {
    case 1:
      if (Shop_Draw* draws = SceneService<Shop_Draw>())
        draws->Get_Eq_Drawed(9);
      else
        engine::Log::Error("Daily quest 1: no draw shop in this scene; the draws are not given");
      break;
    case 2:
      box(5);
      break;
    case 3:
      box(1);
      break;
    case 4:
      box(2);
      break;
    case 6:
      box(7);
      break;
    case 5:
    case 7:
      box(4);
      break;
    // Quests 8 and 9 pay gems, with the amount taken from the rules instead of being fixed here
    // like the boxes.
    case 8:
    case 9: {
      const std::int32_t gems = RequiredService<DataBaseScript>().Quest_Get_Gem_Daily(q_n);
      lobby.Plus_Gem(gems);
      if (EffectManager* effects = SceneService<EffectManager>()) effects->Make_Popup_Full_Gem(gems);
      Success();
      break;
    }
    default:
      break;
  }
  // Set before Save so that the reward and the mark reach the same save; from here on
  // CanClaimDaily refuses this quest.
  RulesRecord::Get().Quest_Daily_End[q_n] = true;
  Save();
  SetUI_ONOFF();
  TapEffect();
  EffectManager_Click::Click();
}

void Quest_Script::QuestEnd_Normal(std::int32_t q_n) {
  // At the level cap: refused.
  if (!State_Manager::InputOpen()) return;
  if (!CanClaimNormal(q_n)) return engine::Input::Refuse("this quest is not done yet");
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  // Read before the level rises, so a rule that depends on the quest's level would see the one
  // being claimed.
  const std::int32_t gems = RequiredService<DataBaseScript>().Quest_Get_Gem_Normal(q_n);
  lobby->Plus_Gem(gems);
  RulesRecord::Get().QuestLv_Normal[q_n] = amounts::Grow(RulesRecord::Get().QuestLv_Normal[q_n], 1);
  Save();
  SetUI_ONOFF();
  TapEffect();
  EffectManager_Click::Click();
  LineGem(gems);
}

void Quest_Script::QuestEnd(std::int32_t q_n) {
  if (!State_Manager::InputOpen()) return;
  if (!CanClaimRepeat(q_n)) return engine::Input::Refuse("this quest is not done yet");
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  DataBaseScript& rules = RequiredService<DataBaseScript>();
  const std::int32_t gems = rules.Quest_Get_Gem(q_n);
  lobby->Plus_Gem(gems);
  RulesRecord::Get().QuestLv[q_n] = amounts::Grow(RulesRecord::Get().QuestLv[q_n], 1);
  // Runs after the gems are read and the level has risen, but before Save, so anything it changes
  // in the record is saved with the claim. Quest_End_VideoView keeps the same order.
  rules.Quest_Minus(q_n);
  Save();
  SetUI_ONOFF();
  LineGem(gems);
  Success();
}

// ---- Doubled claims ----

// The video may end long after the request (or twice): the quest is tested again, and one no
// longer claimable pays nothing.
void Quest_Script::Quest_End_Normal_VideoView(std::int32_t q_numb) {
  // Unlike the tapped claims, this does not ask whether input is open: the call comes from the
  // advertisement service, and a closed input must not cost the player a video already watched.
  Lobby_Wallet* lobby = CanClaimNormal(q_numb) ? SceneService<Lobby_Wallet>() : nullptr;
  if (!lobby) {
    engine::Log::Dev("Doubled normal quest " + std::to_string(q_numb) + " no longer claimable; nothing paid");
    return;
  }
  // Twice the plain claim's amount, so 50 gems become 100, while the level still rises by only
  // one.
  const std::int32_t gems = 2 * RequiredService<DataBaseScript>().Quest_Get_Gem_Normal(q_numb);
  lobby->Plus_Gem(gems);
  RulesRecord::Get().QuestLv_Normal[q_numb] = amounts::Grow(RulesRecord::Get().QuestLv_Normal[q_numb], 1);
  Save();
  SetUI_ONOFF();
  LineGem(gems);
  Success();
}

void Quest_Script::Quest_End_VideoView(std::int32_t q_numb) {
  Lobby_Wallet* lobby = CanClaimRepeat(q_numb) ? SceneService<Lobby_Wallet>() : nullptr;
  if (!lobby) {
    engine::Log::Dev("Doubled repeat quest " + std::to_string(q_numb) + " no longer claimable; nothing paid");
    return;
  }
  DataBaseScript& rules = RequiredService<DataBaseScript>();
  const std::int32_t gems = 2 * rules.Quest_Get_Gem(q_numb);
  // The level rises before the gems are added here, which changes nothing in the payout because
  // the amount is already fixed above.
  RulesRecord::Get().QuestLv[q_numb] = amounts::Grow(RulesRecord::Get().QuestLv[q_numb], 1);
  lobby->Plus_Gem(gems);
  rules.Quest_Minus(q_numb);
  Save();
  SetUI_ONOFF();
  LineGem(gems);
  Success();
}

SW_SCENE_SERVICE(Quest_Script);
