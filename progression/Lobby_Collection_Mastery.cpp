// The mastery page's level-up: exp earned in battle and a material raise an item's mastery
// level by one; exp beyond the need is lost.

#include "progression/Lobby_Collection.h"
#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/save/GameData.h"
#include "engine/Input.h"
#include "engine/Numbers.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/BTN_WpPro.h"
#include "rules/DB_Equipment_Manager.h"

namespace {

// Raises one mastery card by a level and refreshes the page. The three public level-ups only fix
// the kind (0 skins, 1 weapons, 2 shields) and share one routine, which tests material and
// experience, pays, raises the level, saves and then redraws. The redraws find their card list
// here, and an unknown kind gives nullptr, which both of them take as nothing to draw.
SceneList<BTN_WpPro>* Cards(Lobby_Collection& page, std::int32_t eq_type) {
  switch (eq_type) {
    case 0:
      return &page.UIOB_0_SKINPRO;
    case 1:
      return &page.UIOB_1_WPPRO;
    case 2:
      return &page.UIOB_2_SDPRO;
    default:
      return nullptr;
  }
}

}  // namespace

void Lobby_Collection::SetUI_Pro(std::int32_t eq_type) {
  if (SceneList<BTN_WpPro>* cards = Cards(*this, eq_type))
    cards->Each([](std::int32_t, BTN_WpPro& card) { card.SETUI(); });
}

// Redraws one card and plays effect ef_num on it; an unknown kind, a number the list lacks or an
// empty slot is skipped quietly.
void Lobby_Collection::Upgrade_Pro_UI_In_UIOB(std::int32_t eq_type, std::int32_t card, std::int32_t ef_num) {
  SceneList<BTN_WpPro>* cards = Cards(*this, eq_type);
  if (!cards || !cards->Has(card)) return;
  if (BTN_WpPro* c = cards->At(card)) {
    c->SETUI();
    c->UIEF_ON(ef_num);
  }
}

void Lobby_Collection::toupgrade_eq_pro(std::int32_t eq_type, std::int32_t card) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  DB_Equipment_Manager& items = RequiredService<DB_Equipment_Manager>();
  const ProRow row = items.Get_Pro_Csv_Data(eq_type, card);
  const ProProgress now = items.Get_Now_Pro_Data(eq_type, card);
  const auto level = static_cast<std::int32_t>(now[0]);
  const std::int32_t material = row[3];
  // Both needs are worked out from the level before the raise, so they must be read ahead of
  // toLvup_Pro.
  const std::int32_t need_mat = items.Get_Data_Need_Material_WpSd_Pro_upgrade(row[4], level);
  const std::int32_t need_exp = items.Get_Data_Need_Exp_WpSd_Pro_upgrade(row[2], level);
  // The stock is cut to whole units first: 9.8 held counts as 9 and fails a need of 10. Both tests
  // come before the payment, so a refusal costs nothing.
  if (engine::TruncToInt64(lobby->Now_Material(material)) < need_mat)
    return engine::Input::RefuseShort("material for the level-up", lobby->Now_Material(material), need_mat);
  if (now[1] < static_cast<float>(need_exp))
    return engine::Input::RefuseShort("experience for the level-up", now[1], need_exp);
  lobby->Minus_Material(material, need_mat);
  items.toLvup_Pro(eq_type, card);
  lobby->SAVE_DATA_POWER_Change_With_Popup();
  SetUI_Pro(eq_type);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Upgrade(0);
  Upgrade_Pro_UI_In_UIOB(eq_type, card, 9);
}

void Lobby_Collection::toupgrade_wp_pro(std::int32_t card) { toupgrade_eq_pro(1, card); }
void Lobby_Collection::toupgrade_sd_pro(std::int32_t card) { toupgrade_eq_pro(2, card); }
void Lobby_Collection::toupgrade_skin_pro(std::int32_t card) { toupgrade_eq_pro(0, card); }
