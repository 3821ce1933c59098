// The lobby's red dots and level locks.

#include "lobby/Lobby_UI_Script.h"

#include <algorithm>
#include <string>

#include "core/SceneService.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/DataStreamManager.h"
#include "core/tables/TableOf.h"
#include "data/RefShield.h"
#include "data/RefSwordsoul.h"
#include "data/RefWeapon.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/Unlock_Lv_Manager.h"

// Decides which red dots and which level locks the lobby shows, from the player's level, the save
// record, the rules and the wallet. Check_Red_Icon clears the old result, lets the Rules methods
// judge one area after the other, and ends with ApplyFlags, which carries the gathered flags over
// to the scene objects. Some badges are shown by the Rules methods directly and only their parent
// dot goes through a flag. Check_Btn_Unlock and Check_Tap_Skill set the locks, and Locked_Popup
// names the level of a locked button. The result stands until a check is called again.
Lobby_UI_Script* Lobby_UI_Script::instance = nullptr;

using engine::widgets::Show;

namespace {

using Object = Lobby_UI_Script::Object;
using Objects = Lobby_UI_Script::Objects;
using Flags = Lobby_UI_Script::Flags;

DB_Equipment_Manager& Equipment() { return RequiredService<DB_Equipment_Manager>(); }

// An entry of a scene list; a list the scene left empty has no such badge at all.
engine::SceneObject* ObjectAt(const Objects& list, std::int32_t i) { return list.Length() ? list.At(i) : nullptr; }
void ShowAt(const Objects& list, std::int32_t i, bool shown) {
  if (engine::SceneObject* object = ObjectAt(list, i)) object->SetActive(shown);
}
void HideAll(const Objects& list) {
  list.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
}
// An index outside the flags is reported and dropped, so a wrong tab number costs one dot and does
// not write past the end.
void Raise(Flags& flags, std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= flags.size()) {
    scene_list::ReportOutside("badge flags", i, flags.size(), scene_list::Wording::Lobby);
    return;
  }
  flags[static_cast<std::size_t>(i)] = true;
}
void Lower(Flags& flags) { std::fill(flags.begin(), flags.end(), false); }

// A tap area: its button answers taps only while it is on.
// A tap area locked until `level` (when given) says so when tapped: the level it opens at.
void TapArea(const Object& o, bool on, std::int32_t level = -1) {
  engine::SceneObject* object = o.Get();
  if (!object) return;
  // With a Button the object stays visible and just refuses taps; without one the whole object is
  // switched off.
  if (auto* button = object->GetComponent<engine::Button>()) {
    button->SetEnabled(on);
    // The reason is emptied when the area opens or no level was given, so no old lock text is left
    // behind.
    button->SetDisabledWhy(on || level < 0 ? std::string() : "is locked: " + Unlock_Lv_Manager::LockedText(level));
  } else {
    object->SetActive(on);
  }
}
// Overlay look: locked = tap area off and the overlay shown.
void Overlay(const Object& tap, const Object& overlay, bool unlocked, std::int32_t level = -1) {
  TapArea(tap, unlocked, level);
  Show(overlay, !unlocked);
}
// Applies flag to object: "set" shows or hides; the show-only kind only shows.
void Set(const Object& o, bool flag) { Show(o, flag); }
// Relies on ClearBadges having hidden the object already: a false flag leaves it as it is.
void ShowIf(const Object& o, bool flag) {
  if (flag) Show(o, true);
}
void SetEach(const Objects& list, const Flags& flags) {
  // The scene's list sets the length, not the flags. With four objects and three flags the fourth
  // is reported and switched off.
  list.Each([&](std::int32_t i, engine::SceneObject& o) {
    const bool on = static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(i) >= flags.size())
      scene_list::ReportOutside(list.Name(), i, flags.size(), scene_list::Wording::Lobby);
    o.SetActive(on);
  });
}

// Cuts off the fraction, so 4.9 of a material counts as 4 and does not meet a need of 5.
double WholeCount(double count) { return static_cast<double>(static_cast<std::int64_t>(count)); }
double SaveMaterial(std::int32_t index) {
  const GameData& record = RulesRecord::Get();
  // An index outside the record is reported and counts as owning none, so a need above 0 is not
  // met.
  if (index < 0 || index >= record.Material_Have.Length()) {
    scene_list::ReportOutside("Material_Have", index, static_cast<std::size_t>(record.Material_Have.Length()),
                              scene_list::Wording::Lobby);
    return 0;
  }
  return WholeCount(record.Material_Have[index]);
}

}  // namespace

const engine::MethodTable* Lobby_UI_Script::Methods() const {
  // The Rules methods have no row here: they depend on the clearing and applying that
  // Check_Red_Icon does around them.
  static const auto table = engine::MethodTable::Of<Lobby_UI_Script>({
      {"Check_ALL_Unlock", &Lobby_UI_Script::Check_ALL_Unlock},
      {"Check_Red_Icon", &Lobby_UI_Script::Check_Red_Icon},
      {"Check_Btn_Unlock", &Lobby_UI_Script::Check_Btn_Unlock},
      {"Check_Tap_Skill", &Lobby_UI_Script::Check_Tap_Skill},
      {"Locked_Popup", &Lobby_UI_Script::Locked_Popup},
  });
  return &table;
}

void Lobby_UI_Script::Check_ALL_Unlock() {
  Check_Red_Icon();
  Check_Btn_Unlock();
  Check_Tap_Skill();
}

// ---- Badges ----

void Lobby_UI_Script::Check_Red_Icon() {
  const std::int32_t level = RulesRecord::Get().playerLevel;
  // Has to come first: the rules mostly just light things, so without it a dot would stay on after
  // its reason had gone.
  ClearBadges();
  RulesEquipment(level);
  RulesHero(level);
  RulesSkill(level);
  RulesCraft(level);
  RulesShop(level);
  RulesBook(level);
  RulesEvent(level);
  RulesCollection();
  RulesMastery();
  ApplyFlags();
}

// Two kinds of badge are reset here. Objects that a Rules method shows directly, or that
// ApplyFlags can only show, must be hidden now. For those that ApplyFlags sets both ways, lowering
// the flag is enough.
void Lobby_UI_Script::ClearBadges() {
  for (const Object* o :
       {&RedIcon_Equipment, &RedIcon_Equipment_Tap_Tb, &RedIcon_Equipment_Tap_Advanturer, &RedIcon_Equipment_Tap_Avator,
        &RedIcon_Equipment_Tap_Soul, &RedIcon_Equipment_Tap_21_Artifact})
    Show(*o, false);
  HideAll(RedIcon_Equipment_Tap);
  HideAll(RedIcon_Equipment_Upgrade_Btn);
  Bool_RI_Equipment = Bool_RI_Hero = Bool_RI_Hero_Pupple = Bool_RI_Skill = false;
  for (Flags* f : {&Bool_RI_Hero_Tap, &Bool_RI_Hero_3_Artifact, &Bool_RI_Hero_4_Pro, &Bool_RI_Skill_Tap,
                   &Bool_RI_Skill_Active, &Bool_RI_Skill_Passives, &Bool_RI_Skill_Passives2, &Bool_RI_2_3})
    Lower(*f);

  Bool_RI_Craft = Bool_RI_Craft_Tap = false;
  for (const Object* o : {&RedIcon_Craft_Btn, &RedIcon_Craft_Tap, &RedIcon_Craft_Tap_Wp, &RedIcon_Craft_Tap_Sd,
                          &RedIcon_Craft_Tap_Eq, &RedIcon_Craft_Tap_Pet, &RedIcon_Craft_Tap_Ring})
    Show(*o, false);
  for (const Objects* rares : {&RedIcon_Craft_Tap_Wp_Rare, &RedIcon_Craft_Tap_Sd_Rare, &RedIcon_Craft_Tap_Eq_Rare,
                               &RedIcon_Craft_Tap_Pet_Rare, &RedIcon_Craft_Tap_Ring_Rare})
    rares->Each([](std::int32_t i, engine::SceneObject& o) {
      // Place 0 is left alone. RulesCraft uses the rarity itself as the index and starts at 1, so
      // it does not touch that place either.
      if (i >= 1) o.SetActive(false);
    });

  for (const Object* o :
       {&RedIcon_Shop, &RedIcon_Shop_Magicshop_Tap, &RedIcon_Shop_Recharge_Tap, &RedIcon_Shop_Item_Tap,
        &RedIcon_Shop_Recharge_LvPack_Bot, &RedIcon_Shop_Recharge_LvPack2, &RedIcon_Shop_Recharge_Free_Bot,
        &RedIcon_Shop_Item_Skin_Mid, &RedIcon_Shop_Item_Equipment_Mid})
    Show(*o, false);
  Bool_RI_Shop = Bool_RI_Shop_MagicShop = Bool_RI_Shop_Recharge = Bool_RI_Shop_Item = false;
  Bool_RI_Shop_Recharge_Free = Bool_RI_Shop_Recharge_LvPack = Bool_RI_Shop_Recharge_LvPack2 = false;
  Bool_RI_Shop_Item_Skin = Bool_RI_Shop_Item_Equipment = false;

  HideAll(RedIcon_Book_Tap);
  Show(RedIcon_Book_Tap_3_Eqs, false);
  Show(RedIcon_Book_Tap_9_Eqs, false);
  Bool_RI_Book = false;

  Bool_RI_Event = false;
  Lower(Bool_Redon_Event);
  Lower(Bool_Redon_Event_10_1);

  Bool_RI_Collection = false;
  for (const Objects* list : {&RedIcon_Collection_Tap, &RedIcon_Collection_Tap0_Moncl, &RedIcon_Collection_Tap2_Eqcl,
                              &RedIcon_Collection_Tap2_Eqcl_2, &RedIcon_Collection_Tap3_Matcl,
                              &RedIcon_Collection_Tap_6, &RedIcon_Collection_Tap_7, &RedIcon_Collection_Tap_8})
    HideAll(*list);

  Bool_RI_14_Pro = false;
  for (Flags* f : {&Bool_RI_Pro_14, &Bool_RI_Pro_14_1, &Bool_RI_Pro_14_2, &Bool_RI_Pro_14_3}) Lower(*f);
}

void Lobby_UI_Script::RulesEquipment(std::int32_t level) {
  // Below this level the whole area stays as ClearBadges left it, the avatar, soul and artifact
  // badges included.
  if (level < RequiredService<Unlock_Lv_Manager>().LV_Equipment_BTN) return;
  const GameData& record = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  // Shows a tab's badge and raises the parent flag in one step, so the tab can't be lit without
  // the equipment button.
  auto light = [this](const Object& o) {
    Show(o, true);
    Bool_RI_Equipment = true;
  };
  // New items of each slot type.
  for (std::int32_t t = 0; t < RedIcon_Equipment_Tap.Length(); t++) {
    // The loop runs over the scene's badges. If the record has fewer entries, the first missing
    // one is reported once and the rest are skipped.
    if (t >= record.Red_On_Equipment.Length()) {
      scene_list::ReportOutside("Red_On_Equipment", t, static_cast<std::size_t>(record.Red_On_Equipment.Length()),
                                scene_list::Wording::Lobby);
      break;
    }
    if (!record.Red_On_Equipment[t]) continue;
    ShowAt(RedIcon_Equipment_Tap, t, true);
    Bool_RI_Equipment = true;
  }
  // Without a wallet the two upgrade checks are left out, while the rules further down that need
  // no money still run.
  if (wallet) {
    // The main weapon's upgrade.
    const std::int32_t weapon = record.Inven_Weapon_Index[0];
    const std::int32_t plus = record.Inven_Weapon_Plus[0];
    if (const RefWeapon* row = TableOf<RefWeapon>(RulesTables::Get()).Find(weapon)) {
      const double have = wallet->Now_Material(rules.Get_Index_Weapon_Upgrade_by_Rare(row->ITEM_RARE));
      // The last plus level that can light the dot is 5. At plus 5 with a need of 20, owning 20 is
      // enough; at plus 6 the amount no longer matters.
      if (plus <= 5 && have >= rules.Get_Upgrade_Wp_Need_Material_Number(weapon, plus)) {
        ShowAt(RedIcon_Equipment_Tap, 1, true);
        ShowAt(RedIcon_Equipment_Upgrade_Btn, 1, true);
        Bool_RI_Equipment = true;
      }
    }
    // The shield's upgrade.
    if (const RefShield* row = TableOf<RefShield>(RulesTables::Get()).Find(record.Inven_Shield_Index[0])) {
      const double have = wallet->Now_Material(rules.Get_Index_Shield_Upgrade_by_Rare(row->ITEM_RARE));
      // The shield differs from the weapon: one piece of the material is enough here, whatever the
      // upgrade needs, and plus 3 is the last level that counts.
      if (record.Inven_Shield_Plus[0] <= 3 && have > 0) {
        ShowAt(RedIcon_Equipment_Tap, 2, true);
        ShowAt(RedIcon_Equipment_Upgrade_Btn, 2, true);
        Bool_RI_Equipment = true;
      }
    }
  }
  if (rules.Check_Bool_Can_Buy_Avator(1) && level >= RequiredService<Unlock_Lv_Manager>().Redon_Avator)
    light(RedIcon_Equipment_Tap_Avator);
  // The first sword soul, at the price and in the currency its row gives (what its Buy pays).
  if (const RefSwordsoul* soul = TableOf<RefSwordsoul>(RulesTables::Get()).Find(1);
      soul && !record.Eq_17_Swordsoul_Bool[1] && wallet && wallet->ItemNow(soul->BUY_TYPE, 0) >= soul->BUY_PRICE)
    light(RedIcon_Equipment_Tap_Soul);
  if (rules.Check_Bool_Not_Best_Tb()) light(RedIcon_Equipment_Tap_Tb);
  if (rules.Check_Bool_Not_Best_Advanturer()) light(RedIcon_Equipment_Tap_Advanturer);
  // A free artifact slot and an owned artifact to fill it.
  DB_Equipment_Manager& eq = Equipment();
  // The smaller of open slots and owned artifacts is what could be worn. With 4 slots, 2 artifacts
  // and 2 worn nothing is lit; a third artifact makes it 2 < 3 and lights the dot.
  if (eq.Get_Now_Equiped_Number(21) < std::min(rules.Get_Numb_Unlocked_Artifact(), eq.Get_Eq_Unlocked_Number(21)))
    light(RedIcon_Equipment_Tap_21_Artifact);
}

void Lobby_UI_Script::RulesHero(std::int32_t level) {
  const Unlock_Lv_Manager& unlock = RequiredService<Unlock_Lv_Manager>();
  const GameData& record = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  if (level >= unlock.LV_Hero_BTN && record.Sp >= 1) {
    Bool_RI_Hero = true;
    Raise(Bool_RI_Hero_Tap, 0);
  }
  const Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  // Both levels are asked because the tab lies behind the hero button: an open tab level alone is
  // not enough.
  if (wallet && level >= unlock.LV_Hero_BTN && level >= unlock.Tap_LV_Secretbook) {
    for (std::int32_t a : {1, 0, 3, 4, 5}) {
      // Ability 0 is paid in rubies, the others in the list in gold.
      const double money = a == 0 ? wallet->Now_Ruby() : wallet->Now_Gold();
      if (record.Ability_Lv[a] < rules.MAXLV_HERO_ABILITY(a) && money >= rules.GetData_Ability_UpgradePrice(a)) {
        // Unlike skill points and skins, an affordable ability lights its tab and not the hero
        // button.
        Raise(Bool_RI_Hero_Tap, 3);
        // Several abilities share a dot: 0 and 1 light place 0, while 3, 4 and 5 light place 2.
        Raise(Bool_RI_Hero_3_Artifact, a <= 1 ? 0 : 2);
      }
    }
  }
  if (level >= unlock.Tap_LV_Skin) {
    bool any = false;
    // One new skin is enough; the dot does not tell which one or how many.
    for (std::int32_t i = 0; i < record.Red_On_Skins.Length(); i++) any = any || record.Red_On_Skins[i];
    if (any) {
      Bool_RI_Hero = true;
      Raise(Bool_RI_Hero_Tap, 1);
    }
  }
}

void Lobby_UI_Script::RulesSkill(std::int32_t level) {
  const Unlock_Lv_Manager& unlock = RequiredService<Unlock_Lv_Manager>();
  if (level < unlock.LV_Skill_BTN) return;
  const GameData& record = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  auto skill = [this](std::int32_t tab) {
    Bool_RI_Skill = true;
    Raise(Bool_RI_Skill_Tap, tab);
  };
  // Gathers the five separate record fields so that the loop can pick one by number. The pointers
  // lead into the live record, so nothing is copied.
  const decltype(&record.Skill_Jewel_1) orbs[] = {&record.Skill_Jewel_1, &record.Skill_Jewel_2, &record.Skill_Jewel_3,
                                                  &record.Skill_Jewel_4, &record.Skill_Jewel_5};
  for (std::int32_t s = 0; s < 5; s++) {
    if (level < unlock.UNLOCK_LV_SKILL[s]) continue;
    // Two ways of counting meet here: unlock levels and flags start at 0, the record and the rules
    // at 1. For s = 2 that means UNLOCK_LV_SKILL[2], Skill_Rare[3] and Skill_Jewel_3.
    const std::int32_t k = s + 1;
    const std::int32_t r = record.Skill_Rare[k];
    // Orbs: the save record's materials and gold.
    for (std::int32_t o = 1; o <= 5; o++) {
      const OrbMaterial recipe = rules.GetData_Skill_Orbs_Material(k, o, r);
      // The orbs of skill k: its own flag array, by orb.
      if ((*orbs[k - 1])[o]) continue;
      // Places 0 to 2 of the recipe are material indexes, 3 to 5 the amounts in the same order,
      // and 6 the gold. One shortage is enough to pass over the orb.
      if (SaveMaterial(recipe[0]) < recipe[3] || SaveMaterial(recipe[1]) < recipe[4] ||
          SaveMaterial(recipe[2]) < recipe[5] || record.gold < recipe[6])
        continue;
      skill(0);
      Raise(Bool_RI_Skill_Active, s);
    }
    // The advance: the wallet's gold.
    if (wallet && r <= 4 && rules.Can_Skill_Advance(k) && wallet->Now_Gold() >= rules.Get_Price_Skill_Advance(r)) {
      skill(0);
      Raise(Bool_RI_Skill_Active, s);
    }
  }
  // The four dots of this tab are tied to fixed entries: passive 31 to place 0, passive 1 to place
  // 1, ability 11 to place 2 and ability 15 to place 3.
  if (rules.Bool_Can_Buy_Skill_Passive(31)) {
    skill(1);
    Raise(Bool_RI_Skill_Passives, 0);
  }
  if (rules.Bool_Can_Buy_Skill_Passive(1)) {
    skill(1);
    Raise(Bool_RI_Skill_Passives, 1);
  }
  // Ability 11 is priced in material 47, not in gold; the rule below does the same with ability 15
  // and material 48. Both also end at the ability's top level.
  if (level >= unlock.LV_MODE_4_NAZARIC && SaveMaterial(47) >= rules.GetData_Ability_UpgradePrice(11) &&
      record.Ability_Lv[11] < rules.MAXLV_HERO_ABILITY(11)) {
    skill(1);
    Raise(Bool_RI_Skill_Passives, 2);
  }
  if (level >= unlock.LV_MODE_5 && SaveMaterial(48) >= rules.GetData_Ability_UpgradePrice(15) &&
      record.Ability_Lv[15] < rules.MAXLV_HERO_ABILITY(15)) {
    skill(1);
    Raise(Bool_RI_Skill_Passives, 3);
  }
  if (rules.Bool_Can_Buy_Skill_Passive2(1)) {
    skill(2);
    Raise(Bool_RI_Skill_Passives2, 0);
  }
  // Potions light their tab only, not the skill button.
  for (std::int32_t p = 0; p < 3; p++) {
    const std::int32_t rare = record.Potion_Rare[p];
    // The comparison with the top rarity comes before the price, so a finished potion asks for
    // none. The price is paid in boss coins.
    if (wallet && rare < rules.Get_Max_Rare_Potion() && rules.Can_Potion_Advance(p) &&
        wallet->Now_Bosscoin() >= rules.Get_Price_Potion_Advance(rare)) {
      Raise(Bool_RI_Skill_Tap, 3);
      Raise(Bool_RI_2_3, p);
    }
  }
  for (std::int32_t p = 0; p < 3; p++)
    for (std::int32_t o = 1; o <= 5; o++)
      if (rules.Check_Redon_Potion_Orbs_Upgrade(p, o)) {
        // The five orbs of a potion share its one dot, the same one its advance lights, so raising
        // it repeatedly changes nothing.
        Raise(Bool_RI_Skill_Tap, 3);
        Raise(Bool_RI_2_3, p);
      }
}

void Lobby_UI_Script::RulesCraft(std::int32_t level) {
  if (level < RequiredService<Unlock_Lv_Manager>().LV_CRAFT_BTN) return;
  const Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  if (!wallet) return;
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  struct Family {
    // Pointing to the rule's method lets one loop handle five kinds of goods. A new kind needs
    // just a row in the table below, as long as its recipe has the same layout.
    EquipmentRecipe (DataBaseScript::*recipe)(std::int32_t) const;
    // The last rarity tried, not a size to stay below: the loop runs from 1 up to and including
    // it.
    std::int32_t rarities;
    const Object* badge;
    const Objects* rare;
  };
  const Family families[] = {
      {&DataBaseScript::GetData_Craft_Weapon, 7, &RedIcon_Craft_Tap_Wp, &RedIcon_Craft_Tap_Wp_Rare},
      {&DataBaseScript::GetData_Craft_Shield, 6, &RedIcon_Craft_Tap_Sd, &RedIcon_Craft_Tap_Sd_Rare},
      {&DataBaseScript::GetData_Craft_Equipment, 6, &RedIcon_Craft_Tap_Eq, &RedIcon_Craft_Tap_Eq_Rare},
      {&DataBaseScript::GetData_Craft_Pet, 5, &RedIcon_Craft_Tap_Pet, &RedIcon_Craft_Tap_Pet_Rare},
      {&DataBaseScript::GetData_Craft_Ring, 6, &RedIcon_Craft_Tap_Ring, &RedIcon_Craft_Tap_Ring_Rare},
  };
  for (const Family& f : families)
    for (std::int32_t r = 1; r <= f.rarities; r++) {
      const EquipmentRecipe recipe = (rules.*f.recipe)(r);
      // The recipe reads as material, amount, material, amount, gold. {10, 5, 11, 2, 300} needs 5
      // of material 10, 2 of material 11 and 300 gold. Materials come from the save record, the
      // gold from the wallet.
      if (SaveMaterial(recipe[0]) < recipe[1] || wallet->Now_Gold() < recipe[4] || SaveMaterial(recipe[2]) < recipe[3])
        continue;
      Show(*f.badge, true);
      // The rarity is the index as it stands, so rarity 1 lights place 1.
      ShowAt(*f.rare, r, true);
      Bool_RI_Craft = Bool_RI_Craft_Tap = true;
    }
}

void Lobby_UI_Script::RulesShop(std::int32_t level) {
  const Unlock_Lv_Manager& unlock = RequiredService<Unlock_Lv_Manager>();
  if (level < unlock.LV_Shop_BTN) return;
  const GameData& record = RulesRecord::Get();
  // Both ends count: boxes(1, 3) looks at boxes 1, 2 and 3 and stops at the first one owned.
  auto boxes = [&record](std::int32_t from, std::int32_t to) {
    for (std::int32_t b = from; b <= to; b++)
      if (record.Box_Have[b] >= 1) return true;
    return false;
  };
  // Boxes light the item tab, not the shop button.
  if (boxes(1, 3)) Bool_RI_Shop_Item = Bool_RI_Shop_Item_Skin = true;
  if (boxes(4, 8)) Bool_RI_Shop_Item = Bool_RI_Shop_Item_Equipment = true;
  // Today's free skin draws.
  const bool free55 = !record.Oneday_Shop_Buyed[53] && level >= unlock.Unlock_Lv_Draw_55x;
  // Draws 51 and 52 count as soon as the shop is open; 53 counts once its own level is reached
  // too, so a lower level does not get a dot for a draw it can't make.
  if (!record.Oneday_Shop_Buyed[51] || !record.Oneday_Shop_Buyed[52] || free55)
    Bool_RI_Shop = Bool_RI_Shop_Item = Bool_RI_Shop_Item_Skin = true;
  const HookSlot<bool(std::int32_t)>& pack = LobbyUpHooks::Check_Goal_Pack_Exist;
  // The hook is tested before it is called: with no holder there is simply no pack dot.
  if (pack && pack(1)) Bool_RI_Shop = Bool_RI_Shop_Recharge = Bool_RI_Shop_Recharge_LvPack = true;
  if (pack && pack(2)) Bool_RI_Shop = Bool_RI_Shop_Recharge = Bool_RI_Shop_Recharge_LvPack2 = true;
  // The free gift's waiting time is over.
  const DataStreamManager* timers = SceneService<DataStreamManager>();
  // BuffBool[15] is set while the gift is still waiting. With no timer service the wait counts as
  // over and the dot is lit.
  if (!timers || !timers->BuffBool[15]) Bool_RI_Shop = Bool_RI_Shop_Recharge = Bool_RI_Shop_Recharge_Free = true;
  if (level >= unlock.Tap_MagicShop && !record.Magic_Shop_Buyed[0]) Bool_RI_Shop = Bool_RI_Shop_MagicShop = true;
}

// The book has no level gate as a whole; the level 6 test below holds back types 3 to 12 alone.
void Lobby_UI_Script::RulesBook(std::int32_t level) {
  const GameData& record = RulesRecord::Get();
  DB_Equipment_Manager& eq = Equipment();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  auto light = [this](std::int32_t tab) {
    ShowAt(RedIcon_Book_Tap, tab, true);
    Bool_RI_Book = true;
  };
  // Looks for an item that is owned but not yet entered in the book. Indexes start at 1 and
  // include the maximum, so both arrays must reach MAX_EQ_INDEX[type].
  auto owned_unbooked = [&eq](std::int32_t type, const auto& owned, const auto& booked) {
    for (std::int32_t i = 1; i <= eq.MAX_EQ_INDEX[type]; i++)
      if (owned[i] && !booked[i]) return true;
    return false;
  };
  if (owned_unbooked(0, record.Skin_Bool, record.Skin_Book)) light(0);
  if (owned_unbooked(1, record.Weapon_Bool, record.Weapon_Book)) light(1);
  if (level >= 6) {
    for (std::int32_t t = 3; t <= 12; t++)
      for (std::int32_t i = 1; i <= eq.MAX_EQ_INDEX[t]; i++) {
        if (!rules.Get_Book_Redon(t, i)) continue;
        // Types 3 to 8 share one group badge and 9 to 12 the other; light(t) adds the type's own
        // tab.
        Show(t <= 8 ? RedIcon_Book_Tap_3_Eqs : RedIcon_Book_Tap_9_Eqs, true);
        light(t);
        // One find settles this type. The break leaves the inner loop, and the next type is still
        // looked at.
        break;
      }
  }
  if (owned_unbooked(2, record.Shield_Bool, record.Shield_Book)) light(2);
  // Type 13 is asked through the equipment service instead of through two record arrays, so
  // owned_unbooked can't be used for it.
  for (std::int32_t i = 1; i <= eq.MAX_EQ_INDEX[13]; i++)
    if (eq.Get_Equipment_Bool(13, i, false) && !eq.Get_Equipment_Booked(13, i)) {
      light(13);
      break;
    }
  if (owned_unbooked(15, record.Eq_15_Pet_Bool, record.Eq_15_Pet_Book)) light(15);
}

void Lobby_UI_Script::RulesEvent(std::int32_t level) {
  if (level < RequiredService<Unlock_Lv_Manager>().LV_Event_BTN) return;
  if (LobbyUpHooks::Check_Bool_Redon_D7 && LobbyUpHooks::Check_Bool_Redon_D7()) {
    Bool_RI_Event = true;
    Raise(Bool_Redon_Event, 0);
  }
  const HookSlot<bool(std::int32_t)>& pack = LobbyUpHooks::Check_Goal_Pack_Exist;
  // Ends the pack rules alone: an event dot raised above stays.
  if (!pack) return;
  // Packs 3, 4 and 5 become places 0, 1 and 2 of the sub-tab flags, while all three share place 1
  // of the event tabs.
  const bool packs[] = {pack(3), pack(4), pack(5)};
  for (std::int32_t k = 0; k < 3; k++)
    if (packs[k]) {
      Bool_RI_Event = true;
      Raise(Bool_Redon_Event, 1);
      Raise(Bool_Redon_Event_10_1, k);
    }
}

void Lobby_UI_Script::RulesCollection() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  struct Kind {
    std::int32_t (DataBaseScript::*count)(std::int32_t) const;
    std::int32_t rarities;
    const Objects* badges;
    // The place in RedIcon_Collection_Tap. The numbers are not consecutive: no row uses 0 or 5, so
    // the tab can't be worked out from the row's position.
    std::int32_t tab;
  };
  const Kind kinds[] = {
      {&DataBaseScript::Check_Red_On_MonCL_Numb, 5, &RedIcon_Collection_Tap0_Moncl, 1},
      {&DataBaseScript::Check_Red_On_EqCL_Numb, 5, &RedIcon_Collection_Tap2_Eqcl, 2},
      {&DataBaseScript::Check_Red_On_Eq2CL_Numb, 5, &RedIcon_Collection_Tap2_Eqcl_2, 3},
      {&DataBaseScript::Check_Red_On_MatCL_Numb, 6, &RedIcon_Collection_Tap3_Matcl, 4},
      {&DataBaseScript::Check_Red_On_WpCL_Numb, 7, &RedIcon_Collection_Tap_6, 6},
      {&DataBaseScript::Check_Red_On_SdCL_Numb, 6, &RedIcon_Collection_Tap_7, 7},
      {&DataBaseScript::Check_Red_On_SkinPCL_Numb, 7, &RedIcon_Collection_Tap_8, 8},
  };
  for (const Kind& k : kinds)
    for (std::int32_t r = 1; r <= k.rarities; r++) {
      const bool ready = (rules.*k.count)(r) >= 1;
      // Set both ways, and one place lower than the rarity: rarity 1 is badge 0. The craft badges
      // use the rarity itself instead.
      ShowAt(*k.badges, r - 1, ready);
      if (!ready) continue;
      // Shown for a ready rarity and not hidden for the others, so a later rarity with nothing
      // ready can't put out the tab's dot.
      ShowAt(RedIcon_Collection_Tap, k.tab, true);
      Bool_RI_Collection = true;
    }
}

void Lobby_UI_Script::RulesMastery() {
  const DB_Equipment_Manager& eq = Equipment();
  struct Kind {
    // The type asked of the rule and the tab to light are separate numbers: type 0 belongs to tab
    // 3, while types 1 and 2 match their tabs.
    std::int32_t type, rarities, tab;
    Flags* sub;
  };
  const Kind kinds[] = {{1, 7, 1, &Bool_RI_Pro_14_1}, {2, 6, 2, &Bool_RI_Pro_14_2}, {0, 7, 3, &Bool_RI_Pro_14_3}};
  for (const Kind& k : kinds)
    for (std::int32_t r = 1; r <= k.rarities; r++)
      if (eq.Check_Red_On_Eq_Pro(k.type, r)) {
        Bool_RI_14_Pro = true;
        Raise(Bool_RI_Pro_14, k.tab);
        // The sub-tab flags start at 0 while rarities start at 1, so rarity 7 raises place 6.
        Raise(*k.sub, r - 1);
      }
}

// Must run after the rules, since the flags reach the screen here. Set and SetEach also hide, so
// they would overrule a badge shown directly; the badges that the rules show themselves are
// therefore not listed, apart from their parent dots.
void Lobby_UI_Script::ApplyFlags() {
  Set(RedIcon_Equipment, Bool_RI_Equipment);
  Set(RedIcon_Hero, Bool_RI_Hero);
  Set(RedIcon_Hero_Pupple, Bool_RI_Hero_Pupple);
  SetEach(RedIcon_Hero_Tap, Bool_RI_Hero_Tap);
  SetEach(RedIcon_Hero_3_Artifact_Tap, Bool_RI_Hero_3_Artifact);
  // Follows the dot shared by abilities 0 and 1. Unspent skill points raise tab 0 and do not reach
  // this icon.
  Set(RedIcon_Hero_Sp, Bool_RI_Hero_3_Artifact[0]);
  SetEach(RedIcon_Hero_4_Pro_Tap, Bool_RI_Hero_4_Pro);
  Set(RedIcon_Skill, Bool_RI_Skill);
  SetEach(RedIcon_Skill_Top_Tap, Bool_RI_Skill_Tap);
  SetEach(RedIcon_Skill_Actives, Bool_RI_Skill_Active);
  SetEach(RedIcon_Skill_Passives, Bool_RI_Skill_Passives);
  SetEach(RedIcon_Skill_Passives2, Bool_RI_Skill_Passives2);
  SetEach(RedIcon_2_3_Tap, Bool_RI_2_3);
  // From here to the shop's item badges the flags can only switch on; ClearBadges has already done
  // the hiding.
  ShowIf(RedIcon_Craft_Btn, Bool_RI_Craft);
  ShowIf(RedIcon_Craft_Tap, Bool_RI_Craft_Tap);
  ShowIf(RedIcon_Shop, Bool_RI_Shop);
  ShowIf(RedIcon_Shop_Magicshop_Tap, Bool_RI_Shop_MagicShop);
  ShowIf(RedIcon_Shop_Recharge_Tap, Bool_RI_Shop_Recharge);
  ShowIf(RedIcon_Shop_Item_Tap, Bool_RI_Shop_Item);
  ShowIf(RedIcon_Shop_Recharge_Free_Bot, Bool_RI_Shop_Recharge_Free);
  ShowIf(RedIcon_Shop_Recharge_LvPack_Bot, Bool_RI_Shop_Recharge_LvPack);
  ShowIf(RedIcon_Shop_Recharge_LvPack2, Bool_RI_Shop_Recharge_LvPack2);
  ShowIf(RedIcon_Shop_Item_Skin_Mid, Bool_RI_Shop_Item_Skin);
  ShowIf(RedIcon_Shop_Item_Equipment_Mid, Bool_RI_Shop_Item_Equipment);
  Set(RedIcon_Book, Bool_RI_Book);
  Set(RedIcon_Event, Bool_RI_Event);
  SetEach(RedIcon_Event_Tap, Bool_Redon_Event);
  SetEach(RedIcon_Event_10_1_Tap, Bool_Redon_Event_10_1);
  Set(RedIcon_Collection, Bool_RI_Collection);
  Set(RedIcon_14_Pro, Bool_RI_14_Pro);
  SetEach(RedIcon_Pro_14_Tap, Bool_RI_Pro_14);
  SetEach(RedIcon_Pro_14_1_Tap, Bool_RI_Pro_14_1);
  SetEach(RedIcon_Pro_14_2_Tap, Bool_RI_Pro_14_2);
  SetEach(RedIcon_Pro_14_3_Tap, Bool_RI_Pro_14_3);
}

// ---- Locks ----

void Lobby_UI_Script::Check_Btn_Unlock() {
  const std::int32_t level = RulesRecord::Get().playerLevel;
  const Unlock_Lv_Manager& u = RequiredService<Unlock_Lv_Manager>();

  // Everything in its locked look first.
  Collideer_Btn.Each([this](std::int32_t i, engine::SceneObject& tap) {
    // The button's place in the list doubles as the number for LockLevel. A place without a level
    // of its own gets -1 and is locked without a text.
    TapArea(Object(&tap), false, LockLevel(i));
    ShowAt(OB_LOCk_BTN, i, true);
  });
  OB_WP_SD_BREAK_BTN.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
  Show(OB_SKIN_UPGRADE_BTN, false);
  Show(OB_POT, false);
  OB_PLUS_SHOP.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
  Overlay(Collideer_Btn_QUEST, OB_LOCk_BTN_QUEST, false, u.LV_Quest_BTN);
  Overlay(Collideer_Btn_EVENT, OB_LOCk_BTN_EVENT, false, u.LV_Event_BTN);
  Show(BTN_BOT_ADV, false);
  Overlay(Collider_TAP_SECRETBOOK, OB_LOCK_TAP_SECRETBOOK, false, u.Tap_LV_Secretbook);
  Show(BTN_SP_PLUS, false);
  // The three skin areas open at one shared level, so they are locked together here and opened
  // together below.
  Overlay(Collideer_EQTAP_SKIN, OB_LOCk_EQTAP_SKIN, false, u.Tap_LV_Skin);
  Overlay(Collider_TAP_SKIN, OB_LOCK_TAP_SKIN, false, u.Tap_LV_Skin);
  Overlay(Collider_TAP_SKIN_MERGE, OB_LOCK_TAP_SKIN_MERGE, false, u.Tap_LV_Skin);
  Collideer_EQTAP_POTION.Each([this, &u](std::int32_t i, engine::SceneObject& tap) {
    TapArea(Object(&tap), false, u.Tap_LV_Potion);
    ShowAt(OB_LOCk_EQTAP_POTION, i, true);
  });
  Overlay(Collider_TAP_POTION, OB_LOCk_TAP_POTION, false, u.Tap_LV_Potion);
  OB_POTION.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
  Overlay(Collider_SHOP_TAP_MAGICSHOP, OB_LOCk_SHOP_TAP_MAGICSHOP, false, u.Tap_MagicShop);
  // This button is a pair of objects, one open and one locked. They are switched in opposite
  // directions so that one of the two shows.
  Show(UI_BTN_TAP_SUPPORTWEAPON, false);
  Show(UI_BTN_TAP_SUPPORTWEAPON_LOCK, true);
  Overlay(COLLIDER_SUPPORT_WEAPON, OB_LOCK_BTN_SUPPORT_WEAPON, false, u.LV_Weapon_On);
  Show(BTN_SKIN_DRAW_55X, false);
  Show(BTN_SKIN_DRAW_55X_LOCKED, true);

  // Then row by row.
  auto main = [this](std::int32_t page) {
    if (engine::SceneObject* tap = ObjectAt(Collideer_Btn, page)) TapArea(Object(tap), true);
    ShowAt(OB_LOCk_BTN, page, false);
  };
  if (level >= u.LV_Equipment_BTN) {
    main(0);
    // Nested on purpose in effect: the break and skin upgrade buttons need the equipment button's
    // level as well as their own.
    if (level >= u.LV_BTN_BREAK) {
      OB_WP_SD_BREAK_BTN.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(true); });
      Show(OB_SKIN_UPGRADE_BTN, true);
    }
  }
  if (level >= u.LV_Hero_BTN) main(1);
  if (level >= u.LV_Skill_BTN) main(2);
  if (level >= u.LV_CRAFT_BTN) {
    main(3);
    Show(OB_POT, true);
  }
  if (level >= u.LV_Shop_BTN) {
    main(4);
    OB_PLUS_SHOP.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(true); });
  }
  if (level >= u.LV_Mine_BTN) main(5);
  if (level >= u.LV_Quest_BTN) Overlay(Collideer_Btn_QUEST, OB_LOCk_BTN_QUEST, true);
  if (level >= u.LV_Event_BTN) Overlay(Collideer_Btn_EVENT, OB_LOCk_BTN_EVENT, true);
  if (level >= u.LV_MODE_8) Show(BTN_BOT_ADV, true);
  if (level >= u.Tap_LV_Secretbook) {
    Overlay(Collider_TAP_SECRETBOOK, OB_LOCK_TAP_SECRETBOOK, true);
    Show(BTN_SP_PLUS, true);
  }
  if (level >= u.Tap_LV_Skin) {
    Overlay(Collideer_EQTAP_SKIN, OB_LOCk_EQTAP_SKIN, true);
    Overlay(Collider_TAP_SKIN, OB_LOCK_TAP_SKIN, true);
    Overlay(Collider_TAP_SKIN_MERGE, OB_LOCK_TAP_SKIN_MERGE, true);
  }
  if (level >= u.Tap_LV_Potion) {
    Collideer_EQTAP_POTION.Each([this](std::int32_t i, engine::SceneObject& tap) {
      TapArea(Object(&tap), true);
      ShowAt(OB_LOCk_EQTAP_POTION, i, false);
    });
    Overlay(Collider_TAP_POTION, OB_LOCk_TAP_POTION, true);
    OB_POTION.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(true); });
  }
  if (level >= u.Tap_MagicShop) Overlay(Collider_SHOP_TAP_MAGICSHOP, OB_LOCk_SHOP_TAP_MAGICSHOP, true);
  if (level >= u.LV_Weapon_On) {
    Show(UI_BTN_TAP_SUPPORTWEAPON, true);
    Show(UI_BTN_TAP_SUPPORTWEAPON_LOCK, false);
    Overlay(COLLIDER_SUPPORT_WEAPON, OB_LOCK_BTN_SUPPORT_WEAPON, true);
  }
  // Written at every level, because the text belongs to the locked look and comes from the rules,
  // not from the scene.
  if (engine::Label* label = Label_Locked_Lv_Skin_Draw_55x.Get())
    label->SetText("Lv." + std::to_string(u.Unlock_Lv_Draw_55x));
  if (level >= u.Unlock_Lv_Draw_55x) {
    Show(BTN_SKIN_DRAW_55X, true);
    Show(BTN_SKIN_DRAW_55X_LOCKED, false);
  }
}

void Lobby_UI_Script::Check_Tap_Skill() {
  const std::int32_t level = RulesRecord::Get().playerLevel;
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  // One body serves skills and artifacts, five slots each. The passed function gives the level of
  // slot s, and the slot opens on reaching it: level 10 opens a slot that asks for 10.
  auto slots = [level](const Objects& taps, const Objects& overlays, const Labels& labels, auto unlockLevel) {
    for (std::int32_t s = 0; s < 5; s++) {
      const std::int32_t n = unlockLevel(s);
      const bool open = level >= n;
      if (engine::SceneObject* tap = ObjectAt(taps, s)) TapArea(Object(tap), open, n);
      ShowAt(overlays, s, !open);
      // The level is written for slots still locked; the label of an open slot is left as it is.
      if (!open && labels.Length())
        if (engine::Label* label = labels.At(s)) label->SetText("LV." + std::to_string(n));
    }
  };
  slots(Collideer_TAP_SKILL, OB_LOCk_TAP_SKILL, Label_Unlock_Lv_Skill,
        [&rules](std::int32_t s) { return rules.Get_Unlock_Skill_Lv(s); });
  slots(Collideer_TAP_ARTIFACT, OB_LOCk_TAP_ARTIFACT, Label_Unlock_Lv_ARTIFACT,
        [&rules](std::int32_t s) { return rules.Get_Unlock_Artifact_Lv(s); });
}

// Turns a button number into its unlock level. Numbers up to 10 match places among the main
// buttons or the quest and event buttons, and those from 101 stand for tabs. -1 means that no
// level is known: TapArea then sets no lock text and Locked_Popup does nothing.
std::int32_t Lobby_UI_Script::LockLevel(std::int32_t index_numb_) {
  const Unlock_Lv_Manager& u = RequiredService<Unlock_Lv_Manager>();
  switch (index_numb_) {
    case 0:
      return u.LV_Equipment_BTN;
    case 1:
      return u.LV_Hero_BTN;
    case 2:
      return u.LV_Skill_BTN;
    case 3:
      return u.LV_CRAFT_BTN;
    case 4:
      return u.LV_Shop_BTN;
    case 5:
      return u.LV_Mine_BTN;
    case 8:
      return u.LV_Quest_BTN;
    case 10:
      return u.LV_Event_BTN;
    case 101:
      return u.Tap_LV_Skin;
    case 102:
      return u.Tap_LV_Secretbook;
    case 103:
      return u.Tap_MagicShop;
    default:
      return -1;
  }
}

// Does not compare with the player's level, so it announces a lock even for a button that is
// already open; the caller decides when it fits.
void Lobby_UI_Script::Locked_Popup(std::int32_t index_numb_) {
  const std::int32_t level = LockLevel(index_numb_);
  // Stops before LockedText, which would otherwise be given -1 as a level.
  if (level < 0) return;
  if (EffectManager* effects = SceneService<EffectManager>())
    effects->POPUP_MSG_LOCKED(Unlock_Lv_Manager::LockedText(level));
  // Looked up separately from the popup, so the error sound still plays when the popup service is
  // absent.
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Error(0);
}

SW_SCENE_SERVICE(Lobby_UI_Script);
