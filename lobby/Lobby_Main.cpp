// The lobby controller's life: what the lobby does when its object is made, on its first frame
// and every frame, and the table of the operations its buttons and screens call by name.

#include "lobby/Lobby_Main.h"

#include <algorithm>
#include <string>

#include "battle/BattleUpHooks.h"
#include "core/AdService.h"
#include "core/DataManager.h"
#include "core/LobbyHooks.h"
#include "core/State_Manager.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesInstance.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

Lobby_Main* Lobby_Main::instance = nullptr;

void lobby_detail::ReportIndex(const char* list, std::int64_t index, std::size_t length) {
  engine::Log::Error(std::string("Lobby: ") + list + "[" + std::to_string(index) + "] is out of range (length " +
                     std::to_string(length) + "); nothing shown");
}

void Lobby_Main::OnCreate() {
  // The companions' idle fight shows while nothing lies over the lobby view.
  overlayLease_ = BattleUpHooks::Lobby_UI_STATE_ALL.Hold(this, [this] { return UI_STATE_ALL; });
  // The potions that a watched video pays.
  potionVideoLease_ =
      AdRewards::toend_buy_all_potion_lobby.Hold(this, [this](std::int32_t, std::int32_t) { toend_buy_all_potion(); });
  if (State_Manager* state = State_Manager::instance) {
    state->UI_ACTIVE = true;
    state->State_Scene_This = State_Manager::STATE_SCENE::LOBBY;
    // The companions read 0 as being in the lobby.
    state->State_Scene = 0;
  }
  // The record must be the player's before the cache is filled from it (a lobby opened on the
  // first frame of a run).
  DataManager::Instance()->Start_Data();
  LOAD_DATA();
  // Core's calls into the lobby: only once the cache holds the player's values.
  saveLease_ = LobbyHooks::SAVE_DATA.Hold(this, [this](bool power) { SAVE_DATA(power); });
  changedLease_ = LobbyHooks::DATA_CHANGED.Hold(this, [this] { DATA_CHANGED(); });
  goldLease_ = LobbyHooks::Plus_Gold_Lobby.Hold(this, [this](double gold) { Plus_Gold_Lobby(gold); });

  const GameData& record = RulesRecord::Get();
  Selected_Weapon = 0;
  Selected_Skin_Index = record.Equiped_Skin;
  Selected_Weapon_Index = record.Inven_Weapon_Index[0];
  Selected_Shield = 0;
  Selected_Shield_Index = record.Inven_Shield_Index[0];
  Selected_Skill = 1;
  UI_STATE_1_2_MERGE = 2;
  Selected_Pet = record.Equiped_15_Pet;
  Send_Hero_Look();

  UI_STATE = 0;
  UI_STATE_ALL = 0;
  UI_STATE_4_SHOP = 0;
  UI_STATE_8_QUEST = 1;

  SetUI_Weapon();
  SetUI_Shield();
  SetUI_Skill();
  Start_Data_Equipment();
  SetUI();
  SetUI_Infor_Char();
  SetUI_Potion();
  Set_Test_Data_Weapon();
}

// What the hero figure wears when the lobby opens; a figure without a receiver ignores it.
void Lobby_Main::Send_Hero_Look() {
  const GameData& record = RulesRecord::Get();
  engine::SceneObject* figure = Player_Items_Send.Get();
  auto send = [figure](const char* message, const engine::Arg& arg) {
    if (figure) figure->SendMessage(message, arg, engine::Receiver::Optional);
  };
  send("SetOB_Sword", std::vector<std::int32_t>{record.Inven_Weapon_Index[0], record.Inven_Weapon_Plus[0]});
  if (const RefWeapon* weapon = RulesTables::Get().refWeapon.Find(Selected_Weapon_Index))
    index_slash = weapon->ITEM_SLASH;
  else
    engine::Log::Error("Lobby: no weapon " + std::to_string(Selected_Weapon_Index) + " in refWeapon for its slash");
  send("SetOb_Sword_Support_Start", record.Inven_Weapon_Index[1]);
  send("SetOB_Armor", Selected_Skin_Index);
  send("SetOB_Shield", Selected_Shield_Index);
  send("SetOB_Pet", Selected_Pet);
  send("SetOB_Swordsoul", record.Equiped_17_Swordsoul);
}

void Lobby_Main::OnFirstFrame() {
  for (std::int32_t t = 3; t <= 29; t++) SetUI_Eq(t);
  // The level-up, or the page the battle asked for, or the review prompt.
  Check_Exp();
  // The practice fight starts whatever the entry check did.
  StartRoutine("Wait_Start_AutoAttack");
  Set_Send_Normal_Check_Data();
}

void Lobby_Main::OnFrame() {
  SetUI_Stream();
  Stream_Save();
  Stream_Attack();
}

engine::Routine Lobby_Main::Wait_Start_AutoAttack() {
  co_await engine::Wait(1.5f);
  Wait_Auto_Attack = true;
}

const engine::MethodTable* Lobby_Main::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Main>({
      // Spine.
      {"SetUI", &Lobby_Main::SetUI},
      {"SetUI_Infor_Char", &Lobby_Main::SetUI_Infor_Char},
      {"SelectBot", &Lobby_Main::SelectBot},
      {"SelectBot_BTN", &Lobby_Main::SelectBot_BTN},
      {"OpenUI", &Lobby_Main::OpenUI},
      {"CloseUI", &Lobby_Main::CloseUI},
      {"toselect_type_0", &Lobby_Main::toselect_type_0},
      {"toselect_type_0_wp", &Lobby_Main::toselect_type_0_wp},
      {"tochange_equipment", &Lobby_Main::tochange_equipment},
      {"select_tap_top_equipment", &Lobby_Main::select_tap_top_equipment},
      {"totap_type_0", &Lobby_Main::totap_type_0},
      {"toright_type_0", &Lobby_Main::toright_type_0},
      {"toleft_type_0", &Lobby_Main::toleft_type_0},
      {"toright_stat_infor", &Lobby_Main::toright_stat_infor},
      {"toleft_stat_infor", &Lobby_Main::toleft_stat_infor},
      {"toselect_potion_tap_open", &Lobby_Main::toselect_potion_tap_open},
      {"toselect_skin_tap_open", &Lobby_Main::toselect_skin_tap_open},
      {"Open_Potion_Craft", &Lobby_Main::Open_Potion_Craft},
      {"select_tap_1", &Lobby_Main::select_tap_1},
      {"select_skin_tap", &Lobby_Main::select_skin_tap},
      {"select_tap_1_2", &Lobby_Main::select_tap_1_2},
      {"select_tap_1_3", &Lobby_Main::select_tap_1_3},
      {"select_tap_1_4", &Lobby_Main::select_tap_1_4},
      {"select_tap_2", &Lobby_Main::select_tap_2},
      {"select_tap_2_1", &Lobby_Main::select_tap_2_1},
      {"select_tap_2_2", &Lobby_Main::select_tap_2_2},
      {"select_tap_3", &Lobby_Main::select_tap_3},
      {"select_tap_3_1_craft", &Lobby_Main::select_tap_3_1_craft},
      {"select_tap_3_2_craft", &Lobby_Main::select_tap_3_2_craft},
      {"select_tap_3_3", &Lobby_Main::select_tap_3_3},
      {"select_tap_4", &Lobby_Main::select_tap_4},
      {"select_tap_4_1", &Lobby_Main::select_tap_4_1},
      {"select_tap_4_2", &Lobby_Main::select_tap_4_2},
      {"select_tap_4_3", &Lobby_Main::select_tap_4_3},
      {"select_tap_4_4", &Lobby_Main::select_tap_4_4},
      {"select_tap_5_1", &Lobby_Main::select_tap_5_1},
      {"select_tap_5", &Lobby_Main::select_tap_5},
      {"select_tap_6", &Lobby_Main::select_tap_6},
      {"select_tap_7", &Lobby_Main::select_tap_7},
      {"select_tap_8", &Lobby_Main::select_tap_8},
      {"select_tap_8_1", &Lobby_Main::select_tap_8_1},
      {"select_tap_9", &Lobby_Main::select_tap_9},
      {"select_tap_9_13", &Lobby_Main::select_tap_9_13},
      {"select_tap_10", &Lobby_Main::select_tap_10},
      {"select_tap_10_1", &Lobby_Main::select_tap_10_1},
      {"select_tap_11", &Lobby_Main::select_tap_11},
      {"select_tap_13", &Lobby_Main::select_tap_13},
      {"select_tap_13_2_moncl", &Lobby_Main::select_tap_13_2_moncl},
      {"select_tap_13_3_eqcl", &Lobby_Main::select_tap_13_3_eqcl},
      {"select_tap_13_4_eqc2", &Lobby_Main::select_tap_13_4_eqc2},
      {"select_tap_13_5_matcl", &Lobby_Main::select_tap_13_5_matcl},
      {"select_tap_13_skincl", &Lobby_Main::select_tap_13_skincl},
      {"select_tap_13_6", &Lobby_Main::select_tap_13_6},
      {"select_tap_13_7", &Lobby_Main::select_tap_13_7},
      {"select_tap_13_8", &Lobby_Main::select_tap_13_8},
      {"select_tap_14", &Lobby_Main::select_tap_14},
      {"select_tap_14_1", &Lobby_Main::select_tap_14_1},
      {"select_tap_14_2", &Lobby_Main::select_tap_14_2},
      {"select_tap_14_3", &Lobby_Main::select_tap_14_3},
      {"to_Shop_Iap", &Lobby_Main::to_Shop_Iap},
      {"to_gem_shop", &Lobby_Main::to_gem_shop},
      {"to_gold_shop", &Lobby_Main::to_gold_shop},
      {"to_item_shop_Equipment", &Lobby_Main::to_item_shop_Equipment},
      {"to_item_shop_Tb", &Lobby_Main::to_item_shop_Tb},
      {"toOpen_Inven", &Lobby_Main::toOpen_Inven},
      {"toopen_adv", &Lobby_Main::toopen_adv},
      {"toopen_tb", &Lobby_Main::toopen_tb},
      {"UI_TO_BLACK", &Lobby_Main::UI_TO_BLACK},
      {"UI_TO_WHITE", &Lobby_Main::UI_TO_WHITE},
      {"to_Loading_Start", &Lobby_Main::to_Loading_Start},
      {"to_Loading_End", &Lobby_Main::to_Loading_End},
      {"toworld", &Lobby_Main::toworld},
      {"toworld_with_type", &Lobby_Main::toworld_with_type},
      // Wallet and save bridge.
      {"SAVE_DATA", &Lobby_Main::SAVE_DATA},
      {"SAVE_DATA_POWER_Change_With_Popup", &Lobby_Main::SAVE_DATA_POWER_Change_With_Popup},
      {"DATA_CHANGED", &Lobby_Main::DATA_CHANGED},
      {"SetUI_Material", &Lobby_Main::SetUI_Material},
      {"Plus_Gold_Lobby", &Lobby_Main::Plus_Gold_Lobby},
      // Idle fight.
      {"Wait_Start_AutoAttack", &Lobby_Main::Wait_Start_AutoAttack},
      {"WaitSlash", &Lobby_Main::WaitSlash},
      {"WaitDouble", &Lobby_Main::WaitDouble},
      {"Wait_P_Skill", &Lobby_Main::Wait_P_Skill},
      {"toattack", &Lobby_Main::toattack},
      // Level-up and its developer buttons.
      {"Wait_LVUP_Popup", &Lobby_Main::Wait_LVUP_Popup},
      {"Get_Exp", &Lobby_Main::Get_Exp},
      {"totest_exp", &Lobby_Main::totest_exp},
      {"totest_lvup", &Lobby_Main::totest_lvup},
      {"totest_getgem", &Lobby_Main::totest_getgem},
      {"totest_getbox", &Lobby_Main::totest_getbox},
      {"totest_get_helmet", &Lobby_Main::totest_get_helmet},
      {"totest_getgold", &Lobby_Main::totest_getgold},
      {"totest_getmaterial", &Lobby_Main::totest_getmaterial},
      {"totest_skin", &Lobby_Main::totest_skin},
      {"totest_reset_all_data", &Lobby_Main::totest_reset_all_data},
      // Tutorials.
      {"Open_New_Lv", &Lobby_Main::Open_New_Lv},
      {"ViewTutorial_Set", &Lobby_Main::ViewTutorial_Set},
      {"Arrow_On_to_World", &Lobby_Main::Arrow_On_to_World},
      {"toopen_soul", &Lobby_Main::toopen_soul},
      // Equipment slots.
      {"toselect_3", &Lobby_Main::toselect_3},
      {"toselect_4", &Lobby_Main::toselect_4},
      {"toselect_5", &Lobby_Main::toselect_5},
      {"toselect_6", &Lobby_Main::toselect_6},
      {"toselect_7", &Lobby_Main::toselect_7},
      {"toselect_8", &Lobby_Main::toselect_8},
      {"toselect_11", &Lobby_Main::toselect_11},
      {"toselect_13", &Lobby_Main::toselect_13},
      {"toselect_15", &Lobby_Main::toselect_15},
      {"toselect_16", &Lobby_Main::toselect_16},
      {"toselect_17", &Lobby_Main::toselect_17},
      {"toselect_19", &Lobby_Main::toselect_19},
      {"toequip_3_helmet", &Lobby_Main::toequip_3_helmet},
      {"toequip_4_glove", &Lobby_Main::toequip_4_glove},
      {"toequip_5", &Lobby_Main::toequip_5},
      {"toequip_6", &Lobby_Main::toequip_6},
      {"toequip_7", &Lobby_Main::toequip_7},
      {"toequip_8", &Lobby_Main::toequip_8},
      {"toequip_11", &Lobby_Main::toequip_11},
      {"toequip_13", &Lobby_Main::toequip_13},
      {"toequip_15", &Lobby_Main::toequip_15},
      {"toequip_16", &Lobby_Main::toequip_16},
      {"toequip_17", &Lobby_Main::toequip_17},
      {"toequip_19", &Lobby_Main::toequip_19},
      {"tounequip_3_helmet", &Lobby_Main::tounequip_3_helmet},
      {"tounequip_4_glove", &Lobby_Main::tounequip_4_glove},
      {"tounequip_5", &Lobby_Main::tounequip_5},
      {"tounequip_6", &Lobby_Main::tounequip_6},
      {"tounequip_7", &Lobby_Main::tounequip_7},
      {"tounequip_8", &Lobby_Main::tounequip_8},
      {"tounequip_11", &Lobby_Main::tounequip_11},
      {"tounequip_13", &Lobby_Main::tounequip_13},
      {"tounequip_15", &Lobby_Main::tounequip_15},
      {"tounequip_16", &Lobby_Main::tounequip_16},
      {"tounequip_17", &Lobby_Main::tounequip_17},
      {"tobreak_3_helmet", &Lobby_Main::tobreak_3_helmet},
      {"tobreak_3_helmet_all", &Lobby_Main::tobreak_3_helmet_all},
      {"tobreak_4_glove", &Lobby_Main::tobreak_4_glove},
      {"tobreak_4_glove_all", &Lobby_Main::tobreak_4_glove_all},
      {"tobreak_5_armor", &Lobby_Main::tobreak_5_armor},
      {"tobreak_5_armor_all", &Lobby_Main::tobreak_5_armor_all},
      {"tobreak_6_belt", &Lobby_Main::tobreak_6_belt},
      {"tobreak_6_belt_all", &Lobby_Main::tobreak_6_belt_all},
      {"tobreak_7_wing", &Lobby_Main::tobreak_7_wing},
      {"tobreak_7_wing_all", &Lobby_Main::tobreak_7_wing_all},
      {"tobreak_8_shoes", &Lobby_Main::tobreak_8_shoes},
      {"tobreak_8_shoes_all", &Lobby_Main::tobreak_8_shoes_all},
      {"tobreak_11_ring", &Lobby_Main::tobreak_11_ring},
      {"tobreak_11_ring_all", &Lobby_Main::tobreak_11_ring_all},
      {"tobreak_15_pet", &Lobby_Main::tobreak_15_pet},
      {"tobreak_15_pet_all", &Lobby_Main::tobreak_15_pet_all},
      {"toupgrade_eq_3", &Lobby_Main::toupgrade_eq_3},
      {"toupgrade_eq_4", &Lobby_Main::toupgrade_eq_4},
      {"toupgrade_eq_5", &Lobby_Main::toupgrade_eq_5},
      {"toupgrade_eq_6", &Lobby_Main::toupgrade_eq_6},
      {"toupgrade_eq_7", &Lobby_Main::toupgrade_eq_7},
      {"toupgrade_eq_8", &Lobby_Main::toupgrade_eq_8},
      {"toupgrade_eq_11", &Lobby_Main::toupgrade_eq_11},
      {"toupgrade_eq_13", &Lobby_Main::toupgrade_eq_13},
      {"toupgrade_eq_15", &Lobby_Main::toupgrade_eq_15},
      {"tobuy_eq_17", &Lobby_Main::tobuy_eq_17},
      {"toselect_eq", &Lobby_Main::toselect_eq},
      {"toequip_eq", &Lobby_Main::toequip_eq},
      {"tounequip_eq", &Lobby_Main::tounequip_eq},
      {"toequip_eq_slot", &Lobby_Main::toequip_eq_slot},
      {"tounequip_eq_slot", &Lobby_Main::tounequip_eq_slot},
      {"toupgrade_eq", &Lobby_Main::toupgrade_eq},
      {"tobreak_eq", &Lobby_Main::tobreak_eq},
      {"tobreak_eq_all", &Lobby_Main::tobreak_eq_all},
      // Weapons, shields and skins.
      {"toselect_wp", &Lobby_Main::toselect_wp},
      {"toselect_sd", &Lobby_Main::toselect_sd},
      {"toequip_wp", &Lobby_Main::toequip_wp},
      {"toequip_sd", &Lobby_Main::toequip_sd},
      {"tosell_wp", &Lobby_Main::tosell_wp},
      {"tosell_sd", &Lobby_Main::tosell_sd},
      {"tobreak_wp_all_rare", &Lobby_Main::tobreak_wp_all_rare},
      {"tobreak_sd_all_rare", &Lobby_Main::tobreak_sd_all_rare},
      {"tolock_wp", &Lobby_Main::tolock_wp},
      {"tounlock_wp", &Lobby_Main::tounlock_wp},
      {"tolock_sd", &Lobby_Main::tolock_sd},
      {"tounlock_sd", &Lobby_Main::tounlock_sd},
      {"toupgrade_wp", &Lobby_Main::toupgrade_wp},
      {"toupgrade_sd", &Lobby_Main::toupgrade_sd},
      {"toselect_skin", &Lobby_Main::toselect_skin},
      {"toequip_skin", &Lobby_Main::toequip_skin},
      {"toupgrade_skin", &Lobby_Main::toupgrade_skin},
      // Workshop.
      {"tocraft_material", &Lobby_Main::tocraft_material},
      {"tocraft_material_10x", &Lobby_Main::tocraft_material_10x},
      {"tocraft_card", &Lobby_Main::tocraft_card},
      {"tocraft_wp", &Lobby_Main::tocraft_wp},
      {"tocraft_wp_11x", &Lobby_Main::tocraft_wp_11x},
      {"tocraft_sd", &Lobby_Main::tocraft_sd},
      {"tocraft_sd_11x", &Lobby_Main::tocraft_sd_11x},
      {"tocraft_eq", &Lobby_Main::tocraft_eq},
      {"tocraft_eq_11x", &Lobby_Main::tocraft_eq_11x},
      {"tocraft_pet", &Lobby_Main::tocraft_pet},
      {"tocraft_pet_11x", &Lobby_Main::tocraft_pet_11x},
      {"tocraft_ring", &Lobby_Main::tocraft_ring},
      {"tocraft_ring_11x", &Lobby_Main::tocraft_ring_11x},
      {"tocraft_all_eq", &Lobby_Main::tocraft_all_eq},
      {"tocraft_eq_all_11x", &Lobby_Main::tocraft_eq_all_11x},
      // Potions.
      {"tobag_potion", &Lobby_Main::tobag_potion},
      {"tobag_potion_all", &Lobby_Main::tobag_potion_all},
      {"towarehouse_potion", &Lobby_Main::towarehouse_potion},
      {"towarehouse_potion_all", &Lobby_Main::towarehouse_potion_all},
      {"tobuy_potion", &Lobby_Main::tobuy_potion},
      {"tobuy_potion_10x", &Lobby_Main::tobuy_potion_10x},
      {"tobuy_potion_100x", &Lobby_Main::tobuy_potion_100x},
      {"tobuy_potion_full_gem", &Lobby_Main::tobuy_potion_full_gem},
      {"tobuy_potion_full_ads", &Lobby_Main::tobuy_potion_full_ads},
      {"toend_buy_all_potion", &Lobby_Main::toend_buy_all_potion},
      // Hero, skills and books.
      {"toselect_skill", &Lobby_Main::toselect_skill},
      {"toselect_skill_tap", &Lobby_Main::toselect_skill_tap},
      {"toadvance_skill", &Lobby_Main::toadvance_skill},
      {"upgrade_skill_orbs_1", &Lobby_Main::upgrade_skill_orbs_1},
      {"upgrade_skill_orbs_2", &Lobby_Main::upgrade_skill_orbs_2},
      {"upgrade_skill_orbs_3", &Lobby_Main::upgrade_skill_orbs_3},
      {"upgrade_skill_orbs_4", &Lobby_Main::upgrade_skill_orbs_4},
      {"upgrade_skill_orbs_5", &Lobby_Main::upgrade_skill_orbs_5},
      {"tobuy_p_skill", &Lobby_Main::tobuy_p_skill},
      {"toupgrade_p_skill", &Lobby_Main::toupgrade_p_skill},
      {"tobuy_p_skill2", &Lobby_Main::tobuy_p_skill2},
      {"sp_up", &Lobby_Main::sp_up},
      {"toupgrade_ability_Ruby", &Lobby_Main::toupgrade_ability_Ruby},
      {"toupgrade_ability_Gold", &Lobby_Main::toupgrade_ability_Gold},
      {"toupgrade_ability_Gem", &Lobby_Main::toupgrade_ability_Gem},
      {"toupgrade_ability_firestone", &Lobby_Main::toupgrade_ability_firestone},
      {"toupgrade_ability_icestone", &Lobby_Main::toupgrade_ability_icestone},
      {"toupgrade_ability_material", &Lobby_Main::toupgrade_ability_material},
      {"togetgem_book_all", &Lobby_Main::togetgem_book_all},
      {"togetgem_book_eq", &Lobby_Main::togetgem_book_eq},
      {"togetgem_book_eq13", &Lobby_Main::togetgem_book_eq13},
      {"togetgem_book_pet", &Lobby_Main::togetgem_book_pet},
      {"togetgem_book_shield", &Lobby_Main::togetgem_book_shield},
      {"togetgem_book_skin", &Lobby_Main::togetgem_book_skin},
      {"togetgem_book_weapon", &Lobby_Main::togetgem_book_weapon},
      {"toinfor_book_eq", &Lobby_Main::toinfor_book_eq},
  });
  return &table;
}
