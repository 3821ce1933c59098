/*
 * Fills one item cell from a kind, an index and a count. Set_Eq asks DB_Equipment_Manager for the
 * item's rarity, name, sprite and colour, and DataBaseScript for the rarity's name and colour,
 * then writes them to whichever parts the cell has. Each call rewrites the texts, so a cell can be
 * reused for another kind without a reset.
 */
#include "equipment/UI_EQ.h"

#include <string>

#include "core/ServiceLookup.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"

namespace {

// Reward kinds beyond the slot types.
constexpr std::int32_t kRewardItem = 99, kMaterial = 100, kWeaponSoul = 102, kAvatarPiece = 104, kMagicStone = 105;

// An empty text is still written, which clears what a reused cell showed before. Without a colour
// the label keeps the one it has.
void SetLabel(engine::Label* label, std::string text, const engine::Color* colour = nullptr) {
  if (!label) return;
  label->SetText(std::move(text));
  if (colour) label->SetColor(*colour);
}

}  // namespace

const engine::MethodTable* UI_EQ::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_EQ>({{"Set_Eq", &UI_EQ::Set_Eq}});
  return &table;
}

void UI_EQ::Set_Eq(std::int32_t eq_type_, std::int32_t eq_index_, std::int32_t numb_) {
  const DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  Rare_This = eq.Get_Rare_Equipments(eq_type_, eq_index_);
  const engine::Color star = rules.Get_Color_Star(Rare_This);

  const bool noName = eq_type_ == kRewardItem || eq_type_ == kMaterial;
  SetLabel(Label_Name.Get(), noName ? std::string() : eq.Get_String_Name_Equipment(eq_type_, eq_index_, false), &star);
  // The three conditions differ by kind: 99 shows no name, rarity or number, 100 shows only its
  // number, and 105 shows only its name.
  const bool noRare = noName || eq_type_ == kMagicStone;
  SetLabel(Label_Rare.Get(), noRare ? std::string() : rules.Get_String_Rare_Name(Rare_This), &star);
  const bool noNumber = eq_type_ == kRewardItem || eq_type_ == kMagicStone;
  SetLabel(Label_No.Get(), noNumber ? std::string() : "no." + std::to_string(eq_index_));
  SetLabel(Label_Numb.Get(), numb_ >= 1 ? "+" + rules.Get_String_Number_Gold(numb_) : std::string());

  if (auto* icon = Sprite_Item.Get()) icon->SetSpriteName(eq.Get_Sprite_Name_Equipment(eq_type_, eq_index_));
  // Shown for souls and pieces only: a cell filled again with another kind must lose the mark.
  if (auto* piece = Sprite_Item_Piece.Get())
    piece->Object().SetActive(eq_type_ >= kWeaponSoul && eq_type_ <= kAvatarPiece);

  // Frames and glow take the item's own colour, while the name and rarity texts above use the star
  // colour of the rarity.
  const engine::Color colour = eq.Get_Color_Equipment(eq_type_, eq_index_);
  for (const auto& frame : Sprite_Color)
    if (auto* sprite = frame.Get()) sprite->SetColor(colour);
  if (auto* glow = Sprite_Glow.Get()) glow->SetColor(colour);
}
