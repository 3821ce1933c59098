// The hero page: its tabs, spending stat points and buying hero ability levels. Both pay from the
// lobby wallet, change the record and save; the screens redraw from the save.

#include "progression/Lobby_Hero.h"

#include <cstdint>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/save/GameData.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/TabGroup.h"
#include "lobby/UIEF_W_Script.h"
#include "progression/Lobby_1_Hero_Manager.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/Lobby_Skills.h"
#include "progression/Lobby_Skin_Merge.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

namespace {

// How one kind of payment is tested and taken, and which abilities also hand out a stat point.
struct AbilityPayment {
  // The amount held, as a double so that every currency compares with the price in one way. numb
  // is the ability's number, which only the material kind uses to choose what is counted.
  double (*held)(const Lobby_Wallet&, std::int32_t numb);
  void (*pay)(Lobby_Wallet&, std::int32_t numb, std::int32_t price);
  // Asked after the payment; true adds one stat point to the wallet in the same purchase.
  bool (*gives_sp)(std::int32_t numb);
  // Gem purchases save without the power popup.
  bool popup;
  // What is paid, as a refused tap names it.
  const char* what;
};

// Turns an ability's number into the number of the material that pays for it. The material kind's
// test and payment both go through it, so the stock tested is the stock taken.
std::int32_t PayCode(std::int32_t numb) { return RequiredService<DataBaseScript>().Get_Type_Ability_Need_Index(numb); }

bool NoSp(std::int32_t) { return false; }
bool Sp0To2(std::int32_t n) { return n >= 0 && n <= 2; }
// Leaves out ability 0, unlike the range above: bought with rubies it brings a stat point, bought
// with gold or gems it does not.
bool Sp1To2(std::int32_t n) { return n == 1 || n == 2; }

constexpr AbilityPayment kRuby{[](const Lobby_Wallet& m, std::int32_t) { return m.Now_Ruby(); },
                               [](Lobby_Wallet& m, std::int32_t, std::int32_t p) { m.Minus_Ruby(p); }, Sp0To2, true,
                               "rubies"};
constexpr AbilityPayment kGold{[](const Lobby_Wallet& m, std::int32_t) { return m.Now_Gold(); },
                               [](Lobby_Wallet& m, std::int32_t, std::int32_t p) { m.Minus_Gold(p); }, Sp1To2, true,
                               "gold"};
// The gem count is cast because held returns a double. The false here selects the plain save in
// BuyAbility.
constexpr AbilityPayment kGem{[](const Lobby_Wallet& m, std::int32_t) { return static_cast<double>(m.Now_Gem()); },
                              [](Lobby_Wallet& m, std::int32_t, std::int32_t p) { m.Minus_Gem(p); }, Sp1To2, false,
                              "gems"};
// The material number 47 stands in both the test and the payment; change them together, or one
// stock would be tested and another spent. The next kind does the same with 48.
constexpr AbilityPayment kFire{[](const Lobby_Wallet& m, std::int32_t) { return m.Now_Material(47); },
                               [](Lobby_Wallet& m, std::int32_t, std::int32_t p) { m.Minus_Material(47, p); }, NoSp,
                               true, "fire stones"};
constexpr AbilityPayment kIce{[](const Lobby_Wallet& m, std::int32_t) { return m.Now_Material(48); },
                              [](Lobby_Wallet& m, std::int32_t, std::int32_t p) { m.Minus_Material(48, p); }, NoSp,
                              true, "ice stones"};
constexpr AbilityPayment kMaterial{
    [](const Lobby_Wallet& m, std::int32_t n) { return m.Now_Material(PayCode(n)); },
    [](Lobby_Wallet& m, std::int32_t n, std::int32_t p) { m.Minus_Material(PayCode(n), p); }, NoSp, true, "material"};

}  // namespace

// ---- The page's tabs ----

// A road of the lobby to the hero page: its top row and the abilities tab's own.
void Lobby_Hero::OpenTabs(std::int32_t tab, std::int32_t abilityTab, std::int32_t) {
  // Each argument is judged alone, so a caller can pass kLobbyKeepTab for one row and move only
  // the other. Nothing is redrawn here.
  if (tab != kLobbyKeepTab) UI_STATE_1_HERO = tab;
  if (abilityTab != kLobbyKeepTab) UI_STATE_1_3 = abilityTab;
}

void Lobby_Hero::DrawTabs() {
  DrawTabGroup(UI_INVENS_1_HERO, &Sprite_Tap_1_Hero, UI_STATE_1_HERO, TabLook::GrayOrange);
  DrawTabGroup(UI_INVENS_1_1_HERO_TAP, &Sprite_Tap_1_1_Hero_Tap, UI_STATE_1_1_HERO_TAP, TabLook::GrayOrange);
  DrawTabGroup(UI_INVENS_1_2_MERGE, &Sprite_Tap_1_2_Merge, UI_STATE_1_2_MERGE, TabLook::GrayOrange);
  DrawTabGroup(UI_INVENS_1_3, &Sprite_Tap_1_3, UI_STATE_1_3, TabLook::Green);
  DrawTabGroup(UI_INVENS_1_4, &Sprite_Tap_1_4, UI_STATE_1_4, TabLook::Green);
}

// The page's tabs; opening the skins (tab 1) clears the new-skin flags behind its badge.
void Lobby_Hero::select_tap_1(std::int32_t numb_) {
  // While input is closed the tap ends here, before the tab or the flags change.
  if (!State_Manager::InputOpen()) return;
  SelectTab(UI_STATE_1_HERO, numb_);
  if (numb_ != 1) return;
  auto& flags = RulesRecord::Get().Red_On_Skins;
  bool cleared = false;
  // The flags must be read before Fill wipes them. With false, true, false the badges get true;
  // opening the tab again finds all of them false and passes false.
  for (std::int32_t i = 0; i < flags.Length(); i++) cleared = cleared || flags[i];
  flags.Fill(false);
  pages_->RedrawBadges(cleared);
}

void Lobby_Hero::select_skin_tap(std::int32_t numb_) { SelectTab(UI_STATE_1_1_HERO_TAP, numb_); }
void Lobby_Hero::select_tap_1_3(std::int32_t numb_) { SelectTab(UI_STATE_1_3, numb_); }
void Lobby_Hero::select_tap_1_4(std::int32_t numb_) { SelectTab(UI_STATE_1_4, numb_); }

// The merge tabs empty the merge slots between the redraw and the click.
void Lobby_Hero::select_tap_1_2(std::int32_t numb_) {
  // This selector sets its state itself instead of calling SelectTab, so it needs its own input
  // check and can fit the slot reset in before the click sound.
  if (!State_Manager::InputOpen()) return;
  UI_STATE_1_2_MERGE = numb_;
  pages_->SetUI();
  if (Lobby_Skin_Merge* merge = Lobby_Skin_Merge::instance) merge->toreset_skin_mix();
  EffectManager_Click::Click();
}

// The skins tab, from the shortcuts: behind the hero page's lock and the skins' own.
void Lobby_Hero::toselect_skin_tap_open() {
  Lobby_Pages& pages = *pages_;
  // Either lock ends the call before page or tab is touched; the skins' lock is asked only when
  // the hero page's is open.
  if (pages.LockedRoad(static_cast<std::int32_t>(Lobby_Page::Hero)) || pages.LockedRoad(Lobby_Pages::kLockSkins))
    return;
  // Page and tab are both set before SetUI, so that one redraw shows the skins.
  pages.UI_STATE = static_cast<std::int32_t>(Lobby_Page::Hero);
  UI_STATE_1_HERO = 1;
  pages.SetUI();
  EffectManager_Click::Click();
}

// ---- Stat points and abilities ----

void Lobby_Hero::sp_up(std::int32_t numb) {
  Lobby_Wallet& wallet = *wallet_;
  if (wallet.Now_Sp() <= 0) return engine::Input::Refuse("no stat points to spend");
  std::int32_t& stat = RulesRecord::Get().Staus_Abiliy[numb];  // checked before anything is paid
  wallet.Minus_Sp(1);
  // The reference points into the record, so this assignment changes the stored stat itself.
  stat = amounts::Grow(stat, 1);
  if (Lobby_1_Hero_Manager* hero = Script_1_Hero_Manager.Get()) {
    // Switches the hero screen to the group holding the raised stat: numb 3 gives 0, numb 4 gives
    // 1.
    hero->State_Stats = numb < 4 ? 0 : 1;
    hero->SetUI();
  }
  // Saved only after the point is taken and the stat raised, so the save holds both or neither.
  // The sound and effects follow and are skipped if their services are absent.
  wallet.SAVE_DATA_POWER_Change_With_Popup();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Upgrade(0);
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) {
    ef->MAKE_EF_PLUS_ABILITY(numb);
    ef->Play_Animation_UI_Stat_Up(numb);
  }
}

namespace {

// The one purchase path for all six kinds of payment: kind says how to test, pay and save, while
// price, level and effects depend on numb alone.
void BuyAbility(Lobby_Wallet& wallet, Lobby_Skills& page, const AbilityPayment& kind, std::int32_t numb) {
  if (!SceneService<DataBaseScript>()) return;
  std::int32_t& level = RulesRecord::Get().Ability_Lv[numb];  // checked before anything is paid
  // Read once, before the level rises, so the amount tested is the amount paid.
  const std::int32_t price = RequiredService<DataBaseScript>().GetData_Ability_UpgradePrice(numb);
  // Holding exactly the price is enough: 500 held against 500 passes, 499 is refused with nothing
  // changed.
  if (kind.held(wallet, numb) < price)
    return engine::Input::RefuseShort(std::string(kind.what) + " for the upgrade", kind.held(wallet, numb), price);
  kind.pay(wallet, numb, price);
  level = amounts::Grow(level, 1);
  // The bonus point comes before the save, so it is stored together with the payment and the new
  // level.
  if (kind.gives_sp(numb)) wallet.Plus_Sp(1);
  if (kind.popup)
    wallet.SAVE_DATA_POWER_Change_With_Popup();
  else
    wallet.SAVE_DATA(true);
  // The ability rows are the skill screen's.
  if (Lobby_2_Skill_Manager* skills = page.Script_2_Skill_Manager.Get()) skills->SetUI_Ability();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Success(0);
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->MAKE_HUD_EF_UPGRADE_HERO_ABILITY(numb);
}

}  // namespace

// These six differ only in the payment passed on; numb indexes the same Ability_Lv record
// whichever is used.
void Lobby_Hero::toupgrade_ability_Ruby(std::int32_t numb) { BuyAbility(*wallet_, *skills_, kRuby, numb); }
void Lobby_Hero::toupgrade_ability_Gold(std::int32_t numb) { BuyAbility(*wallet_, *skills_, kGold, numb); }
void Lobby_Hero::toupgrade_ability_Gem(std::int32_t numb) { BuyAbility(*wallet_, *skills_, kGem, numb); }
void Lobby_Hero::toupgrade_ability_firestone(std::int32_t numb) { BuyAbility(*wallet_, *skills_, kFire, numb); }
void Lobby_Hero::toupgrade_ability_icestone(std::int32_t numb) { BuyAbility(*wallet_, *skills_, kIce, numb); }
void Lobby_Hero::toupgrade_ability_material(std::int32_t numb) { BuyAbility(*wallet_, *skills_, kMaterial, numb); }

// The rows tie the names used by the scene's buttons to the methods, so renaming a method must
// leave its string as it is. The table is static, which keeps the returned pointer valid.
const engine::MethodTable* Lobby_Hero::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Hero>({
      {"select_tap_1", &Lobby_Hero::select_tap_1},
      {"select_skin_tap", &Lobby_Hero::select_skin_tap},
      {"select_tap_1_2", &Lobby_Hero::select_tap_1_2},
      {"select_tap_1_3", &Lobby_Hero::select_tap_1_3},
      {"select_tap_1_4", &Lobby_Hero::select_tap_1_4},
      {"toselect_skin_tap_open", &Lobby_Hero::toselect_skin_tap_open},
      {"sp_up", &Lobby_Hero::sp_up},
      {"toupgrade_ability_Ruby", &Lobby_Hero::toupgrade_ability_Ruby},
      {"toupgrade_ability_Gold", &Lobby_Hero::toupgrade_ability_Gold},
      {"toupgrade_ability_Gem", &Lobby_Hero::toupgrade_ability_Gem},
      {"toupgrade_ability_firestone", &Lobby_Hero::toupgrade_ability_firestone},
      {"toupgrade_ability_icestone", &Lobby_Hero::toupgrade_ability_icestone},
      {"toupgrade_ability_material", &Lobby_Hero::toupgrade_ability_material},
  });
  return &table;
}

SW_SCENE_SERVICE(Lobby_Hero);
