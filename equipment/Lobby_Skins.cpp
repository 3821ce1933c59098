// The lobby's skin page: the detail of the selected skin compared with the worn one, and the
// actions select, equip and upgrade with spare copies. The grid itself is INVEN_UI_EQ_SKIN.

#include "equipment/Lobby_Skins.h"

#include <array>
#include <string>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/audio/EffectManager_Click.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefSkin.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/SkinList.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/UIEF_W_Script.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

using engine::widgets::Picture;
using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;

namespace {

// The eight abilities of a skin row, in the detail's row order.
std::array<std::int32_t, 8> Abilities(const RefSkin& row) {
  return {row.S_A_ATTACK_SPEED, row.S_A_HIT_SUCCESS, row.S_A_MISS,   row.S_A_DAMAGE,
          row.S_A_REDUCTION,    row.S_A_HP,          row.S_A_POTION, row.S_A_SKILL_COLDTIME};
}
// Damage, reduction and HP are plain numbers; the others are per cent.
bool Percent(std::size_t n) { return n != 3 && n != 4 && n != 5; }

// A skin row of the table, or null (logged) for an index that names no skin.
const RefSkin* Skin(std::int32_t index, const char* what) {
  const RefSkin* row = TableOf<RefSkin>(RulesTables::Get()).Find(index);
  if (!row) engine::Log::Error(std::string("Lobby: ") + what + " skin " + std::to_string(index) + " is not in refSkin");
  return row;
}

}  // namespace

void Lobby_Skins::OpenLobby() { Selected_Skin_Index = RulesRecord::Get().Equiped_Skin; }

// The hero figure's look is the equipment part's message.
void Lobby_Skins::WearChanged(bool look) {
  if (look) equipment_->Change_Skin();
  wallet_->SAVE_DATA_POWER_Change_With_Popup();
  pages_->SetUI_Infor_Char();
}

void Lobby_Skins::SetUI_Skin() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  if (!rules || !db) return;
  const GameData& record = RulesRecord::Get();
  const std::int32_t i = Selected_Skin_Index, q = record.Equiped_Skin;
  const RefSkin* shown = Skin(i, "selected");
  const RefSkin* worn = Skin(q, "worn");
  if (!shown || !worn) return;
  const std::int32_t have = record.Skin_Have[i];
  const bool owned = record.Skin_Bool[i];
  const std::int32_t r = shown->S_RARE;
  skin_now_lv = record.Skin_Lv[i];
  skin_max_lv = rules->Get_Max_Lv_Skin(i);
  skin_upgrade_price = rules->Get_Price_Skin_Upgrade(skin_now_lv);

  // Header.
  const Color white = Color::White(), grey = rules->Get_Color_Gray(), rare = rules->Get_Color_Star(r);
  Picture(Sprite_selected_skin_Icon.Get(), "h" + std::to_string(i), owned ? white : grey);
  Tint(Sprite_selected_skin_frame.Get(), rare);
  Tint(Sprite_selected_skin_frame_bg.Get(), rare);
  Text(Label_selected_skin_Name.Get(), db->Get_String_Name_Skin(i, true), rare);
  Text(Label_selected_skin_Rare.Get(), rules->Get_String_Rare_Name(r), rare);
  // The copies are plain decimal text, as the cells' counts are.
  if (engine::Label* l = Label_selected_skin_Have.Get()) l->SetText(have > 0 ? std::to_string(have) : "");
  if (engine::Label* l = Label_selected_skin_Lv.Get())
    l->SetText(skin_now_lv > 0 ? "+" + std::to_string(skin_now_lv) : "");

  // Ability rows against the worn skin, stacked without gaps in column order.
  const auto mine = Abilities(*shown), theirs = Abilities(*worn);
  const bool same = i == q;
  std::int32_t k = 0;
  for (std::size_t n = 0; n < mine.size(); n++) {
    const auto at = static_cast<std::int32_t>(n);
    engine::SceneObject* row = OB_LABEL_SKIN_ABILITY.Has(at) ? OB_LABEL_SKIN_ABILITY.At(at) : nullptr;
    engine::Label* value = Label_selected_skin_Ability.Has(at) ? Label_selected_skin_Ability.At(at) : nullptr;
    engine::SceneObject* up = OB_ARROW_SKIN_UP.Has(at) ? OB_ARROW_SKIN_UP.At(at) : nullptr;
    engine::SceneObject* down = OB_ARROW_SKIN_DOWN.Has(at) ? OB_ARROW_SKIN_DOWN.At(at) : nullptr;
    const std::int32_t v = mine[n], w = theirs[n];
    const bool visible = same ? v >= 1 : (v != 0 || w != 0);
    Show(row, visible);
    Show(up, !same && visible && v > w);
    Show(down, !same && visible && v < w);
    if (!visible) {
      Text(value, "", grey);
      continue;
    }
    if (!same && v == 0)
      Text(value, "0", grey);
    else
      Text(value, "+" + std::to_string(v) + (Percent(n) ? "%" : ""), white);
    if (row) row->SetLocalPosition({0.0f, -25.0f * static_cast<float>(k), 0.0f});
    k++;
  }

  // Upgrade price in spare copies.
  if (engine::Label* l = Label_selected_skin_upgrade.Get())
    l->SetText(rules->Get_String_Number_Gold(have) + " / " + rules->Get_String_Number_Gold(skin_upgrade_price));
  if (engine::Sprite* s = Sprite_selected_skin_upgrade_Icon.Get()) s->SetSpriteName("h" + std::to_string(i));
  if (engine::Sprite* s = Sprite_selected_skin_upgrade_btn.Get()) s->SetAlpha(have < skin_upgrade_price ? 0.6f : 1.0f);

  // Passive: the base, and the level's bonus in the bonus colour.
  skin_passive_default_dam = rules->Get_Data_Skin_Passive_Default(i);
  skin_passive_plus_dam = rules->Get_Data_Skin_Passive_Plus(skin_now_lv);
  std::string passive = "+" + std::to_string(skin_passive_default_dam);
  if (skin_passive_plus_dam > 0) passive += "([99FF66]+" + std::to_string(skin_passive_plus_dam) + "[-])";
  if (engine::Label* l = Label_selected_skin_passive_data.Get()) l->SetText(passive);

  // Buttons.
  const bool below_max = skin_now_lv < skin_max_lv;
  Show(BTN_SKIN_UPGRADE.Get(), below_max);
  Show(BTN_SKIN_MAXLV.Get(), !below_max);
  if (same) {
    Show(BTN_SKIN_EQUIPED.Get(), true);
    Show(BTN_SKIN_EQUIP.Get(), false);
    Show(BTN_SKIN_LOCKED.Get(), false);
  } else if (!owned) {
    for (engine::SceneObject* o :
         {BTN_SKIN_EQUIP.Get(), BTN_SKIN_EQUIPED.Get(), BTN_SKIN_UPGRADE.Get(), BTN_SKIN_MAXLV.Get()})
      Show(o, false);
    Show(BTN_SKIN_LOCKED.Get(), true);
  } else {
    Show(BTN_SKIN_EQUIP.Get(), true);
    Show(BTN_SKIN_EQUIPED.Get(), false);
    Show(BTN_SKIN_LOCKED.Get(), false);
  }

  SetUI_OnOff_Inven_Skin();
}

void Lobby_Skins::SetUI_OnOff_Inven_Skin() {
  if (INVEN_UI_EQ_SKIN* panel = INVEN_UI_EQ_SKIN::instance) panel->SetUI_OnOff_Inven();
}

void Lobby_Skins::toselect_skin(std::int32_t numb_) {
  // Skins not owned can be viewed; a number that names no skin is refused.
  if (numb_ < 1 || !Skin(numb_, "chosen")) return;
  Selected_Skin_Index = numb_;
  SetUI_Skin();
  if (UIEF_W_Script* fx = SceneService<UIEF_W_Script>()) fx->MAKE_HUD_EF_SELECT_SKIN();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

// The panel offers the equip button only for an owned skin that is not worn.
void Lobby_Skins::toequip_skin() {
  RulesRecord::Get().Equiped_Skin = Selected_Skin_Index;
  SetUI_Skin();
  WearChanged(true);
  if (UIEF_W_Script* fx = SceneService<UIEF_W_Script>()) fx->MAKE_HUD_EF_EQUIP_SKIN();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Equip(0);
}

// The panel hides the upgrade button at the skin's maximum level and for skins not owned.
void Lobby_Skins::toupgrade_skin() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  GameData& record = RulesRecord::Get();
  const std::int32_t i = Selected_Skin_Index;
  const std::int32_t price = rules->Get_Price_Skin_Upgrade(record.Skin_Lv[i]);
  if (record.Skin_Have[i] < price)
    return engine::Input::RefuseShort("pieces of this skin for the upgrade", record.Skin_Have[i], price);
  record.Skin_Have[i] = amounts::Pay(record.Skin_Have[i], price);
  record.Skin_Lv[i] = amounts::Grow(record.Skin_Lv[i], 1);
  SetUI_Skin();
  WearChanged(false);
  if (UIEF_W_Script* fx = SceneService<UIEF_W_Script>()) fx->MAKE_HUD_EF_UPGRADE_SKIN();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Upgrade(0);
}

const engine::MethodTable* Lobby_Skins::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Skins>({
      {"toselect_skin", &Lobby_Skins::toselect_skin},
      {"toequip_skin", &Lobby_Skins::toequip_skin},
      {"toupgrade_skin", &Lobby_Skins::toupgrade_skin},
  });
  return &table;
}

SW_SCENE_SERVICE(Lobby_Skins);
