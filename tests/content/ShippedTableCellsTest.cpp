// Every shipped table as the game loads it, read against the table's own text: each field of
// each row holds the cell of the column that bears the field's name in the CSV header, and
// each table holds the rows of its own file. The expected values come from the text alone; the
// records' column lists are used only to walk their fields, and a field's name is the name the
// compiler gives its member, so a column read into another field, a field left out, or two
// tables' files crossed over all fail here. A column added to a record is checked as it stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "core/tables/DataTableManager.h"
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
#include "data/TextRow.h"
#include "tests/support/EngineHarness.h"

namespace {

const std::string kTableDir = SWORDSMAN_SOURCE_DIR "/content/tables/";

std::string CellFileText(const std::string& file) {
  std::ifstream in(kTableDir + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string_view> CellSplit(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == at) {
      parts.push_back(text.substr(from, i - from));
      from = i + 1;
    }
  }
  return parts;
}

// The compiler's spelling of the member pointer handed in: GCC writes
// "[with auto Member = &Ref15Pet::ITEM_DAM]", Clang "[Member = &Ref15Pet::ITEM_DAM]".
template <auto Member>
const char* CellMemberSpelling() {
  return __PRETTY_FUNCTION__;
}

// The member's own name out of that spelling.
std::string CellMemberName(std::string_view signature) {
  const std::size_t pointer = signature.find("Member = &");
  if (pointer == std::string_view::npos) return std::string(signature);
  const std::size_t end = signature.find_first_of(";]", pointer);
  const std::string_view spelled = signature.substr(pointer, end - pointer);
  return std::string(spelled.substr(spelled.rfind("::") + 2));
}

// A number cell as the table rules read it, parsed here on its own: white space around it and
// a leading plus sign allowed.
template <typename Number>
bool CellNumber(std::string_view cell, Number& out) {
  const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!cell.empty() && space(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && space(cell.back())) cell.remove_suffix(1);
  if (cell.size() > 1 && cell.front() == '+' && cell[1] != '-') cell.remove_prefix(1);
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), out);
  return error == std::errc{} && end == cell.data() + cell.size();
}

// "" when the field holds what the cell says, else what it holds instead.
std::string CellMismatch(const TableText& field, std::string_view cell) {
  return field.view() == cell ? "" : "holds \"" + field.str() + "\"";
}
template <typename Number>
std::string CellMismatch(const Number& field, std::string_view cell) {
  Number expected{};
  if (!CellNumber(cell, expected)) return "has a cell that is no number";
  if (field == expected) return "";
  std::ostringstream held;
  held << "holds " << field;
  return held.str();
}

// One table as the comparison sees it, whatever its record: each field's name and reader, and
// the rows by key. Only this description is made per record; the comparison is written once.
struct CellField {
  std::string name;
  std::string (*mismatch)(const void* row, std::string_view cell);
};
struct CellTable {
  std::string name;
  int32_t count = 0;
  std::vector<CellField> fields;
  std::function<const void*(int32_t)> find;
};

template <typename Record, std::size_t... I>
std::vector<CellField> CellFieldsOf(std::index_sequence<I...>) {
  return {CellField{CellMemberName(CellMemberSpelling<std::get<I>(Record::Columns()).field>()),
                    [](const void* row, std::string_view cell) {
                      return CellMismatch(static_cast<const Record*>(row)->*(std::get<I>(Record::Columns()).field),
                                          cell);
                    }}...};
}

template <typename Record>
CellTable CellTableOf(const TableDictionary<Record>& table) {
  return {table.Name(), table.Count(),
          CellFieldsOf<Record>(std::make_index_sequence<std::tuple_size_v<decltype(Record::Columns())>>()),
          [&table](int32_t key) -> const void* { return table.Find(key); }};
}

class ShippedTableCells : public EngineTest {
 protected:
  // The start-up scene's table manager reads the shipped tables on its first frame.
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("0_Logo");
    ASSERT_NE(DataTableManager::Instance, nullptr);
  }

  template <typename Record>
  void Expect(const TableDictionary<Record>& table, const std::string& file) {
    ExpectCells(CellTableOf(table), file);
  }

  // Reads a table against its file, every row of it.
  void ExpectCells(const CellTable& table, const std::string& file) {
    SCOPED_TRACE(file + " in " + table.name);
    files_.push_back(file);
    const std::string text = CellFileText(file);
    ASSERT_FALSE(text.empty()) << "no text for " << file;
    const std::vector<std::string_view> lines = CellSplit(text, '\n');
    const std::vector<std::string_view> header = CellSplit(lines[0], ',');
    ASSERT_FALSE(header.empty());

    // Each column after the key is one field's, named as the field is.
    std::map<std::string, std::size_t, std::less<>> columns;
    for (std::size_t c = 1; c < header.size(); ++c) columns.emplace(std::string(header[c]), c);
    std::multiset<std::string> named;
    for (const CellField& f : table.fields) named.insert(f.name);
    for (const auto& [column, c] : columns) {
      EXPECT_EQ(named.count(column), 1u) << "column " << column << ": " << named.count(column)
                                         << " of the record's columns fill the field of that name";
    }
    ASSERT_EQ(table.fields.size(), header.size() - 1) << "the record and the header differ in their columns";

    int failures = 0;
    for (std::size_t l = 1; l < lines.size() && failures < 5; ++l) {
      const std::vector<std::string_view> cells = CellSplit(lines[l], ',');
      int32_t key = 0;
      ASSERT_TRUE(CellNumber(cells[0], key)) << "line " << l;
      const void* row = table.find(key);
      if (row == nullptr) {
        ADD_FAILURE() << "row " << key << " of the file is not in the table";
        ++failures;
        continue;
      }
      for (const CellField& f : table.fields) {
        const auto column = columns.find(f.name);
        if (column == columns.end() || column->second >= cells.size()) continue;  // failed above, or a short row
        const std::string_view cell = cells[column->second];
        if (const std::string wrong = f.mismatch(row, cell); !wrong.empty()) {
          ADD_FAILURE() << "row " << key << ": " << f.name << " " << wrong << ", the cell says \"" << cell << "\"";
          ++failures;
        }
      }
    }
    EXPECT_EQ(static_cast<std::size_t>(table.count), lines.size() - 1) << "rows of the file";
  }

  std::vector<std::string> files_;
};

TEST_F(ShippedTableCells, EveryFieldHoldsTheCellOfItsColumnInItsOwnFile) {
  const DataTables& t = DataTableManager::Instance->Tables();
  Expect(TableOf<RefLanguage>(t), "Language.csv");
  Expect(TableOf<RefInforText>(t), "Name.csv");
  Expect(TableOf<RefWeapon>(t), "Weapon.csv");
  Expect(TableOf<RefShield>(t), "2_Sd.csv");
  Expect(TableOf<Ref3Helmet>(t), "3_helmet.csv");
  Expect(TableOf<Ref4Glove>(t), "4_glove.csv");
  Expect(TableOf<Ref5Armor>(t), "5_armor.csv");
  Expect(TableOf<Ref6Belt>(t), "6_belt.csv");
  Expect(TableOf<Ref7Wing>(t), "7_wing.csv");
  Expect(TableOf<Ref8Shoes>(t), "8_shoes.csv");
  Expect(TableOf<Ref9Neckless>(t), "9_neckless.csv");
  Expect(TableOf<Ref10Earring>(t), "10_earring.csv");
  Expect(TableOf<Ref11Ring>(t), "11_ring.csv");
  Expect(TableOf<Ref12Guarder>(t), "12_guarder.csv");
  Expect(TableOf<Ref13Jewel>(t), "13_jewel.csv");
  Expect(TableOf<Ref14Book>(t), "14_book.csv");
  Expect(TableOf<Ref15Pet>(t), "15_pet.csv");
  Expect(TableOf<Ref16Honor>(t), "16_honor.csv");
  Expect(TableOf<RefSwordsoul>(t), "17_swordsoul.csv");
  Expect(TableOf<RefTB>(t), "18_tb.csv");
  Expect(TableOf<Ref19Adv>(t), "19_advanturer.csv");
  Expect(TableOf<RefArtipact>(t), "21_artipact.csv");
  Expect(TableOf<RefSkin>(t), "skin.csv");
  Expect(TableOf<RefSkinCollect>(t), "Skin_Collect.csv");
  Expect(TableOf<RefMonCollect>(t), "Mon_Collect.csv");
  Expect(TableOf<RefEqCollect>(t), "Eq_Collect.csv");
  Expect(TableOf<RefEq2Collect>(t), "Eq2_Collect.csv");
  Expect(TableOf<RefMatCollect>(t), "Mat_Collect.csv");
  Expect(TableOf<RefWpCollect>(t), "Wp_Collect.csv");
  Expect(TableOf<RefSdCollect>(t), "Sd_Collect.csv");
  Expect(TableOf<RefSkinPCollect>(t), "SkinP_Collect.csv");
  Expect(TableOf<RefWpPro>(t), "Wp_Pro.csv");
  Expect(TableOf<RefSdPro>(t), "Sd_Pro.csv");
  Expect(SkinProTable<RefWpPro>(t), "Skin_Pro.csv");
  Expect(TableOf<RefItem>(t), "Item.csv");
  Expect(TableOf<RefSkill>(t), "skill.csv");
  Expect(TableOf<RefSkill_Passive>(t), "skillPassive.csv");
  Expect(TableOf<RefFastquest>(t), "Fastquest.csv");
  Expect(TableOf<RefMagicshop>(t), "Magicshop.csv");
  Expect(TableOf<RefMagicshop2>(t), "Magicshop2.csv");
  Expect(TableOf<RefStage>(t), "Stage.csv");
  Expect(TableOf<RefStageBoss>(t), "BossRaid.csv");
  Expect(TableOf<RefStagePet>(t), "StagePet.csv");
  Expect(TableOf<RefStage4Nazaric>(t), "Stage4Nazaric.csv");
  Expect(TableOf<RefStage5>(t), "Stage5.csv");
  Expect(TableOf<RefStage6>(t), "Stage6.csv");
  Expect(TableOf<RefStage7>(t), "Stage7.csv");
  Expect(TableOf<RefStage8>(t), "Stage8.csv");
  Expect(TableOf<RefStage9>(t), "Stage9.csv");
  Expect(TableOf<RefStage10>(t), "Stage10.csv");
  Expect(TableOf<RefStage11>(t), "Stage11.csv");

  // Every table file of the content pack is read above: a table added later is one line more.
  std::set<std::string> shipped;
  for (const auto& entry : std::filesystem::directory_iterator(kTableDir)) {
    if (entry.path().extension() == ".csv") shipped.insert(entry.path().filename().string());
  }
  EXPECT_EQ(shipped, std::set<std::string>(files_.begin(), files_.end()));
}

// The comparison above tells two tables' files apart only where they differ: each file has a
// row (its whole line) that no other file has, so a table loaded from another's file shows.
TEST(ShippedTableFiles, EveryFileHasARowNoOtherFileHas) {
  std::map<std::string, std::string> texts;
  for (const auto& entry : std::filesystem::directory_iterator(kTableDir)) {
    if (entry.path().extension() == ".csv")
      texts[entry.path().filename().string()] = CellFileText(entry.path().filename().string());
  }
  std::map<std::string_view, std::set<std::string>> filesOfLine;
  for (const auto& [file, text] : texts) {
    const std::vector<std::string_view> lines = CellSplit(text, '\n');
    for (std::size_t l = 1; l < lines.size(); ++l) filesOfLine[lines[l]].insert(file);
  }
  for (const auto& [file, text] : texts) {
    const std::vector<std::string_view> lines = CellSplit(text, '\n');
    const bool own = std::any_of(lines.begin() + 1, lines.end(),
                                 [&](std::string_view line) { return filesOfLine[line].size() == 1; });
    EXPECT_TRUE(own) << file << " has no row of its own";
  }
}

}  // namespace
