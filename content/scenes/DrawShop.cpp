// The draw shop: its rows in the six item tabs of the lobby's shop page (skins, equipment,
// weapons, shields, stones, TB), all calling the one Shop_Draw object.

#include <algorithm>
#include <string>
#include <vector>

#include "content/ItemNames.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/templates/DrawTemplates.h"
#include "core/popups/EffectManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "shop/Shop_Draw.h"
#include "shop/UI_TB_VIEW.h"

namespace {

using engine::SceneObject;

// Builds the rows of the draw shop and records their buttons, labels and sprites in the lists of
// one Shop_Draw component. The numbers passed as button arguments mostly match positions in those
// lists, so the order of the Add calls is part of the contract with that component.
// DrawShopBuilder makes the recurring row shapes, and one function per tab combines them, with
// weapons and shields built directly as boxed rows. BuildDrawShop creates the component first,
// then fills the tabs that exist, and last hands the draw cards to the popup layer.
engine::Label* Line(SceneObject& parent, const std::string& name, std::string text = {}) {
  return scenes::Text(parent, name.c_str(), std::move(text)).GetComponent<engine::Label>();
}

engine::Sprite* Art(SceneObject& parent, const std::string& name, const char* sprite) {
  return scenes::Picture(parent, name.c_str(), sprite).GetComponent<engine::Sprite>();
}

// Keeps references to the object that receives the button calls and to the component on it, so
// both must outlive the builder. Buttons made through it go to that one target, whichever tab they
// stand in.
class DrawShopBuilder {
 public:
  DrawShopBuilder(SceneObject& target, Shop_Draw& shop) : target_(target), s_(shop) {}

  SceneObject& Button(SceneObject& parent, const std::string& name, std::string caption, const char* method,
                      engine::Arg arg = {}) {
    return scenes::ButtonTo(parent, name.c_str(), std::move(caption), target_, method, std::move(arg));
  }

  SceneObject& Row(SceneObject& parent, const std::string& name, const std::string& title) {
    auto& row = SceneObject::Create(name, &parent);
    Line(row, "Title", title);
    return row;
  }

  // A boxed equipment row: [0] box single, [1] gem single, [2] gem eleven, [3] box eleven,
  // [4] box fifty-five, [5] gem fifty-five.
  void Boxed(SceneObject& panel, const std::string& title, Shop_Draw::Objects& buttons, Shop_Draw::Labels& labels,
             Shop_Draw::Sprites& sprites, const char* box1, const char* box11, const char* box55, const char* gem) {
    // The title doubles as the row's object name, so two rows in the same panel need different
    // titles to be told apart by name.
    auto& row = Row(panel, title, title);
    // The three lists are emptied together and then grow by one entry per button, so one index
    // means the same button in all of them.
    buttons.Clear();
    labels.Clear();
    sprites.Clear();
    struct Entry {
      const char* name;
      std::string caption;
      const char* method;
      engine::Arg arg;
      bool gem;
    };
    // The order of these entries fixes the list indices. Box draws have a method for each size and
    // pass no argument, while gem draws share one method and pass 1, 2 or 3 for one, eleven or
    // fifty-five.
    const Entry entries[] = {
        {"BoxSingle", "Open 1 box", box1, {}, false},    {"GemSingle", "Draw 1 for gems", gem, 1, true},
        {"GemEleven", "Draw 11 for gems", gem, 2, true}, {"BoxEleven", "Open 11 boxes", box11, {}, false},
        {"BoxFifty", "Open 55 boxes", box55, {}, false}, {"GemFifty", "Draw 55 for gems", gem, 3, true},
    };
    for (const Entry& e : entries) {
      auto& button = Button(row, e.name, e.caption, e.method, e.arg);
      buttons.Add(&button);
      labels.Add(Line(button, "Price"));
      // Box buttons get a null sprite instead of being skipped. Without it the gem art of entry 2
      // would move to index 1, out of step with its button and price label.
      sprites.Add(e.gem ? Art(button, "PriceArt", "icon_gem") : nullptr);
    }
  }

  // A row of three gem (or ruby) draws: [1] one, [2] eleven, [3] fifty-five.
  void Three(SceneObject& panel, const std::string& title, Shop_Draw::Labels& labels, Shop_Draw::Sprites& sprites,
             const char* method, const char* icon) {
    auto& row = Row(panel, title, title);
    labels.Clear();
    sprites.Clear();
    // The null at index 0 lets the slot number sent by a button serve as its list index: "Draw 11"
    // sends 2 and has its price label at 2.
    labels.Add(nullptr);
    sprites.Add(nullptr);
    const char* captions[] = {"Draw 1", "Draw 11", "Draw 55"};
    for (int slot = 1; slot <= 3; ++slot) {
      auto& button = Button(row, "Slot" + std::to_string(slot), captions[slot - 1], method, slot);
      labels.Add(Line(button, "Price"));
      sprites.Add(Art(button, "PriceArt", icon));
    }
  }

  // A rewarded-video draw with its waiting twin and cooldown, at its shop timer.
  void Advert(SceneObject& panel, std::int32_t timer, const std::string& caption, const char* method = "toview_ads") {
    // The timer number serves three purposes: it makes the object names distinct, it is the
    // argument the button sends, and it is the index in the three advert lists below.
    auto& on = Button(panel, "Ad" + std::to_string(timer), caption, method, timer);
    auto& locked = SceneObject::Create("AdWait" + std::to_string(timer), &panel);
    Line(locked, "Text", "Next video in");
    engine::Label* time = Line(locked, "Time");
    Put(s_.Btn_Ads_On, timer, &on);
    Put(s_.Btn_Ads_Locked, timer, &locked);
    Put(s_.Label_Ads_Time, timer, time);
  }

  // Entry `at` of a list indexed by shop timer, whatever order the rows are built in: the shop
  // shows each entry while the timer of its own index is idle.
  template <class List, class T>
  static void Put(List& list, std::int32_t at, T* item) {
    // Entries are copied out, changed and added back in order. Placing timer 7 in a list that
    // holds only entry 0 gives eight entries: 0 is kept, 1 to 6 are null and 7 is new. Placing
    // timer 9 when 11 is already there keeps the length at 12, so later entries survive.
    std::vector<T*> items;
    for (std::int32_t i = 0; i < std::max(list.Length(), at + 1); ++i)
      items.push_back(i == at ? item : list.Has(i) ? list.At(i) : nullptr);
    list.Clear();
    for (T* entry : items) list.Add(entry);
  }

  SceneObject& target_;
  Shop_Draw& s_;
};

void BuildSkins(SceneObject& panel, DrawShopBuilder& b, Shop_Draw& s) {
  // Index 0 of these seven lists is left null, so the three rows land at 1, 2 and 3. Nothing is
  // cleared here, so the positions hold only if the lists are empty on entry. Each pass of the
  // loop below must add exactly one entry to each list.
  s.BTN_BUY_SKIN_ADS.Add(nullptr);
  s.BTN_BUY_SKIN_BOX.Add(nullptr);
  s.BTN_BUY_SKIN_GEM.Add(nullptr);
  s.Label_Price_Buy_Skins.Add(nullptr);
  s.Sprite_Buy_Skins.Add(nullptr);
  s.Label_Skin_Box_Have.Add(nullptr);
  s.Label_LastTime_Skin_Ads.Add(nullptr);
  // The ad number goes to the video button, and kind goes to both the box and the gem button. The
  // number of draws is not in kind: Rare and RareEleven both send 2 and differ in the methods they
  // call.
  struct SkinRow {
    const char* name;
    const char* title;
    std::int32_t ad;
    const char* box_method;
    const char* gem_method;
    std::int32_t kind;
  };
  const SkinRow rows[] = {
      {"Normal", "Skin box", 1, "tobuy_skin_box", "tobuy_skin_gem", 1},
      {"Rare", "Rare skin box", 2, "tobuy_skin_box", "tobuy_skin_gem", 2},
      {"RareEleven", "Rare skin box x11", 0, "tobuy_skin_box_11x", "tobuy_skin_gem_11x", 2},
  };
  for (const SkinRow& r : rows) {
    auto& row = b.Row(panel, r.name, r.title);
    s.BTN_BUY_SKIN_ADS.Add(&b.Button(row, "Ad", "Watch a video", "tobuy_skin_ads", r.ad));
    s.BTN_BUY_SKIN_BOX.Add(&b.Button(row, "Box", "Open with boxes", r.box_method, r.kind));
    auto& gem = b.Button(row, "Gem", "Draw for gems", r.gem_method, r.kind);
    s.BTN_BUY_SKIN_GEM.Add(&gem);
    s.Label_Price_Buy_Skins.Add(Line(gem, "Price"));
    s.Sprite_Buy_Skins.Add(Art(gem, "PriceArt", "icon_gem"));
    s.Label_Skin_Box_Have.Add(Line(row, "Boxes"));
    s.Label_LastTime_Skin_Ads.Add(Line(row, "Cooldown"));
  }
  // The fifty-five draws open with a level: they sit in one holder the lobby's lock shows or
  // hides, beside its locked twin.
  auto& draws55 = scenes::Text(panel, "Draw55", "55 skin draws");
  auto& locked55 = scenes::Text(panel, "Draw55Locked", "55 skin draws (locked)");
  scenes::Text(locked55, "Level", "");
  auto& fifty = b.Row(draws55, "RareFifty", "Rare skin box x55");
  // The fifty-five draw has single fields of its own instead of a fourth place in the row lists.
  s.BTN_BUY_SKIN_BOX_55x = &b.Button(fifty, "Box", "Open 55 boxes", "tobuy_skin_box_55x", 2);
  auto& gem55 = b.Button(fifty, "Gem", "Draw 55 for gems", "tobuy_skin_gem_55x", 2);
  s.BTN_BUY_SKIN_GEM_55x = &gem55;
  s.Label_Price_Buy_Skins_55x = Line(gem55, "Price");
  s.Sprite_Buy_Skins_55x = Art(gem55, "PriceArt", "icon_gem");
  s.Label_Skin_55x_Box_Have = Line(fifty, "Boxes");

  auto& free = b.Row(panel, "Free", "Free rare skins of the day");
  const std::pair<const char*, Shop_Draw::Objects*> frees[] = {{"tobuy_skin_1x_free", &s.BTN_SKIN_DRAW_1X_FREE},
                                                               {"tobuy_skin_11x_free", &s.BTN_SKIN_DRAW_11X_FREE},
                                                               {"tobuy_skin_55x_free", &s.BTN_SKIN_DRAW_55X_FREE}};
  const char* counts[] = {"1", "11", "55"};
  for (int i = 0; i < 3; ++i) {
    // The free fifty-five goes into the level-locked holder, so it is shown and hidden with the
    // paid one. The two smaller free draws share the row outside it. Both rows may be called
    // "Free" because their parents differ.
    SceneObject& row = i == 2 ? b.Row(draws55, "Free", "Free rare skins of the day") : free;
    auto& button = b.Button(row, std::string("Free") + counts[i], std::string("Free ") + counts[i], frees[i].first);
    auto& taken =
        scenes::Text(row, (std::string("Taken") + counts[i]).c_str(), std::string("Taken today: ") + counts[i]);
    // Index 0 is the button and index 1 the notice that stands for a draw already taken.
    frees[i].second->Set({&button, &taken});
  }
  // This video uses the skin method in place of the default one, with timer 0 as its argument.
  b.Advert(panel, 0, "Watch a video: 11 skins", "tobuy_skin_ads");

  auto& mileage = b.Row(panel, "Mileage", "Mileage exchange");
  // Named as the bag and the lists name them.
  const std::string offers[] = {
      item_names::Box(4), item_names::Box(5), item_names::Or(item_names::Item(0, 45), "Skin 45"),
      item_names::Or(item_names::Item(0, 49), "Skin 49"), item_names::Or(item_names::Item(15, 40), "Pet 40")};
  // Prices pair with the offers by position, so both arrays must be reordered together. The third
  // offer is item 45 of type 0 at "2,000", and its button sends 3. These strings are only the text
  // on the label.
  const char* prices[] = {"500", "500", "2,000", "20,000", "20,000"};
  s.Sprite_Buy_Mileage.Add(nullptr);
  s.Label_Price_Mileage.Add(nullptr);
  for (int n = 1; n <= 5; ++n) {
    auto& button = b.Button(mileage, "Offer" + std::to_string(n), offers[n - 1], "tobuy_mileage", n);
    s.Label_Price_Mileage.Add(Line(button, "Price", std::string(prices[n - 1]) + " mileage"));
    s.Sprite_Buy_Mileage.Add(Art(button, "PriceArt", "icon_mileage"));
  }
}

void BuildEquipment(SceneObject& panel, DrawShopBuilder& b, Shop_Draw& s) {
  // Armour, rings and pets can be opened with boxes or gems and so use the six-button layout. The
  // kinds after them have three draws each, paid in gems, except the last row, which shows the
  // ruby icon.
  b.Boxed(panel, "Armour", s.BTN_BUY_ARMOR, s.Label_Price_Armor, s.Sprite_Buy_Armor, "tobuy_armor_box",
          "tobuy_armor_box_11x", "tobuy_armor_box_55x", "tobuy_eq_armor");
  b.Boxed(panel, "Rings", s.BTN_BUY_RING, s.Label_Price_Ring, s.Sprite_Buy_Ring, "tobuy_ring_box", "tobuy_ring_box_11x",
          "tobuy_ring_box_55x", "tobuy_eq_ring");
  b.Boxed(panel, "Pets", s.BTN_BUY_PET, s.Label_Price_Pet, s.Sprite_Buy_Pet, "tobuy_pet_box", "tobuy_pet_box_11x",
          "tobuy_pet_box_55x", "tobuy_eq_pet");
  b.Three(panel, "Necklaces", s.Label_Price_9_Necklass, s.Sprite_Buy_9_Necklass, "tobuy_eq_necklass", "icon_gem");
  b.Three(panel, "Earrings", s.Label_Price_10_Earing, s.Sprite_Buy_10_Earing, "tobuy_eq_earing", "icon_gem");
  b.Three(panel, "Guards", s.Label_Price_12_Guarder, s.Sprite_Buy_12_Guarder, "tobuy_eq_guader", "icon_gem");
  b.Three(panel, "AnyKind", s.Label_Price_Eq, s.Sprite_Buy_Eq, "tobuy_eq_ruby", "icon_ruby");
  // Timers 7 and 8 are also list indices, so a new video needs a number that no other tab uses, or
  // it would replace that tab's entry.
  b.Advert(panel, 7, "Watch a video: 1 item");
  b.Advert(panel, 8, "Watch a video: 11 items");
}

void BuildStones(SceneObject& panel, DrawShopBuilder& b, Shop_Draw& s) {
  auto& row = b.Row(panel, "Stones", "Enhancement stones");
  // Slots 1 and 2 are the gem draws. The button list gets a further entry at 3 for the box, which
  // has no price, so the label and sprite lists end at 2.
  s.Label_Price_Estone.Add(nullptr);
  s.Sprite_Buy_Estone.Add(nullptr);
  s.BTN_BUY_ESTONE.Add(nullptr);
  const char* captions[] = {"Draw 1", "Draw 11"};
  for (int slot = 1; slot <= 2; ++slot) {
    auto& button = b.Button(row, "Slot" + std::to_string(slot), captions[slot - 1], "tobuy_estone_gem", slot);
    s.BTN_BUY_ESTONE.Add(&button);
    s.Label_Price_Estone.Add(Line(button, "Price"));
    s.Sprite_Buy_Estone.Add(Art(button, "PriceArt", "icon_gem"));
  }
  s.BTN_BUY_ESTONE.Add(&b.Button(row, "Box", "Open a stone box", "tobuy_estone_box"));
  // This video stays outside the timer-indexed lists. Its button and waiting twin form a pair of
  // their own, with the button first, and its cooldown label has a separate field.
  auto& ad = b.Button(row, "Ad", "Watch a video: 11 stones", "tobuy_material_ads");
  auto& wait = SceneObject::Create("AdWait", &row);
  Line(wait, "Text", "Next video in");
  s.Label_LastTime_Mat_Ads = Line(wait, "Time");
  s.BTN_BUY_MAT_ADS.Set({&ad, &wait});
  b.Advert(panel, 11, "Watch a video: 1 rare stone");
}

void BuildTB(SceneObject& panel, DrawShopBuilder& b, Shop_Draw& s) {
  auto& view = SceneObject::Create("DrawLevel", &panel);
  // The labels and the bar are made before the component, so that its initializer can store
  // pointers to them.
  engine::Label* lv = Line(view, "Level");
  engine::Label* exp = Line(view, "Exp");
  auto& bar = SceneObject::Create("Bar", &view).AddComponent<engine::FillBar>();
  auto& tb = view.AddComponent<UI_TB_VIEW>([&](UI_TB_VIEW& v) {
    v.Label_Draw_Lv = lv;
    v.Label_Draw_Exp = exp;
    v.Bar_Exp = &bar;
    // The loop bound comes from the component, whose arrays are filled at the same index. Object
    // names count from 1, so "Step1" holds the parts at index 0.
    for (int i = 0; i < UI_TB_VIEW::kRows; ++i) {
      auto& step = SceneObject::Create("Step" + std::to_string(i + 1), &view);
      v.Sprite_Bg_Items[i] = Art(step, "Bg", "tb_bg");
      v.Sprite_Round_Items[i] = Art(step, "Round", "tb_round");
      v.Sprite_Icon_Items[i] = Art(step, "Icon", "");
      v.Label_No_Items[i] = Line(step, "No");
      v.Label_Persent_Items[i] = Line(step, "Chance");
    }
  });
  // The shop keeps a pointer to this view, which lives under the tab and not under the shop
  // object.
  s.UI_TB_INVEN = &tb;
  b.Three(panel, "Gems", s.Label_Price_TB, s.Sprite_Buy_TB, "tobuy_tb_gem", "icon_gem");
  b.Three(panel, "LeafStone", s.Label_Price_TB_MAT, s.Sprite_Buy_TB_MAT, "tobuy_tb_mat", "m49");
  b.Advert(panel, 9, "Watch a video: 1 TB draw");
  b.Advert(panel, 10, "Watch a video: 11 TB draws");
  b.Advert(panel, 13, "Watch a video: 55 TB draws");
}

}  // namespace

void BuildDrawShop(Lobby_Shop_Tabs& lobby, SceneObject& canvas) {
  // The shop object stays active so that the tab's buttons reach it while their tab is shown.
  auto& object = SceneObject::Create("DrawShop", &canvas);
  Shop_Draw& shop = object.AddComponent<Shop_Draw>();
  DrawShopBuilder b(object, shop);
  SceneObject* panels[6] = {};
  // The position in the lobby's list decides the content: 0 skins, 1 equipment, 2 weapons, 3
  // shields, 4 stones, 5 TB. An absent or null panel is skipped, and its shop lists then stay as
  // they were.
  for (int k = 0; k < 6; ++k) panels[k] = lobby.UI_INVEN_4_2.Has(k) ? lobby.UI_INVEN_4_2.At(k) : nullptr;
  if (panels[0]) BuildSkins(*panels[0], b, shop);
  if (panels[1]) BuildEquipment(*panels[1], b, shop);
  if (panels[2])
    b.Boxed(*panels[2], "Weapons", shop.BTN_BUY_WP, shop.Label_Price_WP, shop.Sprite_Buy_Wp, "tobuy_wp_box",
            "tobuy_wp_box_11x", "tobuy_wp_box_55x", "tobuy_wp_gem");
  if (panels[3])
    b.Boxed(*panels[3], "Shields", shop.BTN_BUY_SD, shop.Label_Price_SD, shop.Sprite_Buy_Sd, "tobuy_sd_box",
            "tobuy_sd_box_11x", "tobuy_sd_box_55x", "tobuy_sd_gem");
  if (panels[4]) BuildStones(*panels[4], b, shop);
  if (panels[5]) BuildTB(*panels[5], b, shop);
  // The draw cards of the lobby's popup factory.
  if (SceneObject* layer = canvas.Find("Popups"))
    if (auto* popups = layer->GetComponent<EffectManager>()) SetDrawPopups(*popups);
}
