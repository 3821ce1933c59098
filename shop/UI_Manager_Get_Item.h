#pragma once
// The battle screen's pick-up ticker: three lines listing the latest pick-ups, newest on top,
// gone five seconds after the last one.

#include <array>
#include <cstdint>

#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class UI_Manager_Get_Item : public engine::Component {
 public:
  static UI_Manager_Get_Item* instance;
  static constexpr std::size_t kLines = 3;

  // Line 0 the newest; index 0 is an empty line.
  std::array<std::int32_t, kLines> Index_Get_Item{};
  std::array<std::int32_t, kLines> Num_Get_Item{};
  std::array<std::int32_t, kLines> Type_Get_Item{};
  std::array<engine::Handle<engine::SceneObject>, kLines> OB_GET_ITEMS_UI;
  std::array<engine::Handle<engine::Sprite>, kLines> Sprite_Get_Item;
  std::array<engine::Handle<engine::Sprite>, kLines> Sprite_Get_Item_Equipmnet;
  std::array<engine::Handle<engine::Label>, kLines> Label_Get_Item;
  std::array<engine::Handle<engine::Sprite>, kLines> Sprite_Alpha;
  std::array<engine::Handle<engine::TweenAlpha>, kLines> Tween_Alpha;
  float Time_Stream = 5;
  float Time_Stream_Down = 5;
  bool Bool_Streaming = false;

  // type_ 0: a material (index_ its number); another value: an equipment slot type.
  void Get_Item(std::int32_t type_, std::int32_t index_, std::int32_t numb_);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ClearLines();
  void DrawLines();

  engine::InstanceClaim<UI_Manager_Get_Item> claim_{instance, this, "UI_Manager_Get_Item"};
  HookLeases leases_;
};
