#pragma once
// The quest page's rows, one class per quest family: each draws its quest from the rules on its
// first frame, whenever it is shown again and after every claim, and forwards its claim to
// Quest_Script.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "rules/QuestArrays.h"
#include "rules/RewardCell.h"

class UI_EQ;

// What every row shares: the redraw on its first frame and whenever it is shown again.
class QuestRow : public engine::Component {
 public:
  bool StartBool = false;

  void OnFirstFrame() override;
  void OnEnable() override;
  virtual void SetUI() = 0;

 protected:
  bool reportedMissing_ = false;
};

// A repeat (lifetime) quest.
class Btn_Quest : public QuestRow {
 public:
  std::int32_t Numb = 0;
  engine::Handle<engine::Label> Label_Name, Label_Value, Label_GetGem;
  engine::Handle<engine::FillBar> Bar_Value;
  engine::Handle<engine::Sprite> Sprite_Btn_Reward, Sprite_Btn_Video;
  engine::Handle<engine::SceneObject> Btn_Reward, Btn_Video, Btn_AllClear;
  double Value_Need = 0, Value_Now = 0;
  std::int32_t Value_GetGem = 0;
  float Float_Value = 0;
  std::int32_t Now_Lv = 0;
  std::int32_t Max_Lv = 10;
  std::string String_Back;

  const engine::MethodTable* Methods() const override;
  void SetUI() override;
  void CheckBtn();
  void QuestEnd();
  void QuestEnd_Video();
};

class Btn_Quest_Daily : public QuestRow {
 public:
  std::int32_t Numb = 0;
  engine::Handle<engine::Label> Label_Name, Label_Value, Label_GetGem;
  engine::Handle<engine::FillBar> Bar_Value;
  float Stream_Time = 0, Time_Repeat = 1;
  engine::Handle<engine::Sprite> Sprite_Btn_Reward;
  engine::Handle<engine::SceneObject> Btn_Reward, Btn_AllClear;
  double Value_Need = 0, Value_Now = 0;
  std::int32_t Value_GetGem = 0;
  float Float_Value = 0;
  bool Quest_End = false;

  const engine::MethodTable* Methods() const override;
  void SetUI() override;
  void CheckBtn();
};

class Btn_Quest_Gift : public QuestRow {
 public:
  std::int32_t Numb = 0;
  engine::Handle<engine::Label> Label_Name, Label_Value;
  engine::Handle<engine::FillBar> Bar_This;
  engine::Handle<engine::SceneObject> Btn_Reward, Btn_Rewarded, Btn_Locked;
  engine::Handle<UI_EQ> Item_Reward;
  engine::Handle<engine::SceneObject> UI_GETTED_REWARD;
  float float_bar = 1;
  GiftRecord getdata_quest{};
  double need_value = 0, now_value = 0;

  const engine::MethodTable* Methods() const override;
  void SetUI() override;
  void QuestEnd();
};

class Btn_Quest_Level : public QuestRow {
 public:
  std::int32_t Level_This = 0;
  engine::Handle<engine::SceneObject> Reward_Yet, Reward_End, Reward_Getted;
  // The claim's tap area: tappable only for a reached, unclaimed level.
  engine::Handle<engine::Button> Collider_Get_Btn;
  engine::Handle<engine::Sprite> Sprite_Get_Btn;
  engine::Handle<UI_EQ> Item_Reward;
  engine::Handle<engine::Label> Label_Lv, Label_Name, Label_Value;
  engine::Handle<engine::FillBar> Bar_Value;
  float Float_Value = 0;
  bool UNLOCK_Item = false, End_Get_Item = false;
  std::int32_t Get_Item_Type = 0, Get_item_index = 1, Get_item_numb = 1;
  std::int32_t Now_Lv = 0;
  std::int32_t Elemental_This = 1;

  const engine::MethodTable* Methods() const override;
  void SetUI() override;
  void QuestEnd();
};

class Btn_Quest_Normal : public QuestRow {
 public:
  std::int32_t Numb = 0;
  engine::Handle<engine::Label> Label_Name, Label_Value, Label_GetGem;
  engine::Handle<engine::FillBar> Bar_Value;
  // The claim's and the video's sprites.
  std::vector<engine::Handle<engine::Sprite>> Sprite_Btn_Reward;
  engine::Handle<engine::SceneObject> Btn_Reward, Btn_AllClear;
  double Value_Need = 0, Value_Now = 0;
  std::int32_t Value_GetGem = 0;
  std::int32_t Quest_Lv = 0;
  std::int32_t Max_Quest_Lv = 10;
  float Float_Value = 0;

  const engine::MethodTable* Methods() const override;
  void SetUI() override;
  void CheckBtn();
  void QuestEnd();
  void QuestEnd_Video();
};
