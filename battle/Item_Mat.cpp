/*
 * Paints one reward cell with an icon, frame and glow colours, a count and a number. Each SetUI
 * method handles one kind of reward and can be called on a cell painted before, so it overwrites
 * or clears labels the previous kind may have left. Pictures and colours come from the rules
 * services; where a method finds its service absent, it leaves those parts as they were and still
 * writes the labels. Widgets the cell does not have are skipped.
 */
#include "battle/Item_Mat.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/tables/TableOf.h"
#include "data/RefArtipact.h"
#include "engine/MethodTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"

namespace {

// Asks for the service as required, so a cell with a count label needs DataBaseScript in place for
// the methods that format their count here.
std::string CountText(double count) { return RequiredService<DataBaseScript>().Get_String_Number_Gold(count); }

}  // namespace

const engine::MethodTable* Item_Mat::Methods() const {
  static const auto table = engine::MethodTable::Of<Item_Mat>({
      {"SetUI_Mat", &Item_Mat::SetUI_Mat},
      {"SetUI_Item", &Item_Mat::SetUI_Item},
      {"SetUI_Equipment", &Item_Mat::SetUI_Equipment},
      {"SetUI_Artipact", &Item_Mat::SetUI_Artipact},
      {"SetUI_Numb", &Item_Mat::SetUI_Numb},
  });
  return &table;
}

// The pair is material number and count: {12, 3} shows the sprite "m12" and an "x" followed by the
// formatted 3.
void Item_Mat::SetUI_Mat(engine::IntPair mat) {
  if (Sprite_Icon_Material) Sprite_Icon_Material->SetSpriteName("m" + std::to_string(mat.a));
  if (DataBaseScript* rules = SceneService<DataBaseScript>()) {
    const engine::Color color = rules->Get_Color_Material(mat.a);
    // The frame list may have empty slots, so each one is tested.
    for (std::int32_t i = 0; i < Sprite_Frame.Length(); ++i)
      if (Sprite_Frame[i]) Sprite_Frame[i]->SetColor(color);
  }
  if (Label_Numb) {
    Label_Numb->SetColor(engine::Color{1, 1, 1, 1});
    Label_Numb->SetText("x" + CountText(mat.b));
  }
}

// The first two numbers together choose the sprite and the colour; the third is the count.
void Item_Mat::SetUI_Item(engine::IntTriple item) {
  if (const DataBaseScript* rules = SceneService<DataBaseScript>()) {
    const DataBaseScript& db = *rules;
    if (Sprite_Icon_Material) Sprite_Icon_Material->SetSpriteName(db.Get_Item_Sprite_Name(item.a, item.b));
    const engine::Color color = db.Get_Color_Items(item.a, item.b);
    for (std::int32_t i = 0; i < Sprite_Frame.Length(); ++i)
      if (Sprite_Frame[i]) Sprite_Frame[i]->SetColor(color);
  }
  if (Label_Numb) {
    Label_Numb->SetColor(engine::Color{1, 1, 1, 1});
    Label_Numb->SetText("+" + CountText(item.c));
  }
  // Items have no number to show, so one left by equipment or an artipact is cleared.
  if (Label_No) Label_No->SetText("");
}

namespace {

// Shared by equipment and avatars. Without the equipment service it returns before touching the
// cell, and the callers still set their labels.
void PaintEquipment(Item_Mat& cell, std::int32_t type, std::int32_t index) {
  if (!SceneService<DB_Equipment_Manager>()) return;
  const DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
  if (cell.Sprite_Icon_Material) cell.Sprite_Icon_Material->SetSpriteName(eq.Get_Sprite_Name_Equipment(type, index));
  const engine::Color color = eq.Get_Color_Equipment(type, index);
  for (std::int32_t i = 0; i < cell.Sprite_Frame.Length(); ++i)
    if (cell.Sprite_Frame[i]) cell.Sprite_Frame[i]->SetColor(color);
  if (cell.Sprite_Glow) cell.Sprite_Glow->SetColor(color);
}

}  // namespace

void Item_Mat::SetUI_Equipment(engine::IntPair eq) {
  // The pair holds the index first and the type second, the reverse of the helper's order: {7, 2}
  // paints index 7 of type 2 and reads "no.7".
  PaintEquipment(*this, eq.b, eq.a);
  if (Label_Numb) Label_Numb->SetText("");
  if (Label_No) Label_No->SetText("no." + std::to_string(eq.a));
}

// Avatars are painted as equipment of type 16. The count is written in full, not through
// CountText, and the method is absent from the by-name table, so it has to be called directly.
void Item_Mat::SetUI_Avator(std::int32_t index, std::int32_t count) {
  PaintEquipment(*this, 16, index);
  if (Label_Numb) Label_Numb->SetText("+" + std::to_string(count));
  if (Label_No) Label_No->SetText("no." + std::to_string(index));
}

void Item_Mat::SetUI_Artipact(std::int32_t key) {
  if (Sprite_Icon_Material) Sprite_Icon_Material->SetSpriteName("arti_" + std::to_string(key));
  if (DataBaseScript* rules = SceneService<DataBaseScript>()) {
    // The colour follows the artipact's rarity in its table. The key is looked up without a test,
    // so it must be one the table holds.
    const engine::Color color = rules->Get_Color_Star(TableOf<RefArtipact>(RulesTables::Get()).at(key).ITEM_RARE);
    for (std::int32_t i = 0; i < Sprite_Frame.Length(); ++i)
      if (Sprite_Frame[i]) Sprite_Frame[i]->SetColor(color);
    if (Sprite_Glow) Sprite_Glow->SetColor(color);
  }
  if (Label_Numb) Label_Numb->SetText("");
  if (Label_No) Label_No->SetText("no." + std::to_string(key));
}

// Changes the count label alone, for a cell whose icon and colours are already set.
void Item_Mat::SetUI_Numb(std::int32_t count) {
  if (Label_Numb) Label_Numb->SetText("+" + CountText(count));
}
