#pragma once
// The stage buttons of the world map: one stage's face (enterable, cleared or locked) and, on
// the pointer event chosen in the scene data, a call of a method named there with the stage
// number. Btn_Dg_0 serves the normal chapters and shows the stage's stars; Btn_Dg_1 and
// Btn_Dg_2 serve modes 1 and 2 and dim without tickets. One implementation, a row per kind.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"
#include "world/MapRefs.h"

class Btn_Dg : public engine::Component, public engine::PointerEvents {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

  int32_t stage = 1;
  std::string stage_string;
  engine::Handle<engine::SceneObject> BTN_CLEARED;
  engine::Handle<engine::SceneObject> BTN_LOCKED;
  engine::Handle<engine::SceneObject> BTN_ENTER;
  RefList<engine::SceneObject> OB_STAR{"OB_STAR"};  // Btn_Dg_0 only
  engine::Handle<engine::Collider> Collider_EnterBtn;
  RefList<engine::Label> Label_Stage{"Label_Stage"};
  engine::Handle<engine::Label> Label_Lv;
  RefList<engine::Sprite> Sprite_On{"Sprite_On"};  // Btn_Dg_1 and Btn_Dg_2 only
  engine::Handle<engine::SceneObject> target;
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;
  bool mStarted = false;

  void OnEnable() override { SetUI(); }
  void OnFirstFrame() override { mStarted = true; }
  void OnClick() override;
  void OnDoubleClick() override;
  void OnHover(bool over) override;
  void OnPress(bool pressed) override;
  void OnSelect(bool selected) override;
  const engine::MethodTable* Methods() const override;

  void SetUI();
  void SetUI_CheckBtn();
  void Send();

 protected:
  explicit Btn_Dg(int32_t mode) : mode_(mode) {}

 private:
  int32_t mode_;
};

class Btn_Dg_0 : public Btn_Dg {
 public:
  Btn_Dg_0() : Btn_Dg(0) {}
};
class Btn_Dg_1 : public Btn_Dg {
 public:
  Btn_Dg_1() : Btn_Dg(1) {}
};
class Btn_Dg_2 : public Btn_Dg {
 public:
  Btn_Dg_2() : Btn_Dg(2) {}
};
