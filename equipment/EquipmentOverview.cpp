/*
 * Turns the save record and the rules' totals into icons, colours and text. Enabling the sheet
 * runs three passes that don't depend on each other: SetUI for the worn items and stocks,
 * SetUI_Data_1 for the main totals and SetUI_Data_2 for the finer ones. Each pass looks up its own
 * services and leaves its part of the sheet as it was when one is missing. Within SetUI, item
 * drawing ends in Slot or SlotEmpty, and slots that may be vacant are emptied before they are
 * filled, so nothing from an earlier draw stays behind.
 */
#include "equipment/EquipmentOverview.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "core/text/NumberFormat.h"
#include "data/RefShield.h"
#include "data/RefSkin.h"
#include "data/RefWeapon.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/PanelKit.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"

using engine::widgets::kGreen;
using engine::widgets::Show;
using engine::widgets::Text;
using panel_kit::Entry;

namespace {

// Marks an evade value that has reached its maximum.
constexpr engine::Color kOverRed{1, 0, 0, 1};

std::string Int(std::int64_t n) { return std::to_string(n); }
// A float as the sheet writes it: up to seven significant digits, no trailing zeros.
std::string Real(float value) { return NumberFormat::General(value); }

}  // namespace

void UI_INFOR_EQUIPMENT::OnEnable() {
  SetUI();
  SetUI_Data_1();
  SetUI_Data_2();
}

// The plus label is blanked, not hidden, so Slot only has to write a text to bring it back.
void UI_INFOR_EQUIPMENT::SlotEmpty(std::int32_t position) {
  Show(Entry(Sprite_Equipments, position), false);
  Show(Entry(Sprite_Equipments_Color, position), false);
  Text(Entry(Label_Plus, position), "");
}

// Activates both sprites again because SlotEmpty may have switched them off. Icon and frame are
// checked separately, so a position that lacks one still shows the other.
void UI_INFOR_EQUIPMENT::Slot(std::int32_t position, const std::string& icon, engine::Color frame,
                              const std::string& plus) {
  if (engine::Sprite* s = Entry(Sprite_Equipments, position)) {
    s->Object().SetActive(true);
    s->SetSpriteName(icon);
  }
  if (engine::Sprite* s = Entry(Sprite_Equipments_Color, position)) {
    s->Object().SetActive(true);
    s->SetColor(frame);
  }
  Text(Entry(Label_Plus, position), plus);
}

// A weapon or shield list entry; an empty entry (or one whose row is missing) shows as empty.
void UI_INFOR_EQUIPMENT::DrawListEntry(std::int32_t position, std::int32_t type, std::int32_t index,
                                       std::int32_t plus) {
  const DataTables& tables = RulesTables::Get();
  // Doubles as the found flag: it stays null when no row matches, and otherwise points at the
  // rarity inside the table row. Type 1 looks in the weapon table, any other type in the shield
  // table.
  const std::int32_t* rare = nullptr;
  if (type == 1) {
    if (const RefWeapon* row = TableOf<RefWeapon>(tables).Find(index)) rare = &row->ITEM_RARE;
  } else if (const RefShield* row = TableOf<RefShield>(tables).Find(index)) {
    rare = &row->ITEM_RARE;
  }
  if (!rare) {
    // Index 0 is the ordinary empty entry and stays quiet; only a nonzero index without a row is
    // reported.
    if (index != 0)
      engine::Log::Error("Equipment overview: list entry holds " + Int(index) + ", which names no " +
                         (type == 1 ? "weapon" : "shield") + "; shown empty");
    SlotEmpty(position);
    return;
  }
  // Sprite names are built from the index: weapon 12 at plus 3 gives icon "wp_12" and text "+3",
  // shield 12 gives "sd_12".
  Slot(position, (type == 1 ? "wp_" : "sd_") + Int(index), RequiredService<DataBaseScript>().Get_Color_Star(*rare),
       "+" + Int(plus));
}

// The pet or the sword soul: icon, frame, plus and level ("Lv.Max" in green at its cap).
void UI_INFOR_EQUIPMENT::DrawCompanion(std::int32_t type, std::int32_t e, std::int32_t plus, std::int32_t level,
                                       engine::Label* levelLabel) {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  DB_Equipment_Manager& db = RequiredService<DB_Equipment_Manager>();
  // The type is also the slot position, and the rarity found here decides both the frame colour
  // and the level cap.
  const std::int32_t r = db.Get_Rare_Equipments(type, e);
  Slot(type, db.Get_Sprite_Name_Equipment(type, e), rules.Get_Color_Star(r), "+" + Int(plus));
  // Resets text and colour first, because the plain level line below passes no colour and the
  // label may have been drawn green at the cap before.
  Text(levelLabel, "", engine::Color::White());
  const std::int32_t cap = type == 15 ? rules.Get_Max_Lv_Pet(r) : rules.Get_Max_Lv_Soul(r);
  if (level > 0) Text(levelLabel, "Lv." + Int(level));
  // Overwrites the line just written: with a cap of 30, level 29 reads "Lv.29", level 30 reads
  // "Lv.Max", and level 0 stays blank.
  if (level > 0 && level >= cap) Text(levelLabel, "Lv.Max", kGreen);
}

void UI_INFOR_EQUIPMENT::SetUI() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  if (!rules || !db) return;
  const GameData& record = RulesRecord::Get();

  // Portrait (the avatar's when one is worn) and skin.
  Equiped_e16 = record.Equiped_16_Honor;
  // The same name serves the skin icon and, while no type 16 item is worn, the portrait. Skin 4
  // gives "h4".
  const std::string skin = "h" + Int(record.Equiped_Skin);
  if (engine::Sprite* s = Sprite_Skin_Icon.Get())
    s->SetSpriteName(Equiped_e16 > 0 ? db->Get_Sprite_Name_Equipment(16, Equiped_e16) : skin);
  if (engine::Sprite* s = Sprite_Eq_Skin.Get()) s->SetSpriteName(skin);
  if (engine::Sprite* s = Sprite_Eq_Skin_Color.Get()) {
    // The frame colour comes from the skin's rarity row. Without a row the frame keeps its colour
    // and the error is logged.
    if (const RefSkin* row = TableOf<RefSkin>(RulesTables::Get()).Find(record.Equiped_Skin))
      s->SetColor(rules->Get_Color_Star(row->S_RARE));
    else
      engine::Log::Error("Equipment overview: worn skin " + Int(record.Equiped_Skin) + " is not in refSkin");
  }
  for (std::int32_t k = 0; k < 4; k++) Text(Entry(Label_Potion_Have, k), Int(record.Potion_Have[k]));

  // The first two positions are crossed: weapon entry 0 is the main weapon and goes to position 1,
  // entry 1 is the support weapon and goes to position 0.
  DrawListEntry(1, 1, record.Inven_Weapon_Index[0], record.Inven_Weapon_Plus[0]);
  DrawListEntry(0, 1, record.Inven_Weapon_Index[1], record.Inven_Weapon_Plus[1]);
  DrawListEntry(2, 2, record.Inven_Shield_Index[0], record.Inven_Shield_Plus[0]);
  // Hides the icons only; frames and plus texts of these positions are cleared one by one below.
  for (std::int32_t p = 3; p <= 16; p++) Show(Entry(Sprite_Equipments, p), false);

  // The plain kinds: the worn item with its plus level (+0 too).
  auto plain = [&](std::int32_t t) {
    // Clearing comes first so that the early return for nothing worn (0) leaves an empty slot.
    SlotEmpty(t);
    const std::int32_t e = db->Get_Eq_Equiped_and_toEquip(t, false, 0, 0);
    if (e == 0) return;
    Slot(t, db->Get_Sprite_Name_Equipment(t, e), rules->Get_Color_Star(db->Get_Rare_Equipments(t, e)),
         "+" + Int(db->Get_Eq_Plus_and_toPlus(t, e, false, 0)));
  };
  for (std::int32_t t = 3; t <= 12; t++) plain(t);

  // Charms: every owned one counts; the sheet shows how many.
  SlotEmpty(13);
  // The bracketed codes colour only the owned count: 7 of 40 reads "7 / 40" with the 7 in green.
  Text(Label_Charm_Now.Get(), "[99FF66]" + Int(db->Get_Eq_Unlocked_Number(13)) + "[-] / " + Int(db->MAX_EQ_INDEX[13]));
  plain(14);

  SlotEmpty(15);
  Text(Label_Pet_Lv.Get(), "");
  // The worn index also picks the pet's entry in the plus and level arrays, so 0, meaning none,
  // must not get past this test.
  if (const std::int32_t e = record.Equiped_15_Pet; e != 0)
    DrawCompanion(15, e, record.Eq_15_Pet_Plus[e], record.Eq_15_Pet_Level[e], Label_Pet_Lv.Get());

  SlotEmpty(16);
  if (const std::int32_t e = record.Equiped_16_Honor; e != 0)
    Slot(16, db->Get_Sprite_Name_Equipment(16, e), rules->Get_Color_Star(db->Get_Rare_Equipments(16, e)),
         "+" + Int(record.Eq_16_Honor_Plus[e]));

  SlotEmpty(17);
  Text(Label_Soul_Lv.Get(), "");
  if (const std::int32_t e = record.Equiped_17_Swordsoul; e != 0)
    DrawCompanion(17, e, record.Eq_17_Swordsoul_Plus[e], record.Eq_17_Soul_Level[e], Label_Soul_Lv.Get());

  SlotEmpty(18);
  // This type is drawn without a plus level, hence the empty text.
  if (const std::int32_t e = record.Equiped_18_Tb; e != 0)
    Slot(18, db->Get_Sprite_Name_Equipment(18, e), rules->Get_Color_Star(db->Get_Rare_Equipments(18, e)), "");

  const std::int32_t n = record.Now_Advanturer;
  // Fetched before the test on n because the grade line below is written in this colour even when
  // the slot stays empty.
  const engine::Color grade = rules->Get_Color_Advanturer_Grade(n);
  SlotEmpty(19);
  if (n > 0) Slot(19, db->Get_Sprite_Name_Equipment(19, n), grade, "");
  Text(Label_Advanturer.Get(), RulesText::Ui(1018) + " : " + rules->Get_String_Advanturer_Grade(n), grade);
  if (engine::Sprite* s = Sprite_Advanturer.Get()) s->SetSpriteName(db->Get_Sprite_Name_Equipment(19, n));

  // Type 21 has no slot position on the sheet, so only its owned count and maximum appear.
  Text(Label_Artifact_Now.Get(),
       "[99FF66]" + Int(db->Get_Eq_Unlocked_Number(21)) + "[-] / " + Int(db->MAX_EQ_INDEX[21]));
}

void UI_INFOR_EQUIPMENT::SetUI_Data_1() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  Text(LABEL_POWER.Get(), rules->Get_String_Number_Gold(rules->Get_Total_Power()));
  std::string damage = rules->Get_String_Number_Gold(rules->Get_Total_Damage(1, 0));
  // The bonus is appended only when positive; at 15 the text ends in "(+15%)" with "+15%" in
  // green.
  if (const std::int32_t q = rules->Get_Total_Damage_Persent(); q > 0) damage += "([99FF66]+" + Int(q) + "%[-])";
  Text(LABEL_DAM.Get(), damage);
  Text(LABEL_HP.Get(), rules->Get_String_Number_Gold(rules->Get_Total_Hp()));
  // The rules give a fraction and the decimals are cut, not rounded: 0.257 shows as "+25%".
  Text(LABEL_AT_SPEED.Get(), "+" + Int(engine::TruncToInt(100.0f * rules->Get_Total_Attack_Speed_Up())) + "%");
  const std::int32_t defence = rules->Get_Total_Defense(), reduction = rules->Get_Total_Reduction();
  Text(LABEL_DEF.Get(), Int(defence));
  // Defence and reduction are point totals; each is turned into a fraction and then into a whole
  // percentage.
  const std::int32_t p = rules->Get_Persent_Float_To_Int(rules->Get_Total_Defense_Float_by_Def(defence));
  const std::int32_t r = rules->Get_Persent_Float_To_Int(rules->Get_Total_Reduction_Float_by_Reduct(reduction));
  std::string line = "(" + RulesText::Ui(919) + " [99ff00]" + Int(p) + "%[-]";
  // The defence share is printed even at 0, the reduction share only above it. With 12 and 5 the
  // line ends in "12% / 5%)", with 12 and 0 in "12%)".
  if (r > 0) line += " / [00BFFF]" + Int(r) + "%[-]";
  Text(LABEL_DAMDOWN.Get(), line + ")");
}

void UI_INFOR_EQUIPMENT::SetUI_Data_2() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  Text(LABEL_WEIGHT.Get(), Int(rules->Get_Total_Weight()));
  Text(LABEL_REDUCTION.Get(), Int(rules->Get_Total_Reduction()));
  Text(LABEL_ACCURACY.Get(), Real(rules->Get_Total_Hit_Success(0)) + "%");
  const float miss = rules->Get_Total_Miss();
  // Reaching the maximum is enough for red: with a maximum of 60, 59.5 is grey and 60 is red.
  Text(LABEL_EVADE.Get(), Real(miss) + "%",
       miss >= static_cast<float>(rules->Get_Max_Miss()) ? kOverRed : rules->Get_Color_Gray_Text());
  Text(LABEL_POTION_UP.Get(),
       Int(rules->Get_Red_Potion_Recovery()) + "([99FF66]+" + Real(rules->Get_Total_Potion_Ability()) + "[-]%)");
  Text(LABEL_GET_ITEM.Get(), "+" + Real(rules->Get_Total_Get_Item()) + "%");
  Text(LABEL_GET_GOLD.Get(), "+" + Real(rules->Get_Total_Get_Gold()) + "%");
  Text(LABEL_REGIST.Get(), Real(rules->Get_Total_Regist()) + "%");
  Text(LABEL_MAGIC_HIT.Get(), Real(rules->Get_Total_Magic_Hit_Success()) + "%");
  // A fraction, unlike the neighbouring values that are printed as they come: 0.15 shows as "15%".
  Text(LABEL_SKILL_COLDTIME.Get(), Real(100.0f * rules->Get_Total_Reduce_Coldtime()) + "%");
  Text(Label_GetExp.Get(), "+" + Int(rules->Get_Total_Exp_Up()) + "%");
  Text(Label_Antimagic.Get(), Int(rules->Get_Total_AntiMagic()));
  Text(Label_Cri_Per.Get(), Real(rules->Get_Total_Cri_Per(0)) + "%");
  Text(Label_Cri_Dam.Get(), Real(rules->Get_Total_Cri_Dam(0)) + "%");
  Text(Label_Double_Per.Get(), Real(rules->Get_Total_Double_Per(0)) + "%");
  Text(Label_Block_Per.Get(), Real(rules->Get_Total_Block()) + "%");
}

const engine::MethodTable* UI_INFOR_EQUIPMENT::Methods() const {
  // Built once on the first call and shared by every instance; it ties each name to its method so
  // the passes can be called by name.
  static const auto table = engine::MethodTable::Of<UI_INFOR_EQUIPMENT>({
      {"SetUI", &UI_INFOR_EQUIPMENT::SetUI},
      {"SetUI_Data_1", &UI_INFOR_EQUIPMENT::SetUI_Data_1},
      {"SetUI_Data_2", &UI_INFOR_EQUIPMENT::SetUI_Data_2},
  });
  return &table;
}
