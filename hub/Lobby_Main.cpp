// The lobby controller's life: what the lobby does when its object is made, on its first frame
// and every frame, and the table of the operations its buttons and screens call by name.

#include "hub/Lobby_Main.h"

#include <string>

#include "battle/BattleUpHooks.h"
#include "core/AdService.h"
#include "core/DataManager.h"
#include "core/LobbyHooks.h"
#include "core/State_Manager.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

Lobby_Main* Lobby_Main::instance = nullptr;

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

void Lobby_Main::OnAppPause(bool paused) {
  if (paused) Flush_Deferred_Save();
}

void Lobby_Main::OnAppQuit() { Flush_Deferred_Save(); }

const engine::MethodTable* Lobby_Main::Methods() const {
  // The controller has no rows of its own: every by-name operation is a part's.
  static const auto table = [] {
    auto t = engine::MethodTable::Of<Lobby_Main>({});
    t.AddPart<Lobby_Main>(Lobby_Pages::Rows());
    t.AddPart<Lobby_Main>(Lobby_Practice::Rows());
    t.AddPart<Lobby_Main>(Lobby_LevelUp::Rows());
    t.AddPart<Lobby_Main>(Lobby_Equipment::Rows());
    t.AddPart<Lobby_Main>(Lobby_Weapons::Rows());
    t.AddPart<Lobby_Main>(Lobby_Skins::Rows());
    t.AddPart<Lobby_Main>(Lobby_Craft::Rows());
    t.AddPart<Lobby_Main>(Lobby_Potions::Rows());
    t.AddPart<Lobby_Main>(Lobby_Skills::Rows());
    t.AddPart<Lobby_Main>(Lobby_Hero::Rows());
    t.AddPart<Lobby_Main>(Lobby_Books::Rows());
    t.AddPart<Lobby_Main>(Lobby_Wallet::Rows());
    return t;
  }();
  return &table;
}
