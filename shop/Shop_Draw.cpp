/*
 * Turns button presses on the shop's draw tab into paid draws and keeps the tab's prices, buttons
 * and countdowns current. A paid press fills a Purchase and hands it to Buy, which checks the
 * input lock, the funds and the list room before it takes the payment, runs the draw, saves and
 * redraws. A video press just asks for a video; the reward comes later through a completion, which
 * arms a shop timer, draws, saves and redraws. The price arrays are filled on the first frame and
 * read by both the redraw and the purchases. Cooldowns live in DataStreamManager and the day's
 * free flags in the save record, so the tab keeps no copy of either.
 */
#include "shop/Shop_Draw.h"

#include <functional>
#include <string>

#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/services/AdRewardType.h"
#include "core/services/AdService.h"
#include "core/services/DataStreamManager.h"
#include "core/services/ShopCooldowns.h"
#include "core/services/TrackingManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/EquipmentUpHooks.h"
#include "equipment/TBPanel.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "rules/InventoryRoom.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "shop/FullAD_Ingame.h"
#include "shop/Shop_Draw_Detail.h"
#include "shop/UI_TB_VIEW.h"

using shop_draw::PlayClick;
using shop_draw::PlayError;

Shop_Draw* Shop_Draw::instance = nullptr;

// One purchase of the tab, as its row of the price table gives it.
struct Shop_Draw::Purchase {
  // A purchase that leaves this at Free passes both payment switches of Buy without touching the
  // wallet.
  Pay pay = Pay::Free;
  // Counted in whatever pay names: gems, rubies, boxes or material 49.
  std::int32_t price = 0;
  std::int32_t box = 0;  // the BoxIndex of a box payment
  // The equipment and stone box rows click only after a successful draw.
  bool click_after = false;
  // Weapon and shield rows: how many free entries the list needs.
  std::int32_t room = 0;
  // Picks the list whose room is tested; Buy reads it when room is above 0.
  bool shield = false;
  // Must be set: Buy calls it without a test, after the payment has been taken.
  std::function<void()> draw;
  bool track_skin = false;
  // Number of items reported to tracking for an equipment draw; 0 reports nothing.
  std::int32_t track_eq = 0;
  // Handed to SAVE_DATA as it is. Skins, stacked equipment and TB items set it; weapons, shields
  // and stones leave it false.
  bool power = false;
  // Which cloud save follows the local one; None leaves the result in the local save.
  Cloud cloud = Cloud::None;
  // Set for TB draws, whose items also appear in two other panels that SetUI_Draw_UI does not
  // refresh.
  bool tb_redraw = false;
};

using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// An empty entry is skipped, so a scene may leave out single buttons of a row.
void ShowEntry(const Shop_Draw::Objects& list, std::int32_t i, bool on) {
  if (engine::SceneObject* o = list.At(i)) o->SetActive(on);
}
void TextEntry(const Shop_Draw::Labels& list, std::int32_t i, std::string text) {
  if (engine::Label* l = list.At(i)) l->SetText(std::move(text));
}
// Price art: full, or dimmed when the wallet holds less than the price.
void Art(engine::Sprite* sprite, double held, double price, float dim) {
  // Funds equal to the price stay at full alpha: 300 held against 300 is affordable, 299 is
  // dimmed. Buy draws the same line.
  if (!sprite) return;
  // Reset first, so art dimmed by an earlier redraw brightens again once the wallet has grown.
  sprite->SetAlpha(1.0f);
  if (held < price) sprite->SetAlpha(dim);
}
std::string Gold(double n) { return RequiredService<DataBaseScript>().Get_String_Number_Gold(n); }
// Both numbers go through the gold formatter; 7 boxes held for an eleven draw read as 7 / 11.
std::string Held(std::int32_t held, std::int32_t need) { return Gold(held) + " / " + Gold(need); }

// Turns a price slot into the number of items drawn: slot 2 gives 11.
std::int32_t CountOfSlot(std::int32_t slot) {
  switch (slot) {
    case 1:
      return 1;
    case 2:
      return 11;
    case 3:
      return 55;
    // 0 marks an unknown slot. Callers drop the request on it before the slot is used as an index
    // into a price array.
    default:
      return 0;
  }
}

// The rules' end-entry test, and a count of the free entries as the workshop's craft makes it:
// a list that is not packed may pass the first with fewer free entries than the draw places.
bool HasRoom(bool shield, std::int32_t count) {
  const DataBaseScript& r = RequiredService<DataBaseScript>();
  bool room = false;
  // Picks the rule by size, largest first, so a count of 55 does not stop at the test for eleven.
  if (count >= 55)
    room = shield ? r.Check_Can_Shield_55x() : r.Check_Can_Weapon_55x();
  else if (count >= 11)
    room = shield ? r.Check_Can_Shield_11x() : r.Check_Can_Weapon_11x();
  else
    room = shield ? r.Check_Can_Shield() : r.Check_Can_Weapon();
  // Both tests must pass: a draw of 11 needs the eleven rule to agree and at least 11 free entries
  // in the list that shield selects.
  const GameData& g = RulesRecord::Get();
  return room && inventory_room::FreeEntries(shield ? g.Inven_Shield_Index : g.Inven_Weapon_Index) >= count;
}

}  // namespace

const engine::MethodTable* Shop_Draw::Methods() const {
  // A function static, built on the first call, so the returned address stays valid afterwards.
  // Get_Eq_1 and Get_eq_11x are not listed here; OnCreate offers them through hooks.
  static const auto table = engine::MethodTable::Of<Shop_Draw>({
      {"Set_Price_Down", &Shop_Draw::Set_Price_Down},
      {"SetUI_Draw_UI", &Shop_Draw::SetUI_Draw_UI},
      {"SetUI_Stream", &Shop_Draw::SetUI_Stream},
      {"tobuy_skin_gem", &Shop_Draw::tobuy_skin_gem},
      {"tobuy_skin_box", &Shop_Draw::tobuy_skin_box},
      {"tobuy_skin_ads", &Shop_Draw::tobuy_skin_ads},
      {"tobuy_skin_box_11x", &Shop_Draw::tobuy_skin_box_11x},
      {"tobuy_skin_box_55x", &Shop_Draw::tobuy_skin_box_55x},
      {"tobuy_skin_gem_11x", &Shop_Draw::tobuy_skin_gem_11x},
      {"tobuy_skin_gem_55x", &Shop_Draw::tobuy_skin_gem_55x},
      {"tobuy_skin_1x_free", &Shop_Draw::tobuy_skin_1x_free},
      {"tobuy_skin_11x_free", &Shop_Draw::tobuy_skin_11x_free},
      {"tobuy_skin_55x_free", &Shop_Draw::tobuy_skin_55x_free},
      {"tobuy_wp_box", &Shop_Draw::tobuy_wp_box},
      {"tobuy_wp_box_11x", &Shop_Draw::tobuy_wp_box_11x},
      {"tobuy_wp_box_55x", &Shop_Draw::tobuy_wp_box_55x},
      {"tobuy_wp_gem", &Shop_Draw::tobuy_wp_gem},
      {"tobuy_sd_box", &Shop_Draw::tobuy_sd_box},
      {"tobuy_sd_box_11x", &Shop_Draw::tobuy_sd_box_11x},
      {"tobuy_sd_box_55x", &Shop_Draw::tobuy_sd_box_55x},
      {"tobuy_sd_gem", &Shop_Draw::tobuy_sd_gem},
      {"tobuy_eq_ruby", &Shop_Draw::tobuy_eq_ruby},
      {"toopen_free_equipments", &Shop_Draw::toopen_free_equipments},
      {"to_open_daily_quest_11x", &Shop_Draw::to_open_daily_quest_11x},
      {"tobuy_eq_armor", &Shop_Draw::tobuy_eq_armor},
      {"tobuy_eq_necklass", &Shop_Draw::tobuy_eq_necklass},
      {"tobuy_eq_earing", &Shop_Draw::tobuy_eq_earing},
      {"tobuy_eq_guader", &Shop_Draw::tobuy_eq_guader},
      {"tobuy_eq_ring", &Shop_Draw::tobuy_eq_ring},
      {"tobuy_eq_pet", &Shop_Draw::tobuy_eq_pet},
      {"tobuy_pet_box", &Shop_Draw::tobuy_pet_box},
      {"tobuy_pet_box_11x", &Shop_Draw::tobuy_pet_box_11x},
      {"tobuy_pet_box_55x", &Shop_Draw::tobuy_pet_box_55x},
      {"tobuy_ring_box", &Shop_Draw::tobuy_ring_box},
      {"tobuy_ring_box_11x", &Shop_Draw::tobuy_ring_box_11x},
      {"tobuy_ring_box_55x", &Shop_Draw::tobuy_ring_box_55x},
      {"tobuy_armor_box", &Shop_Draw::tobuy_armor_box},
      {"tobuy_armor_box_11x", &Shop_Draw::tobuy_armor_box_11x},
      {"tobuy_armor_box_55x", &Shop_Draw::tobuy_armor_box_55x},
      {"toview_ads", &Shop_Draw::toview_ads},
      {"tobuy_material_ads", &Shop_Draw::tobuy_material_ads},
      {"tobuy_estone_gem", &Shop_Draw::tobuy_estone_gem},
      {"tobuy_estone_box", &Shop_Draw::tobuy_estone_box},
      {"tobuy_tb_gem", &Shop_Draw::tobuy_tb_gem},
      {"tobuy_tb_mat", &Shop_Draw::tobuy_tb_mat},
      {"tobuy_mileage", &Shop_Draw::tobuy_mileage},
      {"toend_ads", &Shop_Draw::toend_ads},
      {"tobuy_skin_ads_end", &Shop_Draw::tobuy_skin_ads_end},
      {"tobuy_material_ads_end", &Shop_Draw::tobuy_material_ads_end},
      {"Get_Eq_Drawed", &Shop_Draw::Get_Eq_Drawed},
      {"Get_Wp_Drawed", &Shop_Draw::Get_Wp_Drawed},
      {"Get_Sd_Drawed", &Shop_Draw::Get_Sd_Drawed},
      {"Get_Wp_1", &Shop_Draw::Get_Wp_1},
      {"Get_Wp_11x", &Shop_Draw::Get_Wp_11x},
      {"Get_Wp_55x", &Shop_Draw::Get_Wp_55x},
      {"Get_Sd_1", &Shop_Draw::Get_Sd_1},
      {"Get_Sd_11x", &Shop_Draw::Get_Sd_11x},
      {"Get_Sd_55x", &Shop_Draw::Get_Sd_55x},
      {"Get_Wp_Index", &Shop_Draw::Get_Wp_Index},
      {"Get_Skin_Drawed", &Shop_Draw::Get_Skin_Drawed},
      {"Get_Skin_Drawed_11x", &Shop_Draw::Get_Skin_Drawed_11x},
      {"Get_Skin_Drawed_55x", &Shop_Draw::Get_Skin_Drawed_55x},
      {"Get_estone_Drawed", &Shop_Draw::Get_estone_Drawed},
      {"Get_estone_1", &Shop_Draw::Get_estone_1},
      {"Get_estone_11x", &Shop_Draw::Get_estone_11x},
      {"Get_estone_11x_ads", &Shop_Draw::Get_estone_11x_ads},
      {"Get_Eq_Drawed_TB", &Shop_Draw::Get_Eq_Drawed_TB},
      {"Get_Eq_TB_1x", &Shop_Draw::Get_Eq_TB_1x},
      {"Get_eq_TB_11x", &Shop_Draw::Get_eq_TB_11x},
      {"Get_eq_TB_55x", &Shop_Draw::Get_eq_TB_55x},
      {"Check_Lvup_Draw_Lv", &Shop_Draw::Check_Lvup_Draw_Lv},
  });
  return &table;
}

// The hook lambdas capture this, so their leases are kept as members of the same object rather
// than as locals, which would end with this method.
void Shop_Draw::OnCreate() {
  redrawLease_ = LobbyUpHooks::SetUI_Draw_UI.Hold(this, [this] { SetUI_Draw_UI(); });
  // The crafting of the kinds the draw makes.
  rewardLeases_ += EquipmentUpHooks::Get_Eq_1.Hold(
      this, [this](bool random_rare, std::int32_t rare, std::int32_t kind) { Get_Eq_1(random_rare, rare, kind); });
  rewardLeases_ += EquipmentUpHooks::Get_eq_11x.Hold(
      this, [this](bool random_rare, std::int32_t rare, std::int32_t kind) { Get_eq_11x(random_rare, rare, kind); });
  // The draws that a watched video pays.
  rewardLeases_ += AdRewards::toend_ads.Hold(this, [this](std::int32_t code, std::int32_t) { toend_ads(code); });
  // The hook passes two integers; the draw is chosen by the first and the second is dropped.
  rewardLeases_ +=
      AdRewards::tobuy_skin_ads_end.Hold(this, [this](std::int32_t code, std::int32_t) { tobuy_skin_ads_end(code); });
  // Fetched once here because SetUI_Stream runs every frame and puts the prefix before the skin
  // countdowns. Without rule tables the fetch is skipped.
  if (RulesTables::Find()) str_data_free = RulesText::Ui(57);
}

// The order matters: the redraw compares the wallet with the price arrays and prints them, so they
// must be filled first.
void Shop_Draw::OnFirstFrame() {
  Set_Price_Down();
  SetUI_Draw_UI();
}

// Countdowns change from frame to frame, while the rest of the tab is redrawn on events.
void Shop_Draw::OnFrame() { SetUI_Stream(); }

// ---- Prices ----

void Shop_Draw::Set_Price_Down() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  // Skin slots differ from the other arrays: 1 is the normal single, 2 the rare single, 3 and 4
  // the eleven and fifty-five.
  Price_Skin_Draw[1] = rules.Get_Price_Draw_Skin(1);
  Price_Skin_Draw[2] = rules.Get_Price_Draw_Skin(2);
  // Both bulk prices come from the rare single: a rare price of 100 would give 1000 for eleven and
  // 5000 for fifty-five, so eleven cost as much as ten singles.
  Price_Skin_Draw[3] = Price_Skin_Draw[2] * 10;
  Price_Skin_Draw[4] = Price_Skin_Draw[2] * 50;
  // Box counts by slot: one box for either skin single, then 11 and 55. Boxes are taken one per
  // item, without the bulk saving of the gem prices.
  Price_Draw_Box[1] = 1;
  Price_Draw_Box[2] = 1;
  Price_Draw_Box[3] = 11;
  Price_Draw_Box[4] = 55;
  // Fills slots 1 to 3, the same numbering that CountOfSlot turns into 1, 11 and 55 items.
  auto set = [](Prices& p, std::int32_t one, std::int32_t eleven, std::int32_t fifty_five) {
    p[1] = one;
    p[2] = eleven;
    p[3] = fifty_five;
  };
  // Eleven cost ten singles and fifty-five cost fifty, so both bulk sizes come to about 273 gems
  // an item against 300 for a single.
  for (Prices* p : {&Price_Wp_Draw, &Price_Shield_Draw, &Price_Armor_Draw, &Price_Ring_Draw, &Price_Pet_Draw})
    set(*p, 300, 3000, 15000);
  for (Prices* p : {&Price_Necklass_Draw, &Price_Earing_Draw, &Price_Guarder_Draw}) set(*p, 500, 5000, 25000);
  set(Price_Eq_Draw, 20, 200, 1000);
  set(Price_Estone_Draw, 100, 1000, 5000);
  set(Price_TB_Draw, 50, 500, 2500);
  set(Price_TB_Draw_Mat, 10, 110, 550);
  // Indexed by mileage offer, 1 to 5, not by draw size.
  Price_Mileage_Buy[1] = 500;
  Price_Mileage_Buy[2] = 500;
  Price_Mileage_Buy[3] = 2000;
  Price_Mileage_Buy[4] = 20000;
  Price_Mileage_Buy[5] = 20000;
}

// ---- Shop timers ----

bool Shop_Draw::TimerRunning(std::int32_t timer) const {
  // Without the service a timer counts as idle, which leaves the video buttons on show.
  const DataStreamManager* stream = SceneService<DataStreamManager>();
  return stream && stream->BuffBool[timer];
}

float Shop_Draw::TimerLeft(std::int32_t timer) const {
  const DataStreamManager* stream = SceneService<DataStreamManager>();
  return stream ? stream->TimeBuff[timer] : 0.0f;
}

// Sets both halves of a timer: the time left, which the labels print, and the running flag, which
// the buttons follow.
void Shop_Draw::ArmTimer(std::int32_t timer, float seconds) {
  DataStreamManager* stream = SceneService<DataStreamManager>();
  // The callers do not learn of this failure and go on to the draw, so a missing service costs the
  // cooldown and not the reward.
  if (!stream) {
    engine::Log::Error("Shop_Draw: no DataStreamManager to run shop timer " + std::to_string(timer));
    return;
  }
  stream->TimeBuff[timer] = seconds;
  stream->BuffBool[timer] = true;
  // Called after both fields are written, so that it works on the new values.
  stream->Save_Time_Data_no_Save();
}

// ---- The tab ----

void Shop_Draw::SetUI_Draw_UI() {
  // Reads wallet and save record afresh on each call, so it has to follow any change to them; Buy
  // and the video completions call it after the draw and the save.
  const Lobby_Wallet& w = RequiredService<Lobby_Wallet>();
  const GameData& r = RulesRecord::Get();
  DrawPrices(w);
  DrawSkinRows(w);
  DrawFreeAndVideoButtons(r);
}

// Price art and prices: dimmed where the wallet falls short; the box rows show the boxes held.
void Shop_Draw::DrawPrices(const Lobby_Wallet& w) {
  const double gem = w.Now_Gem();
  for (std::int32_t i = 1; i <= 3; ++i) {
    Art(Sprite_Buy_Skins.At(i), gem, Price_Skin_Draw[i], 0.3f);
    TextEntry(Label_Price_Buy_Skins, i, Gold(Price_Skin_Draw[i]));
  }
  // Slot 4 is drawn apart from the loop because the fifty-five row has single handles instead of
  // list entries.
  Art(Sprite_Buy_Skins_55x.Get(), gem, Price_Skin_Draw[4], 0.3f);
  Text(Label_Price_Buy_Skins_55x, Gold(Price_Skin_Draw[4]));
  struct BoxedRow {
    const Prices& price;
    const Labels& label;
    const Sprites& sprite;
    const Objects& buttons;
    std::int32_t box;
  };
  // The last column is the wallet's box number and matches BoxIndex, Weapon 4 to Pet 8.
  const BoxedRow boxed[] = {
      {Price_Wp_Draw, Label_Price_WP, Sprite_Buy_Wp, BTN_BUY_WP, 4},
      {Price_Shield_Draw, Label_Price_SD, Sprite_Buy_Sd, BTN_BUY_SD, 5},
      {Price_Armor_Draw, Label_Price_Armor, Sprite_Buy_Armor, BTN_BUY_ARMOR, 6},
      {Price_Ring_Draw, Label_Price_Ring, Sprite_Buy_Ring, BTN_BUY_RING, 7},
      {Price_Pet_Draw, Label_Price_Pet, Sprite_Buy_Pet, BTN_BUY_PET, 8},
  };
  for (const BoxedRow& row : boxed) {
    // Gem buttons [1], [2], [5] take the prices of slots 1, 2, 3.
    const std::int32_t gem_entries[] = {1, 2, 5};
    for (std::int32_t slot = 1; slot <= 3; ++slot) {
      // Slot 3 lands on entry 5 because entries 3 and 4 belong to the box buttons; for weapons
      // entry 5 shows 15000.
      const std::int32_t e = gem_entries[slot - 1];
      Art(row.sprite.At(e), gem, row.price[slot], 0.3f);
      TextEntry(row.label, e, Gold(row.price[slot]));
    }
    // Entries 0, 3 and 4 are the box buttons for 1, 11 and 55, and show the boxes held against
    // that need.
    const std::int32_t held = w.Now_Box(row.box);
    TextEntry(row.label, 0, Held(held, 1));
    TextEntry(row.label, 3, Held(held, 11));
    TextEntry(row.label, 4, Held(held, Price_Draw_Box[4]));
    // The buttons work in pairs, box or gem, for each draw size. With 11 boxes held, entries 0 and
    // 3 offer boxes while entry 5 still offers gems for fifty-five.
    ShowEntry(row.buttons, 0, held >= 1);
    ShowEntry(row.buttons, 1, held < 1);
    ShowEntry(row.buttons, 3, held >= 11);
    ShowEntry(row.buttons, 2, held < 11);
    ShowEntry(row.buttons, 4, held >= Price_Draw_Box[4]);
    ShowEntry(row.buttons, 5, held < Price_Draw_Box[4]);
  }
  const std::pair<const Labels*, const Sprites*> gem_only[] = {
      {&Label_Price_9_Necklass, &Sprite_Buy_9_Necklass},
      {&Label_Price_10_Earing, &Sprite_Buy_10_Earing},
      {&Label_Price_12_Guarder, &Sprite_Buy_12_Guarder},
  };
  // Runs parallel to gem_only: index k must name the same kind in both arrays, or a row shows
  // another kind's price.
  const Prices* gem_only_prices[] = {&Price_Necklass_Draw, &Price_Earing_Draw, &Price_Guarder_Draw};
  for (std::size_t k = 0; k < 3; ++k)
    for (std::int32_t i = 1; i <= 3; ++i) {
      Art(gem_only[k].second->At(i), gem, (*gem_only_prices[k])[i], 0.3f);
      TextEntry(*gem_only[k].first, i, Gold((*gem_only_prices[k])[i]));
    }
  for (std::int32_t i = 1; i <= 3; ++i) {
    Art(Sprite_Buy_Eq.At(i), w.Now_Ruby(), Price_Eq_Draw[i], 0.3f);
    TextEntry(Label_Price_Eq, i, Gold(Price_Eq_Draw[i]));
  }
  // Stops at 2 because the stone row has no button for slot 3, though tobuy_estone_gem accepts it.
  for (std::int32_t i = 1; i <= 2; ++i) {
    Art(Sprite_Buy_Estone.At(i), gem, Price_Estone_Draw[i], 0.3f);
    TextEntry(Label_Price_Estone, i, std::to_string(Price_Estone_Draw[i]));
  }
  // Gem and material prices stand side by side here, with no swapping of buttons, and dim to 0.5
  // instead of 0.3. Material 49 is the same one that Buy charges.
  for (std::int32_t i = 1; i <= 3; ++i) {
    Art(Sprite_Buy_TB.At(i), gem, Price_TB_Draw[i], 0.5f);
    TextEntry(Label_Price_TB, i, Gold(Price_TB_Draw[i]));
    Art(Sprite_Buy_TB_MAT.At(i), w.Now_Material(49), Price_TB_Draw_Mat[i], 0.5f);
    TextEntry(Label_Price_TB_MAT, i, Gold(Price_TB_Draw_Mat[i]));
  }
  for (std::int32_t i = 1; i <= 5; ++i) Art(Sprite_Buy_Mileage.At(i), w.Now_Mileage(), Price_Mileage_Buy[i], 0.3f);
}

// Skin single rows: box first, else the advertisement while its timer is idle, else gems.
void Shop_Draw::DrawSkinRows(const Lobby_Wallet& w) {
  // The slot number serves three purposes: list entry, box kind and shop timer. Slot 2 is the rare
  // single, paid with box 2 and cooled down by timer 2.
  for (std::int32_t slot = 1; slot <= 2; ++slot) {
    const std::int32_t held = w.Now_Box(slot);
    TextEntry(Label_Skin_Box_Have, slot, Held(held, Price_Draw_Box[slot]));
    // One of the three buttons shows at a time. A held box wins even while the timer runs; with no
    // box, an idle timer offers the video and a running one the gem price.
    const bool box = held >= 1;
    const bool waiting = TimerRunning(slot);
    ShowEntry(BTN_BUY_SKIN_BOX, slot, box);
    ShowEntry(BTN_BUY_SKIN_ADS, slot, !box && !waiting);
    ShowEntry(BTN_BUY_SKIN_GEM, slot, !box && waiting);
  }
  // The eleven and fifty-five rows take rare boxes and have no video, so just box and gem buttons
  // alternate here, at 11 and 55 boxes.
  const std::int32_t rare_boxes = w.Now_Box(2);
  TextEntry(Label_Skin_Box_Have, 3, Held(rare_boxes, 11));
  ShowEntry(BTN_BUY_SKIN_ADS, 3, false);
  ShowEntry(BTN_BUY_SKIN_BOX, 3, rare_boxes >= 11);
  ShowEntry(BTN_BUY_SKIN_GEM, 3, rare_boxes < 11);
  Text(Label_Skin_55x_Box_Have, Gold(rare_boxes));
  Show(BTN_BUY_SKIN_BOX_55x, rare_boxes >= 55);
  Show(BTN_BUY_SKIN_GEM_55x, rare_boxes < 55);
}

// The material video, the day's free skin draws, and each video button while its timer is idle.
void Shop_Draw::DrawFreeAndVideoButtons(const GameData& r) {
  // Timer 12 is the one tobuy_material_ads_end arms; entry 0 is the live button and entry 1 its
  // waiting twin.
  ShowEntry(BTN_BUY_MAT_ADS, 0, !TimerRunning(12));
  ShowEntry(BTN_BUY_MAT_ADS, 1, TimerRunning(12));

  // Pairs each free row with its flag in Oneday_Shop_Buyed; a set flag swaps the free button for
  // the taken marker.
  const std::pair<const Objects*, std::int32_t> free_rows[] = {
      {&BTN_SKIN_DRAW_1X_FREE, 51}, {&BTN_SKIN_DRAW_11X_FREE, 52}, {&BTN_SKIN_DRAW_55X_FREE, 53}};
  for (const auto& [buttons, flag] : free_rows) {
    ShowEntry(*buttons, 0, !r.Oneday_Shop_Buyed[flag]);
    ShowEntry(*buttons, 1, r.Oneday_Shop_Buyed[flag]);
  }

  for (std::int32_t i = 0; i < DataStreamManager::BuffCount; ++i) {
    // Has comes before At because a scene's list may be shorter than the timer count; the second
    // test passes over entries left empty.
    if (!Btn_Ads_On.Has(i) || !Btn_Ads_On.At(i)) continue;
    ShowEntry(Btn_Ads_On, i, !TimerRunning(i));
    if (Btn_Ads_Locked.Has(i)) ShowEntry(Btn_Ads_Locked, i, TimerRunning(i));
  }
}

void Shop_Draw::SetUI_Stream() {
  // Runs every frame, so a scene without the rules leaves quietly here, before RequiredService
  // asks for them.
  if (!SceneService<DataBaseScript>()) return;
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  for (std::int32_t i = 1; i <= 3; ++i) {
    if (!Label_LastTime_Skin_Ads.Has(i)) continue;
    // Stays empty while the timer is idle, and writing it then clears the old countdown.
    std::string text;
    // The fraction is cut off before formatting: 59.9 seconds left are shown as 59.
    if (TimerRunning(i))
      text = str_data_free + " : " + rules.SecondToTime_Min(engine::TruncToInt<std::int32_t>(TimerLeft(i)));
    TextEntry(Label_LastTime_Skin_Ads, i, std::move(text));
  }
  std::string stone;
  if (TimerRunning(12)) stone = rules.SecondToTime_3(engine::TruncToInt<std::int32_t>(TimerLeft(12)));
  Text(Label_LastTime_Mat_Ads, std::move(stone));
  // Ends at the first index the list lacks, whereas the button loop in DrawFreeAndVideoButtons
  // skips gaps and goes on.
  for (std::int32_t i = 0; i < DataStreamManager::BuffCount && Label_Ads_Time.Has(i); ++i)
    if (TimerRunning(i) && Label_Ads_Time.At(i))
      TextEntry(Label_Ads_Time, i, rules.SecondToTime_3(engine::TruncToInt<std::int32_t>(TimerLeft(i))));
}

// ---- A purchase ----

void Shop_Draw::Buy(const Purchase& p) {
  // Comes before the click sound, so a press while input is locked has no effect at all.
  if (!State_Manager::InputOpen()) return;
  // Rows without click_after click at once, even if a refusal follows; the others stay silent
  // until the draw has succeeded.
  if (!p.click_after) PlayClick();
  Lobby_Wallet& w = RequiredService<Lobby_Wallet>();
  // This switch just tests. A refusal returns before anything is taken, and funds equal to the
  // price pass.
  switch (p.pay) {
    case Pay::Gem:
      if (w.Now_Gem() < p.price) return engine::Input::RefuseShort("gems for this draw", w.Now_Gem(), p.price);
      break;
    case Pay::Ruby:
      if (w.Now_Ruby() < p.price) return engine::Input::RefuseShort("rubies for this draw", w.Now_Ruby(), p.price);
      break;
    case Pay::Box:
      if (w.Now_Box(p.box) < p.price)
        return engine::Input::RefuseShort("boxes for this draw", w.Now_Box(p.box), p.price);
      break;
    case Pay::Material49:
      if (w.Now_Material(49) < p.price)
        return engine::Input::RefuseShort("material for this draw", w.Now_Material(49), p.price);
      break;
    case Pay::Free:
      break;
  }
  // Tested after the funds but before the payment, so a full list costs nothing. Rows that leave
  // room at 0 skip the test.
  if (p.room > 0 && !HasRoom(p.shield, p.room)) {
    if (EffectManager* fx = SceneService<EffectManager>()) fx->SYS_MSG_FULL_INVEN();
    PlayError();
    return;
  }
  // Payment is taken once no refusal can follow. It mirrors the switch above, so a new Pay value
  // needs a case in both.
  switch (p.pay) {
    case Pay::Gem:
      w.Minus_Gem(p.price);
      break;
    case Pay::Ruby:
      w.Minus_Ruby(p.price);
      break;
    case Pay::Box:
      w.Minus_Box(p.box, p.price);
      break;
    case Pay::Material49:
      w.Minus_Material(49, p.price);
      break;
    case Pay::Free:
      break;
  }
  // Draw and payment both come before SAVE_DATA, so one save holds the cost together with the
  // reward.
  p.draw();
  // Tracking is optional; a scene without it still completes the purchase.
  if (TrackingManager* tracking = SceneService<TrackingManager>()) {
    if (p.track_skin) tracking->TRK_DRAW_SKIN();
    if (p.track_eq > 0) tracking->TRK_DRAW_EQUIPMENT(p.track_eq);
  }
  w.SAVE_DATA(p.power);
  SetUI_Draw_UI();
  // Both TB views are optional, so each is refreshed just when the scene has it.
  if (p.tb_redraw) {
    if (UI_TB_VIEW* panel = UI_TB_INVEN.Get()) panel->SetUI();
    if (INVEN_UI_EQ_18* tb = SceneService<INVEN_UI_EQ_18>()) tb->SetUI_This();
  }
  if (p.click_after) PlayClick();
  // The cloud save comes after the local one, when payment and reward are both in place.
  if (p.cloud == Cloud::Draw) Singleton<DataManager>::Instance()->SaveData_Cloud_Draw();
  if (p.cloud == Cloud::Always) Singleton<DataManager>::Instance()->SaveData_Cloud(0);
}

// ---- Skins ----

void Shop_Draw::BuySkin(std::int32_t type, std::int32_t count, Pay pay) {
  // The type is 1 for normal and 2 for rare skins. For a single draw it also picks the price slot
  // and the box kind.
  Purchase p;
  p.pay = pay;
  if (pay == Pay::Gem) {
    // A rare eleven by gems reads slot 3, a fifty-five slot 4; the type plays no part in the bulk
    // price.
    p.price = count == 1 ? Price_Skin_Draw[type] : Price_Skin_Draw[count == 11 ? 3 : 4];
  } else {
    // The eleven and fifty-five rows take rare boxes, whatever kind they roll.
    p.box = count == 1 ? type : 2;
    // A normal fifty-five by boxes asks for 55 of box 2 and still rolls type 1.
    p.price = count == 1 ? Price_Draw_Box[type] : Price_Draw_Box[count == 11 ? 3 : 4];
  }
  // Type and count are captured by value. A count other than 1, 11 or 55 would draw nothing, so
  // callers must keep to those three.
  p.draw = [this, type, count] {
    if (count == 1) Get_Skin_Drawed(type);
    if (count == 11) Get_Skin_Drawed_11x(type);
    if (count == 55) Get_Skin_Drawed_55x(type);
  };
  p.track_skin = true;
  p.power = true;
  p.cloud = Cloud::Draw;
  Buy(p);
}

void Shop_Draw::tobuy_skin_gem(std::int32_t type) { BuySkin(type, 1, Pay::Gem); }
void Shop_Draw::tobuy_skin_box(std::int32_t type) { BuySkin(type, 1, Pay::Box); }
void Shop_Draw::tobuy_skin_box_11x(std::int32_t type) { BuySkin(type, 11, Pay::Box); }
void Shop_Draw::tobuy_skin_box_55x(std::int32_t type) { BuySkin(type, 55, Pay::Box); }
void Shop_Draw::tobuy_skin_gem_11x(std::int32_t type) { BuySkin(type, 11, Pay::Gem); }
void Shop_Draw::tobuy_skin_gem_55x(std::int32_t type) { BuySkin(type, 55, Pay::Gem); }

// ---- Weapons and shields ----

void Shop_Draw::BuyWeaponShield(bool shield, std::int32_t count, Pay pay) {
  Purchase p;
  p.pay = pay;
  if (pay == Pay::Gem) {
    // The reverse of CountOfSlot: 11 goes back to slot 2, and a count that is neither 1 nor 11 is
    // taken as fifty-five.
    const std::int32_t slot = count == 1 ? 1 : count == 11 ? 2 : 3;
    p.price = (shield ? Price_Shield_Draw : Price_Wp_Draw)[slot];
  } else {
    // Boxes 4 and 5 are the weapon and shield kinds, spent one per item, so the price equals the
    // count.
    p.box = shield ? 5 : 4;
    p.price = count;
    p.click_after = true;
  }
  // Weapons and shields go into lists with limited entries, so the count doubles as the room
  // needed; the stacked kinds leave this at 0.
  p.room = count;
  p.shield = shield;
  p.draw = [this, shield, count] {
    // The producers take a code, not a count: 1, 2 and 3 for one, eleven and fifty-five.
    const std::int32_t code = count == 1 ? 1 : count == 11 ? 2 : 3;
    shield ? Get_Sd_Drawed(code) : Get_Wp_Drawed(code);
  };
  p.track_eq = count;
  p.cloud = Cloud::Draw;
  Buy(p);
}

void Shop_Draw::tobuy_wp_gem(std::int32_t type) {
  // An unknown slot ends here without a sound or message, as Buy is not reached.
  const std::int32_t count = CountOfSlot(type);
  if (count > 0) BuyWeaponShield(false, count, Pay::Gem);
}
void Shop_Draw::tobuy_sd_gem(std::int32_t type) {
  const std::int32_t count = CountOfSlot(type);
  if (count > 0) BuyWeaponShield(true, count, Pay::Gem);
}
void Shop_Draw::tobuy_wp_box() { BuyWeaponShield(false, 1, Pay::Box); }
void Shop_Draw::tobuy_wp_box_11x() { BuyWeaponShield(false, 11, Pay::Box); }
// The count comes from the price array, 55 once Set_Price_Down has run; price, room and draw code
// all follow from it.
void Shop_Draw::tobuy_wp_box_55x() { BuyWeaponShield(false, Price_Draw_Box[4], Pay::Box); }
void Shop_Draw::tobuy_sd_box() { BuyWeaponShield(true, 1, Pay::Box); }
void Shop_Draw::tobuy_sd_box_11x() { BuyWeaponShield(true, 11, Pay::Box); }
void Shop_Draw::tobuy_sd_box_55x() { BuyWeaponShield(true, Price_Draw_Box[4], Pay::Box); }

// ---- Other equipment ----

void Shop_Draw::BuyEqGem(std::int32_t kind, std::int32_t slot, const Prices& prices, bool cloud_always) {
  const std::int32_t count = CountOfSlot(slot);
  // Must come before prices[slot], which an unknown slot would index.
  if (count == 0) return;
  Purchase p;
  p.pay = Pay::Gem;
  p.price = prices[slot];
  // The flag true with rarity 1 selects the gem odds; 99 would select the normal ones.
  p.draw = [this, kind, count] { DrawEqN(true, 1, kind, count); };
  p.track_eq = count;
  p.power = true;
  // The two values lead to different cloud calls at the end of Buy; the gem row for pets is the
  // one that passes true.
  p.cloud = cloud_always ? Cloud::Always : Cloud::Draw;
  Buy(p);
}

void Shop_Draw::BuyEqBox(std::int32_t kind, BoxIndex box, std::int32_t count) {
  Purchase p;
  p.pay = Pay::Box;
  p.box = static_cast<std::int32_t>(box);
  p.price = count;
  p.click_after = true;
  // Rolls at the same gem odds as the gem row, so boxes change the payment and not the chances.
  p.draw = [this, kind, count] { DrawEqN(true, 1, kind, count); };
  p.track_eq = count;
  p.power = true;
  p.cloud = Cloud::Draw;
  Buy(p);
}

// The first argument is the EqDrawKind value: 1, 2, 3, 9, 10 and 12 for armor group, ring, pet,
// necklace, earring and guard.
void Shop_Draw::tobuy_eq_armor(std::int32_t type) { BuyEqGem(1, type, Price_Armor_Draw, false); }
void Shop_Draw::tobuy_eq_ring(std::int32_t type) { BuyEqGem(2, type, Price_Ring_Draw, false); }
void Shop_Draw::tobuy_eq_pet(std::int32_t type) { BuyEqGem(3, type, Price_Pet_Draw, true); }
void Shop_Draw::tobuy_eq_necklass(std::int32_t type) { BuyEqGem(9, type, Price_Necklass_Draw, false); }
void Shop_Draw::tobuy_eq_earing(std::int32_t type) { BuyEqGem(10, type, Price_Earing_Draw, false); }
void Shop_Draw::tobuy_eq_guader(std::int32_t type) { BuyEqGem(12, type, Price_Guarder_Draw, false); }
void Shop_Draw::tobuy_armor_box() { BuyEqBox(1, BoxIndex::Armor, 1); }
void Shop_Draw::tobuy_armor_box_11x() { BuyEqBox(1, BoxIndex::Armor, 11); }
void Shop_Draw::tobuy_armor_box_55x() { BuyEqBox(1, BoxIndex::Armor, Price_Draw_Box[4]); }
void Shop_Draw::tobuy_ring_box() { BuyEqBox(2, BoxIndex::Ring, 1); }
void Shop_Draw::tobuy_ring_box_11x() { BuyEqBox(2, BoxIndex::Ring, 11); }
void Shop_Draw::tobuy_ring_box_55x() { BuyEqBox(2, BoxIndex::Ring, Price_Draw_Box[4]); }
void Shop_Draw::tobuy_pet_box() { BuyEqBox(3, BoxIndex::Pet, 1); }
void Shop_Draw::tobuy_pet_box_11x() { BuyEqBox(3, BoxIndex::Pet, 11); }
void Shop_Draw::tobuy_pet_box_55x() { BuyEqBox(3, BoxIndex::Pet, Price_Draw_Box[4]); }

void Shop_Draw::tobuy_eq_ruby(std::int32_t type) {
  // The slot doubles as the draw code of Get_Eq_Drawed: slot 2 charges 200 rubies and draws eleven
  // at the normal odds.
  if (CountOfSlot(type) == 0) return;
  Purchase p;
  p.pay = Pay::Ruby;
  p.price = Price_Eq_Draw[type];
  // The any-kind draw counts its own items.
  p.draw = [this, type] { Get_Eq_Drawed(type); };
  p.power = true;
  p.cloud = Cloud::Draw;
  Buy(p);
}

void Shop_Draw::toopen_free_equipments() {
  // Pay stays Free, so nothing is charged, yet the lock, the click, the save and the redraw of Buy
  // still apply. Code 9 draws eleven at the normal odds.
  Purchase p;
  p.draw = [this] { Get_Eq_Drawed(9); };
  p.power = true;
  Buy(p);
}

// The first daily quest's reward: no lock, no click, no save (the next lobby save keeps it).
void Shop_Draw::to_open_daily_quest_11x() { Get_Eq_Drawed(9); }

// ---- Stones and TB items ----

void Shop_Draw::tobuy_estone_gem(std::int32_t type) {
  // Guards the index into the price array.
  if (type < 1 || type > 3) return;
  Purchase p;
  p.pay = Pay::Gem;
  // Slot 3 (eleven at the normal-stone odds) has no button on the tab; it charges its listed price.
  p.price = Price_Estone_Draw[type];
  p.draw = [this, type] { Get_estone_Drawed(type); };
  p.cloud = Cloud::Draw;
  Buy(p);
}

void Shop_Draw::tobuy_estone_box() {
  // One stone box buys one stone through Get_estone_1; the eleven draw has no box row.
  Purchase p;
  p.pay = Pay::Box;
  p.box = static_cast<std::int32_t>(BoxIndex::Stone);
  p.price = 1;
  p.click_after = true;
  p.draw = [this] { Get_estone_1(); };
  p.cloud = Cloud::Draw;
  Buy(p);
}

void Shop_Draw::BuyTB(std::int32_t slot, Pay pay) {
  if (CountOfSlot(slot) == 0) return;
  Purchase p;
  p.pay = pay;
  // Eleven cost 500 gems or 110 of material 49. The material price grows in step with the count,
  // while gems give the bulk saving.
  p.price = pay == Pay::Gem ? Price_TB_Draw[slot] : Price_TB_Draw_Mat[slot];
  p.draw = [this, slot] { Get_Eq_Drawed_TB(slot); };
  p.power = true;
  p.cloud = Cloud::Draw;
  p.tb_redraw = true;
  Buy(p);
}

void Shop_Draw::tobuy_tb_gem(std::int32_t type) { BuyTB(type, Pay::Gem); }
void Shop_Draw::tobuy_tb_mat(std::int32_t type) { BuyTB(type, Pay::Material49); }

// ---- Advertisement rows ----

void Shop_Draw::RequestVideo(std::int32_t code) {
  // The code goes out with the request and later picks the timer and the draw in the completion.
  if (FullAD_Ingame* ads = FullAD_Ingame::instance) {
    ads->Show_Video_Ads_Admob(code, 0);
    return;
  }
  engine::Log::Dev("Shop_Draw: no advertisement service in this scene, video " + std::to_string(code) + " not shown");
}

// Nothing is granted here: the draw waits for tobuy_skin_ads_end, so a video that is not finished
// pays nothing.
void Shop_Draw::tobuy_skin_ads(std::int32_t type) {
  if (!State_Manager::InputOpen()) return;
  PlayClick();
  RequestVideo(type);
}

void Shop_Draw::toview_ads(std::int32_t numb) {
  if (!State_Manager::InputOpen()) return;
  PlayClick();
  RequestVideo(numb);
}

void Shop_Draw::tobuy_material_ads() {
  if (!State_Manager::InputOpen()) return;
  PlayClick();
  // Sends the code of the eleven-stone draw, which toend_ads answers with Get_estone_11x_ads.
  RequestVideo(static_cast<std::int32_t>(AdRewardType::AD_STONE_DRAW_11X));
}

void Shop_Draw::toend_ads(std::int32_t numb) {
  // The draw is chosen first and run later, so an unknown code returns before a timer is armed or
  // anything is saved.
  std::function<void()> draw;
  switch (static_cast<AdRewardType>(numb)) {
    case AdRewardType::AD_SKIN_DRAW_11X:
      draw = [this] {
        // Type 1 is the normal skin. This is the one case here that reports to tracking itself.
        Get_Skin_Drawed_11x(1);
        if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_DRAW_SKIN();
      };
      break;
    case AdRewardType::AD_EQ_DRAW_1X:
      draw = [this] { Get_Eq_Drawed(1); };
      break;
    case AdRewardType::AD_EQ_DRAW_11X:
      draw = [this] { Get_Eq_Drawed(2); };
      break;
    case AdRewardType::AD_TB_DRAW_1X:
      draw = [this] { Get_Eq_Drawed_TB(1); };
      break;
    case AdRewardType::AD_TB_DRAW_11X:
      draw = [this] { Get_Eq_Drawed_TB(2); };
      break;
    case AdRewardType::AD_STONE_DRAW_1X:
      draw = [this] { Get_estone_1(); };
      break;
    case AdRewardType::AD_STONE_DRAW_11X:
      draw = [this] { Get_estone_11x_ads(); };
      break;
    case AdRewardType::AD_TB_DRAW_55X:
      draw = [this] { Get_Eq_Drawed_TB(3); };
      break;
    default:
      engine::Log::Error("Shop_Draw::toend_ads: no draw for advertisement " + std::to_string(numb));
      return;
  }
  // Each draw video's timer runs for its own cooldown.
  ArmTimer(numb, ShopCooldowns::Of(numb));
  // The timer is armed by now, so the redraw below already shows the button as waiting.
  draw();
  RequiredService<Lobby_Wallet>().SAVE_DATA(false);
  SetUI_Draw_UI();
}

void Shop_Draw::tobuy_skin_ads_end(std::int32_t type) {
  // The type is used as timer number and as skin type, and just the two single rows have a video,
  // so other values stop here.
  if (type != 1 && type != 2) {
    engine::Log::Error("Shop_Draw::tobuy_skin_ads_end: no skin advertisement " + std::to_string(type));
    return;
  }
  ArmTimer(type, ShopCooldowns::Of(type));
  Get_Skin_Drawed(type);
  if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_DRAW_SKIN();
  // Passes true and adds a cloud save below, as the paid skin rows do; toend_ads passes false and
  // makes no cloud call.
  RequiredService<Lobby_Wallet>().SAVE_DATA(true);
  SetUI_Draw_UI();
  Singleton<DataManager>::Instance()->SaveData_Cloud_Draw();
}

void Shop_Draw::tobuy_material_ads_end() {
  // 600 seconds, ten minutes. SetUI_Stream counts the same timer down beside the stone button.
  ArmTimer(12, 600.0f);
  Get_estone_11x_ads();
  RequiredService<Lobby_Wallet>().SAVE_DATA(false);
  SetUI_Draw_UI();
}

SW_SCENE_SERVICE(Shop_Draw);
