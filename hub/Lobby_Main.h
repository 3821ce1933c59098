#pragma once
// The controller of the lobby scene "4_Lobby": one class for the whole hub, composed of the
// screens' parts. A part is a plain class with its own header, field group, operations and
// by-name rows; the controller derives from every part and takes each part's rows into its
// table. A screen's code includes the parts it uses and reaches the open lobby through one of
// them (`Lobby_Weapons::Live()`), never this header:
//   lobby/Lobby_Wallet        the wallet cache, grants and payments, the save bridge
//   lobby/Lobby_Pages         the spine: hero header, pages, tabs, covers, shortcuts, exits
//   lobby/Lobby_Practice      the idle practice fight
//   lobby/Lobby_LevelUp       the level-up, its popups and the tutorials
//   equipment/Lobby_Equipment, Lobby_Weapons, Lobby_Skins, Lobby_Craft, Lobby_Potions
//   progression/Lobby_Skills, Lobby_Hero, Lobby_Books
// The parts below a folder reach the screens above it through the spine's hooks (SetUI_Weapon,
// ...), which those screens' parts override. This file holds what only the whole controller
// does: its life (creation, first frame, the per-frame step) and its table (hub/Lobby_Main.cpp).

#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Equipment.h"
#include "equipment/Lobby_Potions.h"
#include "equipment/Lobby_Skins.h"
#include "equipment/Lobby_Weapons.h"
#include "lobby/Lobby_LevelUp.h"
#include "lobby/Lobby_Pages.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/Lobby_Books.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Skills.h"

class Lobby_Main : public engine::Component,
                   public virtual Lobby_Wallet,
                   public virtual Lobby_Pages,
                   public virtual Lobby_Practice,
                   public virtual Lobby_LevelUp,
                   public virtual Lobby_Equipment,
                   public virtual Lobby_Weapons,
                   public virtual Lobby_Skins,
                   public virtual Lobby_Craft,
                   public virtual Lobby_Potions,
                   public virtual Lobby_Skills,
                   public virtual Lobby_Hero,
                   public virtual Lobby_Books {
 public:
  static Lobby_Main* instance;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  // The game ends, or is put away where it may end unseen: the pending deferred save runs first.
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  const engine::MethodTable* Methods() const override;
  engine::Component& Lobby_Component() override { return *this; }

 private:
  void Send_Hero_Look();

  HookSlot<void(bool)>::Lease saveLease_;
  HookSlot<void()>::Lease changedLease_;
  HookSlot<void(double)>::Lease goldLease_;
  HookSlot<void(std::int32_t, std::int32_t)>::Lease potionVideoLease_;
  HookSlot<std::int32_t()>::Lease overlayLease_;
  engine::InstanceClaim<Lobby_Main> claim_{instance, this, "Lobby_Main"};
};
