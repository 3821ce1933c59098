// The skill screens' manager: the redraws of the ability and passive rows, and the potion
// screen with its orb purchases and advances.

#include "progression/Lobby_2_Skill_Manager.h"

#include <string>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/save/GameData.h"
#include "core/text/NumberFormat.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/UIEF_W_Script.h"
#include "progression/Btn_1_Ability.h"
#include "progression/Btn_Potion_Orbs.h"
#include "progression/Btn_Skill_Passive.h"
#include "progression/Set_Star_Grade.h"
#include "progression/SkillOrbs.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"

// Redraws the ability, passive and potion rows and carries out the two purchases of the potion
// screen. SetUI_Potion is the centre: it draws the potion chosen in State_Select_Potion and leaves
// its rarity, advance price and coin count in fields. The purchase handlers read some of those
// fields back, so a redraw has to come before them; OnFirstFrame makes the first one. A successful
// purchase ends in AfterPotion, which saves and then redraws, so the fields follow the new record.
Lobby_2_Skill_Manager* Lobby_2_Skill_Manager::instance = nullptr;

using engine::widgets::Show;
using engine::widgets::Text;

namespace {}  // namespace

// Lends the passive rows' anchors to the hook for as long as the lease is held. The lambda
// captures this, so it may be called only while this component lives.
void Lobby_2_Skill_Manager::OnCreate() {
  // The effect spawner finds a passive row's anchor by list and passive number.
  anchorLease_ =
      LobbyUpHooks::PassiveSkillAnchor.Hold(this, [this](std::int32_t list, std::int32_t cell) -> engine::SceneObject* {
        // List 1 means the first passive list and any other number falls through to the second. A
        // row that is not there gives a null anchor, which the caller must expect.
        if (list == 1) {
          const Btn_Skill_Passive* row = UI_INVENS_SKILL_PASSIVE_DIVS.At(cell);
          return row ? row->Pos_Skill.Get() : nullptr;
        }
        const Btn_Skill_Passive2* row = UI_INVENS_SKILL_PASSIVE2_DIVS.At(cell);
        return row ? row->Pos_Skill.Get() : nullptr;
      });
}

void Lobby_2_Skill_Manager::OnFirstFrame() { SetUI_Potion(); }

// Each row draws itself; the ability rows and the material rows are refreshed together, so neither
// set is left showing an older state than the other.
void Lobby_2_Skill_Manager::SetUI_Ability() {
  UI_INVENS_ABILITY_DIVS.Each([](std::int32_t, Btn_1_Ability& row) { row.SetUI(); });
  UI_INVENS_ABILITY_MATERIAL_DIVS.Each([](std::int32_t, Btn_1_Ability_Material& row) { row.SetUI(); });
}

void Lobby_2_Skill_Manager::SetUI_Passive_Skill() {
  UI_INVENS_SKILL_PASSIVE_DIVS.Each([](std::int32_t, Btn_Skill_Passive& row) { row.SetUI(); });
  UI_INVENS_SKILL_PASSIVE2_DIVS.Each([](std::int32_t, Btn_Skill_Passive2& row) { row.SetUI(); });
}

// ---- Potion screen ----

void Lobby_2_Skill_Manager::SetUI_Potion() {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  GameData& record = RulesRecord::Get();
  // The selection indexes the record, the texts and both panel lists, so it must be a potion
  // number; the loop below draws numbers 0 to 2.
  const std::int32_t s = State_Select_Potion;
  // Everything is switched off first and only the selected entry back on, so the result does not
  // depend on which potion was shown before.
  for (const auto* list : {&Invens_Potion, &Select_Potion})
    list->Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
  for (const auto* list : {&Invens_Potion, &Select_Potion})
    if (engine::SceneObject* o = list->At(s)) o->SetActive(true);
  // The selector entries show each potion in its own rarity, not in that of the selected one. Has
  // is asked before At, so a list with fewer than three sprites just leaves those undrawn.
  for (std::int32_t p = 0; p < 3; p++) {
    const std::int32_t rare = record.Potion_Rare[p];
    const engine::Color colour = db.Get_Color_Star(rare);
    for (const auto* list : {&Sprite_Frame_Potions, &Sprite_Bg_Potions})
      if (list->Has(p))
        if (engine::Sprite* sprite = list->At(p)) sprite->SetColor(colour);
    if (Sprite_Icon_Potions.Has(p))
      if (engine::Sprite* icon = Sprite_Icon_Potions.At(p)) icon->SetSpriteName(db.Get_Sprite_Name_Potion(p, rare));
  }

  // These values outlive the redraw: toadvance_potion charges the price stored here instead of
  // looking it up again.
  Now_Rare_Potion = record.Potion_Rare[s];
  Max_Rare_Potion = db.Get_Max_Rare_Potion();
  Need_Price_Advance_Potion = db.Get_Price_Potion_Advance(Now_Rare_Potion);
  // Without a wallet the coin count is 0, which leaves the advance button dimmed for any price
  // above zero.
  const Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  Now_Have_Advance_Potion = wallet ? wallet->Now_Bosscoin() : 0;

  const engine::Color colour = db.Get_Color_Star(Now_Rare_Potion);
  if (engine::Sprite* sprite = Sprite_Potion.Get())
    sprite->SetSpriteName(db.Get_Sprite_Name_Potion(s, Now_Rare_Potion));
  Sprite_Frame_Potion.Each([&](std::int32_t, engine::Sprite& frame) { frame.SetColor(colour); });
  if (Set_Star_Grade* stars = Star_Potion.Get()) stars->SetStar_Ob(Now_Rare_Potion);

  // The texts are used by position: 0 is the name, 1 the description, 2 to 4 the label, prefix and
  // suffix of the first value, 5 and 7 the label and suffix of the second.
  const auto texts = db.Get_String_Name_Potions_Data(s);
  Text(Label_Potion_Name, texts[0]);
  Text(Label_Potion_Infor, texts[1]);
  const auto values = db.Get_Potion_Final_Value_Data(s);
  // The bracketed codes colour the span up to [-]. With prefix "+", value 30 and suffix "%", the
  // text after the label reads [99ff00]+30%[-].
  std::string first = texts[2] + " [99ff00]" + texts[3] + NumberFormat::General(values[0]) + texts[4] + "[-]";
  // Only potion 0 shows these bonuses, and each only when above zero. A heal of 50 and an ability
  // of 12 append " + 50 ([00DDFF]+12%[-])".
  if (s == 0) {
    const std::int32_t heal = db.Get_Red_Potion_Heal_Plus();
    const float ability = db.Get_Total_Potion_Ability();
    if (heal > 0) first += " + " + std::to_string(heal);
    if (ability > 0) first += " ([00DDFF]+" + NumberFormat::General(ability) + "%[-])";
  }
  Text(Label_Potion_Ab_0, first);
  Text(Label_Potion_Ab_1, texts[5] + " [BC00FF]+" + NumberFormat::General(values[1]) + texts[7] + "[-]");
  Text(Label_Potion_Cd,
       RulesText::Ui(143) + " : [99ff00]" + std::to_string(db.Get_Potion_Coldtime(s)) + RulesText::Ui(250) + "[-]");

  // Exactly one of the three buttons is asked to show. At the top rarity it is the max button,
  // whatever Can_Potion_Advance answers; below it, the answer chooses between the advance and the
  // locked button.
  Bool_Can_Advance_Potion = db.Can_Potion_Advance(s);
  const bool top = Now_Rare_Potion >= Max_Rare_Potion;
  Show(BTN_ADVANCE_POTION, !top && Bool_Can_Advance_Potion);
  Show(BTN_LOCKED_ADVANCE_POTION, !top && !Bool_Can_Advance_Potion);
  Show(BTN_MAXLV_ADVANCE_POTION, top);
  // Too few coins only dim the button's face. The refusal itself is made in toadvance_potion when
  // it is tapped.
  if (engine::Sprite* face = Sprite_Btn_Advance.Get())
    face->SetAlpha(Now_Have_Advance_Potion >= Need_Price_Advance_Potion ? 1.0f : 0.5f);
  Text(Label_Price_Advance, db.Get_String_Number_Gold(Need_Price_Advance_Potion));
  SetUI_Inven_Potion_Orbs();
}

void Lobby_2_Skill_Manager::SetUI_Inven_Potion_Orbs() {
  Invens_Potion_Orbs.Each([](std::int32_t, Btn_Potion_Orbs& row) { row.SetUI(); });
}

// The selection is stored before the redraw because SetUI_Potion reads it. While input is closed
// the tap changes nothing.
void Lobby_2_Skill_Manager::toselect_potion_tap(std::int32_t numb) {
  if (!State_Manager::InputOpen()) return;
  State_Select_Potion = numb;
  SetUI_Potion();
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->MAKE_HUD_EF_SELECT_POTION();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

namespace {

// The shared ending of both purchases. The caller must have finished with the record and the
// wallet, since the save comes first; the redraw then refreshes rarity, price and coins. The
// effect and the sound are left out when their services are absent.
void AfterPotion(Lobby_2_Skill_Manager& screen, Lobby_Wallet& lobby) {
  lobby.SAVE_DATA_POWER_Change_With_Popup();
  screen.SetUI_Potion();
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->MAKE_HUD_EF_UPGRADE_POTION();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Upgrade(0);
}

}  // namespace

// Raises the selected potion by one rarity for boss coins. Every test stands before the first
// payment, so a tap that is turned down leaves coins, rarity and orbs as they were.
void Lobby_2_Skill_Manager::toadvance_potion() {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  const std::int32_t s = State_Select_Potion;
  // A reference into the record, so the raised rarity below lands in the data that AfterPotion
  // saves.
  std::int32_t& rare = RulesRecord::Get().Potion_Rare[s];
  if (!db.Can_Potion_Advance(s)) return;
  // The coins held at the tap, not those of the last redraw.
  if (lobby->Now_Bosscoin() < Need_Price_Advance_Potion)
    return engine::Input::RefuseShort("boss coins for the advance", lobby->Now_Bosscoin(), Need_Price_Advance_Potion);
  // The price must be used before AfterPotion runs, because its redraw overwrites the field with
  // the price at the new rarity.
  lobby->Minus_Bosscoin(Need_Price_Advance_Potion);
  rare = amounts::Grow(rare, 1);
  // The new rarity starts with none of its orbs owned. Where PotionOrbs::Of gives null there is
  // nothing to clear.
  if (SaveArray<bool>* orbs = PotionOrbs::Of(RulesRecord::Get(), s)) orbs->Fill(false);
  AfterPotion(*this, *lobby);
}

void Lobby_2_Skill_Manager::toupgrade_orbs(std::int32_t potion_index, std::int32_t orbs_index) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  GameData& record = RulesRecord::Get();
  // The price holds three material numbers at 0 to 2, their amounts at 3 to 5 and the gold at 6.
  // For example {4, 7, 9, 10, 5, 1, 2000} asks 10 of material 4, 5 of material 7, 1 of material 9
  // and 2000 gold.
  const OrbMaterial price =
      RequiredService<DataBaseScript>().GetData_Potion_Orbs_Material(potion_index, orbs_index, Now_Rare_Potion);
  // The test reads the record, the payment goes to the wallet: the save after every lobby
  // payment makes them agree, and idle gold not yet saved only makes the test stricter.
  Value_Now_Gold = record.gold;
  Value_Need_Gold = price[6];
  if (Value_Now_Gold < Value_Need_Gold)
    return engine::Input::RefuseShort("gold for this orb", Value_Now_Gold, Value_Need_Gold);
  // All three materials are tested before any is spent, so a shortage in the last one costs
  // nothing. Only the Need and Now fields have changed by then.
  for (std::size_t i = 0; i < 3; i++) {
    Need_index_Mat[i] = price[i];
    Need_Have_Mat[i] = price[3 + i];
    // Fractions do not count: a stock of 9.8 is read as 9 and falls short of a need of 10.
    Now_Have_Mat[i] = engine::TruncToInt(record.Material_Have[price[i]]);
    if (Now_Have_Mat[i] < Need_Have_Mat[i])
      return engine::Input::RefuseShort("material for this orb", Now_Have_Mat[i], Need_Have_Mat[i]);
  }
  std::int32_t& level = record.Potion_Lv[potion_index];
  if (SaveArray<bool>* orbs = PotionOrbs::Of(record, potion_index)) {
    bool& owned = (*orbs)[orbs_index];  // checked before anything is paid
    owned = true;
  }
  // The potion's level goes up by one for an orb bought, whichever orb it is. toadvance_potion
  // clears the orb flags but leaves this level alone.
  level = amounts::Grow(level, 1);
  for (std::size_t i = 0; i < 3; i++) lobby->Minus_Material(price[i], price[3 + i]);
  lobby->Minus_Gold(Value_Need_Gold);
  lobby->SetUI_Material();
  AfterPotion(*this, *lobby);
}

// The table is a static local, built on the first call and shared afterwards. Its strings are
// lookup keys, so renaming one breaks whoever calls by that name, even if the method itself stays.
const engine::MethodTable* Lobby_2_Skill_Manager::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_2_Skill_Manager>({
      {"SetUI_Ability", &Lobby_2_Skill_Manager::SetUI_Ability},
      {"SetUI_Passive_Skill", &Lobby_2_Skill_Manager::SetUI_Passive_Skill},
      {"SetUI_Potion", &Lobby_2_Skill_Manager::SetUI_Potion},
      {"SetUI_Inven_Potion_Orbs", &Lobby_2_Skill_Manager::SetUI_Inven_Potion_Orbs},
      {"toselect_potion_tap", &Lobby_2_Skill_Manager::toselect_potion_tap},
      {"toadvance_potion", &Lobby_2_Skill_Manager::toadvance_potion},
      {"toupgrade_orbs", &Lobby_2_Skill_Manager::toupgrade_orbs},
  });
  return &table;
}
