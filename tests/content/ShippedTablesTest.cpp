// The content check: every shipped table loads under the table rules, holds every key the
// game asks for, and every id one table gives for another (names, skins, items, charms,
// skills) leads to a row.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "content/tables/ShippedTableCounts.h"
#include "content/tables/ShippedTables.h"
#include "core/tables/ContentDirectory.h"
#include "core/tables/DataTableManager.h"
#include "core/tables/DataTables.h"
#include "data/CountCollectionRow.h"
#include "data/EquipmentCollectionRow.h"
#include "data/Ref10Earring.h"
#include "data/Ref11Ring.h"
#include "data/Ref12Guarder.h"
#include "data/Ref13Jewel.h"
#include "data/Ref14Book.h"
#include "data/Ref15Pet.h"
#include "data/Ref16Honor.h"
#include "data/Ref19Adv.h"
#include "data/Ref3Helmet.h"
#include "data/Ref4Glove.h"
#include "data/Ref5Armor.h"
#include "data/Ref6Belt.h"
#include "data/Ref7Wing.h"
#include "data/Ref8Shoes.h"
#include "data/Ref9Neckless.h"
#include "data/RefArtipact.h"
#include "data/RefFastquest.h"
#include "data/RefItem.h"
#include "data/RefMagicshop.h"
#include "data/RefMagicshop2.h"
#include "data/RefMatCollect.h"
#include "data/RefShield.h"
#include "data/RefSkill.h"
#include "data/RefSkill_Passive.h"
#include "data/RefSkin.h"
#include "data/RefSkinCollect.h"
#include "data/RefStage.h"
#include "data/RefSwordsoul.h"
#include "data/RefTB.h"
#include "data/RefWeapon.h"
#include "data/StageEquipmentDropRow.h"
#include "data/StageExtraDropsRow.h"
#include "data/StageFiveMonsterRow.h"
#include "engine/Config.h"

namespace {

class LoadedTables : public DataTables {
 public:
  LoadedTables() {
    BindShippedTables();
    LoadTablesBeforeStage();
    LoadShippedStage();
    LoadTablesAfterStage();
  }
};

class ShippedTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ContentDirectory::SetTablesDirectory(SWORDSMAN_SOURCE_DIR "/content/tables");
    tables_ = new LoadedTables();
  }
  static void TearDownTestSuite() {
    delete tables_;
    tables_ = nullptr;
  }
  static const LoadedTables& T() { return *tables_; }

 private:
  static inline LoadedTables* tables_ = nullptr;
};

using Counts = ShippedTableCounts;

template <typename Record>
void ExpectKeys(const TableDictionary<Record>& table, int32_t first, int32_t last) {
  for (int32_t key = first; key <= last; ++key) EXPECT_TRUE(table.ContainsKey(key)) << table.Name() << " " << key;
}

template <typename Record, typename Rare>
void ExpectEveryRarity(const TableDictionary<Record>& table, Rare rare, int32_t top = 7) {
  std::set<int32_t> seen;
  for (const auto& [key, row] : table) seen.insert(row.*rare);
  for (int32_t r = 1; r <= top; ++r) EXPECT_TRUE(seen.count(r)) << table.Name() << " has no rarity " << r;
  EXPECT_GE(*seen.begin(), 1) << table.Name();
  EXPECT_LE(*seen.rbegin(), top) << table.Name();
}

template <typename Record, typename Name>
void ExpectNames(const DataTables& t, const TableDictionary<Record>& table, Name name) {
  for (const auto& [key, row] : table) {
    EXPECT_TRUE(t.refInforText.ContainsKey(row.*name)) << table.Name() << " row " << key;
  }
}

template <typename Record>
std::string HeaderOf() {
  std::string header = "id";
  std::apply([&](auto... column) { ((header += "," + std::string(column.name)), ...); }, Record::Columns());
  return header;
}

std::string FirstLine(const std::string& file) {
  std::ifstream in(std::string(SWORDSMAN_SOURCE_DIR "/content/tables/") + file);
  std::string line;
  std::getline(in, line);
  return line;
}

}  // namespace

TEST_F(ShippedTables, EveryTableHasRowsAndItsRecordsHeader) {
  // The header is skipped by the loader; it names the columns so a shifted column shows.
#define TABLE(member, Record, file, reader, phase, compiled) \
  EXPECT_GT(T().member.Count(), 0) << #member;               \
  EXPECT_EQ(FirstLine(DataTables::ShippedFileName("csv_" #file)), HeaderOf<Record>()) << "csv_" #file;
  SW_DATA_TABLES(TABLE)
#undef TABLE
}

TEST_F(ShippedTables, EquipmentKindsHoldEveryIndexAndEveryRarity) {
  const auto& n = Counts::MAX_EQ_INDEX;
  ExpectKeys(T().refSkin, 1, n[0]);
  ExpectEveryRarity(T().refSkin, &RefSkin::S_RARE);
  EXPECT_EQ(T().refSkin[1].S_RARE, 1) << "the starting costume";
  ExpectKeys(T().refWeapon, 1, n[1]);
  ExpectEveryRarity(T().refWeapon, &RefWeapon::ITEM_RARE);
  ExpectKeys(T().refShield, 1, n[2]);
  ExpectEveryRarity(T().refShield, &RefShield::ITEM_RARE);
#define KIND(k, dict, Record)    \
  ExpectKeys(T().dict, 1, n[k]); \
  ExpectEveryRarity(T().dict, &Record::ITEM_RARE)
  KIND(3, ref3Helmet, Ref3Helmet);
  KIND(4, ref4Glove, Ref4Glove);
  KIND(5, ref5Armor, Ref5Armor);
  KIND(6, ref6Belt, Ref6Belt);
  KIND(7, ref7Wing, Ref7Wing);
  KIND(8, ref8Shoes, Ref8Shoes);
  KIND(9, ref9Neckless, Ref9Neckless);
  KIND(10, ref10Earring, Ref10Earring);
  KIND(11, ref11Ring, Ref11Ring);
  KIND(12, ref12Guarder, Ref12Guarder);
  KIND(13, ref13Jewel, Ref13Jewel);
  KIND(14, ref14Book, Ref14Book);
  KIND(15, ref15Pet, Ref15Pet);
  KIND(16, ref16Honor, Ref16Honor);
  KIND(17, refSwordsoul, RefSwordsoul);
  KIND(18, refTB, RefTB);
  KIND(21, refArtipact, RefArtipact);
#undef KIND
  ExpectKeys(T().ref19Adv, 1, n[19]);
  ExpectEveryRarity(T().ref19Adv, &Ref19Adv::EQ_RARE);
  // Charms 101-200 and 201-300 are the hard and hell variants of 1-100.
  EXPECT_EQ(n[13], 300);
  // Every item of a kind has its proficiency step.
  ExpectKeys(T().refSkinPro, 1, n[0]);
  ExpectKeys(T().refWpPro, 1, n[1]);
  ExpectKeys(T().refSdPro, 1, n[2]);
}

TEST_F(ShippedTables, StagesOfEveryModeAndTheirDropsExist) {
  ExpectKeys(T().refStage, 1, Counts::MAX_MODE_0_MISSION);
  EXPECT_EQ(Counts::MAX_MODE_0_MISSION, Counts::MAX_CHAPTER * 10);
  ExpectKeys(T().refStageBoss, 1, Counts::MAX_MODE_1_DARKCASTLE);
  ExpectKeys(T().refStagePet, 1, Counts::MAX_MODE_2_BEAST);
  ExpectKeys(T().refStage4Nazaric, 1, Counts::MAX_MODE_4_NAZARIC);
  ExpectKeys(T().refStage5, 1, Counts::MAX_MODE_5);
  ExpectKeys(T().refStage6, 1, Counts::MAX_MODE_6);
  ExpectKeys(T().refStage7, 1, Counts::MAX_MODE_7);
  ExpectKeys(T().refStage8, 1, Counts::MAX_MODE_8);
  ExpectKeys(T().refStage9, 1, Counts::MAX_MODE_9);
  ExpectKeys(T().refStage10, 1, Counts::MAX_MODE_10_BONG_GOLEM);
  ExpectKeys(T().refStage11, 1, Counts::MAX_MODE_11_SUNKENCITY);

  for (const auto& [s, row] : T().refStage) {
    // The equipment drop names a row of its kind; the charm drop stays a charm in hell (+200).
    ASSERT_GE(row.EQ_1_TYPE, 3) << s;
    ASSERT_LE(row.EQ_1_TYPE, 12) << s;
    EXPECT_LE(row.EQ_1_INDEX, Counts::MAX_EQ_INDEX[row.EQ_1_TYPE]) << s;
    EXPECT_GE(row.EQ_1_INDEX, 1) << s;
    EXPECT_TRUE(T().ref13Jewel.ContainsKey(row.EQ_2_INDEX + 200)) << s;
    EXPECT_GT(row.BOSS_INDEX, 0) << "every stage has a boss: " << s;
    EXPECT_LT(row.MATERIAL_INDEX, 100) << s;
  }
}

TEST_F(ShippedTables, CrossReferencesLeadToRows) {
  const DataTables& t = T();
  for (const auto& [n, row] : t.refSkinCollect) {
    for (int32_t skin : {row.S_SCO_S1, row.S_SCO_S2, row.S_SCO_S3, row.S_SCO_S4, row.S_SCO_S5, row.S_SCO_S6}) {
      EXPECT_TRUE(skin == 0 || t.refSkin.ContainsKey(skin)) << "skin set " << n;
    }
  }
  for (const auto& [n, row] : t.refWpCollect) EXPECT_TRUE(t.refWeapon.ContainsKey(row.S_SCO_MON_INDEX)) << n;
  for (const auto& [n, row] : t.refSdCollect) EXPECT_TRUE(t.refShield.ContainsKey(row.S_SCO_MON_INDEX)) << n;
  for (const auto& [n, row] : t.refSkinPCollect) EXPECT_TRUE(t.refSkin.ContainsKey(row.S_SCO_MON_INDEX)) << n;
  for (const auto& [n, row] : t.refEqCollect) {
    EXPECT_TRUE(t.ref3Helmet.ContainsKey(row.S_SCO_EQ1_INDEX) && t.ref4Glove.ContainsKey(row.S_SCO_EQ2_INDEX) &&
                t.ref5Armor.ContainsKey(row.S_SCO_EQ3_INDEX) && t.ref6Belt.ContainsKey(row.S_SCO_EQ4_INDEX))
        << n;
  }
  for (const auto& [n, row] : t.refEq2Collect) {
    EXPECT_TRUE(t.ref7Wing.ContainsKey(row.S_SCO_EQ1_INDEX) && t.ref8Shoes.ContainsKey(row.S_SCO_EQ2_INDEX) &&
                t.ref11Ring.ContainsKey(row.S_SCO_EQ3_INDEX) && t.ref15Pet.ContainsKey(row.S_SCO_EQ4_INDEX))
        << n;
  }
  for (const auto& [n, row] : t.refWeapon) {
    EXPECT_TRUE(row.ITEM_SKILL_INDEX == 0 || t.refSkill.ContainsKey(row.ITEM_SKILL_INDEX)) << n;
  }
  // Ability pairs name abilities 0 (none) to 24, the ones an ability vector can hold.
  for (const auto& [n, row] : t.ref3Helmet) {
    EXPECT_TRUE(row.ITME_SP_1_INDEX >= 1 && row.ITME_SP_1_INDEX <= 24) << n;
    EXPECT_TRUE(row.ITME_SP_2_INDEX >= 0 && row.ITME_SP_2_INDEX <= 24) << n;
  }
  // Skills, passives, shops and the guided chain run from 1 without a gap.
  ExpectKeys(t.refSkill, 1, Counts::SKILLS);
  ExpectKeys(t.refSkillPassive, 1, Counts::PASSIVE_SKILLS);
  ExpectKeys(t.refFastquest, 1, Counts::MAX_INDEX_QUEST);
  ExpectKeys(t.refMagicshop, 1, Counts::MAX_MAGICSHOP_INDEX);
  ExpectKeys(t.refMagicshop2, 1, Counts::MAGICSHOP2);
  // The magic shop draws rows 2 and up by stars 1 to 5.
  std::set<int32_t> stars;
  for (const auto& [n, row] : t.refMagicshop) {
    if (n >= 2) stars.insert(row.MGS_RARE);
  }
  EXPECT_EQ(stars, (std::set<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(ShippedTables, EveryTextIdTheGameUsesHasATextInEveryLanguage) {
  const DataTables& t = T();
  // Interface and name texts by number: the whole range the game draws from.
  for (int32_t id = 1; id <= Counts::TEXT_IDS_UP_TO; ++id) {
    EXPECT_TRUE(t.refLanguage.ContainsKey(id)) << "language text " << id;
    EXPECT_TRUE(t.refInforText.ContainsKey(id)) << "name text " << id;
  }
  for (int32_t sp = 1; sp <= 26; ++sp) EXPECT_TRUE(t.refInforText.ContainsKey(405 + sp)) << "ability name " << sp;

  ExpectNames(t, t.refWeapon, &RefWeapon::ITEM_NAME_INT);
  ExpectNames(t, t.refShield, &RefShield::ITEM_NAME_INT);
  ExpectNames(t, t.ref3Helmet, &Ref3Helmet::ITEM_NAME_INT);
  ExpectNames(t, t.ref13Jewel, &Ref13Jewel::ITEM_NAME_INT);
  ExpectNames(t, t.ref14Book, &Ref14Book::ITEM_NAME_INT);
  ExpectNames(t, t.ref15Pet, &Ref15Pet::ITEM_NAME_INT);
  ExpectNames(t, t.ref16Honor, &Ref16Honor::ITEM_NAME_INT);
  ExpectNames(t, t.refSwordsoul, &RefSwordsoul::ITEM_NAME_INT);
  ExpectNames(t, t.refTB, &RefTB::ITEM_NAME_INT);
  ExpectNames(t, t.ref19Adv, &Ref19Adv::EQ_NAME_INT);
  ExpectNames(t, t.refArtipact, &RefArtipact::ITEM_NAME_INT);
  ExpectNames(t, t.refSkin, &RefSkin::S_NAME);
  ExpectNames(t, t.refSkill, &RefSkill::S_NAME);
  ExpectNames(t, t.refSkill, &RefSkill::S_INFOR);
  ExpectNames(t, t.refSkillPassive, &RefSkill_Passive::S_NAME);
  ExpectNames(t, t.refSkillPassive, &RefSkill_Passive::S_INFOR);
  ExpectNames(t, t.refSkinCollect, &RefSkinCollect::S_SCO_NAME_INT);
  ExpectNames(t, t.refMonCollect, &RefMonCollect::S_SCO_NAME_INT);
  ExpectNames(t, t.refMatCollect, &RefMatCollect::S_SCO_NAME_INT);
  ExpectNames(t, t.refEqCollect, &RefEqCollect::S_SCO_NAME_INT);

  // No cell of a text table is empty: an empty cell would show as nothing, never as English.
  for (const auto* table : {&t.refLanguage}) {
    for (const auto& [id, row] : *table) {
      for (const TableText* cell :
           {&row.EN, &row.KO, &row.JP, &row.CN, &row.CHA2, &row.FRANCE, &row.SPAIN, &row.GER, &row.POR, &row.RUA}) {
        EXPECT_FALSE(cell->empty()) << "language text " << id;
      }
    }
  }
  for (const auto& [id, row] : t.refInforText) EXPECT_FALSE(row.EN.empty() || row.RUA.empty()) << id;
}

// Materials 47 to 49 are the fire, ice and leaf stones the lobby's header counts and the draw
// shop sells; the bag and the lists name them from the name table, in every language.
TEST_F(ShippedTables, TheThreeStonesAreNamedAsTheHeaderCountsThem) {
  const struct {
    int32_t material;
    const char* name;
  } stones[] = {{47, "Fire Stone"}, {48, "Ice Stone"}, {49, "Leaf Stone"}};
  for (const auto& stone : stones) {
    const RefInforText* row = T().refInforText.Find(9000 + stone.material);
    ASSERT_NE(row, nullptr) << stone.material;
    EXPECT_EQ(row->EN.str(), stone.name);
    EXPECT_EQ(row->RUA.str(), stone.name);
  }
}

TEST(ShippedSceneData, BindsEveryTableAndEveryLanguage) {
  DataTableManager manager;
  UseShippedTables(manager);
  const DataTables& t = manager.Tables();
  EXPECT_TRUE(t.csv_Language.Bound());
  EXPECT_TRUE(t.csv_Stage.Bound());
  EXPECT_TRUE(t.csv_Stage11.Bound());
  EXPECT_EQ(t.csv_2_Sd.Name(), "2_Sd.csv");
  EXPECT_TRUE(t.KR && t.JP && t.CN && t.CHA2 && t.FRANCE && t.SPAIN && t.GER && t.POR && t.RUA);
  EXPECT_FALSE(t.Down_By_Server) << "no remote stage table is configured by default";

  // The remote stage table follows the configuration: on once its address is set.
  engine::Config::Set("tables.stageSheetHost", std::string("https://sheets.example.test"));
  engine::Config::Set("tables.stageSheetDocument", std::string("doc-1"));
  DataTableManager configured;
  UseShippedTables(configured);
  EXPECT_TRUE(configured.Tables().Down_By_Server);
  engine::Config::Reset();
}
