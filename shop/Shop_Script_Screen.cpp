// The shop page: the product list, the timer buttons and their countdowns, the free gift and the
// two advertisement gifts, the gold packs, the three paid resets and the event-material icons.

#include "shop/Shop_Script.h"

#include <array>
#include <string>

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/AdRewardType.h"
#include "core/services/DataStreamManager.h"
#include "core/services/EventService.h"
#include "core/services/ShopCooldowns.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "shop/FullAD_Ingame.h"

using engine::widgets::Alpha;
using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// A button pair: [0] while the timer is not running, [1] while it runs.
void ShowPair(const Shop_Script::Objects& pair, bool running) {
  // A pair with fewer than two entries is left as it is, since both positions are read below.
  if (pair.Length() < 2) return;
  Show(pair.At(0), !running);
  Show(pair.At(1), running);
}

// A missing timer service counts as not running, so the buttons then show their available side.
bool TimerRunning(std::int32_t index) {
  const DataStreamManager* timers = SceneService<DataStreamManager>();
  return timers && timers->BuffBool[index];
}

// The fraction is cut off, not rounded: 59.9 seconds left shows as 59, and the last second shows
// as 0.
std::int32_t SecondsLeft(std::int32_t index) {
  const DataStreamManager* timers = SceneService<DataStreamManager>();
  return timers ? engine::TruncToInt(timers->TimeBuff[index]) : 0;
}

// Starts the countdown afresh at its full length, replacing any time still left. Without a timer
// service it does nothing, and the caller goes on.
void ArmTimer(std::int32_t index, float seconds) {
  DataStreamManager* timers = SceneService<DataStreamManager>();
  if (!timers) return;
  timers->TimeBuff[index] = seconds;
  timers->BuffBool[index] = true;
}

EffectManager* Popups() { return SceneService<EffectManager>(); }
EffectManager_Click* Sounds() { return SceneService<EffectManager_Click>(); }

// The free gift: one of sixteen (material, count) pairs.
constexpr std::array<std::int32_t, 16> kGiftMaterials{11, 11, 11, 11, 11, 16, 16, 16, 16, 16, 12, 12, 17, 17, 13, 18};
// Read side by side with kGiftMaterials, so both lists must keep the same length and order. Index
// 4 means ten of material 11, index 15 one of material 18.
constexpr std::array<std::int32_t, 16> kGiftCounts{2, 4, 6, 8, 10, 2, 4, 6, 8, 10, 3, 2, 3, 2, 1, 1};

constexpr float kPotChestSeconds = ShopCooldowns::Of(ShopTimer::SHOP_TIMER_POT_CHEST);
constexpr float kFreeGiftSeconds = ShopCooldowns::Of(ShopTimer::SHOP_TIMER_FREE_GIFT);
constexpr std::int32_t kAdGems = 15;
constexpr std::int32_t kAdRubies = 10;
constexpr std::int32_t kGoldPacks = 4;
// Material numbers of the two stones, as handed to Reset_Material by the resets below.
constexpr std::int32_t kFireStone = 47;
constexpr std::int32_t kIceStone = 48;

// Both ends are included: 11 to 14 tests four ability levels. The test is a plain function
// pointer, so only a lambda without captures can be passed.
bool AnyOf(const GameData& record, std::int32_t first, std::int32_t last, bool (*test)(std::int32_t)) {
  for (std::int32_t i = first; i <= last; i++)
    if (test(record.Ability_Lv[i])) return true;
  return false;
}

}  // namespace

// ---- Product list ----

void Shop_Script::CheckInAppBtn_Buyed() {
  // Works from the INAPP counters alone, so it can run again at any time, as BuySuccess does after
  // each purchase.
  const GameData& record = RulesRecord::Get();
  // Products 0 to 2 may be had any number of times and keep their buttons.
  for (std::int32_t n = 3; n < BTN_ONEBUYS.Length(); n++) {
    // The scene may list more buttons than there are products; stopping here keeps INAPP from
    // being read past product 19.
    if (n >= kProductCount) break;
    const bool bought = record.INAPP[n] >= 1;
    Show(BTN_ONEBUYS.At(n), !bought);
    // The bought mark is optional for each product, so its own list is checked before it is used.
    if (BTN_ONEBUYS_BUYED.Has(n)) Show(BTN_ONEBUYS_BUYED.At(n), bought);
  }
}

void Shop_Script::Check_InApp_Text() {
  Label_IAP_Price_Text.Each([](std::int32_t, engine::Label& label) { label.SetText("Buy"); });
}

void Shop_Script::CheckInAppBtn() {
  CheckInAppBtn_Buyed();
  Check_InApp_Text();
}

// Writes the labels again 2 seconds after the start and once more at 7 seconds, replacing whatever
// text they were given in between.
engine::Routine Shop_Script::Wait_Check_Iap_Text() {
  co_await engine::Wait(2.0f);
  Check_InApp_Text();
  co_await engine::Wait(5.0f);
  Check_InApp_Text();
}

// ---- Timers ----

void Shop_Script::Check_Time_Btn() {
  // Each pair shows its second object while its timer runs. Nothing here changes a timer, so this
  // must be called after one is armed, as tofree_end does.
  ShowPair(BTN_BUY_MAGICSHOP_RESET, TimerRunning(ShopTimer::SHOP_TIMER_MAGICSHOP_RESET));
  ShowPair(BTN_BUY_FREE_15, TimerRunning(ShopTimer::SHOP_TIMER_FREE_GIFT));
  ShowPair(BTN_BUY_ADS_GEM_16, TimerRunning(ShopTimer::AD_FREE_GEM));
  ShowPair(BTN_BUY_ADS_RUBY_17, TimerRunning(ShopTimer::AD_FREE_RUBY));
}

// Without the rules service the labels keep their last text. The magic shop reset uses a different
// time format from the three gifts.
void Shop_Script::SetUITimeLabels() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  Text(LABEL_TIME_MAGICSHOP_RESET, rules->SecondToTime_Min(SecondsLeft(ShopTimer::SHOP_TIMER_MAGICSHOP_RESET)));
  Text(LABEL_TIME_FREE_15, rules->SecondToTime_2_Min_Sec(SecondsLeft(ShopTimer::SHOP_TIMER_FREE_GIFT)));
  Text(LABEL_TIME_ADS_GEM_16, rules->SecondToTime_2_Min_Sec(SecondsLeft(ShopTimer::AD_FREE_GEM)));
  Text(LABEL_TIME_ADS_RUBY_17, rules->SecondToTime_2_Min_Sec(SecondsLeft(ShopTimer::AD_FREE_RUBY)));
}

// ---- Gifts ----

void Shop_Script::tofree_gift() { tofree_end(ShopTimer::SHOP_TIMER_FREE_GIFT); }

// Only starts the video and pays nothing. The gems and rubies are credited in the matching cases
// of tofree_end.
void Shop_Script::tofree_video(std::int32_t numb) {
  FullAD_Ingame* ads = FullAD_Ingame::instance;
  if (!ads) return engine::Log::Error("Shop_Script::tofree_video: no advertisement service in this scene");
  ads->Show_Video_Ads_Admob(numb, 0);
}

// Pays out one gift and starts its cooldown; `index` is a ShopTimer value that selects both. All
// cases meet at the end for one save and one refresh of the buttons.
void Shop_Script::tofree_end(std::int32_t index) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  // Leaving before any timer is armed means a missing wallet does not cost the player the
  // cooldown.
  if (!lobby) return engine::Log::Error("Shop_Script::tofree_end needs the lobby's wallet");
  switch (index) {
    case ShopTimer::SHOP_TIMER_POT_CHEST:
      // This case only starts the timer; no goods are added here.
      ArmTimer(index, kPotChestSeconds);
      break;
    case ShopTimer::SHOP_TIMER_FREE_GIFT: {
      ArmTimer(index, kFreeGiftSeconds);
      const DataBaseScript* rules = SceneService<DataBaseScript>();
      if (!rules) break;
      // The result holds the material first and its count second, so the pair {12, 3} adds three
      // of material 12 and shows "+3".
      const MaterialAmount gift = rules->Random_Get_Select(kGiftMaterials, kGiftCounts);
      lobby->Plus_Material(gift[0], gift[1]);
      if (EffectManager* popups = Popups()) popups->SystemMessage_Material("+" + std::to_string(gift[1]), 0, gift[0]);
      if (EffectManager_Click* click = Sounds()) click->AudioPlay_Get_Item(1);
      break;
    }
    case ShopTimer::AD_FREE_GEM:
      lobby->Plus_Gem(kAdGems);
      ArmTimer(index, ShopCooldowns::Of(index));
      if (EffectManager* popups = Popups()) popups->Make_Popup_Full_Gem(kAdGems);
      if (EffectManager_Click* click = Sounds()) click->AudioPlay_Get_Item(2);
      break;
    case ShopTimer::AD_FREE_RUBY:
      lobby->Plus_Ruby(kAdRubies);
      ArmTimer(index, ShopCooldowns::Of(index));
      if (EffectManager* popups = Popups()) popups->SystemMessage_Ruby("+" + std::to_string(kAdRubies), 0);
      if (EffectManager_Click* click = Sounds()) click->AudioPlay_Get_Item(2);
      break;
    // An unknown index pays nothing and arms nothing, but still reaches the save and the refresh
    // below.
    default:
      break;
  }
  lobby->SAVE_DATA(false);
  Check_Time_Btn();
}

// ---- Gold packs ----

void Shop_Script::SetUI_GoldShop() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!rules) return;
  for (std::int32_t i = 0; i < kGoldPacks; i++) {
    // Entry 0 is the price in gems and entry 1 the gold received; tobuy_goldpack reads them the
    // same way.
    const GoldPack pack = rules->Get_Data_GoldPack(i);
    if (engine::Label* price = Label_Buy_Gold.Has(i) ? Label_Buy_Gold.At(i) : nullptr)
      price->SetText(rules->Get_String_Number_Gold(pack[0]));
    if (engine::Label* gold = Value_Buy_Gold.Has(i) ? Value_Buy_Gold.At(i) : nullptr)
      gold->SetText(rules->Get_String_Number_Gold(pack[1]));
    // Fades the button as a hint only; the purchase checks the balance itself. With a price of
    // 100, 99 gems give half opacity and 100 give full. Without a wallet every pack looks
    // affordable.
    const bool short_of_gems = lobby && lobby->Now_Gem() < pack[0];
    if (Sprite_Btn_Buy_Gold.Has(i)) Alpha(Sprite_Btn_Buy_Gold.At(i), short_of_gems ? 0.5f : 1.0f);
  }
}

// Trades gems for gold. The price is looked up again at the press instead of being taken from the
// label, and a balance equal to the price is enough.
void Shop_Script::tobuy_goldpack(std::int32_t numb) {
  if (!State_Manager::InputOpen()) return;
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!lobby || !rules) return;
  const GoldPack pack = rules->Get_Data_GoldPack(numb);
  if (lobby->Now_Gem() < pack[0]) return engine::Input::RefuseShort("gems for this gold", lobby->Now_Gem(), pack[0]);
  lobby->Minus_Gem(pack[0]);
  lobby->Plus_Gold(pack[1]);
  // Saved only after both sides of the trade are booked, so the record never holds the gems taken
  // without the gold given.
  lobby->SAVE_DATA(false);
  if (EffectManager* popups = Popups()) popups->SystemMessage_Gold("+" + rules->Get_String_Number_Gold(pack[1]), 0);
  EffectManager_Click::Success();
  // The smaller gem balance can put other packs out of reach, so all of them are drawn again.
  SetUI_GoldShop();
}

// ---- Resets ----

void Shop_Script::Setui_Reset_Stat() {
  // Fills the three reset rows and stores their prices in members. The toreset methods charge
  // these stored prices instead of asking the rules again, so this has to run before a reset can
  // be bought and again whenever a price changes.
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!rules) return;
  const GameData& record = RulesRecord::Get();
  Max_Sp = rules->Get_Total_Sp_This();
  Max_Firestone = rules->Get_Total_Firestone_This();
  Max_IceStone = rules->Get_Total_Icestone_This();
  Price_Reset_Sp = rules->Get_Price_Reset_Stat();
  Price_Reset_Firestone = rules->Get_Price_Reset_Firestone();
  Price_Reset_IceStone = rules->Get_Price_Reset_IceStone();
  // A missing wallet counts as no gold, which fades every reset that has a price above zero.
  const double gold = lobby ? lobby->Now_Gold() : 0;

  // Holds references to the members of this object and lives only for this call; the three rows
  // let one loop draw all the resets.
  struct Reset {
    const engine::Handle<engine::Label>& total;
    const engine::Handle<engine::Label>& price;
    const engine::Handle<engine::Sprite>& sprite;
    const Objects& pair;
    std::int32_t max;
    std::int32_t cost;
    bool offered;
  };
  bool stat_points = false;
  for (std::int32_t i = 0; i <= 3; i++) stat_points = stat_points || record.Staus_Abiliy[i] != 0;
  const auto raised = [](std::int32_t level) { return level >= 1; };
  const Reset resets[] = {
      {Label_Total_Sp_Stat_Reset, Label_Price_Stat_Reset, Sprite_Alpha_Stat_Reset, BTN_RESET_STAT, Max_Sp,
       Price_Reset_Sp, stat_points},
      {Label_Total_Firestone_Stat_Reset, Label_Price_Firestone_Reset, Sprite_Alpha_Firestone_Reset, BTN_RESET_FIRESTONE,
       Max_Firestone, Price_Reset_Firestone, AnyOf(record, 11, 14, raised)},
      {Label_Total_Icestone_Stat_Reset, Label_Price_Icestone_Reset, Sprite_Alpha_Icestone_Reset, BTN_RESET_ICESTONE,
       Max_IceStone, Price_Reset_IceStone, AnyOf(record, 15, 19, raised)},
  };
  for (const Reset& r : resets) {
    Text(r.price, rules->Get_String_Number_Gold(r.cost));
    Text(r.total, "Max : " + std::to_string(r.max));
    Alpha(r.sprite.Get(), gold < r.cost ? 0.5f : 1.0f);
    // [0] offers the reset, [1] stands in when there is nothing to reset.
    ShowPair(r.pair, !r.offered);
  }
}

void Shop_Script::toreset_stat() {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  // Refused before anything is touched; gold exactly equal to the price passes.
  if (lobby->Now_Gold() < Price_Reset_Sp)
    return engine::Input::RefuseShort("gold for the reset", lobby->Now_Gold(), Price_Reset_Sp);
  lobby->Minus_Gold(Price_Reset_Sp);
  GameData& record = RulesRecord::Get();
  std::int32_t points = 0;
  // Each value is added to the sum before it is cleared, so the points spent come back in full.
  // Values 3, 2 and 1 with the rest at zero return 6 points.
  for (std::int32_t i = 0; i <= 7; i++) {
    points += record.Staus_Abiliy[i];
    record.Staus_Abiliy[i] = 0;
  }
  lobby->Plus_Sp(points);
  lobby->SAVE_DATA(true);
  EffectManager_Click::Success();
}

// Clears abilities 11 to 14, the same range that decides whether the reset is offered. The stones
// are not summed from the levels as the stat points are: the rules' total goes to Reset_Material.
void Shop_Script::toreset_firestone() {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!lobby || !rules) return;
  if (lobby->Now_Gold() < Price_Reset_Firestone)
    return engine::Input::RefuseShort("gold for the reset", lobby->Now_Gold(), Price_Reset_Firestone);
  lobby->Minus_Gold(Price_Reset_Firestone);
  GameData& record = RulesRecord::Get();
  for (std::int32_t i = 11; i <= 14; i++) record.Ability_Lv[i] = 0;
  lobby->Reset_Material(kFireStone, rules->Get_Total_Firestone_This());
  lobby->SAVE_DATA(true);
  EffectManager_Click::Success();
}

// The same steps as the fire stone reset, for abilities 15 to 19, which are five levels instead of
// four, and for the ice stone material.
void Shop_Script::toreset_icestone() {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!lobby || !rules) return;
  if (lobby->Now_Gold() < Price_Reset_IceStone)
    return engine::Input::RefuseShort("gold for the reset", lobby->Now_Gold(), Price_Reset_IceStone);
  lobby->Minus_Gold(Price_Reset_IceStone);
  GameData& record = RulesRecord::Get();
  for (std::int32_t i = 15; i <= 19; i++) record.Ability_Lv[i] = 0;
  lobby->Reset_Material(kIceStone, rules->Get_Total_Icestone_This());
  lobby->SAVE_DATA(true);
  EffectManager_Click::Success();
}

// ---- Event icons ----

void Shop_Script::SetUI_Shop_Event() {
  // Hiding comes first so that every early return below leaves the icons hidden, including when an
  // event has ended since the last call.
  OB_EVENT_ITEMS.Each([](std::int32_t, engine::SceneObject& holder) { holder.SetActive(false); });
  const EventService* events = EventService::instance;
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!events || !events->ON_Event_Drop_Event_Material || !rules) return;
  OB_EVENT_ITEMS.Each([](std::int32_t, engine::SceneObject& holder) { holder.SetActive(true); });
  // Uses the same material index that GrantEventMaterial credits, so the icon matches what the
  // packs add.
  const std::string icon = rules->Get_Sprite_Name_Material(events->Drop_Event_Material_Index);
  Sprite_Icon_Event_Items.Each([&](std::int32_t, engine::Sprite& sprite) { sprite.SetSpriteName(icon); });
}
