#pragma once
// The lobby's read-only information sheets. Each redraws itself whole from the last save and the
// tables every time it is shown, and keeps no state.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

// What the hero wears: skin, main weapon, shield and pet with their rarity glows.
class Lobby_Infor_Data : public engine::Component {
 public:
  engine::Handle<engine::Sprite> Sprite_Hero, Sprite_Hero_Glow, Sprite_Weapon, Sprite_Wp_Glow, Sprite_Shield,
      Sprite_Sd_Glow, Sprite_Pet, Sprite_Pet_Glow;

  void OnEnable() override { SetUI_Enable(); }
  void SetUI_Enable();
};

// The property sheet: gold, gems, rubies, tickets 1-4 and materials 11-25.
class Lobby_Infor_Data_Property : public engine::Component {
 public:
  engine::Handle<engine::Label> Label_Gold, Label_Gem, Label_Ruby;
  SceneList<engine::Label> Label_Ticket{"Label_Ticket"};      // by ticket kind
  SceneList<engine::Label> Label_Material{"Label_Material"};  // by material number

  void OnEnable() override { SetUI_Enable(); }
  void SetUI_Enable();
};

// The record sheet: hero level, play time, monsters hunted, stages cleared.
class Lobby_Infor_Honor : public engine::Component {
 public:
  engine::Handle<engine::Label> Label_Hero_Honor, Label_Hero_Lv, Label_playtime, Label_huntedmonster, Label_stageclear,
      Label_Book;

  void OnEnable() override { SetUI_Enable(); }
  void SetUI_Enable();
};

// One ability line: icon, name and description of ability Sp_Index.
class Lobby_Sp_Infor : public engine::Component {
 public:
  std::int32_t Sp_Index = 1;
  engine::Handle<engine::Sprite> Sprite_Icon_Sp;
  engine::Handle<engine::Label> Label_Sp_Name, Label_Sp_Value;

  void OnEnable() override { SetUI_Enable(); }
  void SetUI_Enable();
};

// The ability list: names and descriptions by ability number, 1-14 and 26-30.
class Lobby_Turret_Sp_Infor : public engine::Component {
 public:
  SceneList<engine::Label> Label_Sp_Name{"Label_Sp_Name"};
  SceneList<engine::Label> Label_Sp_Value{"Label_Sp_Value"};

  void OnEnable() override { SetUI_Enable(); }
  void SetUI_Enable();
};
