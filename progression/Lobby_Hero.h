#pragma once
// The hero page, a part of the lobby object: the page's tabs (stats, skins, merge, abilities,
// pieces), stat points and the abilities bought with rubies, gold, gems, stones and materials. Its
// operations and by-name rows are in progression/Lobby_Hero.cpp.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"
#include "lobby/PageScreen.h"

class Lobby_1_Hero_Manager;
class Lobby_Pages;
class Lobby_Skills;
class Lobby_Wallet;

class Lobby_Hero : public engine::Component, public PageScreen {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Hero* instance = nullptr;

  const engine::MethodTable* Methods() const override;

  // A page of the lobby: the hero page, whose tab groups it draws and opens.
  Lobby_Page Page() const override { return Lobby_Page::Hero; }
  void DrawTabs() override;
  void OpenTabs(std::int32_t tab, std::int32_t abilityTab, std::int32_t) override;
  // The merge screen opens on its second tab.
  void OpenLobby() override { UI_STATE_1_2_MERGE = 2; }

  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;

  // The page's tabs, and the tabs inside the skins, merge, abilities and pieces tabs.
  Objects UI_INVENS_1_HERO{"UI_INVENS_1_HERO"};
  Sprites Sprite_Tap_1_Hero{"Sprite_Tap_1_Hero"};
  std::int32_t UI_STATE_1_HERO = 0;
  Objects UI_INVENS_1_1_HERO_TAP{"UI_INVENS_1_1_HERO_TAP"};
  Sprites Sprite_Tap_1_1_Hero_Tap{"Sprite_Tap_1_1_Hero_Tap"};
  std::int32_t UI_STATE_1_1_HERO_TAP = 0;
  Objects UI_INVENS_1_2_MERGE{"UI_INVENS_1_2_MERGE"};
  Sprites Sprite_Tap_1_2_Merge{"Sprite_Tap_1_2_Merge"};
  std::int32_t UI_STATE_1_2_MERGE = 2;
  Objects UI_INVENS_1_3{"UI_INVENS_1_3"};
  Sprites Sprite_Tap_1_3{"Sprite_Tap_1_3"};
  Objects UI_INVENS_1_4{"UI_INVENS_1_4"};
  Sprites Sprite_Tap_1_4{"Sprite_Tap_1_4"};

  engine::Handle<Lobby_1_Hero_Manager> Script_1_Hero_Manager;

  void select_tap_1(std::int32_t numb_);
  void select_skin_tap(std::int32_t numb_);
  void select_tap_1_2(std::int32_t numb_);
  void select_tap_1_3(std::int32_t numb_);
  void select_tap_1_4(std::int32_t numb_);
  void toselect_skin_tap_open();
  void sp_up(std::int32_t numb);
  void toupgrade_ability_Ruby(std::int32_t numb);
  void toupgrade_ability_Gold(std::int32_t numb);
  void toupgrade_ability_Gem(std::int32_t numb);
  void toupgrade_ability_firestone(std::int32_t numb);
  void toupgrade_ability_icestone(std::int32_t numb);
  void toupgrade_ability_material(std::int32_t numb);

 private:
  // The abilities and pieces tabs the scene does not set.
  std::int32_t UI_STATE_1_3 = 0;
  std::int32_t UI_STATE_1_4 = 0;

  Sibling<Lobby_Wallet> wallet_{this};
  Sibling<Lobby_Pages> pages_{this};
  Sibling<Lobby_Skills> skills_{this};
  engine::InstanceClaim<Lobby_Hero> claim_{instance, this, "Lobby_Hero"};
};
