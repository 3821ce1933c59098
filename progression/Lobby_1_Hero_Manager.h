#pragma once
// The hero page's stats screen: the hero's look, level, experience and power, the eight stat
// points with the values the rules derive from them, and the plus buttons that spend SP through
// the lobby controller. It only draws; the save record is the truth.

#include <array>
#include <cstdint>

#include "core/HookSlot.h"
#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Lobby_1_Hero_Manager : public engine::Component {
 public:
  static Lobby_1_Hero_Manager* instance;

  using Objects = SceneList<engine::SceneObject>;
  using Labels = SceneList<engine::Label>;
  using Sprites = SceneList<engine::Sprite>;

  std::int32_t State_Stats = 0;
  std::int32_t hero_index = 1;
  std::int32_t hero_rare = 1;
  std::int32_t player_lv = 0;
  double exp_now = 0;
  double exp_max = 0;
  float val_float_exp = 1;
  std::int32_t Power = 0;
  std::array<std::int32_t, 4> NOW_LV_STAT1{}, MAX_LV_STAT1{}, TOTAL_LV_STAT1{}, NOW_LV_STAT2{}, MAX_LV_STAT2{};

  // Scene data.
  engine::Handle<engine::Sprite> Sprite_Hero, Sprite_Hero_Bg;
  engine::Handle<engine::Label> Label_Lv, Label_Exp, Label_Power, Label_Now_Sp;
  Objects UI_Stats{"UI_Stats"};
  engine::Handle<engine::SceneObject> Btn_Right_Stats, Btn_Left_Stats;
  Sprites Sprite_Tap_Icon_0_Type{"Sprite_Tap_Icon_0_Type"};
  Labels Label_Status_Ability{"Label_Status_Ability"};
  Objects BTN_Status_Up{"BTN_Status_Up"}, BTN_Status_Up_Max{"BTN_Status_Up_Max"}, BTN_Status2_Up{"BTN_Status2_Up"},
      BTN_Status2_Up_Max{"BTN_Status2_Up_Max"}, BTN_Status2_Up_Gray{"BTN_Status2_Up_Gray"};
  Labels Label_Ability_Stats{"Label_Ability_Stats"}, Label_Ability_Stats_Under{"Label_Ability_Stats_Under"},
      Label_Ability2_Stats{"Label_Ability2_Stats"};

  void SetUI_Hero();
  void SetUI();
  void toright_stat();
  void toleft_stat();
  void tobtn_state(std::int32_t numb);

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  void DrawStat(std::int32_t i, std::int32_t sp);
  void DrawDerived();

  HookLease heroLease_;
  engine::InstanceClaim<Lobby_1_Hero_Manager> claim_{instance, this, "Lobby_1_Hero_Manager"};
};

// The hero page's tab object carries this marker; it has no behaviour.
class Lobby_Hero_Tap : public engine::Component {};
