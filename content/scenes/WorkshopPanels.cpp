// The workshop page (recipe cells for equipment, materials and boxes), the potion page and the
// material bag, built into the lobby's page holders.

#include <string>
#include <type_traits>

#include "content/ItemNames.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/tables/ShippedTableCounts.h"
#include "core/widgets/BTN_MSG_INT.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/CraftCells.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Potions.h"
#include "lobby/Lobby_Pages_Spine.h"

namespace {

using engine::SceneObject;

// Takes a std::string so that callers can pass built names. The character pointer taken from it is
// valid for the length of this call.
engine::Label* Line(SceneObject& parent, const std::string& name, std::string text = {}) {
  return scenes::Text(parent, name.c_str(), std::move(text)).GetComponent<engine::Label>();
}
// The picture becomes a child object of its own, so a button's "Face" can be tinted or swapped
// apart from the button.
engine::Sprite* Art(SceneObject& parent, const std::string& name, std::string sprite) {
  return scenes::Picture(parent, name.c_str(), std::move(sprite)).GetComponent<engine::Sprite>();
}

// A button whose number the cell sets ("SetNum") and that calls the lobby with it.
SceneObject& NumberButton(SceneObject& parent, const std::string& name, const char* caption, SceneObject& lobby,
                          const char* method) {
  auto& o = SceneObject::Create(name, &parent);
  o.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(caption); });
  // The plain button has no target. The message component below holds the lobby object and the
  // method name, and its number is still unset when this function returns.
  o.AddComponent<engine::Button>();
  o.AddComponent<BTN_MSG_INT>([&](BTN_MSG_INT& m) {
    m.target = &lobby;
    m.functionName = method;
  });
  return o;
}

// Builds one recipe row, then attaches the cell that drives it. Presses take one of two routes: a
// Btn_Eq_All_Craft row receives them itself, while the other cell types send them to the lobby
// through number buttons, using the method names in one and eleven.
template <class Cell>
void EquipmentCell(SceneObject& panel, SceneObject& lobby, const char* what, int rare, const char* one,
                   const char* eleven) {
  auto& row = SceneObject::Create(std::string(what) + std::to_string(rare), &panel);
  engine::Label* next = Line(row, "Rarity");
  engine::Sprite* mat1 = Art(row, "Material1", "");
  engine::Label* need1 = Line(row, "Need1");
  engine::Sprite* mat2 = Art(row, "Material2", "");
  engine::Label* need2 = Line(row, "Need2");
  engine::Label* price = Line(row, "Gold");
  SceneObject* b1 = nullptr;
  SceneObject* b11 = nullptr;
  // The choice is made at compile time because the cell types have different fields. The branch
  // not taken is dropped from the template, so it need not fit the type in use.
  if constexpr (std::is_same_v<Cell, Btn_Eq_All_Craft>) {
    // The target is the row object, so the button can be bound before the cell component is added
    // to that row further down.
    b1 = &scenes::ButtonTo(row, "Craft", "Craft 1", row, "tocraft_eq");
    b11 = &scenes::ButtonTo(row, "Craft11", "Craft 11", row, "tocraft_eq_11x");
  } else {
    b1 = &NumberButton(row, "Craft", "Craft 1", lobby, one);
    b11 = &NumberButton(row, "Craft11", "Craft 11", lobby, eleven);
  }
  engine::Sprite* face1 = Art(*b1, "Face", "btn_craft");
  engine::Sprite* face11 = Art(*b11, "Face", "btn_craft");
  row.AddComponent<Cell>([&](Cell& c) {
    c.Craft_Rare = rare;
    // Sprites and amounts share their order: position 0 is the first material and position 1 the
    // second.
    c.Sprite_Need_Mat = {mat1, mat2};
    c.Label_Craft_Need_Mat = {need1, need2};
    // These lists have two places but the row draws one sprite per material, so the second place
    // is null.
    c.Sprite_Color_Need_Mat1 = {mat1, nullptr};
    c.Sprite_Color_Need_Mat2 = {mat2, nullptr};
    c.Label_Craft_Price = price;
    c.Sprite_Btn_Craft = face1;
    c.Sprite_Btn_Craft_11x = face11;
    c.Label_Rare_Next_Item = next;
    if constexpr (std::is_same_v<Cell, Btn_Eq_All_Craft>) {
      // The caption doubles as the kind: "Necklace" gives 9, "Earring" gives 10 and anything else,
      // here "Guard", gives 12. The text is wrapped in std::string because comparing two char
      // pointers would compare addresses, not letters. A new kind needs its own case, or it
      // becomes 12.
      c.Eq_Type = std::string(what) == "Necklace" ? 9 : std::string(what) == "Earring" ? 10 : 12;
      // This child is made inside the setup function, so rows of the other cell types have no
      // "Kind" picture.
      c.Sprite_Icon_Craft_Eq = Art(row, "Kind", "");
    } else {
      // The cell needs the button objects themselves here, since it sets the number they send to
      // the lobby.
      c.Btn_Craft = b1;
      c.Btn_Craft_11x = b11;
    }
  });
}

// Builds one conversion row: the material taken and its amount, the material made and its amount,
// and the gold price. The cell is returned so that the caller can file it under its product
// number.
Btn_Material_Craft& MaterialCell(SceneObject& panel, SceneObject& lobby, int product) {
  auto& row = SceneObject::Create("Material" + std::to_string(product), &panel);
  engine::Sprite* from = Art(row, "From", "");
  engine::Label* need = Line(row, "Need");
  engine::Sprite* to = Art(row, "To", "");
  engine::Label* made = Line(row, "Made");
  engine::Label* price = Line(row, "Gold");
  auto& b1 = NumberButton(row, "Craft", "Craft 1", lobby, "tocraft_material");
  auto& b10 = NumberButton(row, "Craft10", "Craft 10", lobby, "tocraft_material_10x");
  engine::Sprite* face1 = Art(b1, "Face", "btn_craft");
  engine::Sprite* face10 = Art(b10, "Face", "btn_craft");
  return row.AddComponent<Btn_Material_Craft>([&](Btn_Material_Craft& c) {
    // The product number identifies the recipe. It is the same number the manager uses as the
    // position of this cell.
    c.Numb = product;
    c.Sprite_Need_Mat = from;
    c.Sprite_End_Mat = to;
    // One sprite per side, so the second place stays null as in the equipment rows.
    c.Sprite_Color_Now = {from, nullptr};
    c.Sprite_Color_Next = {to, nullptr};
    c.Label_Craft_Need_Mat = need;
    c.Label_Craft_End_Mat = made;
    c.Label_Craft_Price = price;
    c.Btn_Craft = &b1;
    c.Btn_Craft_10x = &b10;
    c.Sprite_Btn_Craft = face1;
    c.Sprite_Btn_Craft_10x = face10;
  });
}

// Needs no lobby object, because the convert button calls the cell on its own row.
Btn_Card_Craft& CardCell(SceneObject& panel, int type) {
  auto& row = SceneObject::Create("Box" + std::to_string(type), &panel);
  // The box it takes and the box it makes side by side: two boxes, neither drawn over the other.
  engine::Sprite* from = Art(row, "From", "");
  // With the partner at +80, the two box centres lie 160 units apart.
  from->Object().SetLocalPosition({-80.0f, 0, 0});
  engine::Label* need = Line(row, "Need");
  engine::Sprite* to = Art(row, "To", "");
  to->Object().SetLocalPosition({80.0f, 0, 0});
  engine::Label* made = Line(row, "Made");
  auto& button = scenes::ButtonTo(row, "Convert", "Convert", row, "tocraft_card");
  engine::Sprite* face = Art(button, "Face", "btn_craft");
  return row.AddComponent<Btn_Card_Craft>([&](Btn_Card_Craft& c) {
    c.Numb = type;
    c.Sprite_Need_Mat = from;
    c.Sprite_End_Mat = to;
    c.Label_Craft_Need_Mat = need;
    c.Label_Craft_End_Mat = made;
    c.Sprite_Btn_Craft = face;
  });
}

// Fills the potion component's lists one kind at a time. Each pass must add exactly one entry to
// each list, so that position k belongs to potion kind k in all of them.
void BuildPotionPage(Lobby_Potions& m, SceneObject& page) {
  SceneObject& lobby = m.Object();
  auto& bag = SceneObject::Create("Bag", &page);
  Line(bag, "Title", "Potion bag");
  m.Label_Potion_Weight = Line(bag, "Capacity");
  m.Bar_Weight = &SceneObject::Create("Load", &bag).AddComponent<engine::FillBar>();
  m.Label_Potion_Red_Recovery = Line(bag, "RedHeal");
  for (int k = 0; k < 4; ++k) {
    auto& row = SceneObject::Create("Kind" + std::to_string(k), &page);
    Line(row, "Name", item_names::Potion(k));
    m.Sprite_Potion_Icon_Parts.Add(Art(row, "Icon", ""));
    m.Label_Potion_Weight_Parts.Add(Line(row, "Count"));
    m.Label_Potion_Bag.Add(Line(row, "InBag"));
    m.Label_Potion_Duration_Parts.Add(Line(row, "Duration"));
    // Kind 0 has no value line, but its place must be kept. Without the null, the label of kind 1
    // would land at position 0 and the later kinds would shift with it.
    m.Label_Potion_Value_Parts.Add(k == 0 ? nullptr : Line(row, "Value"));
    struct Move {
      const char* name;
      const char* caption;
      const char* method;
      Lobby_Pages::Sprites* faces;
    };
    // Pairs each button with the list that collects its face, so the loop below cannot mix them
    // up. Four moves for four kinds give sixteen buttons, and each list ends with four faces.
    const Move moves[] = {{"ToBag", "To bag", "tobag_potion", &m.Sprite_Potion_toBag},
                          {"ToStore", "To store", "towarehouse_potion", &m.Sprite_Potion_toWarehouse},
                          {"AllToBag", "All to bag", "tobag_potion_all", &m.Sprite_Potion_toBag_All},
                          {"AllToStore", "All to store", "towarehouse_potion_all", &m.Sprite_Potion_toWarehouse_All}};
    for (const Move& mv : moves) {
      // The kind goes along as the argument, so one lobby method serves the four rows.
      auto& button = scenes::ButtonTo(row, mv.name, mv.caption, lobby, mv.method, k);
      mv.faces->Add(Art(button, "Face", "btn_move"));
    }
    // The three purchases show while the kind is below its most.
    auto& shop = SceneObject::Create("Buy", &row);
    // The three purchase buttons hang under this object, so switching it hides or shows them
    // together.
    m.BTN_POTION_BUY.Add(&shop);
    auto& buy = scenes::ButtonTo(shop, "One", "Buy 1", lobby, "tobuy_potion", k);
    // Of the three purchases, just the single one hands its face and price to the component.
    m.Sprite_Alpha_Potion_Buy.Add(Art(buy, "Face", "btn_buy"));
    m.Label_Price_Potion_Buy.Add(Line(buy, "Price"));
    scenes::ButtonTo(shop, "Ten", "Buy 10", lobby, "tobuy_potion_10x", k);
    scenes::ButtonTo(shop, "Hundred", "Buy 100", lobby, "tobuy_potion_100x", k);
    // A child of the row rather than of the purchase group, so it can still show once that group
    // is hidden.
    m.BTN_MAX_POTION_BUY.Add(&scenes::Text(row, "Full", "Bag full"));
  }
  auto& charge = SceneObject::Create("FullCharge", &page);
  // Both full-charge buttons send no kind, unlike the purchases in the rows above.
  auto& gem = scenes::ButtonTo(charge, "Gems", "Full charge", lobby, "tobuy_potion_full_gem");
  m.Sprite_Alpha_Potion_Full_Charge = Art(gem, "Face", "btn_buy");
  m.Label_Price_Potion_Full_Charge = Line(gem, "Price");
  scenes::ButtonTo(charge, "Video", "Full charge: watch a video", lobby, "tobuy_potion_full_ads");
  m.BTN_POTION_FULL_CHARGE = &charge;
  // A sibling of the charge group, so the two can be shown in turn.
  m.BTN_POTION_FULL_CHARGED_END = &scenes::Text(page, "Charged", "The bag is full");
}

// The bag's tabs: every material the game has (the stages' drops, the crafts' and upgrades'
// needs, the breaks' yields up to the Mythic Ore and Crystal, the stones and the boss coins) on
// the first; the weapon souls, shield souls and avatar pieces on the second. A cell is one
// object: its icon, number, count and frame.
void BuildMaterialBag(Lobby_Pages& m) {
  enum class Kind { Material, Weapon, Shield, Avatar };
  // n is the place in the grid and index the item number. They are passed separately because the
  // numbering has gaps while the grid should have none.
  auto cell = [](SceneObject& grid, int n, Kind kind, int index) {
    auto& o = SceneObject::Create("Cell" + std::to_string(n), &grid);
    // Five columns, 130 units apart and centred on zero. Cell 7 has column 7 % 5 = 2 and row 7 / 5
    // = 1, which puts it at x = 260 - 260 = 0 and y = -130.
    o.SetLocalPosition({130.0f * static_cast<float>(n % 5) - 260.0f, -130.0f * static_cast<float>(n / 5), 0});
    // Two sprites and two labels share this object, so their pointers are kept as they are made. A
    // lookup by type would not tell icon from frame.
    auto& icon = o.AddComponent<engine::Sprite>();
    auto& no = o.AddComponent<engine::Label>();
    auto& num = o.AddComponent<engine::Label>();
    auto& frame = o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("frame"); });
    o.AddComponent<Btn_Material>([&](Btn_Material& b) {
      // The four flags come from one kind, so exactly one of them is true.
      b.Bool_Material = kind == Kind::Material;
      b.Bool_Piece_Wp = kind == Kind::Weapon;
      b.Bool_Piece_Sd = kind == Kind::Shield;
      b.Bool_Piece_Avator = kind == Kind::Avatar;
      b.Numb = index;
      b.Sprite_Icon = &icon;
      b.Sprite_Frame = {&frame, nullptr};
      b.Label_no = &no;
      b.Label_num = &num;
    });
  };
  // Has is asked before At, so a bag without this tab is skipped.
  if (SceneObject* materials = m.UI_INVEN_11_BAG.Has(0) ? m.UI_INVEN_11_BAG.At(0) : nullptr) {
    auto& grid = SceneObject::Create("Materials", materials);
    // The counter runs on through the three groups: indexes 1 to 55 take places 0 to 54, 66 to 82
    // take 55 to 71, and 99 takes place 72.
    int n = 0;
    for (int index = 1; index <= 55; ++index) cell(grid, n++, Kind::Material, index);
    for (int index = 66; index <= 82; ++index) cell(grid, n++, Kind::Material, index);  // to the Mythic Crystal
    cell(grid, n++, Kind::Material, 99);
  }
  if (SceneObject* pieces = m.UI_INVEN_11_BAG.Has(1) ? m.UI_INVEN_11_BAG.At(1) : nullptr) {
    // The cell numbers follow the table counts, so a table that grows gets its new cells without a
    // change here.
    const auto& counts = ShippedTableCounts::MAX_EQ_INDEX;
    struct Row {
      const char* name;
      Kind kind;
      int kindIndex;
    };
    // The last number picks the row count from the table: 35 weapons, 35 shields and 29 avatars.
    for (const Row& row : {Row{"WeaponSouls", Kind::Weapon, 1}, Row{"ShieldSouls", Kind::Shield, 2},
                           Row{"AvatarPieces", Kind::Avatar, 16}}) {
      auto& grid = SceneObject::Create(row.name, pieces);
      // Items count from 1 and places from 0, hence index - 1. The upper bound is included, and
      // item 0 gets no cell.
      for (int index = 1; index <= counts[row.kindIndex]; ++index) cell(grid, index - 1, row.kind, index);
    }
  }
}

}  // namespace

// Buttons are aimed at the object that holds the craft component. Each page is built only if its
// holder exists, so a lobby lacking one still gets the others.
void BuildWorkshop(Lobby_Pages& pages, Lobby_Craft& craft, Lobby_Potions& m, SceneObject& canvas) {
  SceneObject& lobby = craft.Object();
  // Turns a missing place into null, so the tests below cover both a short list and an empty
  // entry.
  auto at = [](const Lobby_Pages::Objects& list, int k) { return list.Has(k) ? list.At(k) : nullptr; };
  if (SceneObject* weapons = at(craft.UI_INVEN_3_1_CRAFT, 0))
    for (int rare = 1; rare <= 7; ++rare)
      EquipmentCell<Btn_Wp_Craft>(*weapons, lobby, "Weapon", rare, "tocraft_wp", "tocraft_wp_11x");
  if (SceneObject* shields = at(craft.UI_INVEN_3_1_CRAFT, 1))
    for (int rare = 1; rare <= 7; ++rare)
      EquipmentCell<Btn_Sd_Craft>(*shields, lobby, "Shield", rare, "tocraft_sd", "tocraft_sd_11x");
  // The remaining equipment kinds share one parent here. Rows are made rarity by rarity, so the
  // kinds alternate: rarity 6 adds armour, a ring and the jewellery, and rarity 7 the jewellery
  // alone.
  if (SceneObject* equipment = at(craft.UI_INVEN_3_POTION, 0)) {
    auto& other = SceneObject::Create("OtherKinds", equipment);
    // A cell for every recipe the workshop's badge counts (armour and rings to rarity 6, pets to
    // 5), and the jewellery to rarity 7, whose top recipes take the Mythic Ore and Crystal their
    // breaks pay.
    for (int rare = 1; rare <= 7; ++rare) {
      if (rare <= 6) EquipmentCell<Btn_Eq_Craft>(other, lobby, "Armour", rare, "tocraft_eq", "tocraft_eq_11x");
      if (rare <= 5) EquipmentCell<Btn_Pet_Craft>(other, lobby, "Pet", rare, "tocraft_pet", "tocraft_pet_11x");
      if (rare <= 6) EquipmentCell<Btn_Ring_Craft>(other, lobby, "Ring", rare, "tocraft_ring", "tocraft_ring_11x");
      // The two null method names are never read, because this cell type takes the branch that
      // binds the buttons to the row.
      for (const char* kind : {"Necklace", "Earring", "Guard"})
        EquipmentCell<Btn_Eq_All_Craft>(other, lobby, kind, rare, nullptr, nullptr);
    }
  }
  auto& holder = SceneObject::Create("CraftManager", &canvas);
  auto& manager = holder.AddComponent<Lobby_Craft_Manager>();
  // The lists must be sized before the loops, since writing with [] does not grow a vector. The
  // product number is the position: product 53, the highest used, fits in 100, and numbers without
  // a recipe stay empty.
  manager.Invens_Craft_Material.resize(100);
  if (SceneObject* ores = at(craft.UI_INVEN_3_2_CRAFT, 0))
    for (int product : {1, 2, 3, 4, 5, 27, 28, 29, 30, 51, 52, 53})
      manager.Invens_Craft_Material[static_cast<std::size_t>(product)] = &MaterialCell(*ores, lobby, product);
  if (SceneObject* stones = at(craft.UI_INVEN_3_2_CRAFT, 1))
    for (int product : {12, 13, 14, 15, 17, 18, 19, 20})
      manager.Invens_Craft_Material[static_cast<std::size_t>(product)] = &MaterialCell(*stones, lobby, product);
  // Box types go up to 9, so ten places are enough. Types 1 and 3 get no cell, and readers of the
  // list must expect those gaps.
  manager.Invens_Craft_Cards.resize(10);
  if (SceneObject* cards = at(craft.UI_INVEN_3_3, 0))
    for (int type : {0, 2, 4, 5, 6, 7, 8, 9})
      manager.Invens_Craft_Cards[static_cast<std::size_t>(type)] = &CardCell(*cards, type);
  if (SceneObject* potions = at(pages.UI_INVENS, 12)) BuildPotionPage(m, *potions);
  // The smaller potion display of the lobby's main view.
  if (SceneObject* view = canvas.Find("All/LobbyView")) {
    auto& display = SceneObject::Create("Potions", view);
    // Same order of kinds as on the potion page, so one kind number addresses both displays.
    for (int k = 0; k < 4; ++k) {
      auto& kind = SceneObject::Create("Kind" + std::to_string(k), &display);
      m.Sprite_Potion_Icon_Parts_Lobby.Add(Art(kind, "Icon", ""));
      m.Label_Potion_Weight_Parts_Lobby.Add(Line(kind, "Count"));
    }
  }
  BuildMaterialBag(pages);
}
