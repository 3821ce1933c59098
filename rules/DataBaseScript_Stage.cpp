// Stage rules of the rule book: stage counts, repeat battles, the cloud delay, treasure-chest gold
// and the TB figures of the ranking.

#include "rules/DataBaseScript.h"
#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/HeroRulesAccess.h"
#include "rules/RulesRecord.h"
#include "rules/Vocabulary.h"

namespace {

// A third of the damage, at least 1000; above 299999 a random amount just under 300000.
int32_t ChestGold(double damage) {
  // A damage of 2400 gives 800 and is raised to 1000, as are zero and negative damage; 3000000
  // gives 1000000 and ends between 290000 and 299999.
  int32_t g = engine::TruncToInt<int32_t>(damage / 3);
  if (g <= 1000) g = 1000;
  if (g > 299999) g = engine::Random::RangeInt(290000, 300000);
  return g;
}

}  // namespace

int32_t DataBaseScript::Get_Max_Stage_by_GameMode(int32_t mode) const {
  switch (mode) {
    case 0:
      return MAX_MODE_0_MISSION;
    case 1:
      return MAX_MODE_1_DARKCASTLE;
    case 2:
      return MAX_MODE_2_BEAST;
    case 3:
      return 0;  // one fixed stage without a table
    case 4:
      return MAX_MODE_4_NAZARIC;
    case 5:
      return MAX_MODE_5;
    case 6:
      return MAX_MODE_6;
    case 7:
      return MAX_MODE_7;
    case 8:
      return MAX_MODE_8;
    case 9:
      return MAX_MODE_9;
    case 10:
      return MAX_MODE_10_BONG_GOLEM;
    case 11:
      return MAX_MODE_11_SUNKENCITY;
    // Unknown modes count as having one stage, unlike mode 3 with its 0.
    default:
      return 1;
  }
}

int32_t DataBaseScript::Get_AutoBattle_Numb() const { return RulesRecord::Get().INAPP[4] > 0 ? 100 : 10; }

float DataBaseScript::Get_Delay_Time_Cloud() const { return 60.0f; }

int32_t DataBaseScript::Get_Gold_Mimic_Damage(double Dam_All) const { return ChestGold(Dam_All); }

int32_t DataBaseScript::Get_Gold_Mimic_Damage_pass(double Dam_All) const {
  int32_t g = ChestGold(Dam_All);
  // Five draws of 200 to 399 add 1000 to 1995, so at least 2000 goes into the bonus.
  for (int i = 0; i < 5; ++i) g += engine::Random::RangeInt(200, 400);
  // The gold bonus is a percentage: 50 on 2000 adds 1000. A negative result is dropped below, so
  // it cannot reduce the gold.
  int32_t bonus = engine::TruncToInt<int32_t>(Get_Total_Get_Gold() * 0.01f * static_cast<float>(g));
  return bonus < 0 ? g : g + bonus;
}

int32_t DataBaseScript::Get_Tracking_TB_Max() const {
  const GameData& g = RulesRecord::Get();
  int32_t best = 0;
  // Runs upwards through the maximum index itself, so the last owned entry wins.
  for (int32_t i = 0; i <= RequiredService<DB_Equipment_Manager>().MAX_EQ_INDEX[Vocabulary::Tb]; ++i)
    if (g.Eq_18_Tb_Bool[i]) best = i;
  return best;
}

int32_t DataBaseScript::Get_Tracking_TB_Total_Have() const {
  const GameData& g = RulesRecord::Get();
  int32_t total = 0;
  // Only positive counts are added: 3, -1 and 2 make 5.
  for (int32_t i = 0; i <= RequiredService<DB_Equipment_Manager>().MAX_EQ_INDEX[Vocabulary::Tb]; ++i)
    if (g.Eq_18_Tb_Have[i] > 0) total += g.Eq_18_Tb_Have[i];
  return total;
}
