// Stage descriptors: one stage of any mode as the numbers the battle builds it from.

#include "rules/DB_Dungeon_Manager.h"

#include <algorithm>

#include "core/ServiceLookup.h"
#include "core/tables/TableOf.h"
#include "data/RefStage.h"
#include "data/StageEquipmentDropRow.h"
#include "data/StageExtraDropsRow.h"
#include "data/StageFiveMonsterRow.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/RulesArithmetic.h"
#include "rules/RulesTables.h"
#include "rules/Vocabulary.h"

namespace {

using rules_arithmetic::F;

// Positions 0 to 10 of the modes whose tables name the levels BOSS_LV and NORMAL_LV. Position 0
// (the BOSS_LV column) is the level the battle gives its wave monsters, position 1 its boss's.
template <class Row>
void FillClassic(StageDescriptor& d, const Row& row) {
  // Levels and indices become floats because one descriptor carries them together with fractional
  // chances such as position 13. Positions from 14 on are left to the calling builder.
  d[0] = F(row.BOSS_LV);
  d[1] = F(row.NORMAL_LV);
  d[2] = F(row.STAGE_M1);
  d[3] = F(row.STAGE_M2);
  d[4] = F(row.STAGE_M3);
  d[5] = F(row.STAGE_M4);
  d[6] = F(row.BOSS_INDEX);
  d[7] = F(row.BG_INDEX);
  d[8] = F(row.WEATHER_INDEX);
  d[9] = F(row.OBSTACLE_INDEX);
  d[10] = F(row.BGM_INDEX);
  d[11] = F(row.GET_RUBY);
  d[12] = F(row.MATERIAL_INDEX);
  d[13] = row.MATERIAL_PERSENT;
}

// The same for the tables of modes 6 to 9 (STAGE_ columns; they give no rubies).
template <class Row>
void FillStagePrefixed(StageDescriptor& d, const Row& row) {
  // Position 11 is skipped and keeps the zero of the caller's fresh descriptor. Position 18, the
  // equipment kind, is also left to the caller, since it is drawn and not read from the row.
  d[0] = F(row.STAGE_BOSS_LV);
  d[1] = F(row.STAGE_LV);
  d[2] = F(row.STAGE_M1);
  d[3] = F(row.STAGE_M2);
  d[4] = F(row.STAGE_M3);
  d[5] = F(row.STAGE_M4);
  d[6] = F(row.STAGE_M5_BOSS);
  d[7] = F(row.STAGE_MAP_BG);
  d[8] = F(row.STAGE_MAP_WEATHER);
  d[9] = F(row.STAGE_MAP_OBSTACLE);
  d[10] = F(row.STAGE_MAP_BGM);
  d[12] = F(row.STAGE_DROP_MAT1_INDEX);
  d[13] = row.STAGE_DROP_MAT1_PER;
  d[14] = 1;
  d[20] = row.STAGE_DROP_EQ_PER;
  d[21] = F(row.STAGE_DROP_EQ_RARE_MIN);
  d[22] = F(row.STAGE_DROP_EQ_RARE);
}

// Normal chapters: hard and hell raise both levels by a multiple of the BOSS_LV column.
int32_t DifficultyBonus(int32_t boss_lv, int32_t difficult) {
  // With a BOSS_LV of 10, difficulty 1 adds 40 and difficulty 2 adds 160, so the BOSS_LV column
  // ends at 50 or 170. A NORMAL_LV of 8 gets the same bonus and becomes 48 or 168.
  if (difficult == 1) return boss_lv * 4;
  if (difficult == 2) return boss_lv * 16;
  return 0;
}

StageDescriptor NormalChapter(const DB_Dungeon_Manager& self, int32_t stage, int32_t difficult) {
  const RefStage& row = TableOf<RefStage>(RulesTables::Get()).at(stage);
  StageDescriptor d{};
  FillClassic(d, row);
  int32_t bonus = DifficultyBonus(row.BOSS_LV, difficult);
  // These two lines overwrite the plain levels FillClassic has just written, so they must stay
  // after it.
  d[0] = F(row.BOSS_LV + bonus);
  d[1] = F(row.NORMAL_LV + bonus);
  d[14] = 1;
  // A chapter names one exact equipment piece through position 19, so the rarity range in 21 and
  // 22 stays zero. The charm takes 23 to 25 as a separate drop.
  d[18] = F(row.EQ_1_TYPE);
  d[19] = F(row.EQ_1_INDEX);
  d[20] = row.EQ_1_PERSENT;
  d[23] = F(Vocabulary::Charm);
  d[24] = F(self.Get_Stage_M0_Drop_Charm_Index_by_Csv(stage, difficult));
  d[25] = self.Get_Stage_M0_Drop_Charm_Persent_by_Csv(stage, difficult);
  return d;
}

// Unlike a chapter, this gives a rarity range in 21 and 22 and leaves the exact index in 19 at
// zero.
template <class Row>
StageDescriptor RaidOrPet(const Row& row) {
  StageDescriptor d{};
  FillClassic(d, row);
  d[14] = F(row.MATERIAL_NUMB);
  d[18] = F(row.EQ_1_TYPE);
  d[20] = row.EQ_1_PERSENT_RARE;
  d[21] = F(row.EQ_1_MIN_RARE);
  d[22] = F(row.EQ_1_MAX_RARE);
  return d;
}

// The treasure chest has no table: one fixed stage.
StageDescriptor TreasureChest() {
  // Both levels stay zero here, so Get_Dungeon_Level_by_Csv answers 0 for mode 3. The material
  // index and chance are zero as well.
  StageDescriptor d{};
  d[2] = d[3] = d[4] = d[5] = 166;
  d[6] = 201;
  d[7] = 51;
  d[8] = 15;
  d[14] = 1;
  return d;
}

// Modes 4 and 5 always pay their stone (fire or ice), as many as the stage number.
template <class Row>
StageDescriptor StoneMode(const Row& row, int32_t stage, int32_t stone) {
  // Stage 12, for example, puts 12 in position 17 as the stone count. The table's own material
  // keeps positions 12 to 14, with a count of 1.
  StageDescriptor d{};
  FillClassic(d, row);
  d[14] = 1;
  d[15] = F(stone);
  d[16] = 100;
  d[17] = F(stage);
  return d;
}

// Modes 6 and 7 always pay material 49 as their second drop.
template <class Row>
StageDescriptor SecondMaterialMode(const Row& row, int32_t eq_type) {
  // The second material is fixed, but its count comes from the row. The equipment kind arrives as
  // an argument because the mode, not the table, decides which kinds may drop.
  StageDescriptor d{};
  FillStagePrefixed(d, row);
  d[15] = 49;
  d[16] = 100;
  d[17] = F(row.STAGE_DROP_MAT2_NUM);
  d[18] = F(eq_type);
  return d;
}

template <class Row>
StageDescriptor EquipmentMode(const Row& row, int32_t eq_type) {
  StageDescriptor d{};
  FillStagePrefixed(d, row);
  d[18] = F(eq_type);
  return d;
}

// Golem and sunken city: as many first materials as the stage number, and a fixed second drop.
template <class Row>
StageDescriptor FixedDropMode(const Row& row, int32_t stage) {
  // Stage 5 puts 5 in position 14. The second drop uses positions 18 to 20, where other modes put
  // their equipment.
  StageDescriptor d{};
  FillClassic(d, row);
  d[14] = F(stage);
  d[18] = F(row.MATERIAL_2_TYPE);
  d[19] = F(row.MATERIAL_2_INDEX);
  d[20] = row.MATERIAL_2_PERSENT;
  return d;
}

}  // namespace

// The stage has to be in the mode's table, which HasDungeonCsvData can tell beforehand. Only mode
// 0 uses the difficulty. Modes 6 to 9 draw their equipment kind during the call, so two
// descriptors of one stage can differ in position 18; keep one descriptor where the kind must stay
// the same.
StageDescriptor DB_Dungeon_Manager::Get_Dungeon_Csv_Data(int32_t game_mode, int32_t stage, int32_t difficult) const {
  const DataTables& t = RulesTables::Get();
  switch (game_mode) {
    case 0:
      return NormalChapter(*this, stage, difficult);
    case 1:
      return RaidOrPet(TableOf<RefStageBoss>(t).at(stage));
    case 2:
      return RaidOrPet(TableOf<RefStagePet>(t).at(stage));
    case 3:
      return TreasureChest();
    case 4:
      return StoneMode(TableOf<RefStage4Nazaric>(t).at(stage), stage, Vocabulary::MaterialFireStone);
    case 5:
      return StoneMode(TableOf<RefStage5>(t).at(stage), stage, Vocabulary::MaterialIceStone);
    case 6:
      return SecondMaterialMode(TableOf<RefStage6>(t).at(stage), Get_Dungeon_Drop_Eq_Type(6));
    case 7:
      return SecondMaterialMode(TableOf<RefStage7>(t).at(stage), Get_Dungeon_Drop_Eq_Type(7));
    case 8:
      return EquipmentMode(TableOf<RefStage8>(t).at(stage), Get_Dungeon_Drop_Eq_Type(8));
    case 9:
      return EquipmentMode(TableOf<RefStage9>(t).at(stage), Get_Dungeon_Drop_Eq_Type(9));
    case 10:
      return FixedDropMode(TableOf<RefStage10>(t).at(stage), stage);
    case 11:
      return FixedDropMode(TableOf<RefStage11>(t).at(stage), stage);
    default:
      return StageDescriptor{};
  }
}

// The table named for each mode here must match the one Get_Dungeon_Csv_Data reads, or the answer
// no longer predicts whether the stage can be built. A new mode needs a case in both.
bool DB_Dungeon_Manager::HasDungeonCsvData(int32_t game_mode, int32_t stage) const {
  const DataTables& t = RulesTables::Get();
  switch (game_mode) {
    case 0:
      return TableOf<RefStage>(t).ContainsKey(stage);
    case 1:
      return TableOf<RefStageBoss>(t).ContainsKey(stage);
    case 2:
      return TableOf<RefStagePet>(t).ContainsKey(stage);
    case 3:
      return true;
    case 4:
      return TableOf<RefStage4Nazaric>(t).ContainsKey(stage);
    case 5:
      return TableOf<RefStage5>(t).ContainsKey(stage);
    case 6:
      return TableOf<RefStage6>(t).ContainsKey(stage);
    case 7:
      return TableOf<RefStage7>(t).ContainsKey(stage);
    case 8:
      return TableOf<RefStage8>(t).ContainsKey(stage);
    case 9:
      return TableOf<RefStage9>(t).ContainsKey(stage);
    case 10:
      return TableOf<RefStage10>(t).ContainsKey(stage);
    case 11:
      return TableOf<RefStage11>(t).ContainsKey(stage);
    default:
      return false;
  }
}

// Builds the whole descriptor to read one number, so modes 6 to 9 also make an equipment draw that
// is thrown away. Difficulty changes the result only for mode 0.
int32_t DB_Dungeon_Manager::Get_Dungeon_Level_by_Csv(int32_t mode, int32_t stage, int32_t difficult,
                                                     bool bool_boss) const {
  StageDescriptor d = Get_Dungeon_Csv_Data(mode, stage, difficult);
  return engine::TruncToInt<int32_t>(bool_boss ? d[0] : d[1]);
}

int32_t DB_Dungeon_Manager::Get_Stage_M0_Drop_Charm_Index_by_Csv(int32_t stage, int32_t difficult) const {
  const RefStage& row = TableOf<RefStage>(RulesTables::Get()).at(stage);
  // Charms 101 to 200 are the hard variants, 201 to 300 the hell ones.
  int32_t offset = difficult == 1 ? 100 : difficult == 2 ? 200 : 0;
  const auto& eq = RequiredService<DB_Equipment_Manager>();
  // A row index of 30 becomes 130 on difficulty 1 and 230 on difficulty 2. The cap keeps the
  // result within the charm catalogue: with a maximum of 200, 230 would come out as 200.
  return std::min(row.EQ_2_INDEX + offset, eq.MAX_EQ_INDEX[Vocabulary::Charm]);
}

// Higher difficulties drop their charm less often: a row chance of 8 becomes 4 on difficulty 1 and
// 1.6 on difficulty 2.
float DB_Dungeon_Manager::Get_Stage_M0_Drop_Charm_Persent_by_Csv(int32_t stage, int32_t difficult) const {
  const RefStage& row = TableOf<RefStage>(RulesTables::Get()).at(stage);
  float factor = difficult == 1 ? 0.5f : difficult == 2 ? 0.2f : 1.0f;
  return row.EQ_2_PERSENT * factor;
}

// Mode 8 draws from the kinds of modes 6 and 7 together. Mode 9 has kinds of its own, and 11 is
// not among them.
int32_t DB_Dungeon_Manager::Get_Dungeon_Drop_Eq_Type(int32_t mode) const {
  switch (mode) {
    case 6:
      return SelectOne({3, 4, 5});
    case 7:
      return SelectOne({6, 7, 8});
    case 8:
      return SelectOne({3, 4, 5, 6, 7, 8});
    case 9:
      return SelectOne({9, 10, 12});
    default:
      return 3;
  }
}

EventMonsterSet DB_Dungeon_Manager::Get_Mode_9_Monster_Data(int32_t stage_etc) const {
  // {avatar index, boss, five wave monsters} of event types 1 to 9.
  static constexpr int32_t kSets[9][7] = {
      {23, 315, 336, 336, 336, 336, 336}, {21, 316, 331, 332, 333, 334, 331}, {22, 317, 331, 332, 333, 334, 331},
      {24, 318, 61, 62, 63, 64, 65},      {25, 319, 61, 62, 63, 64, 65},      {26, 321, 21, 22, 8, 114, 114},
      {27, 322, 77, 78, 79, 80, 80},      {28, 323, 64, 65, 66, 69, 69},      {29, 324, 107, 108, 109, 110, 110},
  };
  EventMonsterSet set{};
  // The range is tested before the type is used as an index, since type 1 reads row 0 and type 9
  // row 8. Other types get the zeroed set.
  if (stage_etc < 1 || stage_etc > 9) return set;
  // The row is copied in its stored order, so type 6 yields avatar index 26, boss 321 and wave
  // monsters 21, 22, 8, 114 and 114. The set must have room for all seven numbers.
  std::copy(std::begin(kSets[stage_etc - 1]), std::end(kSets[stage_etc - 1]), set.begin());
  return set;
}
