/*
 * Declares the components behind the draw popups, which reach their cards through handles set from
 * outside. The object lists receive the messages, while the typed script lists are asked whether
 * each card is open. UI_GetWp_11x can be filled in two ways: by the Get methods that send each
 * card its result, or through IPopupGrid55, where types and indices are stored first and then
 * drawn together.
 */
#pragma once
// The popups of multi draws: eleven skin cards, eleven or fifty-five item cards, and the panel
// of ten weapon cards that takes itself down. A popup holds the input lock from its first frame
// until its close button, which shows only once every card is open.

#include <cstdint>
#include <vector>

#include "core/popups/PopupReceivers.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class Draw_Skin;
class Draw_Weapon;

class UI_GetSkin_11x : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> UI_OB_PARTS;
  std::vector<engine::Handle<Draw_Skin>> Skin_Script;
  // Starts as eleven zeros and is not resized by this class, so it caps the cards filled at
  // eleven.
  std::vector<std::int32_t> INDEX_ARRAY = std::vector<std::int32_t>(11);
  engine::Handle<engine::SceneObject> BTN_OPEN, BTN_OK;

  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  void Get_Skin11x_Data(std::vector<std::int32_t> numb_array_);
  void Open_All();
  void Check_All_Opened();
  void Desthis();
};

class UI_GetWp_11x : public engine::Component, public IPopupGrid55 {
 public:
  std::vector<engine::Handle<engine::SceneObject>> UI_OB_PARTS;
  // Read for the opened state and drawn on by SetUI_All_Invens; messages go through UI_OB_PARTS
  // instead.
  std::vector<engine::Handle<Draw_Weapon>> wp_Script;
  // The type at a position belongs to the index at the same position in INDEX_ARRAY.
  std::vector<std::int32_t> TYPE_ARRAY = std::vector<std::int32_t>(11);
  std::vector<std::int32_t> INDEX_ARRAY = std::vector<std::int32_t>(11);
  engine::Handle<engine::SceneObject> BTN_OPEN, BTN_OK;

  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  void Get_wp11x_Data(std::vector<std::int32_t> numb_array_);
  void Get_sd11x_Data(std::vector<std::int32_t> numb_array_);
  void Get_mat11x_Data(std::vector<std::int32_t> numb_array_);
  void Get_Skin11x_Data(std::vector<std::int32_t> numb_array_);
  void Set_eq11x_Type(std::vector<std::int32_t> type_get_);
  void Get_eq11x_Data(std::vector<std::int32_t> numb_array_);
  void Get_Array_Type(std::vector<std::int32_t> getdata_) override;
  void Get_Array_Index(std::vector<std::int32_t> getdata_) override;
  // Call after Get_Array_Type and Get_Array_Index, in either order.
  void SetUI_All_Invens() override;
  void Open_All();
  void Check_All_Opened();
  void Desthis();

 private:
  void Fill(const char* method, const std::vector<std::int32_t>& values);
};

class Draw_Weapon_10X : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> WEAPONOB;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;
  void SetWeapon_10x(std::vector<std::int32_t> getintarray);
  void Desthis();

 private:
  engine::Routine DesThisOb();
  // Seconds until the panel removes itself.
  float WaitTime_ = 30.0f;
};
