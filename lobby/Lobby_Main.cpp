// The lobby controller's life: what the lobby does when its object is made, on its first frame,
// every frame, and when the game is put away or quits. The operations its buttons call by name are
// the parts' own.

#include "lobby/Lobby_Main.h"

#include <string>

#include "battle/BattleUpHooks.h"
#include "core/State_Manager.h"
#include "core/save/DataManager.h"
#include "core/services/CoreUpHooks.h"
#include "core/tables/TableOf.h"
#include "data/RefWeapon.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "lobby/Lobby_LevelUp.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/PageScreen.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

Lobby_Main* Lobby_Main::instance = nullptr;

void Lobby_Main::OnCreate() {
  // The controller comes after every part of its object: each stands by now.
  Lobby_Wallet& wallet = *wallet_;
  Lobby_Pages& pages = *pages_;
  // The companions' idle fight shows while nothing lies over the lobby view.
  leases_ += BattleUpHooks::LobbyUIStateAll.Hold(this, [&pages] { return pages.UI_STATE_ALL; });
  // Input is open: the lobby is a new scene, which starts with no holds (core/popups/PopupInputLock.h).
  if (State_Manager* state = SceneService<State_Manager>()) {
    state->State_Scene_This = State_Manager::STATE_SCENE::LOBBY;
    // The companions read 0 as being in the lobby.
    state->State_Scene = 0;
  }
  // The record must be the player's before the cache is filled from it (a lobby opened on the
  // first frame of a run).
  Singleton<DataManager>::Instance()->StartData();
  wallet.LOAD_DATA();
  // Core's calls into the lobby: only once the cache holds the player's values.
  leases_ += CoreUpHooks::SAVE_DATA.Hold(this, [&wallet](bool power) { wallet.SAVE_DATA(power); });
  leases_ += CoreUpHooks::DATA_CHANGED.Hold(this, [&wallet] { wallet.DATA_CHANGED(); });
  leases_ += BattleUpHooks::Plus_Gold_Lobby.Hold(this, [&wallet](double gold) { wallet.Plus_Gold_Lobby(gold); });

  SendHeroLook();

  pages.UI_STATE = 0;
  pages.UI_STATE_ALL = 0;
  // The shop opens on its first tab (the quest page's tabs begin on their second).
  pages.OpenTabs(Lobby_Page::Shop, 0);

  // Each page takes its selections from the record (the worn weapon, shield, skin and pet, the
  // first skill) and readies what it shows, in composition order; then every page is drawn.
  for (PageScreen* page : Object().GetComponents<PageScreen>()) page->OpenLobby();
  pages.SetUI();
  pages.SetUI_Infor_Char();
  practice_->Set_Test_Data_Weapon();
}

// What the hero figure wears when the lobby opens, as the record has it; a figure without a
// receiver ignores it.
void Lobby_Main::SendHeroLook() {
  const GameData& record = RulesRecord::Get();
  engine::SceneObject* figure = pages_->Player_Items_Send.Get();
  auto send = [figure](const char* message, const engine::Arg& arg) {
    if (figure) figure->SendMessage(message, arg, engine::Receiver::Optional);
  };
  send("SetOB_Sword", std::vector<std::int32_t>{record.Inven_Weapon_Index[0], record.Inven_Weapon_Plus[0]});
  const std::int32_t weapon = record.Inven_Weapon_Index[0];
  if (const RefWeapon* row = TableOf<RefWeapon>(RulesTables::Get()).Find(weapon))
    practice_->index_slash = row->ITEM_SLASH;
  else
    engine::Log::Error("Lobby: no weapon " + std::to_string(weapon) + " in refWeapon for its slash");
  send("SetOb_Sword_Support_Start", record.Inven_Weapon_Index[1]);
  send("SetOB_Armor", record.Equiped_Skin);
  send("SetOB_Shield", record.Inven_Shield_Index[0]);
  send("SetOB_Pet", record.Equiped_15_Pet);
  send("SetOB_Swordsoul", record.Equiped_17_Swordsoul);
}

void Lobby_Main::OnFirstFrame() {
  for (std::int32_t t = 3; t <= 29; t++) pages_->DrawSlot(t);
  // The level-up, or the page the battle asked for, or the review prompt.
  levelUp_->Check_Exp();
  // The practice fight starts whatever the entry check did.
  Lobby_Practice& practice = *practice_;
  practice.StartRoutine("Wait_Start_AutoAttack");
  practice.Set_Send_Normal_Check_Data();
}

void Lobby_Main::OnFrame() {
  pages_->SetUI_Stream();
  wallet_->Stream_Save();
  practice_->Stream_Attack();
}

void Lobby_Main::OnAppPause(bool paused) {
  if (paused) wallet_->FlushDeferredSave();
}

void Lobby_Main::OnAppQuit() { wallet_->FlushDeferredSave(); }
