#pragma once
// One step of a level pass (passes 3, 4 and 5): the free reward every player may claim and the
// paid one opened by the pass's product, both from the step's hero level on.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "rules/RewardCell.h"

class UI_EQ;

class Btn_Lvpacks_Pass : public engine::Component {
 public:
  std::int32_t Lvpack_Numb = 1;
  std::int32_t Numb = 0;
  engine::Handle<engine::Label> Label_Name;
  engine::Handle<UI_EQ> Item_Free;
  engine::Handle<UI_EQ> Item_Buy;
  engine::Handle<engine::SceneObject> Btn_Get;
  engine::Handle<engine::SceneObject> Btn_Getted;
  engine::Handle<engine::SceneObject> Btn_Locked;
  std::vector<engine::Handle<engine::Sprite>> Sprite_Btn_Get;
  engine::Handle<engine::SceneObject> Btn_Get_Free;
  engine::Handle<engine::SceneObject> Btn_Getted_Free;
  bool Bool_Getted = false;
  bool Bool_Getted_Free = false;
  bool Bool_Buyed = false;
  std::int32_t Need_Lv = 0;
  std::int32_t Now_Lv = 0;
  RewardCell GET_REWARD_DATA_FREE{};
  RewardCell GET_REWARD_DATA_BUY{};
  bool Bool_Can_Get = false;

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;

  void SetUI();
  // The paid and the free claim buttons.
  void get_reward_goalpack();
  void get_reward_goalpack_free();

 private:
  void Claim(bool free);
  void ShowReward(engine::Handle<UI_EQ>& cell, const RewardCell& reward);

  bool started_ = false;
  bool reportedMissing_ = false;
};
