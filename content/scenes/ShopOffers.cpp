// The shop's offers beyond the product list: the magic shop's shelf and rerolls, the one-day
// exchange, the two goal packs (recharge tab), the three level passes and the seven-day check-in
// (event page), and the promotion popup the lobby opens now and then.

#include <array>
#include <string>
#include <vector>

#include "content/ItemNames.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/tables/ShippedTableCounts.h"
#include "content/templates/EquipmentTemplates.h"
#include "content/templates/ModalPopup.h"
#include "core/popups/EffectManager.h"
#include "core/widgets/BtnMsg.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/UI_EQ.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "shop/Btn_Lvpacks_Pass.h"
#include "shop/Btn_Shop_MagicShop.h"
#include "shop/Btn_Shop_MagicShop2.h"
#include "shop/Check_7.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "shop/Shop_Script.h"
#include "shop/UI_Iap_Ads.h"

namespace {

using engine::SceneObject;

// Registration and use share this one constant: RegisterShopOfferTemplates files the template
// under it and SetPromotionPopup hands the same text to the EffectManager. Spelling the name out
// in either place would let the two drift apart.
constexpr const char* kPromotionPopup = "UI_IAP_ADS";
// The exchange rows on the page: the shipped table's rows, all below the record's flags 51 to
// 53 that the draw shop keeps for its free skin draws of the day.
constexpr int kExchangeRows = ShippedTableCounts::MAGICSHOP2;

// Takes the parent first, while SceneObject::Create takes the name first. The other helpers here
// keep the parent-first order too.
SceneObject& Node(SceneObject& parent, const std::string& name) { return SceneObject::Create(name, &parent); }

// Gives back the label component, since the controllers' label fields hold that. Where the object
// itself is wanted, to be shown or hidden, the builders call scenes::Text directly and keep its
// address.
engine::Label* Text(SceneObject& parent, const std::string& name, std::string text = {}) {
  return scenes::Text(parent, name.c_str(), std::move(text)).GetComponent<engine::Label>();
}

engine::Sprite* Picture(SceneObject& parent, const std::string& name, std::string sprite) {
  return scenes::Picture(parent, name.c_str(), std::move(sprite)).GetComponent<engine::Sprite>();
}

// The sprite goes onto the button's own object, not onto a child as with Picture, so a controller
// that holds it changes the look of the button itself.
engine::Sprite* Face(SceneObject& button, const char* sprite) {
  return &button.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(sprite); });
}

// A button that calls `method` on `target` with the number a row gives it ("GetNumb_").
SceneObject& NumberButton(SceneObject& parent, const std::string& name, std::string caption, SceneObject& target,
                          const char* method, std::int32_t number = 0) {
  auto& o = Node(parent, name);
  o.AddComponent<engine::Button>();
  o.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(std::move(caption)); });
  // The call is held as text plus a number, so renaming the method on the target also means
  // changing the string passed in here; the compiler will not notice a mismatch.
  o.AddComponent<BtnMsg>([&](BtnMsg& b) {
    b.target = &target;
    b.functionName = method;
    b.num = number;
  });
  return o;
}

// ---- Magic shop ----

const char* SlotBuyMethod(int slot) {
  // Slot 0 is free, 1 and 2 cost gold, 3 and 4 cost gems, and any higher number falls to the
  // video. Slot 4 thus gives "tobuy_ms_gem" and slot 5 "tobuy_ms_video".
  switch (slot) {
    case 0:
      return "tobuy_ms_free";
    case 1:
    case 2:
      return "tobuy_ms_gold";
    case 3:
    case 4:
      return "tobuy_ms_gem";
    default:
      return "tobuy_ms_video";
  }
}

// The groups must stay the same as in SlotBuyMethod. If a slot moves in one switch but not in the
// other, its button names one way to pay and calls another.
const char* SlotCaption(int slot) {
  switch (slot) {
    case 0:
      return "Take (free)";
    case 1:
    case 2:
      return "Buy (gold)";
    case 3:
    case 4:
      return "Buy (gems)";
    default:
      return "Watch a video";
  }
}

// Emptying the list before the loop makes element n the slot with Numb n, whatever the list held
// before. The shop can then go from a slot number to its cell by index.
void BuildShelf(SceneObject& today, Shop_Script& shop) {
  auto& shelf = Node(today, "Shelf");
  shop.Btns_Magicshop1.Clear();
  for (int n = 0; n < Btn_Shop_MagicShop::kSlots; n++) {
    auto& o = Node(shelf, "Slot" + std::to_string(n));
    // Slots count from 0, unlike the exchange rows below, which count from 1. The same n is sent
    // along by the buy button, so cell and call agree on the slot.
    auto& slot = o.AddComponent<Btn_Shop_MagicShop>([&](Btn_Shop_MagicShop& s) { s.Numb = n; });
    slot.Sprite_Item_Icon = Picture(o, "Icon", "m1");
    slot.Sprite_RoundFlame = {Picture(o, "Frame", "frame_round"), Picture(o, "Glow", "frame_round_glow")};
    slot.Label_Item_Numb = Text(o, "Amount");
    slot.Label_BuyPrice = Text(o, "Price");
    // A shelf purchase is handled by the shop, so the button targets the shop's object and has to
    // say which slot was tapped. An exchange row instead handles its own trade.
    auto& buy = NumberButton(o, "Buy", SlotCaption(n), shop.Object(), SlotBuyMethod(n), n);
    slot.Sprite_Buy = Face(buy, "btn_buy");
    slot.Btn_Buy = &buy;
    // The "Bought" text is a sibling of the buy button, not its child, so it can be shown while
    // the button is hidden.
    slot.Btn_Buyed = &scenes::Text(o, "Bought", "Bought");
    shop.Btns_Magicshop1.Add(&slot);
  }
  auto& reroll = Node(today, "Reroll");
  shop.LABEL_TIME_MAGICSHOP_RESET = Text(reroll, "Time");
  auto& free = scenes::ButtonTo(reroll, "Free", "New shelf (free)", shop.Object(), "toreset_magicshop");
  auto& paid = scenes::ButtonTo(reroll, "Gems", "New shelf now", shop.Object(), "toreset_magicshop_gem");
  shop.Sprite_Buy_MS_Reset = Face(paid, "btn_buy");
  shop.Label_Price_Buy_MS_Reset = Text(paid, "Price");
  // Order matters: element 0 is the free reroll and element 1 the one for gems. The price label
  // and the face kept above belong to element 1.
  shop.BTN_BUY_MAGICSHOP_RESET.Set({&free, &paid});
}

void BuildExchange(SceneObject& panel, Shop_Script& shop) {
  auto& list = Node(panel, "Rows");
  shop.Btns_Magicshop2.Clear();
  // Rows are numbered from 1 to kExchangeRows inclusive, but the list has no empty first entry:
  // row 1 lies at element 0 and row r at element r - 1. Use Numb, not the list position, as the
  // row number.
  for (int r = 1; r <= kExchangeRows; r++) {
    auto& o = Node(list, "Row" + std::to_string(r));
    auto& row = o.AddComponent<Btn_Shop_MagicShop2>([&](Btn_Shop_MagicShop2& x) { x.Numb = r; });
    row.Sprite_Item_Icon = Picture(o, "Icon", "m1");
    row.Sprite_RoundFlame = {Picture(o, "Frame", "frame_round"), Picture(o, "Glow", "frame_round_glow")};
    row.Label_Item_Numb = Text(o, "Amount");
    // The target is the row's own object and no argument is passed, so the row component has to
    // know its number from Numb, set when it was added.
    auto& buy = scenes::ButtonTo(o, "Buy", "Trade", o, "tobuy_Item");
    row.Sprite_Buy = Face(buy, "btn_buy");
    // Icon and price are children of the button and go with it when "Traded today" takes its
    // place.
    row.Sprite_Icon_Buy_Item = Picture(buy, "PaidIcon", "icon_gold");
    row.Label_BuyPrice = Text(buy, "Price");
    row.Btn_Buy = &buy;
    row.Btn_Buyed = &scenes::Text(o, "Traded", "Traded today");
    shop.Btns_Magicshop2.Add(&row);
  }
}

// ---- Goal packs and level passes ----

void BuildGoalPack(SceneObject& parent, const char* name, const char* method, Shop_Script::Labels& names,
                   Shop_Script::Objects& get, Shop_Script::Sprites& sprites, Shop_Script::Objects& got,
                   Shop_Script::Objects& locked, Shop_Script& shop) {
  // The five lists are filled side by side, so index i means the same step in all of them:
  // names[i], get[i], sprites[i], got[i] and locked[i]. They are cleared together for the same
  // reason; one left over entry would shift that list against the others.
  auto& pack = Node(parent, name);
  names.Clear();
  get.Clear();
  sprites.Clear();
  got.Clear();
  locked.Clear();
  for (int i = 0; i < 10; i++) {
    auto& row = Node(pack, "Step" + std::to_string(i));
    names.Add(Text(row, "Name"));
    // Steps go to the shop as 0 to 9. The number does not tell the two packs apart; that is done
    // by the method name, which the caller chooses for the whole pack.
    auto& claim = NumberButton(row, "Claim", "Claim", shop.Object(), method, i);
    get.Add(&claim);
    // This sprite sits on the claim button, so get[i] and sprites[i] are two handles on the same
    // object.
    sprites.Add(Face(claim, "btn_get"));
    got.Add(&scenes::Text(row, "Claimed", "Claimed"));
    locked.Add(&scenes::Text(row, "Locked", "Level not reached"));
  }
}

// Here `pass` is the pack number the row stores, 3 to 5 as called below, and not the position of
// the panel on the event page.
void BuildPass(SceneObject& panel, int pass, SceneList<Btn_Lvpacks_Pass>& rows) {
  auto& list = Node(panel, "Steps");
  rows.Clear();
  for (int i = 0; i < 10; i++) {
    auto& o = Node(list, "Step" + std::to_string(i));
    // Pass and step are both stored in the row because its two claim buttons send no number.
    // Without them the row could not tell which reward is meant.
    auto& row = o.AddComponent<Btn_Lvpacks_Pass>([&](Btn_Lvpacks_Pass& r) {
      r.Lvpack_Numb = pass;
      r.Numb = i;
    });
    row.Label_Name = Text(o, "Name");
    row.Item_Free = &BuildItemCell(o, "FreeReward");
    // Both claims call the row, not the shop. Mind the name "get_reward_goalpack": the first goal
    // pack uses it too, but there it is a method of the shop and takes a step number.
    auto& freeClaim = scenes::ButtonTo(o, "ClaimFree", "Claim free", o, "get_reward_goalpack_free");
    row.Btn_Get_Free = &freeClaim;
    row.Btn_Getted_Free = &scenes::Text(o, "FreeClaimed", "Free reward claimed");
    row.Item_Buy = &BuildItemCell(o, "PaidReward");
    auto& paidClaim = scenes::ButtonTo(o, "ClaimPaid", "Claim pass reward", o, "get_reward_goalpack");
    row.Btn_Get = &paidClaim;
    row.Btn_Getted = &scenes::Text(o, "PaidClaimed", "Pass reward claimed");
    row.Btn_Locked = &scenes::Text(o, "PaidLocked", "Pass not bought");
    // Element 0 is the face of the free claim, element 1 that of the paid one.
    row.Sprite_Btn_Get = {Face(freeClaim, "btn_get"), Face(paidClaim, "btn_get")};
    rows.Add(&row);
  }
}

// ---- Promotion popup ----

void BuildPromotionPopup(SceneObject& root) {
  // The component has to sit on the popup's root, since both buttons at the end name the root as
  // the target of their calls.
  auto& popup = root.AddComponent<UI_Iap_Ads>();
  // One page is made per text and kept in the same order in OB_IAP_ADS. The array's size is fixed
  // at 3, so a further page needs the size changed as well as a text added.
  static const std::array<const char*, 3> kPages = {"Gem packs: more gems for your gold", "The sword-soul bundle",
                                                    "No more videos: every reward at once"};
  for (size_t k = 0; k < kPages.size(); k++) {
    auto& page = Node(root, "Page" + std::to_string(k));
    Text(page, "Text", kPages[k]);
    popup.OB_IAP_ADS.emplace_back(&page);
  }
  scenes::ButtonTo(root, "ToShop", "To the shop", root, "togo_shop");
  scenes::ButtonTo(root, "Close", "Close", root, "DesThis");
}

}  // namespace

// Fills tabs and panels that must exist already, so the lobby's page lists have to be set before
// this runs. Where an entry is null its part is left out and the rest is still built.
void BuildShopOffers(Lobby_Pages& lobby, Lobby_Shop_Tabs& tabs, Shop_Script& shop) {
  // The magic shop's two tabs, the recharge tab of the goal packs and the event page's passes.
  engine::SceneObject* today = tabs.UI_INVEN_4_4.At(0);
  // Shelf and exchange are built together or not at all: if either tab is missing, the check below
  // skips both.
  engine::SceneObject* exchange = tabs.UI_INVEN_4_4.At(1);
  // Element 1 of the recharge tabs belongs to the goal packs. BuildShopScreen fills elements 0, 2,
  // 3 and 4 of the same list.
  engine::SceneObject* packs = tabs.UI_INVEN_4_1.At(1);
  if (today && exchange) {
    BuildShelf(*today, shop);
    BuildExchange(*exchange, shop);
  }
  if (packs) {
    BuildGoalPack(*packs, "Pack1", "get_reward_goalpack", shop.Label_Goalpack1_Name, shop.BTN_GOALPACK_GET,
                  shop.SPRITE_BTN_GOALPACK_GET, shop.BTN_GOALPACK_GET_END, shop.BTN_GOALPACK_LOCKED, shop);
    BuildGoalPack(*packs, "Pack2", "get_reward_goalpack2", shop.Label_Goalpack2_Name, shop.BTN_GOALPACK2_GET,
                  shop.SPRITE_BTN_GOALPACK2_GET, shop.BTN_GOALPACK2_GET_END, shop.BTN_GOALPACK2_LOCKED, shop);
  }
  // The order ties list to panel: position k goes with event panel k and pass number k + 3. For k
  // = 0 that is pass 3 with Invens_Lvpack_3, for k = 2 pass 5 with Invens_Lvpack_5.
  SceneList<Btn_Lvpacks_Pass>* rows[] = {&shop.Invens_Lvpack_3, &shop.Invens_Lvpack_4, &shop.Invens_Lvpack_5};
  for (int k = 0; k < 3; k++)
    if (engine::SceneObject* panel = lobby.UI_INVEN_10_1.At(k)) BuildPass(*panel, k + 3, *rows[k]);
}

namespace {

// What a check-in day pays, named as the bag and the lists name it.
std::string DayRewardText(const Shop_Script::DayReward& day) {
  using namespace item_names;
  using Kind = Shop_Script::DayReward::Kind;
  switch (day.kind) {
    case Kind::Gems:
      return std::to_string(day.count) + " gems";
    case Kind::Weapon:
      // A weapon's line leaves out day.count, while the other three kinds state theirs.
      return Or(Item(1, day.index), "weapon " + std::to_string(day.index));
    case Kind::Material:
      return Counted(Or(Material(day.index), "material " + std::to_string(day.index)), day.count);
    case Kind::Box:
      return Counted(Box(day.index), day.count);
  }
  // Reached only by a kind outside the four cases. The day's line then ends after its colon, as in
  // "Day 3: ".
  return {};
}

}  // namespace

// The check-in component and its claim button share the object "CheckIn", which is also the target
// of "GetReward".
void BuildCheckInScreen(SceneObject& panel) {
  auto& o = Node(panel, "CheckIn");
  auto& check = o.AddComponent<Check_7>();
  auto& days = Node(o, "Days");
  // Arrays count from 0 and players from 1: i = 0 makes "Day1", reads kDayRewards element 0 and
  // fills UI_REWARD_END element 0. The rewards table must hold at least kDays entries, because
  // at() throws beyond its end.
  for (int i = 0; i < Check_7::kDays; i++) {
    auto& day = Node(days, "Day" + std::to_string(i + 1));
    Text(day, "Reward",
         "Day " + std::to_string(i + 1) + ": " + DayRewardText(Shop_Script::kDayRewards.at(static_cast<size_t>(i))));
    check.UI_REWARD_END[static_cast<size_t>(i)] = &scenes::Text(day, "Taken", "Taken");
  }
  // The claim button and the three messages after it are siblings, so the controller can show one
  // of them in place of another.
  check.BTN_GET = &scenes::ButtonTo(o, "Claim", "Claim today's reward", o, "GetReward");
  check.BTN_LOCK = &scenes::Text(o, "Taken", "Today's reward is taken");
  // The 100 seconds are written into the text and not taken from a constant. If the rule changes,
  // this sentence has to be changed by hand.
  check.BTN_FORFEITED = &scenes::Text(o, "Forfeited",
                                      "No reward today: the claim came less than 100 seconds of play after the last "
                                      "one. Check in again tomorrow");
  check.BTN_NOTCONNECT = &scenes::Text(o, "NoClock", "No date: connect to the internet");
  check.Label_LastTime = Text(o, "NextIn");
}

// Passes the builder function itself, not a finished popup. The registration has to be done before
// anything opens the popup by its name.
void RegisterShopOfferTemplates() { engine::Templates::Register(kPromotionPopup, ModalPopup(BuildPromotionPopup)); }

// Stores only the name and builds nothing, so it relies on RegisterShopOfferTemplates having filed
// a template under the same one.
void SetPromotionPopup(EffectManager& popups) { popups.SMSG_IAP_ADS = kPromotionPopup; }
