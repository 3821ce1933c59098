// The weapon and shield sub-pages on the shipped lobby: sale, break by rarity, locks, upgrades
// with the result window, the bulk-break chooser and the detail panels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/social/GPC_SaveLoad.h"
#include "core/social/SocialManager.h"
#include "core/tables/TableOf.h"
#include "data/RefShield.h"
#include "data/RefWeapon.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/Lobby_Weapons.h"
#include "equipment/UIEF_Upgrade_Wp.h"
#include "equipment/WeaponListPanels.h"
#include "equipment/WeaponLists.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"
#include "tests/support/lobby/LobbyFixture.h"

namespace {

const std::string kWeapons = "Canvas/All/Page/Pages/Page0/Slots/Slot1";
const std::string kShields = "Canvas/All/Page/Pages/Page0/Slots/Slot2";

class WeaponListPagesTest : public LobbyTest {
 protected:
  // The first weapon (shield) of a rarity in the shipped table.
  static int Weapon(int rare) {
    for (int i = 1; i < 400; i++)
      if (const RefWeapon* w = TableOf<RefWeapon>(RulesTables::Get()).Find(i); w && w->ITEM_RARE == rare) return i;
    ADD_FAILURE() << "no weapon of rarity " << rare;
    return 1;
  }
  static int Shield(int rare) {
    for (int i = 1; i < 400; i++)
      if (const RefShield* s = TableOf<RefShield>(RulesTables::Get()).Find(i); s && s->ITEM_RARE == rare) return i;
    ADD_FAILURE() << "no shield of rarity " << rare;
    return 1;
  }
  // Weapons of these rarities from entry 0 on, at plus 0, locked where `locks` says so.
  void Weapons(const std::vector<int>& rares, const std::vector<bool>& locks = {}) {
    PackedList list = PackedList::Weapons(Record());
    for (int i = 0; i < list.Size(); i++) list.Set(i, {});
    for (std::size_t i = 0; i < rares.size(); i++)
      list.Set(static_cast<int>(i), {Weapon(rares[i]), 0, 0, i < locks.size() && locks[i]});
  }
  std::vector<int> Rarities(PackedList list) {
    std::vector<int> out;
    for (int i = 0; i < list.Size() && !list.Empty(i); i++)
      out.push_back(TableOf<RefWeapon>(RulesTables::Get()).Find(list.index[i])->ITEM_RARE);
    return out;
  }
  Lobby_Weapons& Lobby() { return *Lobby_Weapons::instance; }
  std::string Text(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o && o->GetComponent<engine::Label>() ? o->GetComponent<engine::Label>()->Text() : "<none>";
  }
  void Open(int slot) {
    Lobby_Pages::instance->SelectBot(0);
    Lobby_Pages::instance->toselect_type_0(slot);
  }
};

TEST_F(WeaponListPagesTest, ASaleRefusesWornAndLockedPiecesAndPaysForASpareOne) {
  Weapons({1, 1, 7, 2, 3}, {false, false, false, true, false});
  Record().Inven_Weapon_Plus[2] = 9;
  const int seven = Record().Inven_Weapon_Index[2];
  auto& lobby = EnterAs<Lobby_Weapons>();
  const double m26 = Wallet().Now_Material(26), m51 = Wallet().Now_Material(51), m46 = Wallet().Now_Material(46);
  const int saves = Saves();
  for (int refused : {0, 1, 3}) {
    SCOPED_TRACE(refused);
    lobby.Selected_Weapon = refused;
    lobby.tosell_wp();
    EXPECT_EQ(Record().Inven_Weapon_Index[4], Weapon(3));
    EXPECT_EQ(Saves(), saves);
  }
  lobby.Selected_Weapon = 2;
  lobby.tosell_wp();
  EXPECT_EQ(Rarities(PackedList::Weapons(Record())), (std::vector<int>{1, 1, 2, 3}));
  EXPECT_EQ(lobby.Selected_Weapon, 0);  // back to the main weapon, not the support one
  EXPECT_EQ(Wallet().Now_Material(26) - m26, 99);
  EXPECT_EQ(Wallet().Now_Material(51) - m51, 1);
  EXPECT_EQ(Wallet().Now_Material(46) - m46, 3 + 9 / 2);
  EXPECT_EQ(Record().Wp_Break_Soul[seven], 1);
  EXPECT_EQ(Record().Infor_Break_Eq, 1);
  EXPECT_EQ(Saves(), saves + 1);
  // A later spare: the selection steps back one entry.
  lobby.Selected_Weapon = 3;
  lobby.tosell_wp();
  EXPECT_EQ(lobby.Selected_Weapon, 2);

  // Shields: entry 0 is never sold, entry 1 is.
  PackedList shields = PackedList::Shields(Record());
  shields.Set(1, {Shield(1), 0, 0, false});
  lobby.Selected_Shield = 0;
  lobby.tosell_sd();
  EXPECT_FALSE(shields.Empty(1));
  lobby.Selected_Shield = 1;
  lobby.tosell_sd();
  EXPECT_TRUE(shields.Empty(1));
  EXPECT_EQ(lobby.Selected_Shield, 0);
}

TEST_F(WeaponListPagesTest, BreakByRarityTakesUnlockedSparesUpToTheLimitInOnePopup) {
  // Worn weapons of rarity 1 stay; entries 2..6: 1, 3, 2 (locked), 2, 1.
  Weapons({1, 1, 1, 3, 2, 2, 1}, {false, false, false, false, true});
  Record().Inven_Weapon_Plus[5] = 4;
  auto& lobby = EnterAs<Lobby_Weapons>();
  lobby.Selected_Weapon = 3;
  const double m26 = Wallet().Now_Material(26), m7 = Wallet().Now_Material(7), m8 = Wallet().Now_Material(8),
               m11 = Wallet().Now_Material(11), m12 = Wallet().Now_Material(12);
  const int popups = Popups();
  lobby.tobreak_wp_all_rare(2);
  PackedList list = PackedList::Weapons(Record());
  EXPECT_EQ(Rarities(list), (std::vector<int>{1, 1, 3, 2}));
  EXPECT_TRUE(list.lock[3]);
  EXPECT_EQ(Record().Infor_Break_Eq, 3);
  EXPECT_EQ(lobby.Selected_Weapon, 0);
  // Two rarity-1 pieces and one rarity-2 piece at plus 4.
  EXPECT_EQ(Wallet().Now_Material(26) - m26, 3 + 3 + 9);
  EXPECT_EQ(Wallet().Now_Material(7) - m7, 2);
  EXPECT_EQ(Wallet().Now_Material(11) - m11, 2);
  EXPECT_EQ(Wallet().Now_Material(8) - m8, 1);
  EXPECT_EQ(Wallet().Now_Material(12) - m12, 1 + 2);
  // One window, the bulk list; no per-piece popups; and the break effect at the weapon panel.
  const auto made = engine::EventLog::OfKind("template");
  std::vector<std::string> windows, effects;
  for (std::size_t i = static_cast<std::size_t>(popups); i < made.size(); i++)
    (made[i].text.find("_FX") != std::string::npos ? effects : windows).push_back(made[i].text);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_NE(windows[0].find("SMSG_GET_MAT_10_LOBBY_LINE"), std::string::npos) << windows[0];
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_NE(effects[0].find("UIEF_BREAK_FX"), std::string::npos) << effects[0];

  // Nothing left to break: nothing saved, shown or moved.
  lobby.Selected_Weapon = 2;
  const int saves = Saves();
  lobby.tobreak_wp_all_rare(1);
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(lobby.Selected_Weapon, 2);
  EXPECT_EQ(engine::EventLog::OfKind("template").size(), made.size());
}

TEST_F(WeaponListPagesTest, AnUpgradeFromTheSafeLevelPlaysTheResultWindowAndGivesTheLockBack) {
  Weapons({3, 1});
  Record().Inven_Weapon_Plus[0] = 6;
  for (int i = 0; i < 100; i++) Record().Random_Numb[i] = 50;
  Record().Random_Numb_Num = 10;
  auto& lobby = EnterAs<Lobby_Weapons>();
  const int need = DataBaseScript::instance->Get_Upgrade_Wp_Need_Material_Number(Record().Inven_Weapon_Index[0], 6);
  const int m = DataBaseScript::instance->Get_Index_Weapon_Upgrade_by_Rare(3);
  Wallet().Plus_Material(m, need + 100);
  const double before = Wallet().Now_Material(m);
  const int pool = Record().Random_Numb_Num;
  lobby.toupgrade_wp();
  EXPECT_EQ(Record().Inven_Weapon_Plus[0], 7);
  EXPECT_EQ(Wallet().Now_Material(m), before - need);
  EXPECT_TRUE(Record().First_Upgrade_Wp);
  EXPECT_FALSE(State_Manager::InputOpen());
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_MASTER, 1);

  auto windows = engine::FindComponents<UIEF_Upgrade_Wp>();
  ASSERT_EQ(windows.size(), 1u);
  UIEF_Upgrade_Wp& w = *windows[0];
  EXPECT_EQ(w.State_This, 0);
  EXPECT_EQ(w.Label_Plus->Text(), "+6");
  Seconds(0.6);
  EXPECT_EQ(w.State_This, 1);
  Seconds(3.1);
  EXPECT_EQ(w.State_This, 3);
  w.tocheck_btn();
  EXPECT_EQ(w.State_This, 4);
  EXPECT_EQ(w.Label_Plus_Next->Text(), "+7");
  EXPECT_EQ(w.Label_Plus_SUCCESS->Text(), "+6");
  Seconds(1.1);
  EXPECT_EQ(w.State_This, 5);
  w.toend();
  Frames(1);
  EXPECT_TRUE(State_Manager::InputOpen());
  EXPECT_EQ(Lobby_Pages::instance->UI_STATE_MASTER, 0);
  EXPECT_TRUE(engine::FindComponents<UIEF_Upgrade_Wp>().empty());

  // Above the safe level the roll takes the next number of the saved pool.
  const int at7 = Record().Random_Numb_Num;
  EXPECT_EQ(at7, pool);  // plus 6 rolls afresh
  SocialManager::instance->Bool_Login_Activity = true;
  lobby.toupgrade_wp();
  EXPECT_EQ(Record().Inven_Weapon_Plus[0], 8);
  EXPECT_EQ(Record().Random_Numb_Num, at7 + 1);
}

TEST_F(WeaponListPagesTest, RiskyUpgradesOfRarerPiecesWaitForTheSignIn) {
  struct Case {
    bool weapon;
    int rare, plus;
    bool needs;
  };
  const Case cases[] = {
      {true, 3, 7, true}, {true, 2, 10, false}, {true, 3, 6, false}, {false, 3, 4, false}, {false, 3, 5, true}};
  Weapons({1, 1});
  auto& lobby = EnterAs<Lobby_Weapons>();
  SocialManager::instance->Bool_Login_Activity = false;
  if (GPC_SaveLoad::instance) GPC_SaveLoad::instance->SignOut();
  Frames(2);
  ASSERT_FALSE(SocialManager::instance->IsLgoined_Activity());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.weapon ? "weapon" : "shield") + " rarity " + std::to_string(c.rare) + " +" +
                 std::to_string(c.plus));
    PackedList list = c.weapon ? PackedList::Weapons(Record()) : PackedList::Shields(Record());
    list.Set(0, {c.weapon ? Weapon(c.rare) : Shield(c.rare), c.plus, 0, false});
    const int m = c.weapon ? DataBaseScript::instance->Get_Index_Weapon_Upgrade_by_Rare(c.rare)
                           : DataBaseScript::instance->Get_Index_Shield_Upgrade_by_Rare(c.rare);
    Wallet().Plus_Material(m, 1000);
    const double held = Wallet().Now_Material(m);
    if (c.weapon) {
      lobby.Selected_Weapon = 0;
      lobby.toupgrade_wp();
    } else {
      lobby.Selected_Shield = 0;
      lobby.toupgrade_sd();
    }
    EXPECT_EQ(list.plus[0], c.needs ? c.plus : c.plus + 1);
    EXPECT_EQ(Wallet().Now_Material(m) == held, c.needs);
    // Close any result window and give the lock back for the next case.
    for (auto* w : engine::FindComponents<UIEF_Upgrade_Wp>()) w->toend();
    Frames(1);
  }
}

TEST_F(WeaponListPagesTest, TheBreakChooserKeepsItsLimitWithinItsRows) {
  struct Case {
    bool stored;
    int value, limit;
  };
  for (const Case& c : {Case{false, 0, 1}, Case{true, 0, 1}, Case{true, 1, 1}, Case{true, 5, 5}, Case{true, 99, 7}}) {
    SCOPED_TRACE(c.value);
    if (c.stored)
      engine::Settings::SetInt("SELECTED_WP_BREAK_RARE", c.value);
    else
      engine::Settings::DeleteKey("SELECTED_WP_BREAK_RARE");
    Enter();
    EXPECT_EQ(INVEN_UI_EQ_1_WP::instance->Selected_Break_Rare, c.limit);
  }
  // Spare unlocked pieces counted per rarity; marks up to the limit.
  Weapons({1, 1, 1, 2, 2, 3}, {false, false, false, false, true});
  Enter();
  WeaponListPanel& panel = *INVEN_UI_EQ_1_WP::instance;
  panel.toselect_rare(3);
  panel.toselect_rare(0);  // no row: ignored
  panel.toselect_rare(8);
  EXPECT_EQ(panel.Selected_Break_Rare, 3);
  EXPECT_EQ(engine::Settings::GetInt("SELECTED_WP_BREAK_RARE"), 3);
  EXPECT_NE(panel.Label_Rare_Break.At(1)->Text().find("(1)"), std::string::npos);
  EXPECT_NE(panel.Label_Rare_Break.At(2)->Text().find("(1)"), std::string::npos);  // the locked one is not counted
  for (int r = 1; r <= 7; r++) {
    EXPECT_EQ(panel.OB_SELECTED_ALL_RARE_UNDER.At(r)->ActiveSelf(), r <= 3) << r;
    EXPECT_EQ(panel.OB_SELECTED_RARE_UNDER.At(r)->ActiveSelf(), r == 3) << r;
  }
  panel.toopen_break();
  panel.tobreak();
  EXPECT_EQ(panel.State_Open, 0);
  EXPECT_EQ(Rarities(PackedList::Weapons(Record())), (std::vector<int>{1, 1, 2}));
}

// The shield chooser breaks what it shows: pieces that came behind counts it still shows are
// counted first, and the next tap breaks them; the page's way back redraws its counts.
TEST_F(WeaponListPagesTest, TheShieldChooserBreaksOnlyTheCountsItShows) {
  engine::Settings::SetInt("SELECTED_SD_BREAK_RARE", 1);
  PackedList shields = PackedList::Shields(Record());
  for (int i = 0; i < shields.Size(); i++) shields.Set(i, {});
  for (int i = 0; i < 3; i++) shields.Set(i, {Shield(1), 0, 0, false});
  Enter();
  Open(2);
  WeaponListPanel& panel = *INVEN_UI_EQ_2_SD::instance;
  panel.toopen_break();
  EXPECT_NE(panel.Label_Rare_Break.At(1)->Text().find("(2)"), std::string::npos);

  // A shield arrives while the chooser is open, with nothing redrawn.
  PackedList::Shields(Record()).Set(3, {Shield(1), 0, 0, false});
  const int saves = Saves();
  panel.tobreak();
  EXPECT_EQ(Saves(), saves);
  EXPECT_FALSE(PackedList::Shields(Record()).Empty(3));
  EXPECT_EQ(panel.State_Open, 1);
  EXPECT_NE(panel.Label_Rare_Break.At(1)->Text().find("(3)"), std::string::npos);

  // Another one while the player is on another page: the way back counts it.
  PackedList::Shields(Record()).Set(4, {Shield(1), 0, 0, false});
  Lobby_Pages::instance->SelectBot(3);
  Lobby_Pages::instance->SelectBot(0);
  Lobby_Pages::instance->tochange_equipment();
  EXPECT_TRUE(Shown((kShields + "/List/BreakChooser/Open").c_str()));
  EXPECT_NE(panel.Label_Rare_Break.At(1)->Text().find("(4)"), std::string::npos);
  panel.tobreak();
  EXPECT_EQ(panel.State_Open, 0);
  PackedList after = PackedList::Shields(Record());
  EXPECT_FALSE(after.Empty(0));
  EXPECT_TRUE(after.Empty(1));
  EXPECT_EQ(Stored().Sd_Break_Soul[Shield(1)], 4);
}

TEST_F(WeaponListPagesTest, TheDetailPanelsFollowTheSelection) {
  Weapons({1, 1, 2});
  Record().Inven_Weapon_Lock[2] = true;
  auto& lobby = EnterAs<Lobby_Weapons>();
  Open(1);
  EXPECT_FALSE(Shown((kWeapons + "/Detail/Equip").c_str()));
  EXPECT_FALSE(Shown((kWeapons + "/Detail/Sell").c_str()));
  lobby.toselect_wp(2);
  EXPECT_EQ(lobby.Selected_Weapon_Index, Record().Inven_Weapon_Index[2]);
  EXPECT_TRUE(Shown((kWeapons + "/Detail/Equip").c_str()));
  EXPECT_TRUE(Shown((kWeapons + "/Detail/Unlock").c_str()));
  EXPECT_TRUE(Shown((kWeapons + "/Detail/SellLocked").c_str()));
  EXPECT_FALSE(Shown((kWeapons + "/Detail/Sell").c_str()));
  EXPECT_EQ(Text(kWeapons + "/Detail/Plus"), "+0");
  // An empty entry is not selected.
  lobby.toselect_wp(40);
  EXPECT_EQ(lobby.Selected_Weapon, 2);
  // Equipping the main weapon's own entry changes nothing; a spare one rotates in.
  lobby.Selected_Weapon = 0;
  const int saves = Saves();
  lobby.toequip_wp();
  EXPECT_EQ(Saves(), saves);
  lobby.Selected_Weapon = 2;
  lobby.toequip_wp();
  EXPECT_EQ(lobby.Selected_Weapon, 0);
  EXPECT_EQ(Rarities(PackedList::Weapons(Record())), (std::vector<int>{2, 1, 1}));
  EXPECT_TRUE(Record().Inven_Weapon_Lock[0]);  // the lock travels with the piece

  // Shields: arrows against the worn one, block in its short form.
  PackedList shields = PackedList::Shields(Record());
  shields.Set(1, {Shield(3), 0, 0, false});
  Lobby_Pages::instance->toselect_type_0(2);
  lobby.toselect_sd(1);
  EXPECT_TRUE(Shown((kShields + "/Detail/Equip").c_str()));
  EXPECT_TRUE(Shown((kShields + "/Detail/Sell").c_str()));
  const float block = TableOf<RefShield>(RulesTables::Get()).Find(Shield(3))->ITEM_BLOCKING;
  EXPECT_EQ(Text(kShields + "/Detail/BlockRow/Value").find("+"), 0u);
  EXPECT_NE(Text(kShields + "/Detail/BlockRow/Value").find("%"), std::string::npos) << block;
}

TEST_F(WeaponListPagesTest, AFailedUpgradeShowsTheSameLevelAndAnEarlyCheckStillEndsTheWindow) {
  Enter();
  EffectManager::instance->Make_UIEF_Upgrade(8, false, 1, Shield(2));
  auto windows = engine::FindComponents<UIEF_Upgrade_Wp>();
  ASSERT_EQ(windows.size(), 1u);
  UIEF_Upgrade_Wp& w = *windows[0];
  EXPECT_EQ(w.PLUS_PLUS, 0);
  EXPECT_TRUE(w.OB_FAIL.At(0)->ActiveSelf());
  EXPECT_FALSE(w.OB_SUCCESS.At(0)->ActiveSelf());
  EXPECT_EQ(w.Sprite_Icon_SD->SpriteName(), "sd_" + std::to_string(Shield(2)));
  // Checked before the result state: the second sequence starts at once, the first runs on.
  Seconds(0.2);
  w.tocheck_btn();
  EXPECT_EQ(w.State_This, 4);
  EXPECT_EQ(w.Label_Plus_Next->Text(), "+8");
  EXPECT_EQ(w.Label_Plus_Next_SUCCESS->Text(), "+8");
  EXPECT_EQ(w.RunningRoutines(), 2u);
  Seconds(4);
  EXPECT_EQ(w.RunningRoutines(), 0u);
  // The black cover an upgrade puts up under its window holds input until the window ends.
  Lobby_Pages::instance->UI_TO_BLACK();
  EXPECT_FALSE(State_Manager::InputOpen());
  w.toend();
  Frames(1);
  EXPECT_TRUE(State_Manager::InputOpen());
  EXPECT_TRUE(engine::FindComponents<UIEF_Upgrade_Wp>().empty());
}

}  // namespace
