// The lobby controller's life: what the lobby does when its object is made, on its first frame
// and every frame, and the table of the operations its buttons and screens call by name.

#include "hub/Lobby_Main.h"

#include <string>

#include "battle/BattleUpHooks.h"
#include "core/State_Manager.h"
#include "core/save/DataManager.h"
#include "core/services/CoreUpHooks.h"
#include "core/services/SceneService.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/Lobby_Potions.h"
#include "equipment/Lobby_Skins.h"
#include "equipment/Lobby_Weapons.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_LevelUp.h"
#include "lobby/Lobby_Pages.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/Lobby_Books.h"
#include "progression/Lobby_Collection_Tabs.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Mastery_Tabs.h"
#include "progression/Lobby_Skills.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

Lobby_Main* Lobby_Main::instance = nullptr;

namespace {

// A part of the lobby object this controller drives. Compose adds every one, so a part missing is
// a fault of the scene: said once, and the callback ends there.
template <class T>
T& Part(T* instance, const char* name) {
  return RequiredService(instance, name, "Lobby_Main");
}

}  // namespace

LobbyParts Lobby_Main::Compose(engine::SceneObject& object) {
  LobbyParts parts;
  parts.wallet = &object.AddComponent<Lobby_Wallet>();
  parts.pages = &object.AddComponent<Lobby_Pages>();
  parts.practice = &object.AddComponent<Lobby_Practice>();
  parts.levelUp = &object.AddComponent<Lobby_LevelUp>();
  parts.equipment = &object.AddComponent<Lobby_Equipment>();
  parts.weapons = &object.AddComponent<Lobby_Weapons>();
  parts.skins = &object.AddComponent<Lobby_Skins>();
  parts.craft = &object.AddComponent<Lobby_Craft>();
  parts.potions = &object.AddComponent<Lobby_Potions>();
  parts.skills = &object.AddComponent<Lobby_Skills>();
  parts.hero = &object.AddComponent<Lobby_Hero>();
  parts.books = &object.AddComponent<Lobby_Books>();
  parts.collectionTabs = &object.AddComponent<Lobby_Collection_Tabs>();
  parts.masteryTabs = &object.AddComponent<Lobby_Mastery_Tabs>();
  parts.main = &object.AddComponent<Lobby_Main>();
  return parts;
}

void Lobby_Main::OnCreate() {
  Lobby_Wallet& wallet = Part(Lobby_Wallet::instance, "Lobby_Wallet");
  Lobby_Pages& pages = Part(Lobby_Pages::instance, "Lobby_Pages");
  // The companions' idle fight shows while nothing lies over the lobby view.
  leases_ += BattleUpHooks::Lobby_UI_STATE_ALL.Hold(this, [&pages] { return pages.UI_STATE_ALL; });
  if (State_Manager* state = SceneService<State_Manager>()) {
    state->UI_ACTIVE = true;
    state->State_Scene_This = State_Manager::STATE_SCENE::LOBBY;
    // The companions read 0 as being in the lobby.
    state->State_Scene = 0;
  }
  // The record must be the player's before the cache is filled from it (a lobby opened on the
  // first frame of a run).
  DataManager::Instance()->Start_Data();
  wallet.LOAD_DATA();
  // Core's calls into the lobby: only once the cache holds the player's values.
  leases_ += CoreUpHooks::SAVE_DATA.Hold(this, [&wallet](bool power) { wallet.SAVE_DATA(power); });
  leases_ += CoreUpHooks::DATA_CHANGED.Hold(this, [&wallet] { wallet.DATA_CHANGED(); });
  leases_ += BattleUpHooks::Plus_Gold_Lobby.Hold(this, [&wallet](double gold) { wallet.Plus_Gold_Lobby(gold); });

  const GameData& record = RulesRecord::Get();
  Lobby_Equipment& equipment = Part(Lobby_Equipment::instance, "Lobby_Equipment");
  Lobby_Weapons& weapons = Part(Lobby_Weapons::instance, "Lobby_Weapons");
  Lobby_Skins& skins = Part(Lobby_Skins::instance, "Lobby_Skins");
  Lobby_Skills& skills = Part(Lobby_Skills::instance, "Lobby_Skills");
  weapons.Selected_Weapon = 0;
  skins.Selected_Skin_Index = record.Equiped_Skin;
  weapons.Selected_Weapon_Index = record.Inven_Weapon_Index[0];
  weapons.Selected_Shield = 0;
  weapons.Selected_Shield_Index = record.Inven_Shield_Index[0];
  skills.Selected_Skill = 1;
  Part(Lobby_Hero::instance, "Lobby_Hero").UI_STATE_1_2_MERGE = 2;
  equipment.Selected_Pet = record.Equiped_15_Pet;
  Send_Hero_Look();

  pages.UI_STATE = 0;
  pages.UI_STATE_ALL = 0;
  // The shop opens on its first tab (the quest page's tabs begin on their second).
  LobbyUpHooks::SetShopTabs(0, LobbyUpHooks::kKeepTab, LobbyUpHooks::kKeepTab);

  weapons.SetUI_Weapon();
  weapons.SetUI_Shield();
  skills.SetUI_Skill();
  equipment.Start_Data_Equipment();
  pages.SetUI();
  pages.SetUI_Infor_Char();
  Part(Lobby_Potions::instance, "Lobby_Potions").SetUI_Potion();
  Part(Lobby_Practice::instance, "Lobby_Practice").Set_Test_Data_Weapon();
}

// What the hero figure wears when the lobby opens; a figure without a receiver ignores it.
void Lobby_Main::Send_Hero_Look() {
  const GameData& record = RulesRecord::Get();
  engine::SceneObject* figure = Part(Lobby_Pages::instance, "Lobby_Pages").Player_Items_Send.Get();
  auto send = [figure](const char* message, const engine::Arg& arg) {
    if (figure) figure->SendMessage(message, arg, engine::Receiver::Optional);
  };
  send("SetOB_Sword", std::vector<std::int32_t>{record.Inven_Weapon_Index[0], record.Inven_Weapon_Plus[0]});
  const Lobby_Weapons& weapons = Part(Lobby_Weapons::instance, "Lobby_Weapons");
  if (const RefWeapon* weapon = RulesTables::Get().refWeapon.Find(weapons.Selected_Weapon_Index))
    Part(Lobby_Practice::instance, "Lobby_Practice").index_slash = weapon->ITEM_SLASH;
  else
    engine::Log::Error("Lobby: no weapon " + std::to_string(weapons.Selected_Weapon_Index) +
                       " in refWeapon for its slash");
  send("SetOb_Sword_Support_Start", record.Inven_Weapon_Index[1]);
  send("SetOB_Armor", Part(Lobby_Skins::instance, "Lobby_Skins").Selected_Skin_Index);
  send("SetOB_Shield", weapons.Selected_Shield_Index);
  send("SetOB_Pet", Part(Lobby_Equipment::instance, "Lobby_Equipment").Selected_Pet);
  send("SetOB_Swordsoul", record.Equiped_17_Swordsoul);
}

void Lobby_Main::OnFirstFrame() {
  for (std::int32_t t = 3; t <= 29; t++) Part(Lobby_Equipment::instance, "Lobby_Equipment").SetUI_Eq(t);
  // The level-up, or the page the battle asked for, or the review prompt.
  Part(Lobby_LevelUp::instance, "Lobby_LevelUp").Check_Exp();
  // The practice fight starts whatever the entry check did.
  Lobby_Practice& practice = Part(Lobby_Practice::instance, "Lobby_Practice");
  practice.StartRoutine("Wait_Start_AutoAttack");
  practice.Set_Send_Normal_Check_Data();
}

void Lobby_Main::OnFrame() {
  Part(Lobby_Pages::instance, "Lobby_Pages").SetUI_Stream();
  Part(Lobby_Wallet::instance, "Lobby_Wallet").Stream_Save();
  Part(Lobby_Practice::instance, "Lobby_Practice").Stream_Attack();
}

void Lobby_Main::OnAppPause(bool paused) {
  if (paused) Part(Lobby_Wallet::instance, "Lobby_Wallet").Flush_Deferred_Save();
}

void Lobby_Main::OnAppQuit() { Part(Lobby_Wallet::instance, "Lobby_Wallet").Flush_Deferred_Save(); }
