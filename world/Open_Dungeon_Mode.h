#pragma once
// The dungeon panels of the world map: pick a stage of a mode, see its level and drops, enter
// it or sweep it. Open_Dungeon_Mode serves modes 1 and 2 (its _10 steppers step by five),
// Open_Dungeon_Mode10 modes 10 and 11 (steppers by ten, a drop cell and a ticket label), and
// Open_Dungeon_Mode9 the event dungeon, whose stages come in monster types. The panels keep only
// their selection; everything shown is read again from the save record at each redraw.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "rules/StageArrays.h"
#include "world/MapRefs.h"

class UI_MOVE;

class Open_Dungeon_Mode : public engine::Component {
 public:
  engine::Handle<UI_MOVE> ANI_MODE;
  int32_t Game_Mode = 1;
  int32_t Now_Stage = 1;
  engine::Handle<engine::Label> Label_Name_Top;
  engine::Handle<engine::Label> Label_Name_Stage;
  engine::Handle<engine::SceneObject> BTN_MODE_GO_ALL;
  engine::Handle<engine::SceneObject> BTN_MODE_GO_PASS;
  engine::Handle<engine::SceneObject> BTN_MODE_GO_PASS_LOCK;
  engine::Handle<engine::SceneObject> BTN_MODE_LOCK;
  engine::Handle<engine::SceneObject> BTN_RIGHT;
  engine::Handle<engine::SceneObject> BTN_LEFT;
  engine::Handle<engine::Sprite> Sprite_Alpha_Go_Mode;
  engine::Handle<engine::Sprite> Sprite_Alpha_Go_Mode_Pass;
  engine::Handle<engine::Sprite> Sprite_Bg;
  engine::Handle<engine::Sprite> Sprite_Boss_Icon;
  engine::Handle<engine::Label> Label_Lv;
  engine::Handle<engine::Label> Label_Stage_Number;
  int32_t MODE_STAGE_NOW = 1;
  int32_t MODE_MAX_CLEARED = 1;
  int32_t MODE_MAX_STAGE = 1;
  int32_t Now_Ticket = 0;
  int32_t Max_Ticket = 0;
  StageDescriptor Get_Map_Data{};

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  void SetUI_Mode();
  void toright_mode();
  void toleft_mode();
  void toright_mode_10();
  void toleft_mode_10();
  void togo_mode();
  void togo_mode_pass();

 protected:
  // What the three panels do differently.
  virtual int32_t WideStep() const { return 5; }
  virtual void DrawLevelAndPictures();
  virtual void DrawDrops() {}
  virtual void DrawAfterAnimation() {}
  virtual void Enter();
  virtual void Sweep();
  virtual std::string NameSuffix() const { return {}; }
  void Step(int32_t by, bool clamp);
};

class Open_Dungeon_Mode10 : public Open_Dungeon_Mode {
 public:
  Open_Dungeon_Mode10() { Game_Mode = 10; }
  // Item cells of the drop preview; only the first is drawn.
  RefList<engine::SceneObject> Drop_Items{"Drop_Items"};
  engine::Handle<engine::Label> Label_Ticket;

  const engine::MethodTable* Methods() const override;

 protected:
  int32_t WideStep() const override { return 10; }
  void DrawLevelAndPictures() override;
  void DrawDrops() override;
};

class Open_Dungeon_Mode9 : public Open_Dungeon_Mode {
 public:
  engine::Handle<engine::SceneObject> BTN_RIGHT_TYPE;
  engine::Handle<engine::SceneObject> BTN_LEFT_TYPE;
  engine::Handle<engine::Label> Label_Ticket;
  engine::Handle<engine::Label> Label_no_avator;
  engine::Handle<engine::Label> Label_avator_get_numb;
  engine::Handle<engine::Sprite> Sprite_Icon_Avator;
  RefList<engine::Sprite> Sprite_Frame_Avator{"Sprite_Frame_Avator"};
  engine::Handle<engine::Sprite> Sprite_Icon_Material;
  RefList<engine::Sprite> Sprite_Frame_Material{"Sprite_Frame_Material"};
  RefList<engine::Sprite> Sprite_Frame_Mode_Eqs{"Sprite_Frame_Mode_Eqs"};
  RefList<engine::Sprite> Sprite_Taps{"Sprite_Taps"};
  RefList<engine::Sprite> Sprite_Taps_Avatar{"Sprite_Taps_Avatar"};
  engine::Handle<engine::Sprite> Sprite_Icon_Avt_Piece;
  engine::Handle<engine::Label> Label_Now_Avt_Piece;
  int32_t MODE_ETC_STAGE = 1;
  int32_t MODE_MAX_ETC_STAGE = 1;
  int32_t Stage_Lv = 1;
  int32_t Index_Avt = 0;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  void toright_type();
  void toleft_type();
  void totap(int32_t numb_);

 protected:
  void DrawLevelAndPictures() override;
  void DrawDrops() override;
  void DrawAfterAnimation() override;
  std::string NameSuffix() const override;
  void Enter() override;
  void Sweep() override;
};
