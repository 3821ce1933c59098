// The lobby controller's skill page: the five skill tabs and the detail panel of the chosen
// skill, the orb purchases (five orbs per rarity, each one skill level) and the advance to the
// next rarity, and the purchases of the two passive lists. Every purchase pays from the wallet,
// changes the record, saves and redraws.

#include "progression/Lobby_Skills.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefSkill.h"
#include "data/RefSkill_Passive.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/TabGroup.h"
#include "lobby/UIEF_W_Script.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/SkillOrbs.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Sp.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "rules/Vocabulary.h"

using engine::widgets::kGrey;
using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// Draws the skill page from the saved record and applies the player's purchases to that record.
// Tab and skill choices only move the page's own state; SetUI_Skill then rebuilds the detail panel
// from Selected_Skill and the record. A purchase reads its price at the current rarity or level,
// refuses before paying when something is short, and makes its changes through references into the
// record, so they must come before the save. Orb purchases and advances end in RedrawPages and
// SetUI_Skill, passive purchases in AfterPassive.
std::string N(std::int64_t v) { return std::to_string(v); }

// Every page redrawn by the spine.
void RedrawPages(const Sibling<Lobby_Pages>& pages) { pages->SetUI(); }

// The detail panel's value line of skill k at level lv.
std::string ValueLine(const RefSkill& row, std::int32_t lv) {
  // The row's type picks the wording. With DAMAGE_STATIC_VALUE 100, a fixed bonus of 20,
  // DAMAGE_VALUE 150 and a level bonus of 30, the last form reads 100(+20) + 180%, colour codes
  // aside.
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  const std::string info = RulesText::Name(row.S_INFOR);
  const std::int32_t fixed = row.DAMAGE_STATIC_VALUE;
  const std::string plus = N(db.Get_Plus_Staic_Skill_Dam(fixed));
  // Tested on type and SP_INDEX together, so a type 4 row with an index other than 30 or 29 falls
  // through to the last form. The base value is widened to 64 bits before the level bonus is
  // added, which keeps the sum from overflowing 32 bits.
  if (row.S_TYPE == 4 && row.SP_INDEX == 30)
    return info + " [" + RulesText::Ui(525) + " : " + N(fixed) + "([6699FF]+" + plus + "[-]) + [99FF66]" +
           N(std::int64_t{row.SP_VALUE} + db.Get_Plus_Skill_Heal_by_Lv(row.SP_VALUE, lv)) + "[-]%]";
  // This form shows SP_VALUE as the table has it; the skill's level does not change the line.
  if (row.S_TYPE == 4 && row.SP_INDEX == 29)
    return info + " [" + RulesText::Ui(525) + " [99FF66]+" + N(row.SP_VALUE) + "[-]]";
  // Type 3 shows a time instead of damage: SP_TIME plus its level bonus, followed by the word for
  // seconds. The damage columns are left out.
  if (row.S_TYPE == 3)
    return info + " [" + RulesText::Ui(143) + " : [99FF66]" +
           N(std::int64_t{row.SP_TIME} + db.Get_Plus_Skill_Buff_by_Lv(row.SP_TIME, lv)) + "[-]" +
           db.Get_String_Text_Sec() + "]";
  return info + " [" + N(fixed) + "([6699FF]+" + plus + "[-]) + [99FF66]" +
         N(std::int64_t{row.DAMAGE_VALUE} + db.Get_Plus_Skill_Dam_by_Lv(row.DAMAGE_VALUE, lv)) + "[-]%]";
}

}  // namespace

// ---- The skill page ----

void Lobby_Skills::DrawTabs() {
  // This group has no tab faces to pass, hence the nullptr: SetUI_Skill colours the skill tabs by
  // rarity and places the selection mark itself.
  DrawTabGroup(UI_INVEN_2_SKILL, nullptr, UI_STATE_2_SKILL_TAP, TabLook::None);
  DrawTabGroup(UI_INVENS_2_SKILL, &Sprite_Tap_2_Skill, UI_STATE_2_SKILL, TabLook::GrayOrange);
  DrawTabGroup(UI_INVEN_2_1, &Sprite_UI_INVEN_2_1_Tap, UI_STATE_2_1, TabLook::Green);
  DrawTabGroup(UI_INVEN_2_2, &Sprite_UI_INVEN_2_2_Tap, UI_STATE_2_2, TabLook::Green);
}

// The three selectors each change their own group's state field; none of them sets Selected_Skill,
// so the detail panel keeps its skill when the player moves between lists.
void Lobby_Skills::select_tap_2(std::int32_t numb_) { SelectTab(UI_STATE_2_SKILL, numb_); }
void Lobby_Skills::select_tap_2_1(std::int32_t numb_) { SelectTab(UI_STATE_2_1, numb_); }
void Lobby_Skills::select_tap_2_2(std::int32_t numb_) { SelectTab(UI_STATE_2_2, numb_); }

void Lobby_Skills::OpenLobby() {
  Selected_Skill = 1;
  SetUI_Skill();
}

// Rebuilds the marks, the detail panel, the orbs and the advance button from the record and
// Selected_Skill. It buys nothing, so callers change the record or the selection first and then
// call it.
void Lobby_Skills::SetUI_Skill() {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  GameData& record = RulesRecord::Get();
  // Tabs count from 0 and skills from 1, so tab 0 takes the colour of Skill_Rare[1] and tab 4 that
  // of Skill_Rare[5]. All marks go off here so that the one switched on below is the only one lit.
  for (std::int32_t t = 0; t < 5; t++) {
    if (engine::SceneObject* mark = OB_SELECTED_SKILL_TAP.At(t)) mark->SetActive(false);
    if (engine::Sprite* face = Sprite_Skill_Color_TAP.At(t))
      face->SetColor(db.Get_Color_Star(record.Skill_Rare[t + 1]));
  }
  // The mark follows the open skill tab, not Selected_Skill.
  if (engine::SceneObject* mark = OB_SELECTED_SKILL_TAP.At(UI_STATE_2_SKILL_TAP)) mark->SetActive(true);
  Show(OB_LOCKED_ICON_SKILL, false);

  const std::int32_t k = Selected_Skill;
  engine::Sprite* icon = Sprite_Icon_Selected_Skill.Get();
  engine::Sprite* frame = Sprite_Color_Selected_Skill.Get();
  // Skill 0 means that none is chosen. It is handled apart so that no table row is looked up for
  // it: the pictures are hidden and the four labels emptied.
  if (k == 0) {
    if (icon) icon->Object().SetActive(false);
    if (frame) frame->Object().SetActive(false);
    for (auto* label : {&Label_Rare_Selected_Skill, &Label_Name_Selected_Skill, &Label_Value_Selected_Skill,
                        &Label_Coldtime_Selected_Skill})
      Text(*label, "");
  } else {
    const std::int32_t r = record.Skill_Rare[k];
    const std::int32_t lv = record.Skill_Lv[k];
    const RefSkill& row = TableOf<RefSkill>(RulesTables::Get()).at(k);
    const engine::Color colour = db.Get_Color_Star(r);
    if (icon) {
      // Switched on again because the branch for no skill may have hidden it.
      icon->Object().SetActive(true);
      // The picture is found by a name built from the skill number: skill 3 uses sk_3.
      icon->SetSpriteName("sk_" + N(k));
      icon->SetColor(engine::Color::White());
    }
    if (frame) {
      frame->Object().SetActive(true);
      frame->SetColor(colour);
    }
    Text(Label_Rare_Selected_Skill, db.Get_String_Rare_Name(r));
    Text(Label_Name_Selected_Skill, db.Get_String_Skill_Name(k));
    for (auto* label : {&Label_Rare_Selected_Skill, &Label_Name_Selected_Skill})
      if (engine::Label* l = label->Get()) l->SetColor(colour);
    Text(Label_Value_Selected_Skill, ValueLine(row, lv));
    Text(Label_Coldtime_Selected_Skill, RulesText::Ui(716) + " : (" + N(row.S_COOLTIME) + RulesText::Ui(250) + ")");

    // The array has six entries so that an index equals the rarity that opens the line; entries 0
    // and 1 are not read here.
    const std::array<std::int32_t, 6> lines = db.Get_Skill_Unlock_Text(k);
    for (std::int32_t j = 2; j <= 5; j++) {
      engine::Label* line = Label_Skill_Unlcoked.At(j);
      if (!line) continue;
      line->SetText(RequiredService<Database_Sp>().Get_String_Sp_Name(lines[j]));
      line->SetAlpha(r >= j ? 1.0f : 0.4f);
    }

    // Orbs are numbered 1 to 5 in the sprite list as in SkillOrbs, so entry 0 of the list is not
    // touched. An orb not yet owned is grey.
    for (std::int32_t o = 1; o <= 5; o++)
      if (engine::Sprite* orb = Sprite_Skill_Orbs.At(o))
        orb->SetColor(SkillOrbs::Owned(record, k, o) ? engine::Color::White() : kGrey);
    // Below rarity 7 exactly one of the two buttons shows, depending on whether the skill can
    // advance. From 7 on both conditions fail and neither shows.
    const bool all = db.Can_Skill_Advance(k);
    Show(BTN_SKILL_ADVANCE, r < 7 && all);
    Show(BTN_SKILL_ADVANCE_LOCKED, r < 7 && !all);

    const std::int32_t price = db.Get_Price_Skill_Advance(r);
    Text(Label_Price_Skill_Advance, db.Get_String_Number_Gold(price));
    // Too little gold only dims the button's face; toadvance_skill compares gold and price again
    // when it is pressed.
    const double gold = wallet_->Now_Gold();
    if (engine::Sprite* face = Sprite_Alpha_Skill_Advance.Get()) face->SetAlpha(gold < price ? 0.5f : 1.0f);
  }
  // The weapon and shield grids show the skill's change too.
  pages_->DrawGrids();
}

void Lobby_Skills::toselect_skill_tap(std::int32_t tap) {
  // While input is closed the tap is dropped before any state changes, so tab and skill stay in
  // step.
  if (!State_Manager::InputOpen()) return;
  UI_STATE_2_SKILL_TAP = tap;
  // Tab 2 selects skill 3. Both fields are set before the redraws, since DrawTabs reads the tab
  // and SetUI_Skill reads both.
  Selected_Skill = tap + 1;
  RedrawPages(pages_);
  SetUI_Skill();
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->MAKE_HUD_EF_SELECT_SKILL();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

// Chooses by skill number and leaves the open tab alone, so the pages need no redraw of their tab
// groups and the detail panel is enough.
void Lobby_Skills::toselect_skill(std::int32_t index) {
  Selected_Skill = index;
  SetUI_Skill();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

namespace {

// One orb of skill k: paid from the wallet at the skill's rarity, then owned and one level more.
void BuySkillOrb(Lobby_Skills& skills, Lobby_Wallet& wallet, const Sibling<Lobby_Pages>& pages, std::int32_t k,
                 std::int32_t orb) {
  GameData& record = RulesRecord::Get();
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  // Both looked up before anything is paid: a skill number outside the record pays nothing.
  std::int32_t& level = record.Skill_Lv[k];
  // Entries 0 to 2 are the material numbers, 3 to 5 the amounts in the same order, and 6 is the
  // gold. The price depends on the skill's present rarity, so the same orb can cost differently
  // after an advance.
  const OrbMaterial price = db.GetData_Skill_Orbs_Material(k, orb, record.Skill_Rare[k]);
  // All three materials and the gold are tested before the first payment, so a refusal leaves the
  // wallet as it was. Holdings are cut to whole numbers first: 9.8 counts as 9 and does not pay
  // for 10.
  for (std::size_t i = 0; i < 3; i++)
    if (const std::int32_t have = engine::TruncToInt(wallet.Now_Material(price[i])); have < price[3 + i])
      return engine::Input::RefuseShort("material for this orb", have, price[3 + i]);
  if (wallet.Now_Gold() < price[6]) return engine::Input::RefuseShort("gold for this orb", wallet.Now_Gold(), price[6]);
  for (std::size_t i = 0; i < 3; i++) wallet.Minus_Material(price[i], price[3 + i]);
  wallet.Minus_Gold(price[6]);
  SkillOrbs::Set(record, k, orb, true);
  // level refers into the record, so this changes the saved level. It must run before SAVE_DATA,
  // or the save would hold the payment and the orb without the level.
  level = amounts::Grow(level, 1);
  wallet.SAVE_DATA(true);
  RedrawPages(pages);
  skills.SetUI_Skill();
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->MAKE_HUD_EF_UPGRADE_SKILL();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
  skills.Skill_Popup_Text(k);
}

}  // namespace

// The argument carries the skill, so the orb number is fixed by which of the five methods is
// called. All the checks and payments are in BuySkillOrb.
void Lobby_Skills::upgrade_skill_orbs_1(std::int32_t skill_index) {
  BuySkillOrb(*this, *wallet_, pages_, skill_index, 1);
}
void Lobby_Skills::upgrade_skill_orbs_2(std::int32_t skill_index) {
  BuySkillOrb(*this, *wallet_, pages_, skill_index, 2);
}
void Lobby_Skills::upgrade_skill_orbs_3(std::int32_t skill_index) {
  BuySkillOrb(*this, *wallet_, pages_, skill_index, 3);
}
void Lobby_Skills::upgrade_skill_orbs_4(std::int32_t skill_index) {
  BuySkillOrb(*this, *wallet_, pages_, skill_index, 4);
}
void Lobby_Skills::upgrade_skill_orbs_5(std::int32_t skill_index) {
  BuySkillOrb(*this, *wallet_, pages_, skill_index, 5);
}

void Lobby_Skills::Skill_Popup_Text(std::int32_t skill_index) {
  std::string text;
  // Skills 1 and 2 share word 15, skill 3 uses 525, and skills 4 and 5 use 143, each followed by
  // text 875. For a number outside 1 to 5 the message is sent with empty text.
  if (skill_index >= 1 && skill_index <= 5) {
    const std::int32_t word = skill_index <= 2 ? 15 : skill_index == 3 ? 525 : 143;
    text = RulesText::Ui(word) + " " + RulesText::Ui(875);
  }
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage(text, 1);
}

void Lobby_Skills::toadvance_skill() {
  Lobby_Wallet& wallet = *wallet_;
  GameData& record = RulesRecord::Get();
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  const std::int32_t k = Selected_Skill;
  std::int32_t& rare = record.Skill_Rare[k];
  // Copied by value because rare refers into the record and grows below. The price and the closing
  // message both need the old rarity: going from 4 to 5 announces a new line, going from 5 to 6
  // does not.
  const std::int32_t r = rare;
  const std::int32_t price = db.Get_Price_Skill_Advance(r);
  // A skill number outside 1 to 5 counts as having its orbs.
  if (!db.Can_Skill_Advance(k)) return;
  if (wallet.Now_Gold() < price) return engine::Input::RefuseShort("gold for the advance", wallet.Now_Gold(), price);
  wallet.Minus_Gold(price);
  // The orbs are emptied so that the five of the next rarity can be bought. Skill_Lv is not
  // touched, so the levels they gave remain.
  for (std::int32_t o = 1; o <= 5; o++) SkillOrbs::Set(record, k, o, false);
  rare = amounts::Grow(rare, 1);
  wallet.SAVE_DATA(true);
  RedrawPages(pages_);
  SetUI_Skill();
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->MAKE_HUD_EF_UPGRADE_SKILL();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
  // Rarities 2 to 5 each open a new ability line.
  if (r <= 4)
    if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage(RulesText::Ui(874), 3);
}

// ---- The passive lists ----

namespace {

// The end of every passive purchase: save with the power popup, redraw both lists.
void AfterPassive(Lobby_Skills& skills, Lobby_Wallet& wallet) {
  // Called once the payment and the record change are both done, so that one save covers them.
  wallet.SAVE_DATA_POWER_Change_With_Popup();
  // The passive lists are drawn by another component, reached through a handle; when it is empty
  // the purchase stands and only this redraw is skipped.
  if (Lobby_2_Skill_Manager* manager = skills.Script_2_Skill_Manager.Get()) manager->SetUI_Passive_Skill();
}

}  // namespace

void Lobby_Skills::tobuy_p_skill(std::int32_t index) {
  Lobby_Wallet& wallet = *wallet_;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  // A reference into the record: setting it after the payment marks the skill as owned in what
  // AfterPassive saves.
  bool& owned = RulesRecord::Get().Skill_Passive[index];
  const RefSkill_Passive& row = TableOf<RefSkill_Passive>(RulesTables::Get()).at(index);
  // The row names the kind of item to pay with, and the item number is 0. The same pair must be
  // used for the check, the refusal's wording and the payment.
  if (const double have = db.Now_Item_By_Type(row.TYPE_BUY, 0); row.PRICE_BUY > have)
    return engine::Input::RefuseShort(std::string(Vocabulary::ItemWords(row.TYPE_BUY, 0)) + " for this skill", have,
                                      row.PRICE_BUY);
  wallet.Item_Minus(row.TYPE_BUY, 0, row.PRICE_BUY);
  owned = true;
  AfterPassive(*this, wallet);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->Make_HUD_FX_Buy_Passive_Skill(index);
}

void Lobby_Skills::toupgrade_p_skill(std::int32_t index) {
  Lobby_Wallet& wallet = *wallet_;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  std::int32_t& level = RulesRecord::Get().Skill_Lv_Passive[index];
  // need[0] is the material number and need[1] the amount, read for the current level. It has to
  // be fetched before level grows, or the player would be charged for the step after this one.
  const UpgradeNeed need = db.Get_Upgrade_Passive_Skill_Need_Material(index, level);
  if (const double have = db.Now_Item_By_Type(0, need[0]); have < need[1])
    return engine::Input::RefuseShort("material for the upgrade", have, need[1]);
  // The leading 0 is the item kind and matches the one in the check above, so what was counted is
  // what is paid.
  wallet.Item_Minus(0, need[0], need[1]);
  level = amounts::Grow(level, 1);
  AfterPassive(*this, wallet);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Upgrade(0);
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->Make_HUD_FX_Upgrade_Passive_Skill(index);
}

void Lobby_Skills::tobuy_p_skill2(std::int32_t index) {
  Lobby_Wallet& wallet = *wallet_;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  bool& owned = RulesRecord::Get().Skill_Passive_2[index];
  // For this list the price comes from the skill's default data: entry 5 is the item kind, 6 the
  // item number and 7 the amount. Unlike the first list, the item number is not fixed at 0.
  const PassiveSkill2Data data = db.Get_Passive_Skill2_Default_Data(index);
  if (const double have = db.Now_Item_By_Type(data[5], data[6]); have < data[7])
    return engine::Input::RefuseShort(std::string(Vocabulary::ItemWords(data[5], data[6])) + " for this skill", have,
                                      data[7]);
  wallet.Item_Minus(data[5], data[6], data[7]);
  owned = true;
  AfterPassive(*this, wallet);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->Make_HUD_FX_Buy_Passive_Skill2(index);
}

const engine::MethodTable* Lobby_Skills::Methods() const {
  // Built on the first call and then reused. OpenLobby, SetUI_Skill and Skill_Popup_Text have no
  // row, so this table offers no call to them by name.
  static const auto table = engine::MethodTable::Of<Lobby_Skills>({
      {"select_tap_2", &Lobby_Skills::select_tap_2},
      {"select_tap_2_1", &Lobby_Skills::select_tap_2_1},
      {"select_tap_2_2", &Lobby_Skills::select_tap_2_2},
      {"toselect_skill", &Lobby_Skills::toselect_skill},
      {"toselect_skill_tap", &Lobby_Skills::toselect_skill_tap},
      {"toadvance_skill", &Lobby_Skills::toadvance_skill},
      {"upgrade_skill_orbs_1", &Lobby_Skills::upgrade_skill_orbs_1},
      {"upgrade_skill_orbs_2", &Lobby_Skills::upgrade_skill_orbs_2},
      {"upgrade_skill_orbs_3", &Lobby_Skills::upgrade_skill_orbs_3},
      {"upgrade_skill_orbs_4", &Lobby_Skills::upgrade_skill_orbs_4},
      {"upgrade_skill_orbs_5", &Lobby_Skills::upgrade_skill_orbs_5},
      {"tobuy_p_skill", &Lobby_Skills::tobuy_p_skill},
      {"toupgrade_p_skill", &Lobby_Skills::toupgrade_p_skill},
      {"tobuy_p_skill2", &Lobby_Skills::tobuy_p_skill2},
  });
  return &table;
}

SW_SCENE_SERVICE(Lobby_Skills);
