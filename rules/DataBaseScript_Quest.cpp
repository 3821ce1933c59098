// Quests of the rule book: achievements, stage-progress, daily and gift quests, and the rewards of
// the hero-level milestones.

#include "rules/DataBaseScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "engine/Numbers.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"

namespace {

// Fixes the record layout the rest of the file reads by position: goal, current, reward, open
// flag, text. The flag is 1 while the goal is not reached, so 12 of 30 gives 1 and 30 of 30 gives
// 0.
QuestRecord Quest(int32_t goal, int32_t current, int32_t reward, int32_t text) {
  return {goal, current, reward, current < goal ? 1 : 0, text};
}

// Compares the two figures and does not use the flag. A goal of 0 counts as reached, which applies
// to the fallback records of unknown numbers; their reward is 0.
bool Claimable(const QuestRecord& q) { return q[1] >= q[0]; }

using amounts::Saturate;

// The goal of stage-progress quest 4 (the treasure chest's best damage) grows with the cube of the
// level once past level 50.
int32_t ChestQuestGoal(int32_t level) {
  int64_t l = level;
  // Level 50 still follows the straight line and needs 306000; level 51 needs 5 * 132651 - 300000
  // = 363255.
  return Saturate(l <= 50 ? 6000 * l + 6000 : 5 * l * l * l - 300000);
}

// The leading space lets callers append the result directly to a quest name.
std::string Bracketed(int32_t text) { return " (" + RulesText::Ui(text) + ")"; }

}  // namespace

// ---- Achievements ----

QuestRecord DataBaseScript::Quest_Data(int32_t Quest_numb_) const {
  const GameData& g = RulesRecord::Get();
  switch (Quest_numb_) {
    case 1:
      // Play time is cut to a whole number first, so 899.9 does not yet meet the goal of 900.
      return Quest(900, engine::TruncToInt<int32_t>(g.Infor_PlayTime), 3, 60);
    case 2:
      return Quest(30, g.Infor_ClearNumber, 3, 493);
    case 3:
      return Quest(300, g.Infor_KillMonster, 3, 492);
    case 4:
      return Quest(30, g.Infor_Upgrade_Eq, 3, 544);
    case 5:
      return Quest(30, g.Infor_Draw_Eq, 3, 949);
    case 6:
      return Quest(30, g.Infor_ViewVideo, 3, 23);
    case 7:
      return Quest(30, g.Infor_Break_Eq, 3, 168);
    default:
      return Quest(0, 0, 0, 15);
  }
}

// The record is rebuilt from the saved counters at each call, so claim test, reward and text
// follow the current save with nothing cached.
bool DataBaseScript::Quest_Bool(int32_t Quest_numb) const { return Claimable(Quest_Data(Quest_numb)); }

int32_t DataBaseScript::Quest_Get_Gem(int32_t Quest_numb) const { return Quest_Data(Quest_numb)[2]; }

std::string DataBaseScript::Quest_Text(int32_t Quest_numb) const {
  // Refuses unknown numbers here, because Quest_Data would otherwise supply its fallback text.
  if (Quest_numb < 1 || Quest_numb > 7) return {};
  std::string text = RulesText::Ui(Quest_Data(Quest_numb)[4]);
  if (Quest_numb == 1) return text;
  bool equipment = Quest_numb == 4 || Quest_numb == 5 || Quest_numb == 7;
  // Quests 4, 5 and 7 take suffix 80 and quests 2, 3 and 6 take 113; quest 1 has already returned
  // without one.
  return text + Bracketed(equipment ? 80 : 113);
}

// Charges the goal to the quest's counter. It does not test whether the goal was reached, so the
// caller checks Quest_Bool first. The goal comes from the same record as that test, which keeps
// the amount required and the amount charged equal.
void DataBaseScript::Quest_Minus(int32_t Quest_numb_) {
  GameData& g = RulesRecord::Get();
  int32_t goal = Quest_Data(Quest_numb_)[0];
  switch (Quest_numb_) {
    case 1:
      g.Infor_PlayTime = amounts::Pay(g.Infor_PlayTime, goal);
      break;
    case 2:
      g.Infor_ClearNumber = amounts::Pay(g.Infor_ClearNumber, goal);
      break;
    case 3:
      g.Infor_KillMonster = amounts::Pay(g.Infor_KillMonster, goal);
      break;
    case 4:
      g.Infor_Upgrade_Eq = amounts::Pay(g.Infor_Upgrade_Eq, goal);
      break;
    case 5:
      g.Infor_Draw_Eq = amounts::Pay(g.Infor_Draw_Eq, goal);
      break;
    case 6:
      g.Infor_ViewVideo = amounts::Pay(g.Infor_ViewVideo, goal);
      break;
    case 7:
      g.Infor_Break_Eq = amounts::Pay(g.Infor_Break_Eq, goal);
      break;
    default:
      break;
  }
}

// ---- Stage-progress quests ----

QuestRecord DataBaseScript::Quest_Data_Normal(int32_t Quest_numb_, int32_t q_lv_) const {
  const GameData& g = RulesRecord::Get();
  constexpr int32_t kText = 497;
  // Widened before adding, so a quest level at the 32-bit limit saturates instead of overflowing.
  int32_t next = Saturate(int64_t{q_lv_} + 1);
  switch (Quest_numb_) {
    case 0:
      // A fixed record unconnected to any progress: 100 against a goal of 10 always passes the
      // claim test.
      return {10, 100, 3, 0, 110};
    case 1:
      // Goals rise in steps of five: level 0 needs 5 and level 3 needs 20. Max_stageclear starts
      // at 0, so quest n reads entry n - 1.
      return Quest(Saturate(5 * int64_t{q_lv_} + 5), g.Max_stageclear[0], 100, kText);
    case 2:
      return Quest(next, g.Max_stageclear[1], 200, kText);
    case 3:
      return Quest(next, g.Max_stageclear[2], 200, kText);
    case 4:
      return Quest(ChestQuestGoal(q_lv_), g.Max_stageclear[3], 50, kText);
    case 5:
      return Quest(next, g.Max_stageclear[4], 100, kText);
    case 6:
      return Quest(next, g.Max_stageclear[5], 100, kText);
    default:
      return {0, 0, 0, 0, 15};
  }
}

bool DataBaseScript::Quest_Bool_Normal(int32_t Quest_numb) const {
  // The quest number indexes the stored levels before Quest_Data_Normal can sort out unknown
  // numbers, so it must be a valid entry.
  return Claimable(Quest_Data_Normal(Quest_numb, RulesRecord::Get().QuestLv_Normal[Quest_numb]));
}

int32_t DataBaseScript::Quest_Get_Gem_Normal(int32_t Quest_numb) const {
  return Quest_Data_Normal(Quest_numb, RulesRecord::Get().QuestLv_Normal[Quest_numb])[2];
}

// Caps the quest's level, not its goal. Unknown numbers get 1.
int32_t DataBaseScript::Quest_Normal_Max_Level(int32_t quest_index_) const {
  switch (quest_index_) {
    case 1:
      return 20;
    case 2:
      return MAX_MODE_1_DARKCASTLE;
    case 3:
      return MAX_MODE_2_BEAST;
    case 4:
      return 500;
    case 5:
      return MAX_MODE_4_NAZARIC;
    case 6:
      return MAX_MODE_5;
    default:
      return 1;
  }
}

std::string DataBaseScript::Quest_Text_Normal(int32_t Quest_numb) const {
  if (Quest_numb < 1 || Quest_numb > 6) return {};
  int32_t level = RulesRecord::Get().QuestLv_Normal[Quest_numb];
  // The goal doubles as the stage number handed to the dungeon manager for the names of quests 2
  // to 6.
  int32_t goal = Quest_Data_Normal(Quest_numb, level)[0];
  // Quests 2 to 6 follow the highest stage of modes 1 to 5 and are named after that stage.
  std::string text = Quest_numb == 1
                         ? RulesText::Ui(995)
                         : RequiredService<DB_Dungeon_Manager>().Get_String_Mode_Name(Quest_numb - 1, goal, false, 0);
  // The number shown is the quest's level, not its goal, and it disappears once the maximum is
  // reached.
  if (level < Quest_Normal_Max_Level(Quest_numb)) text += " " + engine::IntToText(level);
  return text + Bracketed(Quest_numb == 4 ? 15 : 573);
}

// ---- Daily quests ----

QuestRecord DataBaseScript::Quest_Data_Daily(int32_t Quest_numb_) const {
  const GameData& g = RulesRecord::Get();
  // Goal and text of daily quests 1 to 7 (kills, upgrades, skin draws, skin merges, crafts,
  // boss-raid clears, advertisement views).
  static constexpr int32_t kGoals[7] = {100, 10, 1, 1, 5, 1, 10};
  static constexpr int32_t kTexts[7] = {492, 347, 811, 341, 324, 169, 806};
  // The two tables start at 0 while Quest_Daily_Value is indexed by the quest number itself. Quest
  // 3 therefore reads goal 1 and text 811 from entry 2, but its progress from entry 3.
  if (Quest_numb_ >= 1 && Quest_numb_ <= 7)
    return Quest(kGoals[Quest_numb_ - 1], g.Quest_Daily_Value[Quest_numb_], 1, kTexts[Quest_numb_ - 1]);
  if (Quest_numb_ == 8) return Quest(1, g.INAPP[4], 100, 470);
  // The three counts are added, so one purchase of any of them meets the goal.
  if (Quest_numb_ == 9) return Quest(1, g.INAPP[7] + g.INAPP[15] + g.INAPP[16], 100, 479);
  return Quest(0, 0, 0, 15);
}

bool DataBaseScript::Quest_Bool_Daily(int32_t Quest_numb) const { return Claimable(Quest_Data_Daily(Quest_numb)); }

int32_t DataBaseScript::Quest_Get_Gem_Daily(int32_t Quest_numb) const { return Quest_Data_Daily(Quest_numb)[2]; }

std::string DataBaseScript::Quest_Text_Daily(int32_t Quest_numb) const {
  // There is no range test here, so an unknown number shows the fallback text 15.
  return RulesText::Ui(Quest_Data_Daily(Quest_numb)[4]);
}

// ---- Gift quests and level milestones ----

GiftRecord DataBaseScript::Quest_Data_Gift(int32_t Quest_numb) const {
  // Gift records hold the need, the count so far, and then the three parts of the reward, so their
  // positions differ from QuestRecord after the second entry.
  const GameData& g = RulesRecord::Get();
  switch (Quest_numb) {
    case 1:
    case 2:
      // Need and count are both fixed at 1, so the claim test passes at any time; nothing here
      // records whether the gift was already taken.
      return {1, 1, 99, 2, 200};  // 200 gems
    case 3:
      return {1, g.INAPP_BUY, 99, 4, 500};  // 500 boss coins after one purchase
    case 4:
      return {2, g.INAPP_BUY, 99, 3, 1000};  // 1000 rubies after two purchases
    case 5:
      return {1, 1, 99, 2, 500};  // 500 gems
    default:
      // Unknown numbers also pass the claim test, but carry an all-zero reward.
      return {1, 1, 0, 0, 0};
  }
}

bool DataBaseScript::Quest_Bool_Gift(int32_t Quest_numb) const {
  GiftRecord gift = Quest_Data_Gift(Quest_numb);
  return gift[1] >= gift[0];
}

RewardCell DataBaseScript::Get_Quest_Level_Item(int32_t get_lv_) const {
  constexpr int32_t kBox = 101, kSkin = 0;
  // Only exact levels match. Cells hold category, item and count, so level 30 gives 11 boxes of
  // kind 4.
  switch (get_lv_) {
    case 5:
      return {kBox, 4, 1};
    case 10:
      return {kBox, 4, 2};
    case 15:
      return {kBox, 6, 3};
    case 20:
      return {kBox, 7, 4};
    case 25:
      return {kBox, 8, 5};
    case 30:
      return {kBox, 4, 11};
    case 35:
      return {kBox, 5, 11};
    case 40:
      return {kBox, 6, 11};
    case 45:
      return {kBox, 7, 11};
    case 50:
      return {kBox, 8, 11};
    case 55:
      return {kSkin, 112, 1};
    // From here two milestones share each reward, and the count grows by 11 every ten levels, from
    // 22 at level 60 to 55 at level 90.
    case 60:
    case 65:
      return {kBox, 2, 22};
    case 70:
    case 75:
      return {kBox, 2, 33};
    case 80:
    case 85:
      return {kBox, 2, 44};
    case 90:
    case 95:
      return {kBox, 2, 55};
    case 100:
      return {kSkin, 113, 1};
    default:
      // Levels between milestones and above 100 land here, so level 12 gives one box of kind 1.
      return {kBox, 1, 1};
  }
}
