// The collection page's contents: one row per entry of every collection, each in the rarity group
// of its entry, the skin sets, and the summary with its tabs, ability rows and completion bar.

#include "content/scenes/CollectionPanels.h"

#include <algorithm>
#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/tables/ShippedTableCounts.h"
#include "core/tables/TableOf.h"
#include "core/widgets/BTN_MSG_INT.h"
#include "data/CountCollectionRow.h"
#include "data/EquipmentCollectionRow.h"
#include "data/RefMatCollect.h"
#include "data/RefShield.h"
#include "data/RefSkin.h"
#include "data/RefWeapon.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progression/BTN_WpPro.h"
#include "progression/CollectionRows.h"
#include "progression/Lobby_Collection.h"
#include "progression/Lobby_Collection_Tabs.h"
#include "progression/Lobby_Mastery_Tabs.h"
#include "progression/SkinCL_Infor.h"
#include "rules/RulesTables.h"

namespace {

using engine::SceneObject;
using C = ShippedTableCounts;

std::string Num(const char* word, int n) { return word + std::to_string(n); }
// Returns the label component of the new child, not the child itself, so a row can store it
// straight in its field. Text is empty by default because the row's script writes most of these
// labels itself.
engine::Label* LabelAt(SceneObject& parent, const std::string& name, std::string text = "") {
  return scenes::Text(parent, name.c_str(), std::move(text)).GetComponent<engine::Label>();
}
engine::Sprite* SpriteAt(SceneObject& parent, const std::string& name, std::string sprite = "") {
  return scenes::Picture(parent, name.c_str(), std::move(sprite)).GetComponent<engine::Sprite>();
}
// The fill sprite and the bar sit on one object, and the sprite is made first because the bar
// needs it as its foreground. A caller that also wants the sprite passes `colour`; the summary and
// the mastery cards pass null and get only the bar.
engine::FillBar* BarAt(SceneObject& parent, engine::Handle<engine::Sprite>* colour) {
  auto& bar = SceneObject::Create("Bar", &parent);
  auto* fill = &bar.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("bar_collection"); });
  if (colour) *colour = fill;
  return &bar.AddComponent<engine::FillBar>([&](engine::FillBar& f) { f.SetForeground(fill); });
}
// A button face: caption and sprite.
SceneObject& Face(SceneObject& parent, const char* name, const char* caption) {
  // A face alone does not react to taps. Carrier and Own each add the Button, and differ only in
  // where the tap is sent.
  auto& o = SceneObject::Create(name, &parent);
  o.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(caption); });
  o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_collection"); });
  return o;
}
// A face whose tap carries the row's number to a handler of the page.
SceneObject& Carrier(SceneObject& parent, const char* name, const char* caption, SceneObject& page,
                     const char* handler) {
  auto& o = Face(parent, name, caption);
  // This Button is given no target of its own; the page and the handler's name go into the
  // BTN_MSG_INT beside it.
  o.AddComponent<engine::Button>();
  // The setup callback captures locals by reference, here and throughout these builders, so it has
  // to run before AddComponent returns.
  o.AddComponent<BTN_MSG_INT>([&](BTN_MSG_INT& msg) {
    msg.target = &page;
    msg.functionName = handler;
  });
  return o;
}
// A face that calls the row's own action.
SceneObject& Own(SceneObject& parent, const char* name, const char* caption, SceneObject& row, const char* method) {
  auto& o = Face(parent, name, caption);
  // The method is looked up by its name as a string, so renaming it in the row's class without
  // changing the text here still compiles.
  o.AddComponent<engine::Button>([&](engine::Button& b) { b.Set(&row, method); });
  return o;
}

// The rarity group of an entry (the group list's index), kept inside the list.
SceneObject* Group(const Lobby_Collection_Tabs::Objects& groups, int rare) {
  // Ratings start at 1 and the list at 0, hence the minus one. With five groups, rating 2 gives
  // index 1, while 0 gives index 0 and 7 gives index 4. For an empty list `last` is -1, and
  // raising the upper bound to 0 keeps the bounds in the order std::clamp requires. Callers test
  // the result for null.
  const int last = groups.Length() - 1;
  return groups.At(std::clamp(rare - 1, 0, std::max(last, 0)));
}
template <class Dict>
int Rare_Of(const Dict& dict, int key) {
  // An entry without a table row counts as rarity 1, so it still gets a row, in the first group.
  const auto* row = dict.Find(key);
  return row ? row->S_SCO_RARE : 1;
}

// ---- Single-stock rows ----

template <class Row>
Row& Single(SceneObject& group, int n, SceneObject& page, const char* enable, const char* upgrade) {
  // Builds the widgets shared by the monster, soul and skin piece rows. `Row` can be any component
  // that has these fields; the caller then sets the entry number, whose field name differs between
  // the row types.
  auto& o = SceneObject::Create(Num("No", n), &group);
  auto* top = &o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("collection_top"); });
  return o.AddComponent<Row>([&](Row& r) {
    r.Sprite_Top_Color = top;
    r.Label_Name = LabelAt(o, "Name");
    r.Label_SP_INDEX_VALUE = LabelAt(o, "Bonus");
    auto& thing = scenes::Picture(o, "Thing", "");
    r.Sprite_Mon = thing.GetComponent<engine::Sprite>();
    r.Sprite_Mon_Frame[0] = SpriteAt(thing, "Frame", "frame_round");
    r.Sprite_Mon_Frame[1] = SpriteAt(thing, "Back", "frame_bg");
    r.Label_No = LabelAt(o, "No");
    r.Label_Lv = LabelAt(o, "Level");
    r.Label_Kill_Numb = LabelAt(o, "Stock");
    r.BAR_MONCL = BarAt(o, &r.Sprite_Bar_Color);
    // A handler name sends the tap to the page together with a number; null makes the button call
    // the row's own toenable_eq or toupgrade_eq. Monster rows use the first way, soul and skin
    // piece rows the second.
    SceneObject& buy =
        enable ? Carrier(o, "Enable", "Enable", page, enable) : Own(o, "Enable", "Enable", o, "toenable_eq");
    SceneObject& up =
        upgrade ? Carrier(o, "Upgrade", "Level up", page, upgrade) : Own(o, "Upgrade", "Level up", o, "toupgrade_eq");
    r.BTN_BUY = &buy;
    r.BTN_UPGRADE = &up;
    r.Sprite_btn_buy = buy.GetComponent<engine::Sprite>();
    r.Sprite_btn_upgrade = up.GetComponent<engine::Sprite>();
    // The material's picture and price are children of the upgrade button, not of the row, so they
    // belong to whatever is shown as BTN_UPGRADE.
    r.Sprite_Mat = SpriteAt(up, "Material");
    r.Label_Price_Mat = LabelAt(up, "Price");
    r.BTN_MAX = &scenes::Text(o, "Max", "MAX");
  });
}

void Monster_Rows(const Lobby_Collection_Tabs& m, Lobby_Collection& page, const DataTables& t) {
  page.UIOB_1_MONCL_Script.Clear();
  // Entries are numbered from 1, so a null fills index 0 and the rows start at index 1. The other
  // row lists begin the same way, and code that walks them must expect the null.
  page.UIOB_1_MONCL_Script.Add(nullptr);
  // The number of rows comes from the shipped counts, not from the size of the loaded table, so
  // the constant has to change along with the table.
  for (int n = 1; n <= C::MONCOLLECT; n++) {
    SceneObject* group = Group(m.UI_INVEN_13_2_MONCL, Rare_Of(TableOf<RefMonCollect>(t), n));
    if (!group) continue;
    auto& row = Single<BTN_MonCollect>(*group, n, page.Object(), "toenable_mon_collection", "toupgrade_mon_collection");
    row.SCL_Numb = n;
    page.UIOB_1_MONCL_Script.Add(&row);
  }
}

template <class Dict, class Items>
void Soul_Rows(const Lobby_Collection_Tabs::Objects& groups, SceneList<BTN_WpCollect>& list, int count, int eq_type,
               const Dict& dict, const Items& items, Lobby_Collection& page) {
  list.Clear();
  list.Add(nullptr);
  for (int n = 1; n <= count; n++) {
    // The collection entry holds no rarity that is used here. Its S_SCO_MON_INDEX is the key of a
    // weapon or shield, and that item's ITEM_RARE picks the group. If either lookup fails, rarity
    // 1 is used.
    const auto* entry = dict.Find(n);
    const auto* item = entry ? items.Find(entry->S_SCO_MON_INDEX) : nullptr;
    SceneObject* group = Group(groups, item ? item->ITEM_RARE : 1);
    if (!group) continue;
    auto& row = Single<BTN_WpCollect>(*group, n, page.Object(), nullptr, nullptr);
    row.Numb = n;
    // Weapon and shield souls share one row class, and this value is what tells them apart: 1 for
    // weapons, 2 for shields.
    row.Eq_Type = eq_type;
    list.Add(&row);
  }
}

void Skin_Piece_Rows(const Lobby_Collection_Tabs& m, Lobby_Collection& page, const DataTables& t) {
  page.UIOB_8_SKINP.Clear();
  page.UIOB_8_SKINP.Add(nullptr);
  for (int n = 1; n <= C::SKINPCOLLECT; n++) {
    // The same two-step lookup as in Soul_Rows, written out separately because the skin table
    // names its rarity column S_RARE and the row class has no type to set.
    const auto* entry = TableOf<RefSkinPCollect>(t).Find(n);
    const auto* skin = entry ? TableOf<RefSkin>(t).Find(entry->S_SCO_MON_INDEX) : nullptr;
    SceneObject* group = Group(m.UI_INVEN_13_8, skin ? skin->S_RARE : 1);
    if (!group) continue;
    auto& row = Single<BTN_SkinPCollect>(*group, n, page.Object(), nullptr, nullptr);
    row.Numb = n;
    page.UIOB_8_SKINP.Add(&row);
  }
}

// ---- Equipment and material rows ----

template <class Dict>
void Eq_Rows(const Lobby_Collection_Tabs::Objects& groups, SceneList<BTN_EqCollect>& list, int count, bool second,
             const Dict& dict, Lobby_Collection& page) {
  // Serves both equipment collections. `second` must agree with the list and table passed in,
  // since it sets the row's flag and also picks the page handler its button calls.
  list.Clear();
  list.Add(nullptr);
  for (int n = 1; n <= count; n++) {
    SceneObject* group = Group(groups, Rare_Of(dict, n));
    if (!group) continue;
    auto& o = SceneObject::Create(Num("No", n), group);
    auto* top = &o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("collection_top"); });
    auto& row = o.AddComponent<BTN_EqCollect>([&](BTN_EqCollect& r) {
      r.SCL_Numb = n;
      r.BOOL_EQ2 = second;
      r.Sprite_Top_Color = top;
      r.Label_Name = LabelAt(o, "Name");
      r.Label_SP_INDEX_VALUE = LabelAt(o, "Bonus");
      // The arrays count from 0 but the object names from 1, so index 0 is "Item1" and index 3 is
      // "Item4".
      for (std::size_t i = 0; i < 4; i++) {
        auto& item = scenes::Picture(o, Num("Item", static_cast<int>(i + 1)).c_str(), "");
        r.Sprite_Items[i] = item.GetComponent<engine::Sprite>();
        r.Sprite__Frame_Round[i] = SpriteAt(item, "Frame", "frame_round");
        r.Sprite__Frame_Bg[i] = SpriteAt(item, "Back", "frame_bg");
        r.Label_No[i] = LabelAt(item, "No");
        r.Label_Num[i] = LabelAt(item, "Count");
      }
      auto& buy =
          Carrier(o, "Enable", "Enable", page.Object(), second ? "toenable_eq2_collection" : "toenable_eq_collection");
      r.BTN_BUY = &buy;
      r.Sprite_Btn_Buy = buy.GetComponent<engine::Sprite>();
      r.BTN_ON = &scenes::Text(o, "Done", "Collected");
    });
    list.Add(&row);
  }
}

void Material_Rows(const Lobby_Collection_Tabs& m, Lobby_Collection& page, const DataTables& t) {
  page.UIOB_3_MATCL_Script.Clear();
  page.UIOB_3_MATCL_Script.Add(nullptr);
  for (int n = 1; n <= C::MATCOLLECT; n++) {
    SceneObject* group = Group(m.UI_INVEN_13_5_MATCL, Rare_Of(TableOf<RefMatCollect>(t), n));
    if (!group) continue;
    auto& o = SceneObject::Create(Num("No", n), group);
    auto* top = &o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("collection_top"); });
    auto& row = o.AddComponent<BTN_MatCollect>([&](BTN_MatCollect& r) {
      r.SCL_Numb = n;
      r.Sprite_Top_Color = top;
      r.Label_Name = LabelAt(o, "Name");
      r.Label_SP_INDEX_VALUE = LabelAt(o, "Bonus");
      for (std::size_t i = 0; i < 5; i++) {
        auto& slot = scenes::Picture(o, Num("Slot", static_cast<int>(i + 1)).c_str(), "");
        // The slot object is kept as well as its sprite, so that the row can switch a whole slot,
        // with its frame, number and count, through one handle.
        r.OB_MAT_ACTIVE[i] = &slot;
        r.Sprite_Items[i] = slot.GetComponent<engine::Sprite>();
        r.Sprite__Frame_Round[i] = SpriteAt(slot, "Frame", "frame_round");
        r.Sprite__Frame_Bg[i] = SpriteAt(slot, "Back", "frame_bg");
        r.Label_No[i] = LabelAt(slot, "No");
        r.Label_Num[i] = LabelAt(slot, "Count");
      }
      // Material rows can be levelled after they are enabled, so they carry both buttons, where
      // equipment rows have only the first.
      auto& buy = Carrier(o, "Enable", "Enable", page.Object(), "toenable_mat_collection");
      auto& up = Carrier(o, "Upgrade", "Level up", page.Object(), "toupgrade_mat_collection");
      r.BTN_BUY = &buy;
      r.BTN_UPGRADE = &up;
      r.Sprite_Btn_Buy = buy.GetComponent<engine::Sprite>();
      r.Sprite_Btn_Upgrade = up.GetComponent<engine::Sprite>();
      r.BTN_ON = &scenes::Text(o, "Done", "Collected");
    });
    page.UIOB_3_MATCL_Script.Add(&row);
  }
}

// ---- Skin sets ----

void Skin_Set_Rows(const Lobby_Collection_Tabs& m) {
  // The set's number stands in for a rarity: (n + 1) / 2 is 1 for sets 1 and 2, and 2 for sets 3
  // and 4. With three groups, set 7 gives 4, which Group holds to the last index, 2. These rows
  // are not entered in any list of the page and have no buttons.
  for (int n = 1; n <= C::SKINCOLLECT; n++) {
    // Two sets to a grade group, the last group holding the rest.
    SceneObject* group = Group(m.UI_INVEN_13_SKINCL, (n + 1) / 2);
    if (!group) continue;
    auto& o = SceneObject::Create(Num("No", n), group);
    auto* top = &o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("collection_top"); });
    o.AddComponent<BTN_SkinCollect>([&](BTN_SkinCollect& r) {
      r.SCL_Numb = n;
      r.Sprite_Top_Color = top;
      r.Label_Name = LabelAt(o, "Name");
      r.Label_SP_INDEX_VALUE = LabelAt(o, "Bonus");
      for (std::size_t i = 0; i < 6; i++) {
        auto& slot = SceneObject::Create(Num("Skin", static_cast<int>(i + 1)), &o);
        // The script sits on the slot and everything visible under "Shown". Ob_Active can thus be
        // switched off without switching off the object that carries the script.
        auto& shown = SceneObject::Create("Shown", &slot);
        slot.AddComponent<SkinCollect_Icon>([&](SkinCollect_Icon& icon) {
          icon.Ob_Active = &shown;
          icon.Sprite_Icon = SpriteAt(shown, "Icon");
          icon.Sprite_Flame[0] = SpriteAt(shown, "Frame", "frame_round");
          icon.Sprite_Flame[1] = SpriteAt(shown, "Back", "frame_bg");
          icon.Label_No = LabelAt(shown, "No");
        });
        r.Ob_Skin[i] = &slot;
      }
    });
  }
}

// ---- Summary ----

void Summary(SceneObject& panel) {
  auto& o = SceneObject::Create("Summary", &panel);
  auto& tabs = SceneObject::Create("Tabs", &o);
  auto& rows = SceneObject::Create("Rows", &o);
  static const char* kTabs[] = {"All",       "Monsters",     "Equipment",    "Equipment 2", "Materials",
                                "Skin sets", "Weapon souls", "Shield souls", "Skin pieces"};
  o.AddComponent<SkinCL_Infor>([&](SkinCL_Infor& s) {
    // The tab's position is both its index in Sprite_Taps and the number sent to totap, so the
    // captions' order matters and the bound must match their count.
    for (int k = 0; k < 9; k++) {
      auto& tab = scenes::ButtonTo(tabs, Num("Tab", k).c_str(), kTabs[k], o, "totap", k);
      s.Sprite_Taps.Add(&tab.AddComponent<engine::Sprite>());
    }
    // The ability rows are numbered 1 to 24, so both lists start with a null and index `sp` is the
    // row "Sp" with that number. The two lists must be filled together to stay in step.
    s.POS_VIEW.Add(nullptr);
    s.Label_Datas.Add(nullptr);
    for (int sp = 1; sp <= 24; sp++) {
      auto& row = scenes::Text(rows, Num("Sp", sp).c_str(), "");
      s.POS_VIEW.Add(&row);
      s.Label_Datas.Add(row.GetComponent<engine::Label>());
    }
    s.Bar_Skincl = BarAt(o, nullptr);
    s.Label_Skincl_Persent = LabelAt(o, "Percent");
  });
}

// ---- Mastery cards ----

// One card; the battle's results make the same card. The level-up belongs to the mastery page:
// the battle's card (`withButton` false) shows the same price and progress as plain lines.
BTN_WpPro& Card(SceneObject& parent, const std::string& name, int eq_type, int numb, bool withButton = true) {
  // `eq_type` is 0 for a skin, 1 for a weapon and 2 for a shield. `numb` is the item's number
  // within that type, counted from 1 on the mastery page.
  auto& o = SceneObject::Create(name, &parent);
  auto* top = &o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("collection_top"); });
  return o.AddComponent<BTN_WpPro>([&](BTN_WpPro& c) {
    c.Eq_Type = eq_type;
    c.Numb = numb;
    c.Sprite_Top_Color = top;
    c.Label_Name = LabelAt(o, "Name");
    c.Label_SP_INDEX_VALUE = LabelAt(o, "Bonus");
    c.Label_SP_INDEX_VALUE->SetDescribesCell(true);  // what the card's item gives, like its picture
    auto& thing = scenes::Picture(o, "Thing", "");
    c.Sprite_Mon = thing.GetComponent<engine::Sprite>();
    c.Sprite_Mon_Frame[0] = SpriteAt(thing, "Frame", "frame_round");
    c.Sprite_Mon_Frame[1] = SpriteAt(thing, "Back", "frame_bg");
    c.Label_No = LabelAt(o, "No");
    c.Label_Lv = LabelAt(o, "Level");
    c.Label_Kill_Numb = LabelAt(o, "Exp");
    c.BAR_MONCL = BarAt(o, nullptr);
    // Both variants fill BTN_UPGRADE and hang the material and price under it, so the card's
    // script finds the same parts either way. Without a button the holder is a plain object that
    // takes no taps.
    SceneObject& up =
        withButton ? Own(o, "Upgrade", "Level up", o, "toupgrade_eq") : SceneObject::Create("NextLevel", &o);
    if (!withButton) scenes::Text(up, "Title", "Next level");
    c.BTN_UPGRADE = &up;
    // The plain holder is given no sprite, so on the battle's card this handle is empty and code
    // that changes the button's look has to allow for that.
    c.Sprite_btn_upgrade = up.GetComponent<engine::Sprite>();
    c.Sprite_Mat = SpriteAt(up, "Material");
    c.Label_Price_Mat = LabelAt(up, "Price");
    c.BTN_MAX = &scenes::Text(o, "Max", "MAX");
    c.BTN_LOCKED = &scenes::Text(o, "Locked", "Not owned");
  });
}

void Mastery_Cards(const Lobby_Mastery_Tabs& m, Lobby_Collection& page) {
  // The two arrays and MAX_EQ_INDEX run in parallel, and their index is also passed on as the
  // card's Eq_Type. Reordering one of them alone would put cards of one type into another type's
  // list.
  const Lobby_Mastery_Tabs::Objects* groups[] = {&m.UI_INVEN_14_1, &m.UI_INVEN_14_2, &m.UI_INVEN_14_3};
  SceneList<BTN_WpPro>* lists[] = {&page.UIOB_0_SKINPRO, &page.UIOB_1_WPPRO, &page.UIOB_2_SDPRO};
  for (int t = 0; t < 3; t++) {
    const int count = C::MAX_EQ_INDEX[t];
    lists[t]->Clear();
    lists[t]->Add(nullptr);
    // An odd count gives the extra card to the first page: with 7 cards, (7 + 1) / 2 is 4, so 1 to
    // 4 go on the first page and 5 to 7 on the second.
    for (int c = 1; c <= count; c++) {
      // The first half on the first card page, the rest on the second.
      SceneObject* group = groups[t]->At(c <= (count + 1) / 2 ? 0 : 1);
      // A missing page still adds a null, so the card numbered `c` stays at index `c` and the
      // cards after it do not shift.
      lists[t]->Add(group ? &Card(*group, Num("No", c), t, c) : nullptr);
    }
  }
}

}  // namespace

// The card starts with number 0, which no mastery page card uses, because the item is not known
// while the screen is being built. The battle screen fetches its cards by child position, so each
// call must add exactly one child to `parent`.
void BuildBattleMasteryCard(SceneObject& parent, const std::string& name, int eq_type) {
  Card(parent, name, eq_type, 0, false);
}

// The group lists of `lobby` and `mastery` must be filled before this call, because the rows are
// created directly under those groups. Each call makes a new page and a new set of rows, so it
// belongs once in a scene's construction.
void BuildCollectionPanels(Lobby_Collection_Tabs& lobby, Lobby_Mastery_Tabs& mastery, SceneObject& controller) {
  auto& holder = SceneObject::Create("CollectionScreen", &controller);
  // The page has to exist before any row is built: the builders fill its lists, and the carrier
  // buttons store its object as their target.
  Lobby_Collection& page = holder.AddComponent<Lobby_Collection>();
  const DataTables& t = RulesTables::Get();
  Monster_Rows(lobby, page, t);
  Eq_Rows(lobby.UI_INVEN_13_3_EQCL, page.UIOB_2_EQCL_Script, C::EQCOLLECT, false, TableOf<RefEqCollect>(t), page);
  Eq_Rows(lobby.UI_INVEN_13_4_EQCL, page.UIOB_4_EQCL2_Script, C::EQ2COLLECT, true, TableOf<RefEq2Collect>(t), page);
  Material_Rows(lobby, page, t);
  Soul_Rows(lobby.UI_INVEN_13_6, page.UIOB_6_WP, C::WPCOLLECT, 1, TableOf<RefWpCollect>(t), TableOf<RefWeapon>(t),
            page);
  Soul_Rows(lobby.UI_INVEN_13_7, page.UIOB_7_SD, C::SDCOLLECT, 2, TableOf<RefSdCollect>(t), TableOf<RefShield>(t),
            page);
  Skin_Piece_Rows(lobby, page, t);
  Skin_Set_Rows(lobby);
  // The summary has a fixed place, index 5 of this list, and is left out when nothing is there.
  if (SceneObject* summary = lobby.UI_INVEN_13_CLT.At(5)) Summary(*summary);
  Mastery_Cards(mastery, page);
}
