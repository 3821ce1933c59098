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
#include "core/tables/TableOf.h"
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

// Loads the shipped CSV tables once for the whole suite and checks them against each other and
// against the compiled counts. The fixture builds one LoadedTables, and its tests read that shared
// copy through T(), so none of them may depend on changing it. The template helpers each check one
// rule on whichever table they are handed: unbroken keys, rarities, or text ids. Header checks go
// back to the files on disk, because the loaded rows no longer carry the column names. The last
// test stands apart: it makes its own managers and changes the global configuration, which it
// resets at the end.
class LoadedTables : public DataTables {
 public:
  // Tables are bound first and loaded afterwards, with the stage table loaded between the two
  // phases. All of it happens in the constructor, so an object of this class is ready to read as
  // soon as it exists.
  LoadedTables() {
    BindShippedTables();
    LoadTablesBeforeStage();
    LoadShippedStage();
    LoadTablesAfterStage();
  }
};

// GoogleTest makes a new fixture object for each test, so the tables sit in a static member to be
// loaded only once.
class ShippedTables : public ::testing::Test {
 protected:
  // The directory has to be set before the object is made, since the constructor already loads
  // from it.
  static void SetUpTestSuite() {
    ContentDirectory::SetTablesDirectory(SWORDSMAN_SOURCE_DIR "/content/tables");
    tables_ = new LoadedTables();
  }
  static void TearDownTestSuite() {
    delete tables_;
    tables_ = nullptr;
  }
  // Valid only between the suite's set-up and tear-down; the pointer is not checked here. The
  // const reference keeps tests from altering rows that later tests read.
  static const LoadedTables& T() { return *tables_; }

 private:
  static inline LoadedTables* tables_ = nullptr;
};

using Counts = ShippedTableCounts;

// Both ends are included, and each missing key is reported by itself without stopping the loop.
// Keys outside the range go unnoticed, and a last below first checks nothing.
template <typename Record>
void ExpectKeys(const TableDictionary<Record>& table, int32_t first, int32_t last) {
  for (int32_t key = first; key <= last; ++key) EXPECT_TRUE(table.ContainsKey(key)) << table.Name() << " " << key;
}

// The rarity column comes in as a member pointer because its name differs between records. The
// table needs at least one row, as the smallest and largest values are read from the set without
// an emptiness test.
template <typename Record, typename Rare>
void ExpectEveryRarity(const TableDictionary<Record>& table, Rare rare, int32_t top = 7) {
  std::set<int32_t> seen;
  for (const auto& [key, row] : table) seen.insert(row.*rare);
  for (int32_t r = 1; r <= top; ++r) EXPECT_TRUE(seen.count(r)) << table.Name() << " has no rarity " << r;
  // The loop above finds gaps only; these two lines catch values outside the range. Rarities 1 to
  // 7 plus a stray 8 pass the loop but fail on the largest value, since a set is sorted.
  EXPECT_GE(*seen.begin(), 1) << table.Name();
  EXPECT_LE(*seen.rbegin(), top) << table.Name();
}

// The id 0 gets no exemption: whatever number the column holds must be a key of the name table.
template <typename Record, typename Name>
void ExpectNames(const DataTables& t, const TableDictionary<Record>& table, Name name) {
  for (const auto& [key, row] : table) {
    EXPECT_TRUE(TableOf<RefInforText>(t).ContainsKey(row.*name)) << table.Name() << " row " << key;
  }
}

// Rebuilds the header line a record expects. The key is not among Columns(), so "id" is put in
// front; columns A and B give "id,A,B". The comma fold runs left to right, so a swapped order in
// the file shows as well as a wrong name.
template <typename Record>
std::string HeaderOf() {
  std::string header = "id";
  std::apply([&](auto... column) { ((header += "," + std::string(column.name)), ...); }, Record::Columns());
  return header;
}

// A file that can't be opened gives an empty string, which can't equal a header starting with
// "id", so the comparison fails rather than passing unseen.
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
  // The list expands TABLE once per entry, so a table added to it is checked here without another
  // line. Only the member, the record and the file are used from each entry.
  SW_DATA_TABLES(TABLE)
#undef TABLE
}

TEST_F(ShippedTables, EquipmentKindsHoldEveryIndexAndEveryRarity) {
  // Indexed by equipment kind: 0 is the costumes, 1 the weapons, 2 the shields, and the numbers
  // from 3 up are those given to KIND below.
  const auto& n = Counts::MAX_EQ_INDEX;
  ExpectKeys(TableOf<RefSkin>(T()), 1, n[0]);
  ExpectEveryRarity(TableOf<RefSkin>(T()), &RefSkin::S_RARE);
  EXPECT_EQ(TableOf<RefSkin>(T())[1].S_RARE, 1) << "the starting costume";
  ExpectKeys(TableOf<RefWeapon>(T()), 1, n[1]);
  ExpectEveryRarity(TableOf<RefWeapon>(T()), &RefWeapon::ITEM_RARE);
  ExpectKeys(TableOf<RefShield>(T()), 1, n[2]);
  ExpectEveryRarity(TableOf<RefShield>(T()), &RefShield::ITEM_RARE);
// Works only for records whose rarity column is ITEM_RARE. KIND(3, ref3Helmet, Ref3Helmet) checks
// keys 1 to n[3] and then the helmets' rarities.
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
  // Kind 19 is written out because its rarity column is EQ_RARE, which KIND can't name.
  ExpectKeys(TableOf<Ref19Adv>(T()), 1, n[19]);
  ExpectEveryRarity(TableOf<Ref19Adv>(T()), &Ref19Adv::EQ_RARE);
  // Charms 101-200 and 201-300 are the hard and hell variants of 1-100.
  EXPECT_EQ(n[13], 300);
  // Every item of a kind has its proficiency step.
  ExpectKeys(SkinProTable<RefWpPro>(T()), 1, n[0]);
  // TableOf picks a table by its record type, and for RefWpPro that is the weapons' table. The
  // costumes' table has the same record, hence the separate accessor above.
  ExpectKeys(TableOf<RefWpPro>(T()), 1, n[1]);
  ExpectKeys(TableOf<RefSdPro>(T()), 1, n[2]);
}

TEST_F(ShippedTables, StagesOfEveryModeAndTheirDropsExist) {
  ExpectKeys(TableOf<RefStage>(T()), 1, Counts::MAX_MODE_0_MISSION);
  // Ties the two counts together at ten stages a chapter, so raising one without the other fails.
  EXPECT_EQ(Counts::MAX_MODE_0_MISSION, Counts::MAX_CHAPTER * 10);
  ExpectKeys(TableOf<RefStageBoss>(T()), 1, Counts::MAX_MODE_1_DARKCASTLE);
  ExpectKeys(TableOf<RefStagePet>(T()), 1, Counts::MAX_MODE_2_BEAST);
  ExpectKeys(TableOf<RefStage4Nazaric>(T()), 1, Counts::MAX_MODE_4_NAZARIC);
  ExpectKeys(TableOf<RefStage5>(T()), 1, Counts::MAX_MODE_5);
  ExpectKeys(TableOf<RefStage6>(T()), 1, Counts::MAX_MODE_6);
  ExpectKeys(TableOf<RefStage7>(T()), 1, Counts::MAX_MODE_7);
  ExpectKeys(TableOf<RefStage8>(T()), 1, Counts::MAX_MODE_8);
  ExpectKeys(TableOf<RefStage9>(T()), 1, Counts::MAX_MODE_9);
  ExpectKeys(TableOf<RefStage10>(T()), 1, Counts::MAX_MODE_10_BONG_GOLEM);
  ExpectKeys(TableOf<RefStage11>(T()), 1, Counts::MAX_MODE_11_SUNKENCITY);

  for (const auto& [s, row] : TableOf<RefStage>(T())) {
    // The equipment drop names a row of its kind; the charm drop stays a charm in hell (+200).
    ASSERT_GE(row.EQ_1_TYPE, 3) << s;
    // The type is asserted, not just expected, because it indexes MAX_EQ_INDEX on the next line; a
    // failed assertion leaves the test before that read.
    ASSERT_LE(row.EQ_1_TYPE, 12) << s;
    EXPECT_LE(row.EQ_1_INDEX, Counts::MAX_EQ_INDEX[row.EQ_1_TYPE]) << s;
    EXPECT_GE(row.EQ_1_INDEX, 1) << s;
    // A drop of charm 100 looks up 300, the last of the hell variants; 101 would look up 301, past
    // the range.
    EXPECT_TRUE(TableOf<Ref13Jewel>(T()).ContainsKey(row.EQ_2_INDEX + 200)) << s;
    EXPECT_GT(row.BOSS_INDEX, 0) << "every stage has a boss: " << s;
    EXPECT_LT(row.MATERIAL_INDEX, 100) << s;
  }
}

TEST_F(ShippedTables, CrossReferencesLeadToRows) {
  const DataTables& t = T();
  for (const auto& [n, row] : TableOf<RefSkinCollect>(t)) {
    // A set may have fewer than six costumes: 0 marks an unused place and is let through.
    for (int32_t skin : {row.S_SCO_S1, row.S_SCO_S2, row.S_SCO_S3, row.S_SCO_S4, row.S_SCO_S5, row.S_SCO_S6}) {
      EXPECT_TRUE(skin == 0 || TableOf<RefSkin>(t).ContainsKey(skin)) << "skin set " << n;
    }
  }
  for (const auto& [n, row] : TableOf<RefWpCollect>(t))
    EXPECT_TRUE(TableOf<RefWeapon>(t).ContainsKey(row.S_SCO_MON_INDEX)) << n;
  for (const auto& [n, row] : TableOf<RefSdCollect>(t))
    EXPECT_TRUE(TableOf<RefShield>(t).ContainsKey(row.S_SCO_MON_INDEX)) << n;
  for (const auto& [n, row] : TableOf<RefSkinPCollect>(t))
    EXPECT_TRUE(TableOf<RefSkin>(t).ContainsKey(row.S_SCO_MON_INDEX)) << n;
  // Each of the four columns points into a different table, so their order matters: helmet, glove,
  // armor, belt. They share one check, so a failure names the set but not the piece.
  for (const auto& [n, row] : TableOf<RefEqCollect>(t)) {
    EXPECT_TRUE(TableOf<Ref3Helmet>(t).ContainsKey(row.S_SCO_EQ1_INDEX) &&
                TableOf<Ref4Glove>(t).ContainsKey(row.S_SCO_EQ2_INDEX) &&
                TableOf<Ref5Armor>(t).ContainsKey(row.S_SCO_EQ3_INDEX) &&
                TableOf<Ref6Belt>(t).ContainsKey(row.S_SCO_EQ4_INDEX))
        << n;
  }
  // The second sets skip kinds: the columns lead to wings, shoes, rings and pets, that is 7, 8, 11
  // and 15.
  for (const auto& [n, row] : TableOf<RefEq2Collect>(t)) {
    EXPECT_TRUE(TableOf<Ref7Wing>(t).ContainsKey(row.S_SCO_EQ1_INDEX) &&
                TableOf<Ref8Shoes>(t).ContainsKey(row.S_SCO_EQ2_INDEX) &&
                TableOf<Ref11Ring>(t).ContainsKey(row.S_SCO_EQ3_INDEX) &&
                TableOf<Ref15Pet>(t).ContainsKey(row.S_SCO_EQ4_INDEX))
        << n;
  }
  // A weapon without a skill holds 0, which needs no skill row.
  for (const auto& [n, row] : TableOf<RefWeapon>(t)) {
    EXPECT_TRUE(row.ITEM_SKILL_INDEX == 0 || TableOf<RefSkill>(t).ContainsKey(row.ITEM_SKILL_INDEX)) << n;
  }
  // Ability pairs name abilities 0 (none) to 24, the ones an ability vector can hold.
  for (const auto& [n, row] : TableOf<Ref3Helmet>(t)) {
    // The first ability must be a real one, while the second may be 0 for none.
    EXPECT_TRUE(row.ITME_SP_1_INDEX >= 1 && row.ITME_SP_1_INDEX <= 24) << n;
    EXPECT_TRUE(row.ITME_SP_2_INDEX >= 0 && row.ITME_SP_2_INDEX <= 24) << n;
  }
  // Skills, passives, shops and the guided chain run from 1 without a gap.
  ExpectKeys(TableOf<RefSkill>(t), 1, Counts::SKILLS);
  ExpectKeys(TableOf<RefSkill_Passive>(t), 1, Counts::PASSIVE_SKILLS);
  ExpectKeys(TableOf<RefFastquest>(t), 1, Counts::MAX_INDEX_QUEST);
  ExpectKeys(TableOf<RefMagicshop>(t), 1, Counts::MAX_MAGICSHOP_INDEX);
  ExpectKeys(TableOf<RefMagicshop2>(t), 1, Counts::MAGICSHOP2);
  // The magic shop draws rows 2 and up by stars 1 to 5.
  std::set<int32_t> stars;
  for (const auto& [n, row] : TableOf<RefMagicshop>(t)) {
    // Row 1 is left out, so a star that only it bears counts as missing.
    if (n >= 2) stars.insert(row.MGS_RARE);
  }
  // Comparing whole sets fails on a star outside 1 to 5 as well as on a missing one.
  EXPECT_EQ(stars, (std::set<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(ShippedTables, EveryTextIdTheGameUsesHasATextInEveryLanguage) {
  const DataTables& t = T();
  // Interface and name texts by number: the whole range the game draws from.
  for (int32_t id = 1; id <= Counts::TEXT_IDS_UP_TO; ++id) {
    EXPECT_TRUE(TableOf<RefLanguage>(t).ContainsKey(id)) << "language text " << id;
    EXPECT_TRUE(TableOf<RefInforText>(t).ContainsKey(id)) << "name text " << id;
  }
  // Ability names follow text 405: ability 1 is text 406 and ability 26 is text 431.
  for (int32_t sp = 1; sp <= 26; ++sp)
    EXPECT_TRUE(TableOf<RefInforText>(t).ContainsKey(405 + sp)) << "ability name " << sp;

  ExpectNames(t, TableOf<RefWeapon>(t), &RefWeapon::ITEM_NAME_INT);
  ExpectNames(t, TableOf<RefShield>(t), &RefShield::ITEM_NAME_INT);
  ExpectNames(t, TableOf<Ref3Helmet>(t), &Ref3Helmet::ITEM_NAME_INT);
  ExpectNames(t, TableOf<Ref13Jewel>(t), &Ref13Jewel::ITEM_NAME_INT);
  ExpectNames(t, TableOf<Ref14Book>(t), &Ref14Book::ITEM_NAME_INT);
  ExpectNames(t, TableOf<Ref15Pet>(t), &Ref15Pet::ITEM_NAME_INT);
  ExpectNames(t, TableOf<Ref16Honor>(t), &Ref16Honor::ITEM_NAME_INT);
  ExpectNames(t, TableOf<RefSwordsoul>(t), &RefSwordsoul::ITEM_NAME_INT);
  ExpectNames(t, TableOf<RefTB>(t), &RefTB::ITEM_NAME_INT);
  ExpectNames(t, TableOf<Ref19Adv>(t), &Ref19Adv::EQ_NAME_INT);
  ExpectNames(t, TableOf<RefArtipact>(t), &RefArtipact::ITEM_NAME_INT);
  ExpectNames(t, TableOf<RefSkin>(t), &RefSkin::S_NAME);
  ExpectNames(t, TableOf<RefSkill>(t), &RefSkill::S_NAME);
  // Skill descriptions are ids into the name table too, so the same helper checks them.
  ExpectNames(t, TableOf<RefSkill>(t), &RefSkill::S_INFOR);
  ExpectNames(t, TableOf<RefSkill_Passive>(t), &RefSkill_Passive::S_NAME);
  ExpectNames(t, TableOf<RefSkill_Passive>(t), &RefSkill_Passive::S_INFOR);
  ExpectNames(t, TableOf<RefSkinCollect>(t), &RefSkinCollect::S_SCO_NAME_INT);
  ExpectNames(t, TableOf<RefMonCollect>(t), &RefMonCollect::S_SCO_NAME_INT);
  ExpectNames(t, TableOf<RefMatCollect>(t), &RefMatCollect::S_SCO_NAME_INT);
  ExpectNames(t, TableOf<RefEqCollect>(t), &RefEqCollect::S_SCO_NAME_INT);

  // No cell of a text table is empty: an empty cell would show as nothing, never as English.
  for (const auto* table : {&TableOf<RefLanguage>(t)}) {
    for (const auto& [id, row] : *table) {
      for (const TableText* cell :
           {&row.EN, &row.KO, &row.JP, &row.CN, &row.CHA2, &row.FRANCE, &row.SPAIN, &row.GER, &row.POR, &row.RUA}) {
        EXPECT_FALSE(cell->empty()) << "language text " << id;
      }
    }
  }
  // Only the EN and RUA columns are checked here, unlike the ten columns of the language table
  // above.
  for (const auto& [id, row] : TableOf<RefInforText>(t)) EXPECT_FALSE(row.EN.empty() || row.RUA.empty()) << id;
}

// Materials 47 to 49 are the fire, ice and leaf stones the lobby's header counts and the draw
// shop sells; the bag and the lists name them from the name table, in every language.
TEST_F(ShippedTables, TheThreeStonesAreNamedAsTheHeaderCountsThem) {
  const struct {
    int32_t material;
    const char* name;
  } stones[] = {{47, "Fire Stone"}, {48, "Ice Stone"}, {49, "Leaf Stone"}};
  for (const auto& stone : stones) {
    // A material's name sits at 9000 plus its number, so the Fire Stone, 47, is text 9047.
    const RefInforText* row = TableOf<RefInforText>(T()).Find(9000 + stone.material);
    ASSERT_NE(row, nullptr) << stone.material;
    EXPECT_EQ(row->EN.str(), stone.name);
    // The RUA column is expected to hold the same English name as EN.
    EXPECT_EQ(row->RUA.str(), stone.name);
  }
}

// Uses managers of its own instead of the fixture's tables, because the result depends on the
// configuration at the time UseShippedTables runs.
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
  // Host and document are both set before the second manager is set up, so it sees the complete
  // address.
  engine::Config::Set("tables.stageSheetDocument", std::string("doc-1"));
  DataTableManager configured;
  UseShippedTables(configured);
  EXPECT_TRUE(configured.Tables().Down_By_Server);
  // The configuration is shared by the whole process, so it is reset for the tests that follow.
  // The checks above are EXPECTs, which don't leave the test, so a failure there still reaches
  // this line.
  engine::Config::Reset();
}
