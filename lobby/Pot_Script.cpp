#include "lobby/Pot_Script.h"

#include <string>

#include "battle/ItemManager.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/services/DataStreamManager.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"

Pot_Script* Pot_Script::instance = nullptr;

const engine::MethodTable* Pot_Script::Methods() const {
  static const auto table = engine::MethodTable::Of<Pot_Script>({
      {"Check_On", &Pot_Script::Check_On},
      {"SetChest", &Pot_Script::SetChest},
      {"ResetOb", &Pot_Script::ResetOb},
      {"Click_Chest", &Pot_Script::Click_Chest},
  });
  return &table;
}

// Open while the shop's pot timer runs.
void Pot_Script::Check_On() {
  const DataStreamManager* stream = SceneService<DataStreamManager>();
  const bool running = stream && stream->BuffBool[kPotTimer];
  SetOb(!running);
  canget = !running;
}

void Pot_Script::SetChest(bool bool_canget) {
  SetOb(bool_canget);
  canget = bool_canget;
}

void Pot_Script::ResetOb() {
  canget = true;
  SetOb(true);
}

void Pot_Script::SetOb(bool bool_canget) {
  if (engine::SceneObject* closed = OB_CHEST_CLOSE.Get()) closed->SetActive(bool_canget);
  if (engine::SceneObject* opened = OB_CHEST_OPEND.Get()) opened->SetActive(!bool_canget);
}

namespace {
// The pot is tapped through its button or pressed in the world: either is told why it refused.
void RefusePot(const std::string& why) {
  engine::Input::Refuse(why);
  engine::Input::RefuseTouch(why);
}
}  // namespace

void Pot_Script::Click_Chest() {
  if (!State_Manager::InputOpen()) return;
  // The pot is in the world, drawn under every page, panel and cover: it answers the lobby view alone.
  if (const Lobby_Pages* pages = SceneService<Lobby_Pages>(); pages && !pages->LobbyViewAlone())
    return RefusePot(pages->WhatCoversLobbyView() + " covers the lobby's world: close it first");
  if (!canget) return RefusePot("the pot is empty for now: it fills again when its timer ends");
  canget = false;
  Drop_Gold();
  // The shop arms its pot timer (300 s), saves the wallet and redraws its timer buttons. A lobby
  // without the shop arms the timer itself, so the pot still stays shut for its five minutes.
  if (LobbyUpHooks::tofree_end) {
    LobbyUpHooks::tofree_end(kPotTimer);
  } else {
    if (DataStreamManager* stream = SceneService<DataStreamManager>()) {
      stream->TimeBuff[kPotTimer] = kPotSeconds;
      stream->BuffBool[kPotTimer] = true;
    }
    if (Lobby_Wallet* lobby = SceneService<Lobby_Wallet>()) lobby->SAVE_DATA(false);
  }
  SetOb(false);
}

void Pot_Script::Drop_Gold() {
  const std::int32_t gold = RequiredService<DataBaseScript>().Get_Gold_Lobby_Pot();
  const engine::Vector3 at = Object().Position();
  ItemManager* items = SceneService<ItemManager>();
  if (items && !FX_DUST.empty()) items->MakeAt(FX_DUST, at);
  ItemManager::MakeGoldCoinsLobby(gold, at);
}
