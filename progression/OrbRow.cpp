/*
 * Checks an orb's price against the save record, draws the owned or buyable look of the row, and
 * words the refusal of a tap. ReadPrice leaves the needs and holdings in the row's fields, and
 * RefuseShortOfPrice compares those same fields later, so it depends on a ReadPrice having run.
 * The derived rows supply SetUI.
 */
#include "progression/OrbRow.h"

#include <string>

#include "core/save/GameData.h"
#include "engine/Input.h"
#include "engine/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"

using engine::widgets::kGrey;
using engine::widgets::Show;

// The answer covers materials only: gold is stored but not compared, so true does not mean the row
// is affordable.
bool OrbRow::ReadPrice(const DataBaseScript& db, const OrbMaterial& price, const GameData& record) {
  bool enough = true;
  Value_Need_Gold = price[6];
  Value_Now_Gold = record.gold;
  for (std::size_t i = 0; i < 3; i++) {
    Need_index_Mat[i] = price[i];
    Need_Have_Mat[i] = price[3 + i];
    Now_Have_Mat[i] = engine::TruncToInt(record.Material_Have[Need_index_Mat[i]]);
    if (Now_Have_Mat[i] < Need_Have_Mat[i]) enough = false;
    if (engine::Sprite* s = Sprite_Mat[i].Get()) s->SetSpriteName("m" + std::to_string(Need_index_Mat[i]));
  }
  if (engine::Label* l = Label_Price_Gold.Get()) l->SetText(db.Get_String_Number_Gold(Value_Need_Gold));
  return enough;
}

// The last line is reached when neither gold nor a material is short.
void OrbRow::RefuseShortOfPrice() const {
  if (Value_Now_Gold < Value_Need_Gold)
    return engine::Input::RefuseShort("gold for this orb", Value_Now_Gold, Value_Need_Gold);
  for (std::size_t i = 0; i < 3; i++)
    if (Now_Have_Mat[i] < Need_Have_Mat[i])
      return engine::Input::RefuseShort("material for this orb", Now_Have_Mat[i], Need_Have_Mat[i]);
  engine::Input::Refuse("this orb cannot be bought now");
}

void OrbRow::DrawOwned(bool owned, bool affordable) {
  Show(Btn_Upgrade, !owned);
  Show(Btn_Gedtted, owned);
  if (engine::Sprite* s = Sprite_Btn_Upgrade.Get()) s->SetAlpha(affordable ? 1.0f : 0.5f);
  if (engine::Sprite* s = Sprite_Orbs.Get()) s->SetColor(owned ? engine::Color::White() : kGrey);
  Show(FX_GLOW_ORBS, owned);
}

void OrbRow::OnFirstFrame() {
  SetUI();
  StartBool = true;
}

// An enable before the first frame draws nothing; OnFirstFrame does that drawing.
void OrbRow::OnEnable() {
  if (StartBool) SetUI();
}
