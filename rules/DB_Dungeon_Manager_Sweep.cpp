// Sweeps (a stage won without a fight), single drop rolls and the draws they share with the shop.

#include "rules/DB_Dungeon_Manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/services/EventService.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesArithmetic.h"

namespace {

int32_t I(float value) { return engine::TruncToInt<int32_t>(value); }
using rules_arithmetic::F;

// A roll from 0 to 100, both ends included.
float Roll100() { return engine::Random::RangeFloat(0.0f, 100.0f); }

// A uniform material index 1 to 5.
int32_t RandomMaterial() { return engine::Random::RangeInt(1, 6); }

}  // namespace

// The rule book's choosers, so a stage draws exactly as the shop and the workshop do.
int32_t DB_Dungeon_Manager::SelectOne(std::initializer_list<int32_t> values) {
  const std::vector<int32_t> list(values);
  return RequiredService<DataBaseScript>().Random_Get_Select_One(list);
}

int32_t DB_Dungeon_Manager::DrawEqNormal() { return RequiredService<DataBaseScript>().Get_Draw_Eq_Normal(); }

int32_t DB_Dungeon_Manager::EqIndexByRare(int32_t eq_type, int32_t rare) {
  return RequiredService<DataBaseScript>().Get_Eq_Index_By_Rare(eq_type, rare);
}

bool DB_Dungeon_Manager::Get_Drop_Item_On(float drop_default_persent, bool bool_with_buff_passive) const {
  float r = Roll100();
  if (!bool_with_buff_passive) return r <= drop_default_persent;
  // The item-gain bonus on the percent, and the percent once more while the drop event runs.
  float gain = RequiredService<DataBaseScript>().Get_Total_Get_Item();
  float bonus = gain > 0 ? gain * drop_default_persent * 0.01f : 0.0f;
  float threshold = drop_default_persent + bonus;
  if (EventService::Drop2x()) threshold += drop_default_persent;
  return r <= threshold;
}

int32_t DB_Dungeon_Manager::Get_Gold_In_Dungeon_Pass(int32_t mode, int32_t stage) const {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  int32_t level = Get_Dungeon_Level_by_Csv(mode, stage, 0, false);
  return db.Get_Gold_By_All_Passive(amounts::Saturate(static_cast<int64_t>(db.Get_Gold_by_enemy(level)) * 5));
}

SweepDrop DB_Dungeon_Manager::Get_Drop_Item_by_Dungeon_by_Csv(int32_t mode, int32_t stage, int32_t difficult) const {
  SweepDrop s{};
  switch (mode) {
    case 1:
    case 2:
    case 10:
    case 11: {
      StageDescriptor d = Get_Dungeon_Csv_Data(mode, stage, difficult);
      bool raid = mode <= 2;
      s[0] = 3;  // rubies
      s[2] = F(I(d[11]));
      s[3] = F(RandomMaterial());
      s[4] = 100;
      s[5] = F(stage);
      s[6] = F(I(d[12]));
      s[7] = F(I(d[14]));
      s[8] = F(I(d[18]));
      s[9] = raid ? F(DrawEqNormal()) : 0;
      s[10] = 4;
      s[12] = raid ? 0 : F(I(d[19]));
      return s;
    }
    case 6:
    case 7:
    case 9: {
      StageDescriptor d = Get_Dungeon_Csv_Data(mode, stage, difficult);
      s[0] = 1;  // gold
      s[2] = F(stage * 1000);
      s[3] = F(I(d[12]));
      s[4] = d[13];
      s[5] = F(I(d[14]));
      if (mode == 9) {
        // The event type comes in the difficulty argument and picks the avatar whose pieces it pays.
        s[6] = F(Get_Mode_9_Monster_Data(difficult)[0]);
        s[7] = F(stage);
      } else {
        s[6] = F(I(d[15]));
        s[7] = F(I(d[17]));
      }
      s[8] = F(Get_Dungeon_Drop_Eq_Type(mode));
      s[9] = F(I(d[21]));
      s[10] = F(I(d[22]));
      s[11] = d[20];
      return s;
    }
    default:
      return s;
  }
}

SweepReward DB_Dungeon_Manager::Get_Drop_Item_Dungeon_Final(int32_t mode, int32_t stage, int32_t difficult) const {
  SweepDrop s = Get_Drop_Item_by_Dungeon_by_Csv(mode, stage, difficult);
  SweepReward r{};
  r[0] = I(s[0]);
  r[1] = I(s[1]);
  r[2] = I(s[2]);
  // The planned material when its chance holds, else any of materials 1 to 5.
  r[3] = Roll100() <= s[4] ? I(s[3]) : RandomMaterial();
  r[4] = I(s[5]);
  r[5] = I(s[6]);
  r[6] = I(s[7]);
  r[7] = I(s[8]);
  if (s[12] > 0) {
    r[8] = I(s[12]);
  } else {
    int32_t rare = Roll100() <= s[11] ? I(s[10]) : I(s[9]);
    r[8] = EqIndexByRare(r[7], rare);
  }
  return r;
}
