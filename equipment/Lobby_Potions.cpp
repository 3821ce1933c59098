// The potion page: the bag's potions against what its weight allows, moving them between the bag
// and the store, buying them for gold, and the full charge of the first three kinds for gems or
// a watched video.

#include "equipment/Lobby_Potions.h"

#include <string>
#include <vector>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/services/AdService.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/UIEF_W_Script.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"

namespace {

// The page draws kinds 0 to 3, but a full charge tops up only 0 to 2, so kind 3 is bought and
// moved like the others and never filled by the charge. Every scene list indexed by kind may be
// shorter than this, which is why its entries are read through ListItemAt.
constexpr std::int32_t kShownKinds = 4;
constexpr std::int32_t kChargedKinds = 3;

void BuySound() {
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Buy(0);
}

// The most of a kind the bag can hold when it holds nothing else.
std::int32_t MostOf(std::int32_t kind) {
  const std::int32_t weight = RequiredService<DataBaseScript>().Get_Potion_Weight(kind);
  // Division drops the fraction: a total of 100 and a weight of 8 give 12. A weight of zero or
  // less gives 0 instead of dividing by it, and full_charge_potion then leaves that kind as it is.
  return weight > 0 ? RequiredService<DataBaseScript>().Get_Total_Weight() / weight : 0;
}

// Asks the advertisement service for the lobby's potion video.
void RequestPotionVideo() {
  const auto code = static_cast<std::int32_t>(AdRewardType::AD_LOBBY_POTIONS);
  // With no service the request ends in a log line and no potions are given, because the reward
  // arrives only through the hook taken in the constructor.
  if (AdService* ads = AdService::instance) {
    ads->Show_Video_Ads_Admob(code, 0);
    return;
  }
  engine::Log::Dev("Lobby_Main: no advertisement service in this scene, video " + std::to_string(code) + " not shown");
}

// T appears only in the return type and cannot be deduced, so callers spell out both arguments. An
// index the list lacks gives null, the same as an empty entry, and one null test covers both.
template <class List, class T>
T* ListItemAt(const List& list, std::int32_t i) {
  return list.Has(i) ? list.At(i) : nullptr;
}

}  // namespace

// The callback ignores both numbers the hook passes and runs the same ending as the gem purchase.
// It captures this, so the lease is kept in hooks_, a member of the part.
Lobby_Potions::Lobby_Potions() {
  // The potions that a watched video pays.
  hooks_ +=
      AdRewards::toend_buy_all_potion_lobby.Hold(this, [this](std::int32_t, std::int32_t) { toend_buy_all_potion(); });
}

// ---- Moving ----

namespace {

// Moves potions of a kind between the bag and the store: the change takes the count carried and
// gives the new one; then the save, the page and the click.
template <class Change>
void MovePotions(Lobby_Potions& page, Lobby_Wallet& wallet, std::int32_t kind, Change change) {
  // The count is changed in place through this pointer. A null pointer ends the move silently,
  // while a change that returns false has already told the player why; in both cases nothing is
  // saved, redrawn or clicked.
  std::int32_t* have = wallet.PotionCarried(kind);
  if (!have || !change(*have)) return;
  wallet.SAVE_DATA(false);
  page.SetUI_Potion();
  EffectManager_Click::Click();
}

// The room for one more potion of a kind, or 0 with the tap told why: the bag's limit is the
// weight of everything in it, so a kind short of its own most ("11 / 13") may still not fit.
std::int32_t RoomOrRefuse(std::int32_t kind) {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  // The room is asked from the rules for the kind, not worked out from MostOf, since the other
  // kinds' weight counts too. Callers treat anything below 1 as a refusal.
  const std::int32_t room = rules.Get_Potion_Can_Move(kind);
  if (room < 1)
    engine::Input::Refuse("no room in the bag for this potion (it weighs " +
                          rules.Get_String_Number_Gold(rules.Get_Potion_Weight(kind)) + ", the bag holds " +
                          rules.Get_String_Number_Gold(rules.Get_Now_Weight()) + " of " +
                          rules.Get_String_Number_Gold(rules.Get_Total_Weight()) + ")");
  return room;
}

// Covers both moves out of the bag, so the count cannot be taken below zero by them.
bool CarriedOrRefuse(std::int32_t have) {
  if (have <= 0) engine::Input::Refuse("none of this potion is in the bag to move to the store");
  return have > 0;
}

}  // namespace

void Lobby_Potions::tobag_potion(std::int32_t numb_) {
  MovePotions(*this, *wallet_, numb_, [numb_](std::int32_t& have) {
    if (RoomOrRefuse(numb_) < 1) return false;
    have = amounts::Grow(have, 1);
    return true;
  });
}

void Lobby_Potions::tobag_potion_all(std::int32_t numb_) {
  MovePotions(*this, *wallet_, numb_, [numb_](std::int32_t& have) {
    // The room is read once, before the count changes, and the whole of it is used: with 4 carried
    // and room for 7, the bag ends with 11.
    const std::int32_t room = RoomOrRefuse(numb_);
    if (room < 1) return false;
    have = amounts::Grow(have, room);
    return true;
  });
}

void Lobby_Potions::towarehouse_potion(std::int32_t numb_) {
  MovePotions(*this, *wallet_, numb_, [](std::int32_t& have) {
    if (!CarriedOrRefuse(have)) return false;
    have = amounts::Pay(have, 1);
    return true;
  });
}

void Lobby_Potions::towarehouse_potion_all(std::int32_t numb_) {
  MovePotions(*this, *wallet_, numb_, [](std::int32_t& have) {
    if (!CarriedOrRefuse(have)) return false;
    // Only the carried count is cleared; no store count is kept here, so there is nothing to add
    // on the other side.
    have = 0;
    return true;
  });
}

// ---- Buying ----

namespace {

// Buys count potions of a kind for gold, bag room or not.
void BuyPotions(Lobby_Potions& page, Lobby_Wallet& wallet, std::int32_t kind, std::int32_t count) {
  std::int32_t* have = wallet.PotionCarried(kind);
  if (!have) return;
  // The price is widened to double before the multiplication, so a large price times 100 cannot
  // overflow a 32-bit integer: 30,000,000 each would make 3,000,000,000. Gold exactly equal to the
  // price is enough.
  const double price = static_cast<double>(RequiredService<DataBaseScript>().Get_Price_Potion(kind)) * count;
  if (wallet.Now_Gold() < price) return engine::Input::RefuseShort("gold for these potions", wallet.Now_Gold(), price);
  wallet.Minus_Gold(price);
  *have = amounts::Grow(*have, count);
  // Saved only after both the payment and the new count are in place, so one save holds the two
  // together. The page is redrawn after that because its prices dim by the gold left.
  wallet.SAVE_DATA(false);
  wallet.SetUI_Material();
  page.SetUI_Potion();
  BuySound();
  // The potion animation and effect belong to single purchases; the 10 and 100 packs end with the
  // sound alone.
  if (count != 1) return;
  if (UIEF_W_Script* fx = SceneService<UIEF_W_Script>()) {
    fx->Play_Animation_UI_Potion(kind);
    fx->MAKE_HUD_EF_CRAFT_POTION(kind);
  }
}

}  // namespace

void Lobby_Potions::tobuy_potion(std::int32_t numb_) { BuyPotions(*this, *wallet_, numb_, 1); }
void Lobby_Potions::tobuy_potion_10x(std::int32_t numb_) { BuyPotions(*this, *wallet_, numb_, 10); }
void Lobby_Potions::tobuy_potion_100x(std::int32_t numb_) { BuyPotions(*this, *wallet_, numb_, 100); }

// ---- Full charge ----

// Both full-charge purchases refuse when nothing is missing, so gems or a video are never spent
// for no potion.
void Lobby_Potions::tobuy_potion_full_gem() {
  if (!State_Manager::InputOpen()) return;
  if (!RequiredService<DataBaseScript>().Can_Buy_Full_Charge_Potion())
    return engine::Input::Refuse("every potion is full already");
  Lobby_Wallet& wallet = *wallet_;
  const std::int32_t price = RequiredService<DataBaseScript>().Get_Price_Potion_Full_Gem();
  if (wallet.Now_Gem() < price) return engine::Input::RefuseShort("gems for a full charge", wallet.Now_Gem(), price);
  // The gems go first and the shared ending follows, so its save covers both the payment and the
  // potions.
  wallet.Minus_Gem(price);
  toend_buy_all_potion();
}

// Nothing is paid or given here. The potions come later, when the reward hook calls
// toend_buy_all_potion, so the fullness test is made at the request and not repeated when the
// reward arrives.
void Lobby_Potions::tobuy_potion_full_ads() {
  if (!State_Manager::InputOpen()) return;
  if (!RequiredService<DataBaseScript>().Can_Buy_Full_Charge_Potion())
    return engine::Input::Refuse("every potion is full already");
  EffectManager_Click::Click();
  RequestPotionVideo();
}

// Reached from the gem purchase, from the video reward and by name through the method table. It
// makes no check and takes no payment, so a caller must have settled both.
void Lobby_Potions::toend_buy_all_potion() {
  full_charge_potion();
  wallet_->SAVE_DATA(false);
  wallet_->SetUI_Material();
  SetUI_Potion();
  BuySound();
}

// Changes the counts only, with no save or redraw. LevelUpGift calls it directly, so those steps
// are left to the caller there; toend_buy_all_potion adds them for a purchase.
void Lobby_Potions::full_charge_potion() {
  Lobby_Wallet& wallet = *wallet_;
  for (std::int32_t kind = 0; kind < kChargedKinds; ++kind) {
    const std::int32_t most = MostOf(kind);
    // Counts are only ever raised: with a most of 12, 5 becomes 12 while 20, possible because
    // buying ignores bag room, stays 20. Each kind is filled to the most it could reach alone, so
    // the three together may weigh more than the bag's limit.
    if (std::int32_t* have = wallet.PotionCarried(kind); have && *have < most) *have = most;
  }
}

// ---- The page ----

void Lobby_Potions::SetUI_Potion() {
  // RequiredService is used below, so a scene without the rules leaves the page untouched.
  if (!SceneService<DataBaseScript>()) return;
  const Lobby_Wallet& wallet = *wallet_;
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const Database_Etc* etc = SceneService<Database_Etc>();
  const std::int32_t capacity = rules.Get_Total_Weight();
  const std::int32_t load = rules.Get_Now_Weight();
  if (engine::FillBar* bar = Bar_Weight.Get())
    bar->SetValue(capacity > 0 ? static_cast<float>(load) / static_cast<float>(capacity) : 1.0f);
  auto alpha = [](const Sprites& list, std::int32_t k, float a) {
    if (engine::Sprite* s = ListItemAt<Sprites, engine::Sprite>(list, k)) s->SetAlpha(a);
  };
  auto text = [](const Labels& list, std::int32_t k, std::string t) {
    if (engine::Label* l = ListItemAt<Labels, engine::Label>(list, k)) l->SetText(std::move(t));
  };
  // All four move buttons go back to full alpha first. The second loop only dims, so without this
  // reset a button dimmed on an earlier draw would stay dim.
  for (std::int32_t k = 0; k < kShownKinds; ++k) {
    text(Label_Potion_Bag, k, "x" + std::to_string(wallet.NowPotion(k)));
    for (const Sprites* faces :
         {&Sprite_Potion_toBag, &Sprite_Potion_toWarehouse, &Sprite_Potion_toBag_All, &Sprite_Potion_toWarehouse_All})
      alpha(*faces, k, 1.0f);
  }
  if (engine::Label* l = Label_Potion_Weight.Get()) l->SetText(rules.Get_String_Number_Gold(capacity));
  if (engine::Label* l = Label_Potion_Red_Recovery.Get())
    l->SetText("+" + rules.Get_String_Number_Gold(rules.Get_Total_Red_Potion_Heal()));
  for (std::int32_t k = 0; k < kShownKinds; ++k) {
    const std::int32_t have = wallet.NowPotion(k);
    const std::int32_t most = MostOf(k);
    // Room and most answer different questions: a kind at 11 of 13 still shows its buy button, yet
    // its move buttons dim when other potions have used up the weight.
    const std::int32_t room = rules.Get_Potion_Can_Move(k);
    const std::string count = etc ? etc->Get_String_Txt_Now_Need_Full_Potion(have, most)
                                  : std::to_string(have) + " / " + std::to_string(most);
    text(Label_Potion_Weight_Parts, k, count);
    text(Label_Potion_Weight_Parts_Lobby, k, count);
    if (engine::SceneObject* o = ListItemAt<Objects, engine::SceneObject>(BTN_POTION_BUY, k)) o->SetActive(have < most);
    if (engine::SceneObject* o = ListItemAt<Objects, engine::SceneObject>(BTN_MAX_POTION_BUY, k))
      o->SetActive(have >= most);
    text(Label_Potion_Duration_Parts, k,
         std::to_string(rules.Get_Potion_Coldtime(k)) + " " + rules.Get_String_Text_Sec());
    if (Label_Potion_Value_Parts.Has(k) && Label_Potion_Value_Parts.At(k)) {
      const float value = rules.Get_Potion_Final_Value_Data(k)[0];
      // std::to_string writes six decimals, so 12.5 starts as "12.500000" and ends as "12.5". For
      // 30 the trimming stops at the point, which keeps the zero of "30." and leaves the point to
      // be removed next.
      std::string v = std::to_string(value);
      // The value in its short form: no trailing zeros.
      while (!v.empty() && v.back() == '0') v.pop_back();
      if (!v.empty() && v.back() == '.') v.pop_back();
      text(Label_Potion_Value_Parts, k, "+" + v + "%");
    }
    const std::int32_t price = rules.Get_Price_Potion(k);
    text(Label_Price_Potion_Buy, k, std::to_string(price));
    // Dimming is only a sign to the player; the refusal itself is made in BuyPotions, which
    // compares the gold again.
    alpha(Sprite_Alpha_Potion_Buy, k, wallet.Now_Gold() < price ? 0.5f : 1.0f);
    if (room <= 0) {
      alpha(Sprite_Potion_toBag, k, 0.3f);
      alpha(Sprite_Potion_toBag_All, k, 0.3f);
    }
    if (have < 1) {
      alpha(Sprite_Potion_toWarehouse, k, 0.3f);
      alpha(Sprite_Potion_toWarehouse_All, k, 0.3f);
    }
    const std::string icon = rules.Get_Sprite_Potion_Player(k);
    if (engine::Sprite* s = ListItemAt<Sprites, engine::Sprite>(Sprite_Potion_Icon_Parts, k)) s->SetSpriteName(icon);
    if (engine::Sprite* s = ListItemAt<Sprites, engine::Sprite>(Sprite_Potion_Icon_Parts_Lobby, k))
      s->SetSpriteName(icon);
  }
  const std::int32_t full_price = rules.Get_Price_Potion_Full_Gem();
  if (engine::Sprite* s = Sprite_Alpha_Potion_Full_Charge.Get())
    s->SetAlpha(wallet.Now_Gem() < full_price ? 0.5f : 1.0f);
  if (engine::Label* l = Label_Price_Potion_Full_Charge.Get()) l->SetText(std::to_string(full_price));
  // The same test guards both full-charge purchases, so the button shown agrees with what a tap
  // would accept. Exactly one of the two objects is active.
  const bool missing = rules.Can_Buy_Full_Charge_Potion();
  if (engine::SceneObject* o = BTN_POTION_FULL_CHARGE.Get()) o->SetActive(missing);
  if (engine::SceneObject* o = BTN_POTION_FULL_CHARGED_END.Get()) o->SetActive(!missing);
}

// The table is built on the first call and shared by every later one, so the returned pointer
// stays valid. The strings are the names callers look up, so renaming a method must leave its
// string alone unless those callers change too.
const engine::MethodTable* Lobby_Potions::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Potions>({
      {"tobag_potion", &Lobby_Potions::tobag_potion},
      {"tobag_potion_all", &Lobby_Potions::tobag_potion_all},
      {"towarehouse_potion", &Lobby_Potions::towarehouse_potion},
      {"towarehouse_potion_all", &Lobby_Potions::towarehouse_potion_all},
      {"tobuy_potion", &Lobby_Potions::tobuy_potion},
      {"tobuy_potion_10x", &Lobby_Potions::tobuy_potion_10x},
      {"tobuy_potion_100x", &Lobby_Potions::tobuy_potion_100x},
      {"tobuy_potion_full_gem", &Lobby_Potions::tobuy_potion_full_gem},
      {"tobuy_potion_full_ads", &Lobby_Potions::tobuy_potion_full_ads},
      {"toend_buy_all_potion", &Lobby_Potions::toend_buy_all_potion},
  });
  return &table;
}
