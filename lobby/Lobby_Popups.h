#pragma once
// The popups of a hero's new level and the hints of the first levels: the level-up popup with
// its reward and unlock lines, the tutorial popup of a feature that opened, the timed unlock
// notice, the per-level hint objects (with the red potion arrow in battle) and a set of
// objects shown at one level only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class UI_LV_Up : public engine::Component {
 public:
  std::int32_t Numb_now = 0;
  std::int32_t Numb_next = 0;
  engine::Handle<engine::Label> Label_value_OLD, Label_value, Label_Get_Mat_Numb;
  engine::Handle<engine::Sprite> Sprite_Get_Mat;
  SceneList<engine::Label> Label_Unlock_Data{"Label_Unlock_Data"};
  std::vector<std::string> getstring_ = std::vector<std::string>(3);
  engine::Handle<engine::SceneObject> OB_POTION_FULL;

  void GetNum_(std::int32_t lv_ins_);
  void SetUI();
  void DesThis();
  void Check_New_Tap(std::int32_t nowlv_);

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  bool closed_ = false;
};

class UI_Tuto_Popup : public engine::Component {
 public:
  std::int32_t Type_This = 0;

  void DesThis();

  void OnFirstFrame() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;

 private:
  bool closed_ = false;
};

class UI_UNLOCK_TUTO : public engine::Component {
 public:
  std::int32_t Numb_LV = 0;
  engine::Handle<engine::Label> Label_Name, Label_value;
  std::string getstring_;

  void GetNum_(std::int32_t lv_ins_);
  void SetUI();
  void DesThis();
  void Check_New_Tap(std::int32_t) {}

  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  engine::Routine WaitDelete();
  bool closed_ = false;
};

class Tutorial_Lv_Active : public engine::Component {
 public:
  bool InGame = false;
  SceneList<engine::SceneObject> ACTIVE_OB_LV{"ACTIVE_OB_LV"};
  bool Potion_First = false;
  engine::Handle<engine::SceneObject> UI_ARROW_POTION_RED;

  void SetLv_Active();

  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  engine::Routine Wait_Active_Tutorial();
};

class Tutorial_On : public engine::Component {
 public:
  SceneList<engine::SceneObject> OB_ACTIVE{"OB_ACTIVE"};
  engine::Handle<engine::SceneObject> OB_DEACTIVE_AT;
  std::int32_t ON_LEVEL_WORLD_GO = 0;

  void On_Active();

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  engine::Routine Wait_Active_Tutorial();
};
