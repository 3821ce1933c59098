/*
 * Draws the workshop's recipe cells and the material bag's cells. A recipe cell's SetUI fetches
 * the recipe, copies the needs and the player's holdings into the cell's own fields, writes the
 * labels and ends with CheckBtn, which judges from those fields alone. CraftCellBase decides when
 * that happens, so what a cell shows and arms is as old as its last redraw. Btn_Eq_All_Craft and
 * Btn_Card_Craft pass taps to Lobby_Craft themselves and then redraw, while the other recipe cells
 * send their button objects the number to craft. Lobby_Craft_Manager finds and redraws the
 * material and box cells on request.
 */
#include "equipment/CraftCells.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/save/DataManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/Lobby_Craft.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"

Lobby_Craft_Manager* Lobby_Craft_Manager::instance = nullptr;

using engine::widgets::Picture;
using engine::widgets::Text;
using engine::widgets::Tint;

namespace {

constexpr float kDimmed = 0.35f;
// Price tints: kEnough when the gold held covers a single craft, kShort when it does not.
constexpr engine::Color kEnough{0.6f, 1.0f, 0.4f, 1.0f};
constexpr engine::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

const Database_Etc& Etc() { return RequiredService<Database_Etc>(); }
const GameData& ShownRecord() { return RulesRecord::Get(); }
// A scene without a wallet counts as holding no gold, so any price above 0 shows as short.
double GoldHeld() {
  const Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  return lobby ? lobby->Now_Gold() : 0.0;
}

// An index outside the player's list counts as none held, so a recipe naming such a material shows
// 0 instead of reading past the list.
std::int32_t MaterialHeld(std::int32_t index) {
  const GameData& r = ShownRecord();
  if (index < 0 || index >= r.Material_Have.Length()) return 0;
  return static_cast<std::int32_t>(r.Material_Have[index]);
}

// Changes only how the button looks. Whether a tap is accepted is decided elsewhere, as in
// Btn_Eq_All_Craft's tap methods.
void Arm(const engine::Handle<engine::Sprite>& sprite, bool armed) {
  if (engine::Sprite* s = sprite.Get()) s->SetAlpha(armed ? 1.0f : kDimmed);
}
// The button object gets its recipe number by message, so the cell needs to know nothing of the
// component that handles it.
void SetNum(const engine::Handle<engine::SceneObject>& button, std::int32_t n) {
  if (engine::SceneObject* o = button.Get()) o->SendMessage("SetNum", n, engine::Receiver::Optional);
}

}  // namespace

// ---- Every cell ----

void CraftCellBase::OnFirstFrame() {
  // StartBool is set after the draw, and OnEnable waits for it, so enabling the cell before its
  // first frame does not draw it early.
  if (StartBool) return;
  SetUI();
  StartBool = true;
}

void CraftCellBase::OnEnable() {
  if (StartBool) SetUI();
}

// The time is compared before it is added, so the redraw falls on the frame after the limit is
// passed. With 0.4 s frames and a limit of 1, the sum reaches 1.2 on the third frame and the
// fourth redraws. The excess is dropped, not carried over.
void CraftCellBase::OnFrame() {
  if (Stream_Time > Time_Repeat) {
    SetUI();
    Stream_Time = 0;
  } else {
    Stream_Time += engine::Time::DeltaTime();
  }
}

// ---- Equipment recipes ----

const engine::MethodTable* BtnEquipmentCraft::Methods() const {
  // The five classes that differ only in eq_type_ share this table; Btn_Eq_All_Craft overrides it
  // with its own.
  static const auto table = engine::MethodTable::Of<BtnEquipmentCraft>({
      {"SetUI", &BtnEquipmentCraft::SetUI},
      {"CheckBtn", &BtnEquipmentCraft::CheckBtn},
  });
  return &table;
}

void BtnEquipmentCraft::SetUI() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const EquipmentRecipe recipe = rules.GetData_Craft_Eq_by_Type(eq_type_, Craft_Rare);
  // Recipe layout: material and amount, second material and amount, then gold.
  Need_Mat_Index = {recipe[0], recipe[2]};
  Value_Need = {recipe[1], recipe[3]};
  Value_Need_Gold = recipe[4];
  // Sent on every redraw, so a changed Craft_Rare reaches the buttons with the next draw.
  SetNum(Btn_Craft, Craft_Rare);
  SetNum(Btn_Craft_11x, Craft_Rare);
  Value_Now_Gold = GoldHeld();
  for (std::size_t k = 0; k < 2; ++k) {
    Value_Now[k] = MaterialHeld(Need_Mat_Index[k]);
    Picture(Sprite_Need_Mat[k], "m" + std::to_string(Need_Mat_Index[k]));
    Text(Label_Craft_Need_Mat[k], Etc().Get_String_Craft_Numbers(Value_Now[k], Value_Need[k]));
  }
  Text(Label_Craft_Price, rules.Get_String_Number_Gold(Value_Need_Gold));
  Tint(Label_Craft_Price, Value_Need_Gold <= Value_Now_Gold ? kEnough : kShort);
  // Here k runs over the sprites, not the materials: both Mat1 sprites take the first material's
  // colour and both Mat2 sprites the second's.
  for (std::size_t k = 0; k < 2; ++k) {
    Tint(Sprite_Color_Need_Mat1[k], rules.Get_Color_Material(Need_Mat_Index[0]));
    Tint(Sprite_Color_Need_Mat2[k], rules.Get_Color_Material(Need_Mat_Index[1]));
    Tint(Sprite_Color_Next_Item[k], rules.Get_Color_Star(Craft_Rare));
  }
  Text(Label_Rare_Next_Item, rules.Get_String_Rare_Name(Craft_Rare));
  Tint(Label_Rare_Next_Item, rules.Get_Color_Star(Craft_Rare));
  // Comes last because it compares the needs and holdings stored above.
  CheckBtn();
}

// Works from the values of the last SetUI and reads nothing afresh, so calling it alone cannot
// notice newly gained materials. Holding exactly the amount needed is enough.
void BtnEquipmentCraft::CheckBtn() {
  can1_ = Value_Now[0] >= Value_Need[0] && Value_Now[1] >= Value_Need[1] && Value_Need_Gold <= Value_Now_Gold;
  // The bulk craft costs eleven full recipes, with no discount: needs of 20, 10 and 500 gold
  // become 220, 110 and 5500.
  can11_ = Value_Now[0] >= 11 * Value_Need[0] && Value_Now[1] >= 11 * Value_Need[1] &&
           Value_Now_Gold >= 11 * Value_Need_Gold;
  Arm(Sprite_Btn_Craft, can1_);
  Arm(Sprite_Btn_Craft_11x, can11_);
}

// ---- Any kind by slot type ----

const engine::MethodTable* Btn_Eq_All_Craft::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Eq_All_Craft>({
      {"SetUI", &Btn_Eq_All_Craft::SetUI},
      {"tocraft_eq", &Btn_Eq_All_Craft::tocraft_eq},
      {"tocraft_eq_11x", &Btn_Eq_All_Craft::tocraft_eq_11x},
  });
  return &table;
}

// Goes by the public Eq_Type, not the slot type fixed in the base constructor, so one class can
// serve several kinds. No number is sent to the buttons, because the taps come back to this cell,
// which passes Eq_Type and Craft_Rare itself.
void Btn_Eq_All_Craft::SetUI() {
  Picture(Sprite_Icon_Craft_Eq, "eq_" + std::to_string(Eq_Type));
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const EquipmentRecipe recipe = rules.GetData_Craft_Eq_by_Type(Eq_Type, Craft_Rare);
  Need_Mat_Index = {recipe[0], recipe[2]};
  Value_Need = {recipe[1], recipe[3]};
  Value_Need_Gold = recipe[4];
  Value_Now_Gold = GoldHeld();
  for (std::size_t k = 0; k < 2; ++k) {
    Value_Now[k] = MaterialHeld(Need_Mat_Index[k]);
    Picture(Sprite_Need_Mat[k], "m" + std::to_string(Need_Mat_Index[k]));
    Text(Label_Craft_Need_Mat[k], Etc().Get_String_Craft_Numbers(Value_Now[k], Value_Need[k]));
    Tint(Sprite_Color_Need_Mat1[k], rules.Get_Color_Material(Need_Mat_Index[0]));
    Tint(Sprite_Color_Need_Mat2[k], rules.Get_Color_Material(Need_Mat_Index[1]));
    Tint(Sprite_Color_Next_Item[k], rules.Get_Color_Star(Craft_Rare));
  }
  Text(Label_Craft_Price, rules.Get_String_Number_Gold(Value_Need_Gold));
  Tint(Label_Craft_Price, Value_Need_Gold <= Value_Now_Gold ? kEnough : kShort);
  Text(Label_Rare_Next_Item, rules.Get_String_Rare_Name(Craft_Rare));
  Tint(Label_Rare_Next_Item, rules.Get_Color_Star(Craft_Rare));
  CheckBtn();
  // Copied after CheckBtn has set them; the tap methods test these two flags.
  Bool_Can_Craft_1x = can1_;
  Bool_Can_Craft_11x = can11_;
}

// A tap on a button that is not armed never reaches the lobby; it is told what the recipe, as the
// cell shows it, is short of.
void Btn_Eq_All_Craft::RefuseUnarmed(std::int32_t count) const {
  // Both lists run in the same order: first material, second material, gold. Needs are multiplied
  // by the count, so 3 of a material becomes 33 for the eleven-fold craft. If the call returns
  // false, the general message is given instead.
  if (!Lobby_Craft::RefuseShortOfRecipe(
          {static_cast<double>(Value_Now[0]), static_cast<double>(Value_Now[1]), Value_Now_Gold},
          {static_cast<double>(count) * Value_Need[0], static_cast<double>(count) * Value_Need[1],
           count * Value_Need_Gold}))
    engine::Input::Refuse("this craft is not ready yet");
}

// Closed input is ignored silently, whereas an unarmed button gives a refusal. The flag dates from
// the last SetUI, so the redraw after crafting is what makes a second tap judge by what is left.
void Btn_Eq_All_Craft::tocraft_eq() {
  if (!State_Manager::InputOpen()) return;
  if (!Bool_Can_Craft_1x) return RefuseUnarmed(1);
  if (Lobby_Craft* lobby = SceneService<Lobby_Craft>()) lobby->tocraft_all_eq(Eq_Type, Craft_Rare);
  SetUI();
}

// Same order of checks as the single craft, but it tests the eleven-fold flag and reports needs
// for eleven.
void Btn_Eq_All_Craft::tocraft_eq_11x() {
  if (!State_Manager::InputOpen()) return;
  if (!Bool_Can_Craft_11x) return RefuseUnarmed(11);
  if (Lobby_Craft* lobby = SceneService<Lobby_Craft>()) lobby->tocraft_eq_all_11x(Eq_Type, Craft_Rare);
  SetUI();
}

// ---- Materials ----

const engine::MethodTable* Btn_Material_Craft::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Material_Craft>({
      {"SetUI", &Btn_Material_Craft::SetUI},
      {"CheckBtn", &Btn_Material_Craft::CheckBtn},
  });
  return &table;
}

void Btn_Material_Craft::SetUI() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const MaterialRecipe recipe = rules.GetData_Craft_Material(Numb);
  // Numb is the material being made; the recipe gives the material used up, its amount and the
  // gold.
  End_Mat_Index = Numb;
  Need_Mat_Index = recipe[0];
  Value_Need = recipe[1];
  Value_Need_Gold = recipe[2];
  SetNum(Btn_Craft, Numb);
  SetNum(Btn_Craft_10x, Numb);
  Value_Now_Gold = GoldHeld();
  Value_Now = MaterialHeld(Need_Mat_Index);
  Value_End_Now = MaterialHeld(End_Mat_Index);
  Picture(Sprite_Need_Mat, "m" + std::to_string(Need_Mat_Index));
  Picture(Sprite_End_Mat, "m" + std::to_string(End_Mat_Index));
  Text(Label_Craft_Price, rules.Get_String_Number_Gold(Value_Need_Gold));
  Tint(Label_Craft_Price, Value_Need_Gold <= Value_Now_Gold ? kEnough : kShort);
  Text(Label_Craft_Need_Mat, Etc().Get_String_Craft_Numbers(Value_Now, Value_Need));
  // The leading 1 is fixed text; the figure in brackets is how many of the product the player
  // already holds.
  Text(Label_Craft_End_Mat, "1(" + rules.Get_String_Number_Gold(Value_End_Now) + ")");
  for (std::size_t k = 0; k < 2; ++k) {
    Tint(Sprite_Color_Now[k], rules.Get_Color_Material(Need_Mat_Index));
    Tint(Sprite_Color_Next[k], rules.Get_Color_Material(End_Mat_Index));
  }
  CheckBtn();
}

// Bulk here means ten crafts, not the eleven of the equipment cells: needs of 5 and 100 gold
// become 50 and 1000.
void Btn_Material_Craft::CheckBtn() {
  Arm(Sprite_Btn_Craft, Value_Now >= Value_Need && Value_Need_Gold <= Value_Now_Gold);
  Arm(Sprite_Btn_Craft_10x, Value_Now >= 10 * Value_Need && Value_Now_Gold >= 10 * Value_Need_Gold);
}

// ---- Boxes ----

const engine::MethodTable* Btn_Card_Craft::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Card_Craft>({
      {"SetUI", &Btn_Card_Craft::SetUI},
      {"CheckBtn", &Btn_Card_Craft::CheckBtn},
      {"tocraft_card", &Btn_Card_Craft::tocraft_card},
  });
  return &table;
}

void Btn_Card_Craft::SetUI() {
  const CardRecipe recipe = RequiredService<DataBaseScript>().GetData_Craft_Card_By_Type(Numb);
  // Recipe layout: box used and its amount, box made and its amount. No gold is involved, so this
  // cell has no price to draw.
  Need_Mat_Index = recipe[0];
  Need_Mat_Numb = recipe[1];
  End_Mat_Index = recipe[2];
  End_Mat_Numb = recipe[3];
  const GameData& r = ShownRecord();
  // A box index outside the player's list counts as none held.
  Value_Now = Need_Mat_Index >= 0 && Need_Mat_Index < r.Box_Have.Length() ? r.Box_Have[Need_Mat_Index] : 0;
  Picture(Sprite_Need_Mat, "box_" + std::to_string(Need_Mat_Index));
  Picture(Sprite_End_Mat, "box_" + std::to_string(End_Mat_Index));
  Text(Label_Craft_Need_Mat, Etc().Get_String_Craft_Numbers(Value_Now, Need_Mat_Numb));
  Text(Label_Craft_End_Mat, "x" + std::to_string(End_Mat_Numb));
  CheckBtn();
}

void Btn_Card_Craft::CheckBtn() { Arm(Sprite_Btn_Craft, Value_Now >= Need_Mat_Numb); }

// The lobby gets only the conversion type, none of the counts shown here; the redraw then picks up
// what the player holds afterwards.
void Btn_Card_Craft::tocraft_card() {
  if (Lobby_Craft* lobby = SceneService<Lobby_Craft>()) lobby->tocraft_card(Numb);
  SetUI();
}

// ---- The holder ----

const engine::MethodTable* Lobby_Craft_Manager::Methods() const {
  static const auto table =
      engine::MethodTable::Of<Lobby_Craft_Manager>({{"SetUI_Invens", &Lobby_Craft_Manager::SetUI_Invens}});
  return &table;
}

// Redraws the held cells at once instead of waiting for their timers, skipping empty entries.
// Equipment recipe cells are not held here and keep to their own timing.
void Lobby_Craft_Manager::SetUI_Invens() {
  for (const auto& cell : Invens_Craft_Cards)
    if (Btn_Card_Craft* c = cell.Get()) c->SetUI();
  for (const auto& cell : Invens_Craft_Material)
    if (Btn_Material_Craft* c = cell.Get()) c->SetUI();
}

// An entry inside the array whose handle is empty also gives null, but without a log line, so
// callers must test the result either way.
Btn_Material_Craft* Lobby_Craft_Manager::MaterialCell(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= Invens_Craft_Material.size()) {
    engine::Log::Error("Lobby_Craft_Manager: no material cell entry " + std::to_string(index));
    return nullptr;
  }
  return Invens_Craft_Material[static_cast<std::size_t>(index)].Get();
}

// Follows the same rules as MaterialCell, with the conversion type as the position.
Btn_Card_Craft* Lobby_Craft_Manager::CardCell(std::int32_t numb) const {
  if (numb < 0 || static_cast<std::size_t>(numb) >= Invens_Craft_Cards.size()) {
    engine::Log::Error("Lobby_Craft_Manager: no box cell entry " + std::to_string(numb));
    return nullptr;
  }
  return Invens_Craft_Cards[static_cast<std::size_t>(numb)].Get();
}

// ---- Material bag ----

const engine::MethodTable* Btn_Material::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Material>({{"SetUI", &Btn_Material::SetUI}});
  return &table;
}

// A bag cell has no timer, unlike the recipe cells: after this first draw it changes when it is
// enabled again or when SetUI is called.
void Btn_Material::OnFirstFrame() {
  SetUI();
  StartBool = true;
}

void Btn_Material::OnEnable() {
  if (StartBool) SetUI();
}

void Btn_Material::SetUI() {
  // Plus_Numb shifts a cell along the list: 3 with a shift of 20 shows entry 23.
  Final_Index = Numb + Plus_Numb;
  const GameData& r = ShownRecord();
  const DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
  auto frames = [&](engine::Color c) {
    for (const auto& f : Sprite_Frame) Tint(f, c);
  };
  // Takes lists of different element types and brings their counts to double; an index past the
  // end counts as 0.
  auto held = [&](const auto& list) {
    return Final_Index < list.Length() ? static_cast<double>(list[Final_Index]) : 0.0;
  };
  // The four flags are tested independently, not as alternatives. Bool_Material starts true, so a
  // soul or piece cell with it still set draws the material first and is then overwritten by the
  // later block.
  if (Bool_Material) {
    Have_Numb = held(r.Material_Have);
    Picture(Sprite_Icon, "m" + std::to_string(Final_Index));
    frames(RequiredService<DataBaseScript>().Get_Color_Material(Final_Index));
  }
  if (Bool_Piece_Wp) {
    // The database is asked by slot type: 1 for weapon souls, 2 for shield souls and 16 for avatar
    // pieces.
    Have_Numb = held(r.Wp_Break_Soul);
    Picture(Sprite_Icon, eq.Get_Sprite_Name_Equipment(1, Final_Index));
    frames(eq.Get_Color_Equipment(1, Final_Index));
  }
  if (Bool_Piece_Sd) {
    Have_Numb = held(r.Sd_Break_Soul);
    Picture(Sprite_Icon, eq.Get_Sprite_Name_Equipment(2, Final_Index));
    frames(eq.Get_Color_Equipment(2, Final_Index));
  }
  if (Bool_Piece_Avator) {
    Have_Numb = held(r.Avator_Piece);
    Picture(Sprite_Icon, eq.Get_Sprite_Name_Equipment(16, Final_Index));
    frames(eq.Get_Color_Equipment(16, Final_Index));
  }
  Text(Label_no, "no." + std::to_string(Final_Index));
  Text(Label_num, RequiredService<DataBaseScript>().Get_String_Number_Gold(Have_Numb));
  Tint(Label_num, engine::Color::White());
  // The fade follows the tinting because a colour carries an alpha of its own. Only the first
  // frame is faded, at a count of 0.
  if (engine::Sprite* s = Sprite_Frame[0].Get()) s->SetAlpha(Have_Numb > 0 ? 1.0f : 0.5f);
}
