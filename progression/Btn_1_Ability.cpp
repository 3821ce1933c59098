// The hero ability rows: each redraws from the record and the wallet when shown and after every
// purchase.

#include "progression/Btn_1_Ability.h"

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "core/text/NumberFormat.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/Lobby_Hero.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"

namespace {

// The material row puts its values through this, so they get the same formatter as its prices; the
// currency row writes its values with NumberFormat::General instead.
std::string Grouped(float v) { return RequiredService<DataBaseScript>().Get_String_Number_Gold(v); }

// Picks the wallet amount that a row's price is paid from. Without a Lobby_Wallet in the scene it
// gives 0, so a row with a price above 0 draws as unaffordable instead of failing.
double HeldCurrency(std::int32_t pay_code) {
  const Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return 0;
  switch (pay_code) {
    case 0:
      return lobby->Now_Sp();
    case 2:
      return lobby->Now_Gem();
    case 3:
      return lobby->Now_Ruby();
    // These two codes double as material numbers and are passed straight on: 47 reads
    // Now_Material(47).
    case 47:
    case 48:
      return lobby->Now_Material(pay_code);
    // A code not named above reads as gold, so a new currency needs its own case here or its rows
    // will be measured against gold.
    default:
      return lobby->Now_Gold();
  }
}

// The parts both row kinds share: level, price, texts and values from the rules.
template <class Row>
bool Read(Row& row) {
  // With no rules database the row keeps its earlier fields and the caller stops, before it
  // reaches the RequiredService lookups that assume the database exists.
  const DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return false;
  // The level is copied from the record on each redraw, and the values and cap test below work
  // from this copy, so it has to be read first.
  row.This_Lv = RulesRecord::Get().Ability_Lv[row.Numb];
  row.Value_Need = db->GetData_Ability_UpgradePrice(row.Numb);
  const auto texts = db->GetData_Ability_String_FB(row.Numb);
  row.f_string = texts[0];
  row.b_string = texts[1];
  row.Now_Data = db->GetData_Ability(row.Numb, row.This_Lv);
  // The next level's figure; a stored level at the top of the int range has no next one.
  row.Next_Data = db->GetData_Ability(row.Numb, amounts::Grow(row.This_Lv, 1));
  return true;
}

// Below the cap the upgrade button shows (and carries the ability number); at the cap only the
// maximum mark and the value reached.
template <class Row>
bool DrawCap(Row& row, const std::string& value_now) {
  // Strictly below the cap counts as open: with a cap of 10, level 9 still shows the upgrade
  // button and level 10 shows the maximum mark. Read must have filled This_Lv and the two texts
  // beforehand.
  const bool open = row.This_Lv < RequiredService<DataBaseScript>().MAXLV_HERO_ABILITY(row.Numb);
  if (row.Btn_Upgrade) {
    row.Btn_Upgrade->SetActive(open);
    if (open) row.Btn_Upgrade->SendMessage("SetNum", engine::Arg(row.Numb), engine::Receiver::Optional);
  }
  if (row.Btn_Max) row.Btn_Max->SetActive(!open);
  // Replaces the "now -> next" text that SetUI has just written, which is why both SetUI methods
  // call DrawCap after filling Label_Value.
  if (!open && row.Label_Value) row.Label_Value->SetText("[99ff00]" + row.f_string + value_now + row.b_string);
  return open;
}

template <class Row>
void Check(Row& row) {
  // Compares the price and holding stored by the last SetUI; the wallet is not read again. A
  // holding equal to the price is enough. The result changes the sprite's alpha and nothing else,
  // so a dimmed button can still be tapped.
  if (!row.Sprite_Upgrade) return;
  const float dim = RequiredService<Database_Etc>().Get_Alpha_Deactive();
  row.Sprite_Upgrade->SetAlpha(row.Value_Need <= row.Value_Now ? 1.0f : dim);
}

}  // namespace

// ---- Currency row ----

void Btn_1_Ability::SetUI() {
  if (!Read(*this)) return;
  // The rules name the currency of this ability, and HeldCurrency turns that code into an amount.
  // CheckBtn compares against it at the end, so it must be stored by then.
  Value_Now = HeldCurrency(RequiredService<DataBaseScript>().Get_Type_Ability_Need_Index(Numb));
  // Shows the step a purchase would bring: at level 5 the left figure is that of level 5 and the
  // green one that of level 6.
  if (Label_Value)
    Label_Value->SetText(f_string + NumberFormat::General(Now_Data) + b_string + " -> [99ff00]" + f_string +
                         NumberFormat::General(Next_Data) + b_string);
  if (Label_UpgradePrice)
    Label_UpgradePrice->SetText(RequiredService<DataBaseScript>().Get_String_Number_Gold(Value_Need));
  // The same level 7 reads "Lv.7" on a row with Bool_Firestone set and "+7" on the others.
  if (Label_Lv) Label_Lv->SetText((Bool_Firestone ? "Lv." : "+") + std::to_string(This_Lv));
  DrawCap(*this, NumberFormat::General(Now_Data));
  CheckBtn();
}

void Btn_1_Ability::CheckBtn() { Check(*this); }

void Btn_1_Ability::OnFirstFrame() {
  SetUI();
  // Set after the first draw, and from then on OnEnable redraws the row.
  StartBool = true;
}

// An enable that comes before the first frame draws nothing, because OnFirstFrame does that draw.
void Btn_1_Ability::OnEnable() {
  if (StartBool) SetUI();
}

const engine::MethodTable* Btn_1_Ability::Methods() const {
  // Built on the first call and shared by all rows of this class; being static, it outlives the
  // call, so its address can be returned.
  static const auto table = engine::MethodTable::Of<Btn_1_Ability>({
      {"SetUI", &Btn_1_Ability::SetUI},
      {"CheckBtn", &Btn_1_Ability::CheckBtn},
  });
  return &table;
}

// ---- Material row ----

void Btn_1_Ability_Material::SetUI() {
  if (!Read(*this)) return;
  // Here the rules' code is used directly as a material number, for the stock as well as for the
  // icon, with no currency switch in between.
  const std::int32_t material = RequiredService<DataBaseScript>().Get_Type_Ability_Need_Index(Numb);
  const Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  Value_Now = wallet ? wallet->Now_Material(material) : 0;
  if (Label_Value)
    Label_Value->SetText(f_string + Grouped(Now_Data) + b_string + " -> [99ff00]" + f_string + Grouped(Next_Data) +
                         b_string);
  // The price label takes the stock along with the price, where the currency row shows the price
  // alone.
  if (Label_UpgradePrice && SceneService<Database_Etc>())
    Label_UpgradePrice->SetText(
        RequiredService<Database_Etc>().Get_String_Txt_Now_Need_Full_Green(Value_Now, Value_Need));
  // The material icon comes from the equipment manager, asked for type 100 with the material
  // number as the item.
  if (Sprite_Icon_Upgrade && SceneService<DB_Equipment_Manager>())
    Sprite_Icon_Upgrade->SetSpriteName(
        RequiredService<DB_Equipment_Manager>().Get_Sprite_Name_Equipment(100, material));
  if (Label_Lv) Label_Lv->SetText("+" + std::to_string(This_Lv));
  DrawCap(*this, Grouped(Now_Data));
  CheckBtn();
}

void Btn_1_Ability_Material::CheckBtn() { Check(*this); }

// Tests neither price nor cap: the tap is passed on even while the sprite is dimmed. Without a
// Lobby_Hero in the scene it does nothing.
void Btn_1_Ability_Material::toupgrade_ability() {
  if (Lobby_Hero* part = SceneService<Lobby_Hero>()) part->toupgrade_ability_material(Numb);
}

void Btn_1_Ability_Material::OnFirstFrame() {
  SetUI();
  StartBool = true;
}

void Btn_1_Ability_Material::OnEnable() {
  if (StartBool) SetUI();
}

const engine::MethodTable* Btn_1_Ability_Material::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_1_Ability_Material>({
      {"SetUI", &Btn_1_Ability_Material::SetUI},
      {"CheckBtn", &Btn_1_Ability_Material::CheckBtn},
      {"toupgrade_ability", &Btn_1_Ability_Material::toupgrade_ability},
  });
  return &table;
}
