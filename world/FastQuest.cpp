/*
 * Walks the player through a numbered chain of goals and pays out each one. Flags and counters
 * live in the shared record, and the first unset flag decides the current step.
 * Check_Fast_Quest_Clear copies that step's table row into the fq_ fields, compares progress with
 * the goal and redraws. toget_reward marks the step done, pays from those same fields, saves, and
 * runs the check again to bring up the next step. toopenclose changes only how much of the panel
 * shows.
 */
#include "world/FastQuest.h"

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefFastquest.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"

FastQuest* FastQuest::instance = nullptr;

using engine::widgets::Show;

namespace {
// Gives empty text while the rule tables are absent, so RulesText is not asked before there is
// anything to read.
std::string GuideText(int id) { return RulesTables::Find() ? RulesText::Ui(id) : ""; }
}  // namespace

void FastQuest::OnCreate() {
  Check_Now_Quest_Start();
  // The lobby redraws the chain after every save.
  lease_ = LobbyUpHooks::Check_Fast_Quest_Clear.Hold(this, [this] { Check_Fast_Quest_Clear(); });
}

void FastQuest::OnFirstFrame() {
  // The stored fold state has to be read first, because the check ends in SetUI_FQ, which draws
  // from it.
  State_Open_FQ = engine::Settings::GetInt(kStateKey, 0);
  Check_Fast_Quest_Clear();
}

const engine::MethodTable* FastQuest::Methods() const {
  static const auto table = engine::MethodTable::Of<FastQuest>({
      {"Check_Fast_Quest_Clear", &FastQuest::Check_Fast_Quest_Clear},
      {"SetUI_FQ", &FastQuest::SetUI_FQ},
      {"toopenclose", &FastQuest::toopenclose},
      {"toget_reward", &FastQuest::toget_reward},
  });
  return &table;
}

// Scans from 1, so element 0 is not looked at. With 1 to 4 set and 5 unset the result is 5, even
// if a later flag is set. With no unset flag it returns 100, which lies above the default
// MAX_INDEX_QUEST of 99 and so counts as a finished chain.
std::int32_t FastQuest::Now_Quest_Index() const {
  const GameData& record = RulesRecord::Get();
  for (std::int32_t i = 1; i < record.Fast_Quest.Length(); i++)
    if (!record.Fast_Quest[i]) return i;
  return 100;
}

void FastQuest::Check_Now_Quest_Start() {
  const std::int32_t step = Now_Quest_Index();
  RulesRecord::Get().Fast_Quest_Now_index = step <= 0 ? 1 : step;
}

// Types 5, 6 and 7 read values that a claim does not reset, so such a goal can already be met when
// its step begins. The other types read the counters that toget_reward zeroes. For 5 and 7 a
// second type out of range falls back to the counter of that number, and a counter index outside
// the array gives 0.
std::int32_t FastQuest::Get_Data_Quest_Now_Value(std::int32_t q_type_1, std::int32_t q_type_2) const {
  const GameData& record = RulesRecord::Get();
  const auto counter = [&](std::int32_t k) {
    return k >= 0 && k < record.Fast_Quest_Now_Value.Length() ? record.Fast_Quest_Now_Value[k] : 0;
  };
  switch (q_type_1) {
    case 5:
      return q_type_2 >= 0 && q_type_2 <= 2 ? record.Max_stageclear[q_type_2] : counter(5);
    case 6:
      return record.playerLevel;
    case 7:
      return q_type_2 >= 0 && q_type_2 <= 3 ? record.Staus_Abiliy[q_type_2] : counter(7);
    default:
      return counter(q_type_1);
  }
}

std::string FastQuest::Get_String_Quest_Name(std::int32_t q_type_1, std::int32_t q_type_2) const {
  switch (q_type_1) {
    case 1:
      return GuideText(492);
    case 2:
      return GuideText(492) + " [" + GuideText(227) + "]";
    case 3:
      return GuideText(949) + " [" + GuideText(80) + "]";
    case 4:
      return GuideText(806);
    case 5: {
      static constexpr int kModes[] = {995, 863, 862};
      if (q_type_2 < 0 || q_type_2 > 2) return "";
      return GuideText(493) + " [" + GuideText(kModes[q_type_2]) + "]";
    }
    case 6:
      return GuideText(382) + " Lv.";
    case 7: {
      static constexpr const char* kStats[] = {" [STR]", " [DEX]", " [INT]", " [VIT]"};
      if (q_type_2 < 0 || q_type_2 > 3) return "";
      return GuideText(347) + kStats[q_type_2];
    }
    default:
      return "";
  }
}

std::string FastQuest::Get_Sprite_Reward(std::int32_t reward_type) {
  switch (reward_type) {
    case 1:
      return "Icon_Gold";
    case 2:
    case 3:
      return "Icon_Gem";
    case 4:
      return "Icon_Bcoin";
    case 5:
      return "Icon_Blackgem";
    default:
      return "";
  }
}

void FastQuest::Check_Fast_Quest_Clear() {
  now_quest = Now_Quest_Index();
  Bool_Clear_This_Quest = false;
  // A step the table does not hold ends the chain, as its last step does.
  const DataTables* tables = RulesTables::Find();
  // The null test must stay ahead of the lookup, which dereferences tables. When this comes out
  // false, both the tables and the row are known to exist, and the else branch relies on that.
  Bool_All_Clear = MAX_INDEX_QUEST < now_quest || !tables || !TableOf<RefFastquest>(*tables).ContainsKey(now_quest);
  if (Bool_All_Clear) {
    Show(OB_RED_ICON, false);
  } else {
    const RefFastquest& row = TableOf<RefFastquest>(*tables).at(now_quest);
    fq_quest_type_1 = row.Q_QUEST_TYPE_1;
    fq_quest_type_2 = row.Q_QUEST_TYPE_2;
    fq_need_value = row.Q_QUEST_VALUE;
    fq_reward_type_1 = row.Q_REWARD_TYPE_1;
    fq_reward_type_2 = row.Q_REWARD_TYPE_2;
    fq_reward_price = row.Q_REWARD_VALUE;
    fq_now_value = Get_Data_Quest_Now_Value(fq_quest_type_1, fq_quest_type_2);
    fq_quest_text = Get_String_Quest_Name(fq_quest_type_1, fq_quest_type_2);
    if (engine::Label* reward = Label_Quest_Reward.Get()) reward->SetText("+" + std::to_string(fq_reward_price));
    if (engine::Sprite* icon = Sprite_Icon_Quest.Get()) icon->SetSpriteName(Get_Sprite_Reward(fq_reward_type_1));
    // Reaching the value exactly is enough. For a level goal of 10 at level 7 the label ends in
    // "([FF0000]7[-] / 10)" and the claim button stays off; at level 10 the colour becomes 99FF66
    // and the button and red icon light up.
    Bool_Clear_This_Quest = fq_now_value >= fq_need_value;
    if (engine::Label* name = Label_Quest_Name.Get())
      name->SetText(fq_quest_text + (Bool_Clear_This_Quest ? " ([99FF66]" : " ([FF0000]") +
                    std::to_string(fq_now_value) + "[-] / " + std::to_string(fq_need_value) + ")");
    Show(OB_RED_ICON, Bool_Clear_This_Quest);
  }
  Show(BTN_REWARD_ON, Bool_Clear_This_Quest);
  Show(BTN_REWARD_OFF, !Bool_Clear_This_Quest);
  SetUI_FQ();
}

void FastQuest::SetUI_FQ() {
  // Hides a finished chain in memory only; the stored choice is not touched. BringBack needs both
  // state 2 and an unfinished chain, so it does not appear once there is nothing left to bring
  // back.
  if (Bool_All_Clear) State_Open_FQ = 2;
  Show(BringBack, State_Open_FQ == 2 && !Bool_All_Clear);
  switch (State_Open_FQ) {
    case 0:
      Show(UI_INVENS_OPEN, true);
      Show(UI_INVENS_CLOSE, false);
      break;
    case 1:
      Show(UI_INVENS_OPEN, false);
      Show(UI_INVENS_CLOSE, true);
      break;
    case 2:
      Show(UI_INVENS_OPEN, false);
      Show(UI_INVENS_CLOSE, false);
      break;
    default:
      break;
  }
}

void FastQuest::Reset_All_Value() { RulesRecord::Get().Fast_Quest_Now_Value.Fill(0); }

// Reward_Type_2 matters only for types 9 and 10, where it selects which box or material is added.
// Without a wallet in the scene nothing is paid.
void FastQuest::Get_Reward(std::int32_t Reward_Type_1, std::int32_t Reward_Type_2, std::int32_t Reward_Price) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  switch (Reward_Type_1) {
    case 1:
      lobby->Plus_Gold(Reward_Price);
      break;
    case 2:
      lobby->Plus_Gem(Reward_Price);
      if (EffectManager* effects = SceneService<EffectManager>()) effects->Make_Popup_Line_Gem(Reward_Price);
      break;
    case 3:
      lobby->Plus_Ruby(Reward_Price);
      break;
    case 4:
      lobby->Plus_Bosscoin(Reward_Price);
      break;
    case 9:
      lobby->Plus_Box(Reward_Type_2, Reward_Price);
      break;
    case 10:
      lobby->Plus_Material(Reward_Type_2, Reward_Price);
      break;
    default:
      break;
  }
}

void FastQuest::toopenclose(std::int32_t numb) {
  State_Open_FQ = numb;
  // Stored so that OnFirstFrame can restore the same state the next time the lobby opens.
  engine::Settings::SetInt(kStateKey, numb);
  SetUI_FQ();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

void FastQuest::toget_reward() {
  if (!State_Manager::InputOpen()) return;
  // Relies on the result of the last check rather than comparing again, so the fields paid out
  // below belong to the step that was shown as met.
  if (!Bool_Clear_This_Quest || Bool_All_Clear) return;
  RulesRecord::Get().Fast_Quest[now_quest] = true;
  // Clears the counts before the closing check, or the next step would be measured against
  // progress made for this one.
  Reset_All_Value();
  Get_Reward(fq_reward_type_1, fq_reward_type_2, fq_reward_price);
  // Saving after the flag, the counters and the reward puts all three changes into one save. The
  // check that follows overwrites the fq_reward_ fields with the next step's, so it has to come
  // after the payment.
  if (Lobby_Wallet* lobby = SceneService<Lobby_Wallet>()) lobby->SAVE_DATA(false);
  Check_Fast_Quest_Clear();
}
