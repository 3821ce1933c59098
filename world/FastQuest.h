#pragma once
// The guided quest chain of the lobby: one step at a time from the shipped table, its goal, its
// progress and its reward, a claim button lit when the goal is met; folded or hidden at the
// player's choice (remembered), gone once the chain is finished.

#include <cstdint>
#include <string>

#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class FastQuest : public engine::Component {
 public:
  static FastQuest* instance;
  static constexpr const char* kStateKey = "LOBBY_FASTQUEST_POPUP";

  std::int32_t MAX_INDEX_QUEST = 99;
  std::int32_t State_Open_FQ = 0;
  engine::Handle<engine::SceneObject> UI_INVENS_OPEN, UI_INVENS_CLOSE;
  // Shown while the player keeps the chain hidden, to bring it back (scene): a hidden chain's
  // further steps and rewards would otherwise be out of reach for good.
  engine::Handle<engine::SceneObject> BringBack;
  engine::Handle<engine::SceneObject> BTN_REWARD_ON, BTN_REWARD_OFF;
  engine::Handle<engine::Label> Label_Quest_Name;
  engine::Handle<engine::Sprite> Sprite_Icon_Quest;
  engine::Handle<engine::Label> Label_Quest_Reward;
  engine::Handle<engine::SceneObject> OB_RED_ICON;
  bool Bool_Clear_This_Quest = false;
  bool Bool_All_Clear = false;
  std::int32_t now_quest = 1;
  std::int32_t fq_quest_type_1 = 0, fq_quest_type_2 = 0, fq_need_value = 0, fq_now_value = 0;
  std::int32_t fq_reward_type_1 = 0, fq_reward_type_2 = 0, fq_reward_price = 0;
  std::string fq_quest_text;

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  std::int32_t Now_Quest_Index() const;
  void Check_Now_Quest_Start();
  std::int32_t Get_Data_Quest_Now_Value(std::int32_t q_type_1, std::int32_t q_type_2) const;
  std::string Get_String_Quest_Name(std::int32_t q_type_1, std::int32_t q_type_2) const;
  static std::string Get_Sprite_Reward(std::int32_t reward_type);
  void Check_Fast_Quest_Clear();
  void SetUI_FQ();
  void Reset_All_Value();
  void Get_Reward(std::int32_t Reward_Type_1, std::int32_t Reward_Type_2, std::int32_t Reward_Price);
  void toopenclose(std::int32_t numb);
  void toget_reward();

 private:
  HookLease lease_;
  engine::InstanceClaim<FastQuest> claim_{instance, this, "FastQuest"};
};
