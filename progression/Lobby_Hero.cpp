// The lobby controller's hero actions: spending stat points and buying hero ability levels. Both
// pay from the lobby wallet, change the record and save; the screens redraw from the save.

#include <cstdint>

#include "core/Amounts.h"
#include "core/DataManager.h"
#include "core/EffectManager_Click.h"
#include "core/SceneService.h"
#include "progression/Lobby_Hero.h"
#include "lobby/UIEF_W_Script.h"
#include "progression/Lobby_1_Hero_Manager.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesAccess.h"

using rules_access::Record;

namespace {

// How one kind of payment is tested and taken, and which abilities also hand out a stat point.
struct AbilityPayment {
  double (*held)(const Lobby_Hero&, std::int32_t numb);
  void (*pay)(Lobby_Hero&, std::int32_t numb, std::int32_t price);
  bool (*gives_sp)(std::int32_t numb);
  // Gem purchases save without the power popup.
  bool popup;
};

std::int32_t Pay_Code(std::int32_t numb) { return DataBaseScript::instance->Get_Type_Ability_Need_Index(numb); }

bool No_Sp(std::int32_t) { return false; }
bool Sp_0_To_2(std::int32_t n) { return n >= 0 && n <= 2; }
bool Sp_1_To_2(std::int32_t n) { return n == 1 || n == 2; }

constexpr AbilityPayment kRuby{[](const Lobby_Hero& m, std::int32_t) { return m.Now_Ruby(); },
                               [](Lobby_Hero& m, std::int32_t, std::int32_t p) { m.Minus_Ruby(p); }, Sp_0_To_2, true};
constexpr AbilityPayment kGold{[](const Lobby_Hero& m, std::int32_t) { return m.Now_Gold(); },
                               [](Lobby_Hero& m, std::int32_t, std::int32_t p) { m.Minus_Gold(p); }, Sp_1_To_2, true};
constexpr AbilityPayment kGem{[](const Lobby_Hero& m, std::int32_t) { return static_cast<double>(m.Now_Gem()); },
                              [](Lobby_Hero& m, std::int32_t, std::int32_t p) { m.Minus_Gem(p); }, Sp_1_To_2, false};
constexpr AbilityPayment kFire{[](const Lobby_Hero& m, std::int32_t) { return m.Now_Material(47); },
                               [](Lobby_Hero& m, std::int32_t, std::int32_t p) { m.Minus_Material(47, p); }, No_Sp,
                               true};
constexpr AbilityPayment kIce{[](const Lobby_Hero& m, std::int32_t) { return m.Now_Material(48); },
                              [](Lobby_Hero& m, std::int32_t, std::int32_t p) { m.Minus_Material(48, p); }, No_Sp,
                              true};
constexpr AbilityPayment kMaterial{
    [](const Lobby_Hero& m, std::int32_t n) { return m.Now_Material(Pay_Code(n)); },
    [](Lobby_Hero& m, std::int32_t n, std::int32_t p) { m.Minus_Material(Pay_Code(n), p); }, No_Sp, true};

}  // namespace

void Lobby_Hero::sp_up(std::int32_t numb) {
  if (SP <= 0) return;
  std::int32_t& stat = Record().Staus_Abiliy[numb];  // checked before anything is paid
  Minus_Sp(1);
  stat = amounts::Grow(stat, 1);
  if (Lobby_1_Hero_Manager* hero = Script_1_Hero_Manager.Get()) {
    hero->State_Stats = numb < 4 ? 0 : 1;
    hero->SetUI();
  }
  SAVE_DATA_POWER_Change_With_Popup();
  if (EffectManager_Click::instance) EffectManager_Click::instance->AudioPlay_Upgrade(0);
  if (UIEF_W_Script* ef = SceneService(UIEF_W_Script::instance, "UIEF_W_Script", "Lobby_Main")) {
    ef->MAKE_EF_PLUS_ABILITY(numb);
    ef->Play_Animation_UI_Stat_Up(numb);
  }
}

namespace {

void Buy_Ability(Lobby_Hero& lobby, const AbilityPayment& kind, std::int32_t numb) {
  if (!DataBaseScript::instance) return;
  std::int32_t& level = Record().Ability_Lv[numb];  // checked before anything is paid
  const std::int32_t price = DataBaseScript::instance->GetData_Ability_UpgradePrice(numb);
  if (kind.held(lobby, numb) < price) return;
  kind.pay(lobby, numb, price);
  level = amounts::Grow(level, 1);
  if (kind.gives_sp(numb)) lobby.Plus_Sp(1);
  if (kind.popup)
    lobby.SAVE_DATA_POWER_Change_With_Popup();
  else
    lobby.SAVE_DATA(true);
  if (Lobby_2_Skill_Manager* skills = lobby.Script_2_Skill_Manager.Get()) skills->SetUI_Ability();
  if (EffectManager_Click::instance) EffectManager_Click::instance->AudioPlay_Success(0);
  if (UIEF_W_Script* ef = SceneService(UIEF_W_Script::instance, "UIEF_W_Script", "Lobby_Main"))
    ef->MAKE_HUD_EF_UPGRADE_HERO_ABILITY(numb);
}

}  // namespace

void Lobby_Hero::toupgrade_ability_Ruby(std::int32_t numb) { Buy_Ability(*this, kRuby, numb); }
void Lobby_Hero::toupgrade_ability_Gold(std::int32_t numb) { Buy_Ability(*this, kGold, numb); }
void Lobby_Hero::toupgrade_ability_Gem(std::int32_t numb) { Buy_Ability(*this, kGem, numb); }
void Lobby_Hero::toupgrade_ability_firestone(std::int32_t numb) { Buy_Ability(*this, kFire, numb); }
void Lobby_Hero::toupgrade_ability_icestone(std::int32_t numb) { Buy_Ability(*this, kIce, numb); }
void Lobby_Hero::toupgrade_ability_material(std::int32_t numb) { Buy_Ability(*this, kMaterial, numb); }

const engine::MethodTable::PartRows<Lobby_Hero>& Lobby_Hero::Rows() {
  static const engine::MethodTable::PartRows<Lobby_Hero> rows = {
      {"sp_up", &Lobby_Hero::sp_up},
      {"toupgrade_ability_Ruby", &Lobby_Hero::toupgrade_ability_Ruby},
      {"toupgrade_ability_Gold", &Lobby_Hero::toupgrade_ability_Gold},
      {"toupgrade_ability_Gem", &Lobby_Hero::toupgrade_ability_Gem},
      {"toupgrade_ability_firestone", &Lobby_Hero::toupgrade_ability_firestone},
      {"toupgrade_ability_icestone", &Lobby_Hero::toupgrade_ability_icestone},
      {"toupgrade_ability_material", &Lobby_Hero::toupgrade_ability_material},
  };
  return rows;
}
