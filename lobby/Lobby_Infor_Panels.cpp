/*
 * Fills the lobby's information sheets with pictures, tints and texts. Each sheet's SetUI_Enable
 * reads the saved record, the rules or the ability database and writes straight to its widgets,
 * with no step between. Numbers from the record serve twice, as part of a picture's name and as
 * the row of a data table, so the pictures and the tables must share one numbering.
 */
#include "lobby/Lobby_Infor_Panels.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/Ref15Pet.h"
#include "data/RefShield.h"
#include "data/RefSkin.h"
#include "data/RefWeapon.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Sp.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

using engine::widgets::Picture;
using engine::widgets::Text;
using engine::widgets::Tint;

namespace {

const Database_Sp& Abilities() { return RequiredService<Database_Sp>(); }
const DataTables& Tables() { return RulesTables::Get(); }

// Ability numbers the list shows; 15 to 25 are kept as the scene has them.
bool InAbilityList(std::int32_t i) { return (i >= 1 && i <= 14) || (i >= 26 && i <= 30); }

}  // namespace

// Each piece follows the same path: the worn number names the picture, its table row gives the
// rarity, and the rarity gives the glow color. Skin 3, for example, shows picture "h3" and is
// tinted by row 3 of the skin table.
void Lobby_Infor_Data::SetUI_Enable() {
  const GameData& record = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const DataTables& tables = Tables();

  Picture(Sprite_Hero.Get(), "h" + std::to_string(record.Equiped_Skin));
  Tint(Sprite_Hero_Glow.Get(), rules.Get_Color_Star(TableOf<RefSkin>(tables)[record.Equiped_Skin].S_RARE));

  // Slot 0 of the weapon list is the one worn; the shield below is read the same way.
  const std::int32_t weapon = record.Inven_Weapon_Index[0];
  Picture(Sprite_Weapon.Get(), "wp_" + std::to_string(weapon));
  // The glow is thinned to 0.3 opacity, as for the shield and the pet; the hero's glow keeps the
  // color as the rules give it.
  Tint(Sprite_Wp_Glow.Get(), rules.Get_Color_Star(TableOf<RefWeapon>(tables)[weapon].ITEM_RARE).WithAlpha(0.3f));

  const std::int32_t shield = record.Inven_Shield_Index[0];
  Picture(Sprite_Shield.Get(), "sd_" + std::to_string(shield));
  Tint(Sprite_Sd_Glow.Get(), rules.Get_Color_Star(TableOf<RefShield>(tables)[shield].ITEM_RARE).WithAlpha(0.3f));

  // No pet: the empty pet picture and no glow.
  const std::int32_t pet = record.Equiped_15_Pet;
  Picture(Sprite_Pet.Get(), "eq_15_" + std::to_string(pet));
  if (engine::Sprite* glow = Sprite_Pet_Glow.Get()) {
    glow->SetEnabled(pet != 0);
    // Tested again so that pet 0, which means none, never has its table row read for a color.
    if (pet != 0) glow->SetColor(rules.Get_Color_Star(TableOf<Ref15Pet>(tables)[pet].ITEM_RARE).WithAlpha(0.3f));
  }
}

// The last save's values, not the lobby's wallet: what was stored is what the sheet shows.
void Lobby_Infor_Data_Property::SetUI_Enable() {
  const GameData& record = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  Text(Label_Gold.Get(), rules.Get_String_Number_Gold(record.gold));
  Text(Label_Gem.Get(), rules.Get_String_Number_Gold(record.gem));
  Text(Label_Ruby.Get(), rules.Get_String_Number_Gold(record.ruby));
  // Starts at 1 because the label list is numbered by ticket kind, the same number that indexes
  // the record.
  for (std::int32_t i = 1; i <= 4; i++) Text(Label_Ticket.At(i), std::to_string(record.Now_Ticket[i]));
  // Labels and record share the material number, so label 11 shows material 11. Counts go through
  // the gold formatter, while tickets are written out in full.
  for (std::int32_t i = 11; i <= 25; i++)
    Text(Label_Material.At(i), rules.Get_String_Number_Gold(record.Material_Have[i]));
}

void Lobby_Infor_Honor::SetUI_Enable() {
  const GameData& record = RulesRecord::Get();
  Text(Label_Hero_Lv.Get(), std::to_string(record.playerLevel));
  // Fractions are cut, not rounded: 59.9 is passed on as 59.
  Text(Label_playtime.Get(),
       RequiredService<DataBaseScript>().SecondToTime_3(engine::TruncToInt(record.Infor_PlayTime)));
  Text(Label_huntedmonster.Get(), std::to_string(record.Infor_KillMonster));
  Text(Label_stageclear.Get(), std::to_string(record.Infor_ClearNumber));
}

// Sp_Index is read each time the line is shown, so it must be set before then; a change made while
// it is visible needs another call.
void Lobby_Sp_Infor::SetUI_Enable() {
  const Database_Sp& sp = Abilities();
  Picture(Sprite_Icon_Sp.Get(), sp.Get_Sprite_Name_Sp(Sp_Index));
  Text(Label_Sp_Name.Get(), sp.Get_Name_Sp(Sp_Index));
  Text(Label_Sp_Value.Get(), sp.Get_Name_Sp_Value(Sp_Index));
}

void Lobby_Turret_Sp_Infor::SetUI_Enable() {
  const Database_Sp& sp = Abilities();
  for (std::int32_t i = 1; i <= 30; i++) {
    // Skipped numbers leave their labels untouched, so 19 of the 30 are written: 14 from the first
    // range and 5 from the second.
    if (!InAbilityList(i)) continue;
    Text(Label_Sp_Name.At(i), sp.Get_Name_Sp(i));
    Text(Label_Sp_Value.At(i), sp.Get_Name_Sp_Value(i));
  }
}
