#pragma once
// The quest page of the lobby: five families of quests (gifts, hero levels, dailies, stage
// progress, lifetime achievements), their red dots and their claims. The goals and rewards come
// from the rules; this class decides what may be claimed, pays it through the lobby wallet and
// saves. Normal and repeat quests may also be claimed with doubled gems after a video.

#include <cstdint>

#include "core/HookSlot.h"
#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Btn_Quest;
class Btn_Quest_Gift;
class Btn_Quest_Level;
class Btn_Quest_Daily;
class Btn_Quest_Normal;

class Quest_Script : public engine::Component {
 public:
  static Quest_Script* instance;

  // The normal quests the rules define (1 to 6): a bound above them counts nothing more.
  static constexpr std::int32_t kNormalQuests = 6;

  std::int32_t MAX_GIFT = 2;
  std::int32_t MAX_LEVEL = 200;
  std::int32_t Max_Quest_Inven_Normal = 10;
  std::int32_t Max_Quest_Inven_Repeat = 7;
  std::int32_t Max_Daily_Inven = 6;
  engine::Handle<engine::SceneObject> Red_Icon, Red_Icon_1_Speacial, Red_Icon_1_1_Level, Red_Icon_1_2_Gift,
      Red_Icon_2_Daily, Red_Icon_3_Normal, Red_Icon_4_Repeat;
  SceneList<Btn_Quest> Inven_Quest_Repeat{"Inven_Quest_Repeat"};
  SceneList<Btn_Quest_Gift> Invens_Quest_Gift{"Invens_Quest_Gift"};
  SceneList<Btn_Quest_Level> Invens_Quest_Lv{"Invens_Quest_Lv"};
  SceneList<Btn_Quest_Daily> Invens_Quest_Daily{"Invens_Quest_Daily"};
  SceneList<Btn_Quest_Normal> Invens_Quest_Normal{"Invens_Quest_Normal"};
  bool Check_Bool_Quest = false;
  bool check_bool_q_1_speacial = false;
  bool check_bool_q_1_1_level = false;
  bool check_bool_q_1_2_gift = false;
  bool check_bool_q_2_daily = false;
  bool check_bool_q_3_normal = false;
  bool check_bool_q_4_repeat = false;
  std::int32_t Player_Lv = 0;

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  void Check_Red_Icon();
  void SetUI_ONOFF();
  void QuestEnd_Level(std::int32_t lv);
  void QuestEnd_Gift(std::int32_t q_n);
  void QuestEnd_Daily(std::int32_t q_n);
  void QuestEnd_Normal(std::int32_t q_n);
  void QuestEnd_Normal_Video(std::int32_t q_n);
  void Quest_End_Normal_VideoView(std::int32_t q_numb);
  void QuestEnd(std::int32_t q_n);
  void QuestEnd_Video(std::int32_t q_n);
  void Quest_End_VideoView(std::int32_t q_numb);

  // What may be claimed now (the buttons show the same).
  bool CanClaimLevel(std::int32_t lv) const;
  bool CanClaimDaily(std::int32_t q_n) const;
  bool CanClaimNormal(std::int32_t q_n) const;
  bool CanClaimRepeat(std::int32_t q_n) const;

 private:
  HookLeases leases_;
  engine::InstanceClaim<Quest_Script> claim_{instance, this, "Quest_Script"};
};
