// The passive list rows: each redraws from the record when shown and after every purchase.

#include "progression/Btn_Skill_Passive.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "core/tables/TableOf.h"
#include "data/RefSkill_Passive.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "progression/Lobby_Skills.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Sp.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "rules/Vocabulary.h"

using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// A price button: its currency icon, its price, and dimmed while the price is out of reach.
bool Price(const DataBaseScript& db, engine::Sprite* icon, engine::Sprite* face, engine::Label* label,
           std::int32_t type, std::int32_t index, std::string text, double price, double held) {
  // The three widgets are tested one by one, so a row may lack some of them and still get a
  // correct answer. A holding equal to the price is enough.
  if (icon) icon->SetSpriteName(db.Get_Item_Sprite_Name(type, index));
  if (label) label->SetText(std::move(text));
  const bool can = price <= held;
  if (face) face->SetAlpha(can ? 1.0f : 0.5f);
  return can;
}

}  // namespace

// ---- First list ----

void Btn_Skill_Passive::SetUI() {
  const DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  const GameData& record = RulesRecord::Get();
  // Cleared before the lookups, so the flags of an earlier draw do not stand while the row is
  // being read again.
  Bool_MaxLv = Bool_Can_Buy = Bool_Can_Upgrade = false;
  // Numb is the key for everything about this passive: its table row, its owned flag and level in
  // the record, and its icon name.
  const RefSkill_Passive& row = TableOf<RefSkill_Passive>(RulesTables::Get()).at(Numb);
  Bool_Owened = record.Skill_Passive[Numb];
  Now_Lv = record.Skill_Lv_Passive[Numb];
  Max_Lv = row.MAX_LV;
  name_int = row.S_NAME;
  rare_ = row.S_RARE;
  sp_index = row.SP_INDEX;
  sp_value = row.SP_VALUE;

  Buy_Type = row.TYPE_BUY;
  Buy_Type_Etc_Index = 0;
  Buy_Price = row.PRICE_BUY;
  // This amount is a snapshot. CheckBtn, the price label and the refusal message all use it until
  // the next SetUI.
  Value_Now_Have = db->Now_Item_By_Type(Buy_Type, Buy_Type_Etc_Index);
  // The price of the step up from Now_Lv: the first entry is the item number, the second the
  // amount. The item type is not part of it and is fixed at 0 below.
  const UpgradeNeed need = db->Get_Upgrade_Passive_Skill_Need_Material(Numb, Now_Lv);
  Upgrade_Type = 0;
  Buy_Upgrade_Etc_Index = need[0];
  Upgrade_Price = need[1];
  Value_Now_Have_Upgrade = db->Now_Item_By_Type(Upgrade_Type, Buy_Upgrade_Etc_Index);
  // A passive with a Max_Lv of 0 has no levels to buy: 0 >= 0 holds at once, so it goes straight
  // from the buy button to the maximum mark.
  Bool_MaxLv = Now_Lv >= Max_Lv;

  // The value is the table's base plus a bonus for the level. With a base of 10 and bonuses of 4
  // at this level and 6 at the next, the row shows 14 -> 16.
  sp_value_up_by_lv = db->Get_Plus_Passive_Skill_Sp_By_Lv(sp_index, sp_value, Now_Lv);
  sp_value_now_lv = sp_value + sp_value_up_by_lv;
  sp_value_next_lv = sp_value + db->Get_Plus_Passive_Skill_Sp_By_Lv(sp_index, sp_value, Now_Lv + 1);
  // Without a Database_Sp the three texts keep their default value, and the numbers are still
  // drawn.
  TextTriple texts{};
  if (Database_Sp* abilities = SceneService<Database_Sp>()) texts = abilities->Get_String_Ab_Name_Array(sp_index);
  f_string = texts[1];
  b_string = texts[2];
  String_Value_Now = f_string + std::to_string(sp_value_now_lv) + b_string;
  String_Value_Next = f_string + std::to_string(sp_value_next_lv) + b_string;
  // This plain value is what a passive not yet owned shows; the owned branch below writes over it.
  Text(Label_Value, String_Value_Now);
  String_Skill_Name = RulesText::Name(name_int) + "(" + db->Get_String_Rare_Name(rare_) + ")";

  if (Bool_Owened) {
    Text(Label_Lv, "Lv." + std::to_string(Now_Lv));
    // A passive without levels reads "(Lv.Max)", as "(Lv.0 / 0)" would tell the player nothing.
    Text(Label_Name, Max_Lv == 0
                         ? String_Skill_Name + " (Lv.Max)"
                         : String_Skill_Name + " (Lv." + std::to_string(Now_Lv) + " / " + std::to_string(Max_Lv) + ")");
    Text(Label_Value, Bool_MaxLv ? "[99FF66]" + String_Value_Now + "[-]"
                                 : String_Value_Now + " -> [99FF66]" + String_Value_Next + "[-]");
  } else {
    Text(Label_Lv, "");
    Text(Label_Name, String_Skill_Name);
  }
  const engine::Color colour = db->Get_Color_Star(rare_);
  if (engine::Label* l = Label_Name.Get()) l->SetColor(colour);
  if (engine::Sprite* s = Sprite_Round_Color.Get()) s->SetColor(colour);
  Text(Label_Infor, texts[0]);
  if (engine::Sprite* s = Sprite_Skill_Icon.Get()) s->SetSpriteName("sk_p_" + std::to_string(Numb));

  // The three conditions exclude one another, so one button shows at a time: buy while not owned,
  // then upgrade, then maximum.
  Show(Btn_Upgrade, Bool_Owened && !Bool_MaxLv);
  Show(Btn_Max, Bool_Owened && Bool_MaxLv);
  Show(Btn_Buy, !Bool_Owened);
  // Comes last because it compares the prices and holdings stored above.
  CheckBtn();
}

// Sets both price buttons, even the hidden one, from the figures of the last SetUI. After a
// purchase SetUI must run again; calling this alone would compare the old stock.
void Btn_Skill_Passive::CheckBtn() {
  const DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  Bool_Can_Buy = Price(*db, Sprite_Icon_Buy.Get(), Sprite_Buy.Get(), Label_BuyPrice.Get(), Buy_Type, 0,
                       db->Get_String_Number_Gold(Buy_Price), Buy_Price, Value_Now_Have);
  Bool_Can_Upgrade =
      Price(*db, Sprite_Icon_Upgrade.Get(), Sprite_Upgrade.Get(), Label_Upgrade_Price.Get(), Upgrade_Type,
            Buy_Upgrade_Etc_Index,
            db->Get_String_Number_Gold(Upgrade_Price) + " / " + db->Get_String_Number_Gold(Value_Now_Have_Upgrade),
            Upgrade_Price, Value_Now_Have_Upgrade);
}

// A price short keeps the button, dimmed: the tap says what is short.
void Btn_Skill_Passive::tobuy_p_skill() {
  // The flag and the figures in the message come from the same redraw, so the refusal agrees with
  // the dimmed button.
  if (!Bool_Can_Buy)
    return engine::Input::RefuseShort(
        std::string(Vocabulary::ItemWords(Buy_Type, Buy_Type_Etc_Index)) + " for this skill", Value_Now_Have,
        Buy_Price);
  if (Lobby_Skills* part = SceneService<Lobby_Skills>()) part->tobuy_p_skill(Numb);
}

// Works as tobuy_p_skill does, but from the upgrade flag and the upgrade figures. The cap is not
// tested here; at the cap the row hides its upgrade button.
void Btn_Skill_Passive::toupgrade_p_skill() {
  if (!Bool_Can_Upgrade)
    return engine::Input::RefuseShort("material for the upgrade", Value_Now_Have_Upgrade, Upgrade_Price);
  if (Lobby_Skills* part = SceneService<Lobby_Skills>()) part->toupgrade_p_skill(Numb);
}

void Btn_Skill_Passive::OnFirstFrame() {
  SetUI();
  StartBool = true;
}

// Enables before the first frame are skipped, since OnFirstFrame draws the row then.
void Btn_Skill_Passive::OnEnable() {
  if (StartBool) SetUI();
}

const engine::MethodTable* Btn_Skill_Passive::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Skill_Passive>({
      {"SetUI", &Btn_Skill_Passive::SetUI},
      {"CheckBtn", &Btn_Skill_Passive::CheckBtn},
      {"tobuy_p_skill", &Btn_Skill_Passive::tobuy_p_skill},
      {"toupgrade_p_skill", &Btn_Skill_Passive::toupgrade_p_skill},
  });
  return &table;
}

// ---- Second list ----

void Btn_Skill_Passive2::SetUI() {
  const DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  Bool_Can_Buy = false;
  Bool_Owened = RulesRecord::Get().Skill_Passive_2[Numb];
  // One array holds everything about the passive: entries 5 to 7 are the price's type, item number
  // and amount, and entries 2 to 4 are the parry figures used below.
  const PassiveSkill2Data data = db->Get_Passive_Skill2_Default_Data(Numb);
  const TextPair texts = db->Get_String_PSkill2_Name_Infor(Numb);
  Buy_Type = data[5];
  Buy_Type_Etc_Index = data[6];
  Buy_Price = data[7];
  Value_Now_Have = db->Now_Item_By_Type(Buy_Type, Buy_Type_Etc_Index);
  Text(Label_Name, texts[0]);
  Text(Label_Infor, texts[1]);
  // There are no levels in this list, so owning the passive is already the maximum and two buttons
  // cover both states.
  Show(Btn_Buy, !Bool_Owened);
  Show(Btn_Max, Bool_Owened);
  // Only a row marked Bool_Parry fills the three value labels: the first is a percentage, the
  // other two end in the text fetched as number 250.
  if (Bool_Parry) {
    const std::string sec = RulesText::Ui(250);
    Text(Label_Values[0], std::to_string(data[2]) + "%");
    Text(Label_Values[1], std::to_string(data[3]) + sec);
    Text(Label_Values[2], std::to_string(data[4]) + sec);
  }
  CheckBtn();
}

void Btn_Skill_Passive2::CheckBtn() {
  const DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  // Unlike in the first list, the item number goes to the icon lookup as well, so a price in a
  // numbered item shows that item's picture.
  Bool_Can_Buy = Price(*db, Sprite_Icon_Buy.Get(), Sprite_Buy.Get(), Label_BuyPrice.Get(), Buy_Type, Buy_Type_Etc_Index,
                       db->Get_String_Number_Gold(Buy_Price), Buy_Price, Value_Now_Have);
}

// A tap while the price is short does nothing here and gives no message.
void Btn_Skill_Passive2::tobuy_p_skill() {
  if (Bool_Can_Buy)
    if (Lobby_Skills* part = SceneService<Lobby_Skills>()) part->tobuy_p_skill2(Numb);
}

void Btn_Skill_Passive2::OnFirstFrame() {
  SetUI();
  StartBool = true;
}

void Btn_Skill_Passive2::OnEnable() {
  if (StartBool) SetUI();
}

const engine::MethodTable* Btn_Skill_Passive2::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Skill_Passive2>({
      {"SetUI", &Btn_Skill_Passive2::SetUI},
      {"CheckBtn", &Btn_Skill_Passive2::CheckBtn},
      {"tobuy_p_skill", &Btn_Skill_Passive2::tobuy_p_skill},
  });
  return &table;
}
