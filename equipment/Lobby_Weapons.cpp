// The lobby's weapon and shield sub-pages: the detail of the selected list entry and the actions
// select, equip, sell, break by rarity, lock, unlock and upgrade with materials. Weapons and
// shields are twins; what differs is a row of kLists, and the panel redraws are written apart
// because their lines differ.

#include "equipment/Lobby_Weapons.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/services/TrackingManager.h"
#include "core/social/SocialManager.h"
#include "core/tables/TableOf.h"
#include "data/RefShield.h"
#include "data/RefWeapon.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/PanelKit.h"
#include "equipment/WeaponListPanels.h"
#include "equipment/WeaponLists.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/UIEF_W_Script.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

using engine::widgets::Alpha;
using engine::widgets::Picture;
using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;
using panel_kit::N;
using panel_kit::Sound;

namespace {

// What differs between the weapon list and the shield list.
struct ListRow {
  // Redraw and the shared actions test for 1 to tell weapons from shields, and Rarity takes every
  // other value as a shield.
  std::int32_t type;        // eq_type 1 or 2
  // Entries below this are worn: Sell turns them away, BreakAll stops its loop here, and
  // DrawDetail hides their sell buttons.
  std::int32_t firstSpare;  // the first entry that is not worn
  // The list is taken afresh in each action and works on the record's own data, so a change to its
  // plus or lock entries is what the next save writes.
  PackedList (*list)(GameData&);
  // Returned by reference, so the shared code can move the selection held in the lobby part as
  // well as read it.
  std::int32_t& (*selected)(Lobby_Weapons&);
  std::int32_t& (*selectedIndex)(Lobby_Weapons&);
  // A pointer to the record's soul array. AddSoul indexes it by the piece's table index, not by
  // its place in the list.
  SaveArray<double> GameData::*souls;
  const char* name;
};

// Two weapons are worn, entry 0 as main and entry 1 as support, so the spares start at entry 2.
const ListRow kWeapons{1,
                       2,
                       &PackedList::Weapons,
                       [](Lobby_Weapons& w) -> std::int32_t& { return w.Selected_Weapon; },
                       [](Lobby_Weapons& w) -> std::int32_t& { return w.Selected_Weapon_Index; },
                       &GameData::Wp_Break_Soul,
                       "weapon"};
// Only entry 0 is worn in the shield list, so the spares start at entry 1.
const ListRow kShields{2,
                       1,
                       &PackedList::Shields,
                       [](Lobby_Weapons& w) -> std::int32_t& { return w.Selected_Shield; },
                       [](Lobby_Weapons& w) -> std::int32_t& { return w.Selected_Shield_Index; },
                       &GameData::Sd_Break_Soul,
                       "shield"};

// The equipment part's effect that a list action plays.
void ListEffect(Lobby_Equipment& equipment, void (Lobby_Equipment::*effect)(std::int32_t), std::int32_t type) {
  (equipment.*effect)(type);
}

// The hero figure the spine holds: receives the hero-look messages.
void SendLook(const Lobby_Pages& pages, const char* message, const engine::Arg& arg) {
  // Without a figure in the handle the message is dropped; the record already holds the change by
  // then.
  if (engine::SceneObject* figure = pages.Player_Items_Send.Get())
    figure->SendMessage(message, arg, engine::Receiver::Optional);
}

// A float in its shortest decimal form (2.5, not 2.500000).
std::string Shortest(float v) {
  // The shortest form of a float takes far fewer than 32 characters, so the conversion cannot run
  // out of room and its error code needs no handling.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  // to_chars writes no terminating zero, so the end pointer has to bound the string.
  return std::string(buf, end);
}

// The rarity of a list piece's table row; 0 (logged) when the row is missing.
std::int32_t Rarity(std::int32_t type, std::int32_t index) {
  // BreakAll relies on the 0 for a missing row: it skips rarities of 0 or less, so a piece without
  // table data stays in the list.
  const DataTables& tables = RulesTables::Get();
  if (type == 1) {
    if (const RefWeapon* row = TableOf<RefWeapon>(tables).Find(index)) return row->ITEM_RARE;
  } else if (const RefShield* row = TableOf<RefShield>(tables).Find(index)) {
    return row->ITEM_RARE;
  }
  engine::Log::Error(std::string("Lobby: no ") + (type == 1 ? "weapon " : "shield ") + N(index) + " in its table");
  return 0;
}

// The selected entry of a list, checked; -1 (logged) when it is outside the list.
std::int32_t EntryIndex(Lobby_Weapons& lobby, const ListRow& row, const PackedList& list) {
  // The actions stop on the -1, while DrawDetail answers it by going back to entry 0.
  const std::int32_t e = row.selected(lobby);
  if (list.Has(e)) return e;
  engine::Log::Error(std::string("Lobby: selected ") + row.name + " entry " + N(e) + " is outside the list");
  return -1;
}

// The SetUI methods read the selection again from the lobby part, so callers must set the selected
// entry before calling this.
void Redraw(Lobby_Weapons& lobby, const ListRow& row) {
  if (row.type == 1)
    lobby.SetUI_Weapon();
  else
    lobby.SetUI_Shield();
}

// One soul of the piece's index, when the record has room for it.
void AddSoul(GameData& record, const ListRow& row, std::int32_t index) {
  // The range check matters because the index comes from the saved piece. A piece with no slot
  // still pays its materials; only the soul is left out.
  SaveArray<double>& souls = record.*row.souls;
  if (index >= 0 && index < souls.Length())
    souls[index] = amounts::Grow(souls[index], 1);
  else
    engine::Log::Error(std::string("Lobby: no ") + row.name + " soul slot for index " + N(index));
}

// The three materials one piece breaks into go to the wallet.
BreakYield PayYield(Lobby_Wallet& wallet, const ListRow& row, std::int32_t rare, std::int32_t plus) {
  // The yield holds a count for material 26, then two pairs of material and count. For example {5,
  // 30, 2, 31, 1} pays 5 of material 26, 2 of material 30 and 1 of material 31.
  const BreakYield y = RequiredService<DataBaseScript>().Get_Break_Items(row.type, rare, plus);
  wallet.Plus_Material(26, y[0]);
  wallet.Plus_Material(y[1], y[2]);
  wallet.Plus_Material(y[3], y[4]);
  return y;
}

// A missing social service counts as not signed in, so the upgrade gate stays closed in that case.
bool ActivitySignedIn() {
  SocialManager* social = SceneService<SocialManager>();
  return social && social->IsLgoined_Activity();
}

}  // namespace

// ---- The shared actions ----

struct WeaponListActions {
  // Leaves the earlier selection untouched when the entry is empty. Otherwise the entry and the
  // index it holds change together before the panel is drawn.
  static void Select(Lobby_Weapons& lobby, const ListRow& row, std::int32_t e) {
    PackedList list = row.list(RulesRecord::Get());
    // An empty entry has nothing to show or act on (its cell ignores clicks; other triggers
    // would still send it).
    if (list.Empty(e)) return;
    row.selected(lobby) = e;
    row.selectedIndex(lobby) = list.index[e];
    Redraw(lobby, row);
    ListEffect(*lobby.equipment_, &Lobby_Equipment::toEffect_Select, row.type);
  }

  // Takes one spare piece out of the list and pays for it. The checks come first, then removal,
  // materials and soul, and one save after all three, so the record is not saved with the piece
  // gone but its yield unpaid.
  static void Sell(Lobby_Weapons& lobby, const ListRow& row) {
    Lobby_Wallet& wallet = *lobby.wallet_;
    GameData& record = RulesRecord::Get();
    PackedList list = row.list(record);
    // A bad selection comes back as -1, which is below firstSpare, so the next test turns it away
    // before the list is read at that position.
    const std::int32_t e = EntryIndex(lobby, row, list);
    // Worn pieces, locked pieces and empty entries are never sold.
    if (e < row.firstSpare || list.Empty(e) || list.lock[e]) return;
    // The piece is copied before Remove, because other entries may move into its place; its index
    // and plus are still needed for the yield, the messages and the soul.
    const ListPiece piece = list.Get(e);
    const std::int32_t rare = Rarity(row.type, piece.index);
    WeaponLists::Remove(list, e);
    const BreakYield y = PayYield(wallet, row, rare, piece.plus);
    // The messages are optional: PayYield has already credited the wallet, so a missing effect
    // service costs the player nothing.
    if (EffectManager* fx = SceneService<EffectManager>()) {
      fx->SystemMessage_Break_Items(std::vector<std::int32_t>(y.begin(), y.end()));
      fx->SystemMessage_Break_Eq_Piece(row.type, piece.index, 1);
    }
    AddSoul(record, row, piece.index);
    if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_BREAK_EQUIPMENT(1);
    wallet.SAVE_DATA(false);
    // Selling the first spare weapon goes back to the main weapon, not the support one.
    row.selected(lobby) = (row.type == 1 && e == 2) ? 0 : e - 1;
    // Otherwise the entry before the sold one is now selected, so selling entry 5 selects 4. Only
    // the entry number is set above; the redraw refreshes the selected index from it.
    Redraw(lobby, row);
    ListEffect(*lobby.equipment_, &Lobby_Equipment::toEffect_Break, row.type);
  }

  // Breaks each unlocked spare whose rarity is from 1 up to and including under_rare. With 3,
  // rarities 1, 2 and 3 go and 4 stays. Each piece is paid as it is removed, while tracking,
  // saving and the popup happen once at the end.
  static void BreakAll(Lobby_Weapons& lobby, const ListRow& row, std::int32_t under_rare) {
    Lobby_Wallet& wallet = *lobby.wallet_;
    GameData& record = RulesRecord::Get();
    PackedList list = row.list(record);
    // Sums per material number, 0 to 99, for the closing popup only. A material outside that range
    // is missing from the popup but is still paid by PayYield.
    std::vector<std::int32_t> totals(100, 0);
    auto total = [&totals](std::int32_t material, std::int32_t count) {
      if (material >= 0 && material < static_cast<std::int32_t>(totals.size()))
        totals[static_cast<std::size_t>(material)] += count;
    };
    std::int32_t count = 0;
    // From the end down: a removal only moves entries already looked at.
    for (std::int32_t i = list.Size() - 1; i >= row.firstSpare; i--) {
      // A copy again, since the removal below changes what entry i holds.
      const ListPiece piece = list.Get(i);
      // An index of 0 or less marks an entry without a piece.
      if (piece.index <= 0 || piece.lock) continue;
      const std::int32_t rare = Rarity(row.type, piece.index);
      if (rare <= 0 || rare > under_rare) continue;
      WeaponLists::Remove(list, i);
      const BreakYield y = PayYield(wallet, row, rare, piece.plus);
      AddSoul(record, row, piece.index);
      total(26, y[0]);
      total(y[1], y[2]);
      total(y[3], y[4]);
      count++;
    }
    // Nothing has been removed or paid at this point, so leaving without a save or a redraw is
    // enough.
    if (count == 0)
      return engine::Input::Refuse("nothing to break up to this rarity (worn and locked pieces are kept)");
    if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_BREAK_EQUIPMENT(count);
    wallet.SAVE_DATA(false);
    // Removals shift the entries, so the old selection could now name another piece or none. Entry
    // 0 is worn, which the loop never reaches.
    row.selected(lobby) = 0;
    Redraw(lobby, row);
    ListEffect(*lobby.equipment_, &Lobby_Equipment::toEffect_Break, row.type);
    if (EffectManager* fx = SceneService<EffectManager>()) fx->Make_Popup_Materials(totals);
  }

  // Sets or clears the flag that Sell and BreakAll check. Worn entries are accepted too, so a
  // piece can already be locked when it later becomes a spare.
  static void Lock(Lobby_Weapons& lobby, const ListRow& row, bool on) {
    Lobby_Wallet& wallet = *lobby.wallet_;
    PackedList list = row.list(RulesRecord::Get());
    const std::int32_t e = EntryIndex(lobby, row, list);
    if (e < 0) return;
    list.lock[e] = on;
    wallet.SAVE_DATA(false);
    Redraw(lobby, row);
    if (row.type == 1)
      ListEffect(*lobby.equipment_, &Lobby_Equipment::toEffect_Lock, 1);
    else
      Sound(&EffectManager_Click::AudioPlay_Click);
  }

  // Raises the selected piece by one level for materials. Everything that can refuse (rules
  // service, entry, material, sign-in) is checked before the wallet is charged; from the charge
  // on, the level always goes up, and charge and level are saved together.
  static void Upgrade(Lobby_Weapons& lobby, const ListRow& row) {
    DataBaseScript* rules = SceneService<DataBaseScript>();
    Lobby_Wallet& wallet = *lobby.wallet_;
    if (!rules) return;
    GameData& record = RulesRecord::Get();
    PackedList list = row.list(record);
    const std::int32_t e = EntryIndex(lobby, row, list);
    if (e < 0 || list.Empty(e)) return;
    const bool weapon = row.type == 1;
    const std::int32_t item = list.index[e];
    const std::int32_t rare = Rarity(row.type, item);
    // The level before the upgrade. The cost, the gate, the safe limit and the cloud save below
    // all go by this value, not by the raised one.
    const std::int32_t p = list.plus[e];
    const std::int32_t m =
        weapon ? rules->Get_Index_Weapon_Upgrade_by_Rare(rare) : rules->Get_Index_Shield_Upgrade_by_Rare(rare);
    const std::int32_t n = weapon ? rules->Get_Upgrade_Wp_Need_Material_Number(item, p)
                                  : rules->Get_Upgrade_Sd_Need_Material_Number(item, p);
    // Having exactly the needed amount is enough: with 10 needed, 10 passes and 9 is refused with
    // both numbers.
    if (wallet.Now_Material(m) < n)
      return engine::Input::RefuseShort("material for the upgrade", wallet.Now_Material(m), n);
    // Risky levels of the rarer pieces ask for the sign-in first; nothing is spent then.
    const std::int32_t gate = weapon ? 6 : 4;
    // Applies from rarity 3 up. A weapon at +6 still passes without sign-in and one at +7 asks for
    // it; for shields the same step lies between +4 and +5.
    if (rare > 2 && p > gate && !ActivitySignedIn()) {
      if (EffectManager* fx = SceneService<EffectManager>()) fx->SYS_MSG_NEED_LOGIN();
      return;
    }
    // Charged only after the last refusal, since nothing below gives the material back.
    wallet.Minus_Material(m, n);
    // The roll decides nothing, but draws its number: above the safe level that advances the
    // saved pool.
    if (weapon)
      (void)rules->Get_Success_Upgrade_Sword(p);
    else
      (void)rules->Get_Success_Upgrade_Shield(p);
    // Both branches below add exactly one level; the safe level only chooses between the small
    // effect and the full upgrade scene.
    const std::int32_t safe = weapon ? rules->Get_Safe_Plus_Sword() : rules->Get_Safe_Plus_Shield();
    if (p < safe) {
      list.plus[e] += 1;
      if (UIEF_W_Script* fx = SceneService<UIEF_W_Script>()) fx->MAKE_HUD_EF_UPGRADE_EQUIPMENT(row.type);
    } else {
      // The scene is given p, the level before the raise, and numbers the kinds 0 for weapon and 1
      // for shield, unlike row.type with its 1 and 2.
      lobby.pages_->UI_TO_BLACK();
      if (weapon) record.First_Upgrade_Wp = true;
      if (EffectManager* fx = SceneService<EffectManager>()) fx->Make_UIEF_Upgrade(p, true, weapon ? 0 : 1, item);
      list.plus[e] += 1;
    }
    if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_UPGRADE();
    // Must follow both the charge and the raised level, so that the saved record and the power
    // popup take in the finished upgrade.
    wallet.SAVE_DATA_POWER_Change_With_Popup();
    Redraw(lobby, row);
    Sound(&EffectManager_Click::AudioPlay_Upgrade);
    if (weapon) {
      // The main weapon's index and level are sent whichever entry was upgraded, so upgrading a
      // spare just repeats the look already shown.
      SendLook(*lobby.pages_, "SetOB_Sword",
               std::vector<std::int32_t>{record.Inven_Weapon_Index[0], record.Inven_Weapon_Plus[0]});
      // The practice fight strikes with the main weapon's numbers.
      lobby.practice_->Set_Test_Data_Weapon();
    }
    // Unlike the sign-in gate this ignores rarity: any weapon upgraded from +7 or higher, or
    // shield from +5 or higher, also goes to the cloud save.
    if (p > gate) Singleton<DataManager>::Instance()->SaveData_Cloud_Draw();
  }
};

// ---- Redraws ----

namespace {

// The widgets of one list's detail panel: the weapon's or the shield's.
struct DetailPanel {
  // Plain pointers fetched from the handles for a single redraw; they are not kept beyond it.
  engine::Label *name, *rarity, *plus, *materialHave;
  engine::Sprite *frame, *frameBg, *icon, *materialIcon, *upgradeFace;
  engine::SceneObject *equip, *equipped, *upgrade, *upgradeAtCap, *upgradeLocked, *unlock, *sellLocked, *lock, *sell;
};

// The values fill DetailPanel by position, so both lists must follow the order of its
// declarations. Two swapped buttons have the same type and would compile without a complaint.
DetailPanel DetailPanelOf(const Lobby_Weapons& m, const ListRow& row) {
  if (row.type == 1)
    return {m.Label_selected_wp_Name.Get(),
            m.Label_selected_wp_Rare.Get(),
            m.Label_selected_wp_Lv.Get(),
            m.LABEL_SW_UPGRADE_MATERIAL_HAVE.Get(),
            m.Sprite_selected_wp_frame.Get(),
            m.Sprite_selected_wp_frame_bg.Get(),
            m.Sprite_selected_wp_Icon.Get(),
            m.SPRITE_SW_UPGRADE_MATERIAL.Get(),
            m.SPRITE_ALPHA_SW_UPGRADE.Get(),
            m.BTN_SW_EQUIP.Get(),
            m.BTN_SW_EQUIPED.Get(),
            m.BTN_SW_UPGRADE.Get(),
            m.BTN_SW_UPGRADE_MAXLV.Get(),
            m.BTN_SW_UPGRADE_LOCK.Get(),
            m.BTN_SW_TOUNLOCK.Get(),
            m.BTN_SW_SELL_LOCKED.Get(),
            m.BTN_SW_TOLOCK.Get(),
            m.BTN_SW_SELL.Get()};
  // The same order as for the weapon, and here too unlock and sellLocked come before lock and
  // sell.
  return {m.Label_selected_sd_Name.Get(),
          m.Label_selected_sd_Rare.Get(),
          m.Label_selected_sd_Plus.Get(),
          m.LABEL_SD_UPGRADE_MATERIAL_HAVE.Get(),
          m.Sprite_selected_sd_frame.Get(),
          m.Sprite_selected_sd_frame_bg.Get(),
          m.Sprite_selected_sd_Icon.Get(),
          m.SPRITE_SD_UPGRADE_MATERIAL.Get(),
          m.SPRITE_ALPHA_SD_UPGRADE.Get(),
          m.BTN_SD_EQUIP.Get(),
          m.BTN_SD_EQUIPED.Get(),
          m.BTN_SD_UPGRADE.Get(),
          m.BTN_SD_UPGRADE_MAXLV.Get(),
          m.BTN_SD_UPGRADE_LOCK.Get(),
          m.BTN_SD_TOUNLOCK.Get(),
          m.BTN_SD_SELL_LOCKED.Get(),
          m.BTN_SD_TOLOCK.Get(),
          m.BTN_SD_SELL.Get()};
}

// The weapon's figures: damage, hit, passive skill and speed with their upgrade bonuses, and its
// power against the weapon worn in the slot being worked on.
void DrawWeaponFigures(const Lobby_Weapons& m, const DataBaseScript& rules, const PackedList& list,
                       const RefWeapon& weapon, std::int32_t index, std::int32_t plus) {
  // The plain figures are written first, and a label is written again below only when its bonus is
  // above 0, so at +0 no empty bonus is shown.
  const std::string skill = rules.Get_String_Skill_Name(weapon.ITEM_SKILL_INDEX);
  const std::string damage = N(weapon.ITME_DAMAGE), hit = N(weapon.ITME_DEX),
                    skillChance = N(weapon.ITEM_SKILL_PERSENT);
  Text(m.Label_selected_wp_Damage.Get(), damage);
  Text(m.Label_selected_wp_Dex.Get(), hit + "%");
  Text(m.Label_selected_wp_Passive_Skill.Get(), skill + " " + skillChance + "%");
  Text(m.Label_selected_wp_Attack_Speed.Get(), rules.Get_String_Attack_Speed_Name(weapon.ITME_ATTACK_SPEED));
  // Skill index 0 means the weapon has no passive skill, so its row is hidden whatever text the
  // label holds.
  Show(m.OB_SELECTED_WP_SKILL.Get(), weapon.ITEM_SKILL_INDEX != 0);

  const std::int32_t damageBonus = rules.Plus_Damage_Weapon(index, plus);
  // Damage 120 with a bonus of 15 reads 120([99FF66]+15), where the bracketed code colours the
  // bonus.
  if (damageBonus > 0) Text(m.Label_selected_wp_Damage.Get(), damage + "([99FF66]+" + N(damageBonus) + ")");
  const std::int32_t hitBonus = rules.Plus_Hit_Success_Weapon(plus);
  // Hit 80 with a bonus of 5 reads 80 [99FF66](+5)[-]%; the [-] ends the colour, so the percent
  // sign returns to the label's own.
  if (hitBonus > 0) Text(m.Label_selected_wp_Dex.Get(), hit + " [99FF66](+" + N(hitBonus) + ")[-]%");
  const std::int32_t skillBonus = rules.Plus_Sp_Persent_Weapon(plus);
  if (skillBonus > 0)
    Text(m.Label_selected_wp_Passive_Skill.Get(), skill + " " + skillChance + "[99FF66](+" + N(skillBonus) + ")[-]%");

  // Power is damage with its upgrade bonus divided by the attack speed figure, so a larger figure
  // means less power. Damage 100 with bonus 25 at speed 2 gives 62.5, cut to 62. The division is
  // done in float to keep the fraction until that cut.
  auto power = [&rules](const RefWeapon& piece, std::int32_t pieceIndex, std::int32_t piecePlus) {
    const float pieceDamage = static_cast<float>(piece.ITME_DAMAGE + rules.Plus_Damage_Weapon(pieceIndex, piecePlus));
    return engine::TruncToInt<std::int32_t>(pieceDamage / piece.ITME_ATTACK_SPEED);
  };
  const std::int32_t selectedPower = power(weapon, index, plus);
  Text(m.Label_selected_wp_Power.Get(), N(selectedPower));
  const std::int32_t slot = m.Weapon_Primary == 0 ? 0 : 1;
  // Starts equal to the selected power, so both arrows stay hidden when the slot holds no weapon
  // known to the table. The cut values are compared, so a difference in the fraction alone shows
  // no arrow.
  std::int32_t wornPower = selectedPower;
  if (const RefWeapon* worn = list.Has(slot) ? TableOf<RefWeapon>(RulesTables::Get()).Find(list.index[slot]) : nullptr)
    wornPower = power(*worn, list.index[slot], list.plus[slot]);
  Show(m.OB_ARROW_WP_POWER_UP.Get(), selectedPower > wornPower);
  Show(m.OB_ARROW_WP_POWER_DOWN.Get(), selectedPower < wornPower);
}

// The shield's figures: defense, evasion and block with their upgrade bonuses against the shield
// worn, and its two abilities.
void DrawShieldFigures(const Lobby_Weapons& m, const DataBaseScript& rules, const PackedList& list,
                       const RefShield& shield, std::int32_t index, std::int32_t plus, bool worn) {
  const std::int32_t defense = shield.ITEM_DEFENSE, evasion = shield.ITEM_MISS;
  const std::int32_t defenseBonus = rules.Plus_Defense_Shield(plus);
  const std::int32_t evasionBonus = rules.Plus_Miss_Shield(plus);
  // Starts from the selected shield's own totals, which hides every arrow if the worn shield has
  // no table row.
  std::int32_t wornDefense = defense + defenseBonus, wornEvasion = evasion + evasionBonus;
  if (const RefShield* first = TableOf<RefShield>(RulesTables::Get()).Find(list.index[0])) {
    wornDefense = first->ITEM_DEFENSE + rules.Plus_Defense_Shield(list.plus[0]);
    wornEvasion = first->ITEM_MISS + rules.Plus_Miss_Shield(list.plus[0]);
  }
  // The totals are compared with their bonuses: 40 with a bonus of 5 against a worn 42 shows the
  // up arrow, though the base value is lower.
  Show(m.OB_ARROW_SD_UP.At(0), !worn && defense + defenseBonus > wornDefense);
  Show(m.OB_ARROW_SD_DOWN.At(0), !worn && defense + defenseBonus < wornDefense);
  Show(m.OB_ARROW_SD_UP.At(1), !worn && evasion + evasionBonus > wornEvasion);
  Show(m.OB_ARROW_SD_DOWN.At(1), !worn && evasion + evasionBonus < wornEvasion);

  Text(m.Label_selected_sd_Defense.Get(),
       defenseBonus > 0 ? N(defense) + " [99FF66](+" + N(defenseBonus) + ")" : N(defense));
  // Evasion 12 with a bonus of 3 reads +12 [99FF66](+3)[-]%, and without a bonus +12%.
  Text(m.Label_selected_sd_Miss.Get(),
       evasionBonus > 0 ? "+" + N(evasion) + " [99FF66](+" + N(evasionBonus) + ")[-]%" : "+" + N(evasion) + "%");
  // The rules return the block chance for this index and level as one number, so no separate bonus
  // is shown.
  Text(m.Label_selected_sd_Blcking.Get(), "+" + Shortest(rules.Get_Block_With_Shield(index, plus)) + "%");

  // Fills one ability line, or switches its name object off for ability index 0. It is switched on
  // again for other indexes, because the shield drawn before may have hidden it.
  auto ability = [&rules](std::int32_t abilityIndex, std::int32_t value, engine::Label* name, engine::Label* shown) {
    if (!name) return;
    if (abilityIndex == 0) {
      name->Object().SetActive(false);
      return;
    }
    name->Object().SetActive(true);
    // The triple is the ability's name and the text before and after the value: with + and %
    // around it, a value of 5 reads +5%.
    const TextTriple text = rules.Get_String_Sp_Data(abilityIndex);
    Text(name, text[0]);
    Text(shown, text[1] + N(value) + text[2]);
  };
  ability(shield.ITME_SP_1_INDEX, shield.ITME_SP_1_VAL, m.Label_selected_sd_SP1_NAME.Get(),
          m.Label_selected_sd_SP1.Get());
  ability(shield.ITME_SP_2_INDEX, shield.ITME_SP_2_VAL, m.Label_selected_sd_SP2_NAME.Get(),
          m.Label_selected_sd_SP2.Get());
}

// The selected entry's detail panel of a list: its name, rarity, level and icon, its figures, the
// upgrade's material against what the wallet holds, and the equip, upgrade, lock and sell
// buttons (a worn entry is not sold); then the list's grids.
void DrawDetail(Lobby_Weapons& lobby, const ListRow& row, const Sibling<Lobby_Wallet>& walletPart) {
  // Both services are needed for the texts below; without them the panel keeps what it showed and
  // the selection is not changed.
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const DB_Equipment_Manager* db = SceneService<DB_Equipment_Manager>();
  if (!rules || !db) return;
  const bool weapon = row.type == 1;
  PackedList list = row.list(RulesRecord::Get());
  std::int32_t entry = EntryIndex(lobby, row, list);
  // The worn entry 0 replaces a selection outside the list, and is written back so that the next
  // action works on what the panel shows.
  if (entry < 0) entry = row.selected(lobby) = 0;
  const std::int32_t index = list.index[entry];
  // Kept in step here, which is why Sell, BreakAll and the equip actions change only the entry
  // number.
  row.selectedIndex(lobby) = index;
  const std::int32_t plus = list.plus[entry];
  const DataTables& tables = RulesTables::Get();
  // At most one of the two rows is ever set, the one for this list. After the check below it is
  // certain to be there, so the later code can read it by the weapon flag alone.
  const RefWeapon* weaponRow = weapon ? TableOf<RefWeapon>(tables).Find(index) : nullptr;
  const RefShield* shieldRow = weapon ? nullptr : TableOf<RefShield>(tables).Find(index);
  if (!weaponRow && !shieldRow) {
    engine::Log::Error(std::string("Lobby: no ") + row.name + " " + N(index) +
                       (weapon ? " in refWeapon" : " in refShield") + "; the " + row.name + " panel is not drawn");
    return;
  }
  const std::int32_t rarity = weapon ? weaponRow->ITEM_RARE : shieldRow->ITEM_RARE;
  // The slot the list works on: the weapon list's main or support slot, the shield's one.
  const std::int32_t slot = weapon && lobby.Weapon_Primary != 0 ? 1 : 0;
  // With the support slot being worked on, entry 1 counts as worn here, while entry 0 still offers
  // the equip button although it is the main weapon.
  const bool wornHere = entry == slot;
  const DetailPanel panel = DetailPanelOf(lobby, row);

  const engine::Color colour = rules->Get_Color_Star(rarity);
  Text(panel.name, db->Get_String_Name_Equipment(row.type, index, true));
  Text(panel.rarity, rules->Get_String_Rare_Name(rarity));
  Tint(panel.name, colour);
  Tint(panel.rarity, colour);
  Tint(panel.frame, colour);
  Tint(panel.frameBg, colour);
  Text(panel.plus, "+" + N(plus));
  // The sprite name is built from the list's prefix and the piece's index: weapon 12 uses wp_12
  // and shield 12 uses sd_12.
  Picture(panel.icon, (weapon ? "wp_" : "sd_") + N(index));

  if (weapon)
    DrawWeaponFigures(lobby, *rules, list, *weaponRow, index, plus);
  else
    DrawShieldFigures(lobby, *rules, list, *shieldRow, index, plus, wornHere);

  const std::int32_t material =
      weapon ? rules->Get_Index_Weapon_Upgrade_by_Rare(rarity) : rules->Get_Index_Shield_Upgrade_by_Rare(rarity);
  const std::int32_t needed = weapon ? rules->Get_Upgrade_Wp_Need_Material_Number(index, plus)
                                     : rules->Get_Upgrade_Sd_Need_Material_Number(index, plus);
  const double held = walletPart->Now_Material(material);
  Picture(panel.materialIcon, "m" + N(material));
  if (SceneService<Database_Etc>())
    Text(panel.materialHave, RequiredService<Database_Etc>().Get_String_Txt_Now_Need_Full_Green_White(held, needed));
  // Only the look changes when material is short. The button stays shown, and Upgrade itself
  // refuses with the amounts.
  Alpha(panel.upgradeFace, needed <= held ? 1.0f : 0.6f);

  Show(panel.equip, !wornHere);
  Show(panel.equipped, wornHere);
  // A weapon's cap depends on its rarity, while shields share a single one. A piece exactly at the
  // cap already shows the capped button instead of the upgrade one.
  const bool belowCap = plus < (weapon ? rules->MAX_UPGRADE_SWORD(rarity) : rules->MAX_UPGRADE_SHIELD());
  Show(panel.upgrade, belowCap);
  Show(panel.upgradeAtCap, !belowCap);
  Show(panel.upgradeLocked, false);

  const bool locked = list.lock[entry];
  Show(panel.unlock, locked);
  Show(panel.sellLocked, locked);
  Show(panel.lock, !locked);
  Show(panel.sell, !locked);
  // Has to come after the lock buttons are set, because it overrides them. It covers both worn
  // weapons, whichever slot is being worked on; their lock and unlock buttons stay usable.
  if (entry < row.firstSpare) {
    Show(panel.sell, false);
    Show(panel.sellLocked, false);
  }
  // Drawn last, once the selection and its index are settled. It refreshes the grids of both
  // lists, even though one panel was drawn.
  lobby.SetUI_OnOff_Inven_Weapon_Shield();
}

}  // namespace

// The index fields are set here as well as in the redraw, since the redraw returns before writing
// them when a rules service is absent.
void Lobby_Weapons::OpenLobby() {
  const GameData& record = RulesRecord::Get();
  Selected_Weapon = 0;
  Selected_Weapon_Index = record.Inven_Weapon_Index[0];
  Selected_Shield = 0;
  Selected_Shield_Index = record.Inven_Shield_Index[0];
  SetUI_Weapon();
  SetUI_Shield();
}

// The wallet is passed along because DrawDetail is a free function and cannot reach the private
// member.
void Lobby_Weapons::SetUI_Weapon() { DrawDetail(*this, kWeapons, wallet_); }
void Lobby_Weapons::SetUI_Shield() { DrawDetail(*this, kShields, wallet_); }

// Each grid is skipped while its panel has no instance, so a detail can be redrawn without the
// grids being open.
void Lobby_Weapons::SetUI_OnOff_Inven_Weapon_Shield() {
  if (INVEN_UI_EQ_1_WP::instance) INVEN_UI_EQ_1_WP::instance->SetUI_OnOff_Inven();
  if (INVEN_UI_EQ_2_SD::instance) INVEN_UI_EQ_2_SD::instance->SetUI_OnOff_Inven();
}

// ---- Actions ----

void Lobby_Weapons::toselect_wp(std::int32_t inven_numb_) { WeaponListActions::Select(*this, kWeapons, inven_numb_); }
void Lobby_Weapons::toselect_sd(std::int32_t inven_numb_) { WeaponListActions::Select(*this, kShields, inven_numb_); }

// Moves the selection to the piece worn in the chosen slot. Slot and entry are set before the page
// call, so anything drawn by it already sees the new values.
void Lobby_Weapons::toselect_type_0_wp(std::int32_t numb) {
  Weapon_Primary = numb;
  Selected_Weapon = numb != 0 ? 1 : 0;
  pages_->toselect_type_0(1);
}

// Puts the selected weapon into the slot being worked on. Saving, redrawing and the look messages
// follow only when EquipWeapon reports a change.
void Lobby_Weapons::toequip_wp() {
  Lobby_Wallet& wallet = *wallet_;
  GameData& record = RulesRecord::Get();
  PackedList list = PackedList::Weapons(record);
  const std::int32_t e = EntryIndex(*this, kWeapons, list);
  const std::int32_t t = Weapon_Primary == 0 ? 0 : 1;
  // The slot's own entry is already worn there.
  if (e < 0 || list.Empty(e) || !WeaponLists::EquipWeapon(list, e, t)) return;
  // Follows the exchange in the list, so the save holds the new arrangement; the selection then
  // moves to slot t, where the weapon now is.
  wallet.SAVE_DATA(true);
  Selected_Weapon = t;
  SetUI_Weapon();
  SendLook(*pages_, "SetOB_Sword",
           std::vector<std::int32_t>{record.Inven_Weapon_Index[0], record.Inven_Weapon_Plus[0]});
  // The practice fight strikes with the main weapon's slash and numbers.
  Lobby_Practice& practice = *practice_;
  // Set before Set_Test_Data_Weapon below. Without a table row for the main weapon the practice
  // fight keeps its earlier slash.
  if (const RefWeapon* main = TableOf<RefWeapon>(RulesTables::Get()).Find(record.Inven_Weapon_Index[0]))
    practice.index_slash = main->ITEM_SLASH;
  // Sent whichever slot was changed, since equipping one worn weapon into the other slot affects
  // both.
  SendLook(*pages_, "SetOb_Sword_Support", engine::Arg(record.Inven_Weapon_Index[1]));
  practice.Set_Test_Data_Weapon();
  ListEffect(*equipment_, &Lobby_Equipment::toEffect_Equip, 1);
}

// Simpler than the weapon's version: there is one slot, so the selection always ends on entry 0,
// and the practice fight is not updated.
void Lobby_Weapons::toequip_sd() {
  Lobby_Wallet& wallet = *wallet_;
  GameData& record = RulesRecord::Get();
  PackedList list = PackedList::Shields(record);
  const std::int32_t e = EntryIndex(*this, kShields, list);
  if (e < 0 || list.Empty(e) || !WeaponLists::EquipShield(list, e)) return;
  wallet.SAVE_DATA(true);
  Selected_Shield = 0;
  SetUI_Shield();
  SendLook(*pages_, "SetOB_Shield", engine::Arg(record.Inven_Shield_Index[0]));
  ListEffect(*equipment_, &Lobby_Equipment::toEffect_Equip, 2);
}

void Lobby_Weapons::tosell_wp() { WeaponListActions::Sell(*this, kWeapons); }
void Lobby_Weapons::tosell_sd() { WeaponListActions::Sell(*this, kShields); }
void Lobby_Weapons::tobreak_wp_all_rare(std::int32_t under_rare_) {
  WeaponListActions::BreakAll(*this, kWeapons, under_rare_);
}
void Lobby_Weapons::tobreak_sd_all_rare(std::int32_t under_rare_) {
  WeaponListActions::BreakAll(*this, kShields, under_rare_);
}
void Lobby_Weapons::tolock_wp() { WeaponListActions::Lock(*this, kWeapons, true); }
void Lobby_Weapons::tounlock_wp() { WeaponListActions::Lock(*this, kWeapons, false); }
void Lobby_Weapons::tolock_sd() { WeaponListActions::Lock(*this, kShields, true); }
void Lobby_Weapons::tounlock_sd() { WeaponListActions::Lock(*this, kShields, false); }
void Lobby_Weapons::toupgrade_wp() { WeaponListActions::Upgrade(*this, kWeapons); }
void Lobby_Weapons::toupgrade_sd() { WeaponListActions::Upgrade(*this, kShields); }

// The table is built on the first call and shared from then on. The strings are the names callers
// use to reach an action, so renaming one breaks them, and a new action needs its own row to be
// reachable by name.
const engine::MethodTable* Lobby_Weapons::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Weapons>({
      {"toselect_type_0_wp", &Lobby_Weapons::toselect_type_0_wp},
      {"toselect_wp", &Lobby_Weapons::toselect_wp},
      {"toselect_sd", &Lobby_Weapons::toselect_sd},
      {"toequip_wp", &Lobby_Weapons::toequip_wp},
      {"toequip_sd", &Lobby_Weapons::toequip_sd},
      {"tosell_wp", &Lobby_Weapons::tosell_wp},
      {"tosell_sd", &Lobby_Weapons::tosell_sd},
      {"tobreak_wp_all_rare", &Lobby_Weapons::tobreak_wp_all_rare},
      {"tobreak_sd_all_rare", &Lobby_Weapons::tobreak_sd_all_rare},
      {"tolock_wp", &Lobby_Weapons::tolock_wp},
      {"tounlock_wp", &Lobby_Weapons::tounlock_wp},
      {"tolock_sd", &Lobby_Weapons::tolock_sd},
      {"tounlock_sd", &Lobby_Weapons::tounlock_sd},
      {"toupgrade_wp", &Lobby_Weapons::toupgrade_wp},
      {"toupgrade_sd", &Lobby_Weapons::toupgrade_sd},
  });
  return &table;
}

SW_SCENE_SERVICE(Lobby_Weapons);
