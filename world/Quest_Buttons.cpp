/*
 * Draws the rows of the five quest lists and passes their claim taps on. Each SetUI reads need,
 * progress and reward from DataBaseScript and the claimed or level state from the save record,
 * stores them in the row's fields, and then sets bar, texts and buttons. CheckBtn works on those
 * stored fields, so it belongs at the end of SetUI. The rows grant nothing themselves: the
 * QuestEnd methods give the row's number or level to Quest_Script, and daily rows send their
 * number to the button object instead.
 */
#include "world/Quest_Buttons.h"

#include <algorithm>

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/save/GameData.h"
#include "data/TableKeyError.h"
#include "engine/Arg.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/UI_EQ.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "world/Quest_Script.h"

using engine::widgets::Alpha;
using engine::widgets::Bar;
using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// Gives an empty text while the rules tables are not loaded, so a row can be drawn before them.
std::string LanguageText(int id) { return RulesTables::Find() ? RulesText::Ui(id) : ""; }
// Progress toward a goal, full at the goal (and for a goal of 0, which is reached at once).
float Progress(double now, double need) {
  // Catches a goal of 0 before the division below.
  if (need <= 0) return 1.0f;
  // 3 of 4 gives 0.75, and 6 of 4 is held at 1, so progress beyond the goal can't overfill the
  // bar.
  return static_cast<float>(std::clamp(now / need, 0.0, 1.0));
}
std::string NowNeed(double now, double need) {
  return RequiredService<Database_Etc>().Get_String_Txt_Now_Need_Full_Quest(now, need);
}
// A reward the content's tables do not describe leaves its cell as it was (logged once per
// row): the row itself still works.
void ShowReward(const engine::Handle<UI_EQ>& cell, std::int32_t kind, std::int32_t index, std::int32_t count,
                bool& reported) {
  UI_EQ* eq = cell.Get();
  if (!eq) return;
  // Only TableKeyError is caught; any other exception leaves the row's redraw. The flag belongs to
  // the calling row, so it outlasts this call and keeps later redraws from logging again.
  try {
    eq->Set_Eq(kind, index, count);
  } catch (const TableKeyError& e) {
    if (!reported) engine::Log::Error(std::string("Quest reward: ") + e.what());
    reported = true;
  }
}

}  // namespace

void QuestRow::OnFirstFrame() {
  StartBool = true;
  SetUI();
}

// Enabling a row before its first frame draws nothing, as OnFirstFrame will do it; after that,
// each enabling redraws it with current values.
void QuestRow::OnEnable() {
  if (StartBool) SetUI();
}

// ---- Repeat quests ----

const engine::MethodTable* Btn_Quest::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Quest>({
      {"SetUI", &Btn_Quest::SetUI},
      {"QuestEnd", &Btn_Quest::QuestEnd},
      {"QuestEnd_Video", &Btn_Quest::QuestEnd_Video},
  });
  return &table;
}

// Leaves the row untouched when the rules are not in the scene. The record holds the need, the
// current value and the gem reward, in that order.
void Btn_Quest::SetUI() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  const QuestRecord rec = rules->Quest_Data(Numb);
  Value_Need = rec[0];
  Value_Now = rec[1];
  Value_GetGem = rec[2];
  Show(Btn_Reward, true);
  Show(Btn_Video, true);
  Now_Lv = RulesRecord::Get().QuestLv[Numb];
  Max_Lv = rules->MAX_QUEST_LV_REPEAT;
  Float_Value = Progress(Value_Now, Value_Need);
  Bar(Bar_Value, Float_Value);
  if (Numb == 1) {
    // Play time: seconds with their unit, plain.
    const std::string unit = " " + LanguageText(250);
    Text(Label_Value,
         rules->Get_String_Number_Gold(Value_Now) + unit + " / " + rules->Get_String_Number_Gold(Value_Need) + unit);
  } else {
    Text(Label_Value, NowNeed(Value_Now, Value_Need));
  }
  Text(Label_GetGem, "+" + std::to_string(Value_GetGem));
  Text(Label_Name, rules->Quest_Text(Numb));
  // At the top level both claim buttons give way to the all-clear mark, while the bar and its text
  // go on showing the current count.
  const bool finished = Now_Lv >= Max_Lv;
  Show(Btn_Reward, !finished);
  Show(Btn_Video, !finished);
  Show(Btn_AllClear, finished);
  CheckBtn();
}

// Changes only the look: at 4 of 5 the sprites are dimmed, at 5 of 5 they are full. A tap on a
// dimmed button still goes through QuestEnd, which passes the number on without comparing the
// values.
void Btn_Quest::CheckBtn() {
  const float alpha = Value_Now < Value_Need ? 0.6f : 1.0f;
  Alpha(Sprite_Btn_Reward, alpha);
  Alpha(Sprite_Btn_Video, alpha);
}

void Btn_Quest::QuestEnd() {
  if (Quest_Script* quests = SceneService<Quest_Script>()) quests->QuestEnd(Numb);
}

void Btn_Quest::QuestEnd_Video() {
  if (Quest_Script* quests = SceneService<Quest_Script>()) quests->QuestEnd_Video(Numb);
}

// ---- Daily quests ----

const engine::MethodTable* Btn_Quest_Daily::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Quest_Daily>({{"SetUI", &Btn_Quest_Daily::SetUI}});
  return &table;
}

void Btn_Quest_Daily::SetUI() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  const QuestRecord rec = rules->Quest_Data_Daily(Numb);
  Value_Need = rec[0];
  Value_Now = rec[1];
  Value_GetGem = rec[2];
  if (engine::SceneObject* button = Btn_Reward.Get()) {
    button->SetActive(true);
    // Tells the button which quest it belongs to, as this row has no claim method of its own. The
    // receiver is optional, so a button object without a handler for the message is accepted.
    button->SendMessage("GetNumb_", engine::Arg(Numb), engine::Receiver::Optional);
  }
  Quest_End = RulesRecord::Get().Quest_Daily_End[Numb];
  Float_Value = Progress(Value_Now, Value_Need);
  Bar(Bar_Value, Float_Value);
  Text(Label_Value, NowNeed(Value_Now, Value_Need));
  Text(Label_GetGem, std::to_string(Value_GetGem));
  if (engine::Label* name = Label_Name.Get()) name->SetColor({0, 0, 0, 1});
  // Once the quest is claimed, its flag outranks the counts: the bar is filled and the text
  // replaced whatever the values above say.
  if (Quest_End) {
    Show(Btn_Reward, false);
    Show(Btn_AllClear, true);
    Bar(Bar_Value, 1);
    Text(Label_Value, LanguageText(383));
  } else {
    Show(Btn_AllClear, false);
  }
  CheckBtn();
}

// Daily rows show readiness by colour instead of strength: grey at 4 of 5, green at 5 of 5.
// Without the rules the sprite keeps its colour, since both colours come from them.
void Btn_Quest_Daily::CheckBtn() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (engine::Sprite* sprite = Sprite_Btn_Reward.Get(); sprite && rules)
    sprite->SetColor(Value_Now < Value_Need ? rules->Get_Color_Gray() : rules->Get_Color_Green());
}

// ---- Gift quests ----

const engine::MethodTable* Btn_Quest_Gift::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Quest_Gift>({
      {"SetUI", &Btn_Quest_Gift::SetUI},
      {"QuestEnd", &Btn_Quest_Gift::QuestEnd},
  });
  return &table;
}

// The record's first two entries are need and progress, the next three the kind, index and count
// of the reward item.
void Btn_Quest_Gift::SetUI() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  getdata_quest = rules->Quest_Data_Gift(Numb);
  need_value = getdata_quest[0];
  now_value = getdata_quest[1];
  float_bar = Progress(now_value, need_value);
  Text(Label_Value, NowNeed(now_value, need_value));
  Bar(Bar_This, float_bar);
  ShowReward(Item_Reward, getdata_quest[2], getdata_quest[3], getdata_quest[4], reportedMissing_);
  Show(Btn_Locked, false);
  // Whether the gift is reached is the rules' decision, not a reading of the bar. It leads to one
  // of three states: locked, ready to claim, or claimed with the reward overlay and the closing
  // text.
  const bool reached = rules->Quest_Bool_Gift(Numb);
  const bool claimed = RulesRecord::Get().Quest_Gift[Numb];
  Show(Btn_Reward, reached && !claimed);
  Show(Btn_Rewarded, reached && claimed);
  Show(Btn_Locked, !reached);
  Show(UI_GETTED_REWARD, reached && claimed);
  if (reached && claimed) Text(Label_Value, LanguageText(383));
}

void Btn_Quest_Gift::QuestEnd() {
  // The presence test must stand before RequiredService, so that a tap in a scene without the
  // rules simply ends here. The gift condition is asked again at the tap, as the row may have been
  // drawn some time ago.
  if (!State_Manager::InputOpen() || !SceneService<DataBaseScript>() ||
      !RequiredService<DataBaseScript>().Quest_Bool_Gift(Numb))
    return;
  if (Quest_Script* quests = SceneService<Quest_Script>()) quests->QuestEnd_Gift(Numb);
}

// ---- Level quests ----

const engine::MethodTable* Btn_Quest_Level::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Quest_Level>({
      {"SetUI", &Btn_Quest_Level::SetUI},
      {"QuestEnd", &Btn_Quest_Level::QuestEnd},
  });
  return &table;
}

// The row is keyed by Level_This, which is the goal, the index of the claimed flag and the number
// passed on when claiming.
void Btn_Quest_Level::SetUI() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  Now_Lv = RulesRecord::Get().playerLevel;
  UNLOCK_Item = Now_Lv >= Level_This;
  End_Get_Item = RulesRecord::Get().Quest_LV_Quest_End_Level[Level_This];
  const RewardCell reward = rules->Get_Quest_Level_Item(Level_This);
  Get_Item_Type = reward[0];
  Get_item_index = reward[1];
  Get_item_numb = reward[2];
  ShowReward(Item_Reward, Get_Item_Type, Get_item_index, Get_item_numb, reportedMissing_);
  Show(Reward_Getted, false);
  Text(Label_Lv, "Lv." + std::to_string(Level_This));
  Text(Label_Name, LanguageText(382) + " (Lv." + std::to_string(Level_This) + ")");
  const bool claimable = UNLOCK_Item && !End_Get_Item;
  // A hero of level 15 on the level 20 row gets 0.75; from level 20 on the bar is full.
  Float_Value = UNLOCK_Item ? 1.0f : Progress(Now_Lv, Level_This);
  Bar(Bar_Value, Float_Value);
  if (UNLOCK_Item) {
    Text(Label_Value, LanguageText(383));
  } else {
    Text(Label_Value, NowNeed(Now_Lv, Level_This));
    if (engine::Label* value = Label_Value.Get()) value->SetColor({1, 1, 1, 1});
  }
  // Reward_Yet is the exact opposite of the two marks below, so a row shows either the pending or
  // the finished look, never both.
  Show(Reward_Yet, !(UNLOCK_Item && End_Get_Item));
  Show(Reward_End, UNLOCK_Item && End_Get_Item);
  Show(Reward_Getted, UNLOCK_Item && End_Get_Item);
  // The tap is open only between reaching the level and taking the reward. The sprite's colour
  // follows the level alone, so it stays green after the claim.
  if (engine::Button* tap = Collider_Get_Btn.Get()) tap->SetTappable(claimable);
  if (engine::Sprite* sprite = Sprite_Get_Btn.Get())
    sprite->SetColor(UNLOCK_Item ? rules->Get_Color_Green() : rules->Get_Color_Gray());
}

void Btn_Quest_Level::QuestEnd() {
  if (Quest_Script* quests = SceneService<Quest_Script>()) quests->QuestEnd_Level(Level_This);
}

// ---- Normal quests ----

const engine::MethodTable* Btn_Quest_Normal::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Quest_Normal>({
      {"SetUI", &Btn_Quest_Normal::SetUI},
      {"QuestEnd", &Btn_Quest_Normal::QuestEnd},
      {"QuestEnd_Video", &Btn_Quest_Normal::QuestEnd_Video},
  });
  return &table;
}

void Btn_Quest_Normal::SetUI() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  // The quest's level is read first because the need and the reward are looked up for that level.
  Quest_Lv = RulesRecord::Get().QuestLv_Normal[Numb];
  Max_Quest_Lv = rules->Quest_Normal_Max_Level(Numb);
  const QuestRecord rec = rules->Quest_Data_Normal(Numb, Quest_Lv);
  Value_Need = rec[0];
  Value_Now = rec[1];
  Value_GetGem = rec[2];
  Float_Value = Progress(Value_Now, Value_Need);
  Bar(Bar_Value, Float_Value);
  Text(Label_Value, NowNeed(Value_Now, Value_Need));
  Text(Label_GetGem, "+" + std::to_string(Value_GetGem));
  Text(Label_Name, rules->Quest_Text_Normal(Numb));
  const bool finished = Quest_Lv >= Max_Quest_Lv;
  Show(Btn_Reward, !finished);
  Show(Btn_AllClear, finished);
  // At the top level the bar is filled and the count replaced, whatever progress the record still
  // gives.
  if (finished) {
    Bar(Bar_Value, 1);
    Text(Label_Value, LanguageText(383));
  }
  CheckBtn();
}

void Btn_Quest_Normal::CheckBtn() {
  // The button is made of several sprites, and all of them have to be dimmed together.
  for (auto& s : Sprite_Btn_Reward) Alpha(s, Value_Now < Value_Need ? 0.6f : 1.0f);
}

// The level is not passed along; Quest_Script gets only the quest's number. Without it in the
// scene the tap does nothing.
void Btn_Quest_Normal::QuestEnd() {
  if (Quest_Script* quests = SceneService<Quest_Script>()) quests->QuestEnd_Normal(Numb);
}

void Btn_Quest_Normal::QuestEnd_Video() {
  if (Quest_Script* quests = SceneService<Quest_Script>()) quests->QuestEnd_Normal_Video(Numb);
}
