// The shop page's recharge tabs: the products, the free gifts with their countdowns, the gold
// packs and the three paid resets, run by the shop controller.

#include <array>
#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "shop/RewardManager.h"
#include "shop/Shop_Script.h"

namespace {

// What each product button says; product 19 is not on offer.
constexpr std::array<const char*, 19> kProductNames{
    "220 gems",           "600 gems",           "2,600 gems",           "10,000 gems (today)", "No ads + auto skill",
    "1,000 gems (today)", "6,000 gems (today)", "Goal pack 1",          "Box pack (today)",    "Gold pack (today)",
    "Ruby pack (today)",  "Skin pack (today)",  "Starter pack (today)", "Soul pack",           "1,000 gems",
    "Goal pack 2",        "Level pass 3",       "Level pass 4",         "Level pass 5",
};
// Gem products on the gem tab; every other one on the pack tab.
bool On_Gem_Tab(int n) { return n <= 3 || n == 5 || n == 6 || n == 14; }

engine::Label* Label_Of(engine::SceneObject& o) { return o.GetComponent<engine::Label>(); }

// Puts the sprite on the object passed in, so for a button the returned handle changes the
// button's own face.
engine::Sprite* Face(engine::SceneObject& o, const char* sprite) {
  return &o.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(sprite); });
}

// A gift: its button, the stand-by face while its timer runs, and the countdown.
void Gift(engine::SceneObject& panel, engine::SceneObject& shop, const char* name, const std::string& caption,
          const char* method, engine::Arg arg, Shop_Script::Objects& pair, engine::Handle<engine::Label>& countdown) {
  auto& row = engine::SceneObject::Create(name, &panel);
  // The argument travels with the button and is moved, so `arg` must not be read after this line.
  // The video gifts need it because they share one method.
  auto& ready = scenes::ButtonTo(row, "Get", caption, shop, method, std::move(arg));
  auto& waiting = scenes::Text(row, "Waiting", caption + ": come back later");
  // Element 0 is the ready button and element 1 the waiting text. Both are children of the row, so
  // one can be hidden while the other shows.
  pair.Set({&ready, &waiting});
  // The countdown hangs under the waiting text and therefore appears and disappears with it.
  countdown = Label_Of(scenes::Text(waiting, "Time", ""));
}

void Reset(engine::SceneObject& panel, engine::SceneObject& shop, const char* name, const std::string& caption,
           const char* method, engine::Handle<engine::Label>& total, engine::Handle<engine::Label>& price,
           engine::Handle<engine::Sprite>& sprite, Shop_Script::Objects& pair) {
  auto& row = engine::SceneObject::Create(name, &panel);
  // The total belongs to the row, not to the button, so it can stay in view when the button gives
  // way to "nothing to reset". The price below is a child of the button and goes with it.
  total = Label_Of(scenes::Text(row, "Total", ""));
  auto& button = scenes::ButtonTo(row, "Reset", caption, shop, method);
  sprite = Face(button, "btn_reset");
  price = Label_Of(scenes::Text(button, "Price", ""));
  // As with the gifts, the usable button is element 0 and the text that replaces it element 1.
  pair.Set({&button, &scenes::Text(row, "Nothing", caption + ": nothing to reset")});
}

}  // namespace

void BuildShopScreen(engine::SceneObject& canvas, Lobby_Shop_Tabs& lobby) {
  // The reward log, kept for the developer; its overlay is off in the shipped lobby.
  engine::SceneObject::Create("RewardLog", &canvas).AddComponent<RewardManager>();
  // The object is made before its component because the buttons built below take the object as
  // their target.
  auto& shop = engine::SceneObject::Create("Shop", &canvas);
  shop.AddComponent<Shop_Script>([&](Shop_Script& s) {
    // Indices into the recharge tabs are fixed by position: 0 packs, 2 gems, 3 free gifts, 4 gold.
    // Element 1 is skipped here because BuildShopOffers puts the goal packs there.
    engine::SceneObject* packs = lobby.UI_INVEN_4_1.At(0);
    engine::SceneObject* gems = lobby.UI_INVEN_4_1.At(2);
    engine::SceneObject* free = lobby.UI_INVEN_4_1.At(3);
    engine::SceneObject* gold = lobby.UI_INVEN_4_1.At(4);
    // With any of the four tabs missing, none of the widgets below is built and the lists keep
    // what they had. The Shop object and its controller exist all the same.
    if (!packs || !gems || !free || !gold) return;

    // Products, element = product number.
    s.BTN_ONEBUYS.Clear();
    // The three product lists are emptied together, so that position n stays the product number in
    // each of them.
    s.BTN_ONEBUYS_BUYED.Clear();
    s.Label_IAP_Price_Text.Clear();
    for (int n = 0; n < static_cast<int>(kProductNames.size()); n++) {
      // The tab decides only where the row hangs, not its place in the lists. Product 3 goes to
      // the gem tab and product 4 to the pack tab, yet they are neighbours at elements 3 and 4.
      engine::SceneObject& tab = On_Gem_Tab(n) ? *gems : *packs;
      auto& row = engine::SceneObject::Create("Product" + std::to_string(n), &tab);
      // The product number n is sent to "BuySuccess", so the order of kProductNames is part of the
      // shop's logic: inserting a name in the middle would renumber the products after it.
      auto& button = scenes::ButtonTo(row, "Buy", kProductNames.at(static_cast<std::size_t>(n)), shop, "BuySuccess", n);
      s.BTN_ONEBUYS.Add(&button);
      s.Label_IAP_Price_Text.Add(Label_Of(scenes::Text(button, "Price", "")));
      // Products 0 to 2 are sold again and again: they have no bought marker (an entry kept empty).
      s.BTN_ONEBUYS_BUYED.Add(
          n < 3
              ? nullptr
              : &scenes::Text(row, "Bought", std::string(kProductNames.at(static_cast<std::size_t>(n))) + ": bought"));
    }
    // The event material some packs carry while the drop event runs.
    s.OB_EVENT_ITEMS.Clear();
    s.Sprite_Icon_Event_Items.Clear();
    // Products 8 and 12 are the box pack and the starter pack. The holders hang under their buy
    // buttons, so this must come after the product loop. In the two event lists they are elements
    // 0 and 1, not 8 and 12.
    for (int n : {8, 12}) {
      auto& holder = engine::SceneObject::Create("EventMaterial", s.BTN_ONEBUYS.At(n));
      s.OB_EVENT_ITEMS.Add(&holder);
      s.Sprite_Icon_Event_Items.Add(Face(holder, "m86"));
      scenes::Text(holder, "Text", "+ event material");
    }

    Gift(*free, shop, "FreeGift", "Free gift", "tofree_gift", {}, s.BTN_BUY_FREE_15, s.LABEL_TIME_FREE_15);
    // Here 16 and 17 tell "tofree_video" which gift is meant. They are not entries of
    // kProductNames, where the same numbers are level passes 3 and 4 and go to "BuySuccess".
    Gift(*free, shop, "AdGems", "15 gems for a video", "tofree_video", 16, s.BTN_BUY_ADS_GEM_16,
         s.LABEL_TIME_ADS_GEM_16);
    Gift(*free, shop, "AdRubies", "10 rubies for a video", "tofree_video", 17, s.BTN_BUY_ADS_RUBY_17,
         s.LABEL_TIME_ADS_RUBY_17);

    s.Sprite_Btn_Buy_Gold.Clear();
    s.Label_Buy_Gold.Clear();
    s.Value_Buy_Gold.Clear();
    // Pack i has its gold amount, button face and gem price at element i of three lists, and the
    // button sends the same i, from 0 to 3.
    for (int i = 0; i < 4; i++) {
      auto& row = engine::SceneObject::Create("GoldPack" + std::to_string(i), gold);
      s.Value_Buy_Gold.Add(Label_Of(scenes::Text(row, "Gold", "")));
      auto& button = scenes::ButtonTo(row, "Buy", "Buy for gems", shop, "tobuy_goldpack", i);
      s.Sprite_Btn_Buy_Gold.Add(Face(button, "btn_buy_gold"));
      s.Label_Buy_Gold.Add(Label_Of(scenes::Text(button, "Gems", "")));
    }
    // The resets share the gold tab with the four packs but hang under a parent of their own.
    // Reset takes two label handles in a row, first the total and then the price; swapping them
    // would still compile.
    auto& resets = engine::SceneObject::Create("Resets", gold);
    Reset(resets, shop, "StatPoints", "Reset stat points", "toreset_stat", s.Label_Total_Sp_Stat_Reset,
          s.Label_Price_Stat_Reset, s.Sprite_Alpha_Stat_Reset, s.BTN_RESET_STAT);
    Reset(resets, shop, "FireStones", "Reset fire-stone abilities", "toreset_firestone",
          s.Label_Total_Firestone_Stat_Reset, s.Label_Price_Firestone_Reset, s.Sprite_Alpha_Firestone_Reset,
          s.BTN_RESET_FIRESTONE);
    Reset(resets, shop, "IceStones", "Reset ice-stone abilities", "toreset_icestone", s.Label_Total_Icestone_Stat_Reset,
          s.Label_Price_Icestone_Reset, s.Sprite_Alpha_Icestone_Reset, s.BTN_RESET_ICESTONE);
  });
}
