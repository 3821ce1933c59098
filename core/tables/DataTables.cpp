#include "core/tables/DataTables.h"

#include <algorithm>
#include <stdexcept>

#include "core/tables/CollectionTableCheck.h"
#include "core/tables/MADUtils.h"
#include "core/tables/TableRowReader.h"

namespace {

struct ShippedTable {
  std::string_view field;
  std::string_view file;
};

constexpr ShippedTable kShippedTables[] = {
    {"csv_Language", "Language.csv"},
    {"csv_Name", "Name.csv"},
    {"csv_Weapon", "Weapon.csv"},
    {"csv_2_Sd", "2_Sd.csv"},
    {"csv_3_helmet", "3_helmet.csv"},
    {"csv_4_glove", "4_glove.csv"},
    {"csv_5_armor", "5_armor.csv"},
    {"csv_6_belt", "6_belt.csv"},
    {"csv_7_wing", "7_wing.csv"},
    {"csv_8_shoes", "8_shoes.csv"},
    {"csv_9_neckless", "9_neckless.csv"},
    {"csv_10_earring", "10_earring.csv"},
    {"csv_11_ring", "11_ring.csv"},
    {"csv_12_guarder", "12_guarder.csv"},
    {"csv_13_jewel", "13_jewel.csv"},
    {"csv_14_book", "14_book.csv"},
    {"csv_15_pet", "15_pet.csv"},
    {"csv_16_honor", "16_honor.csv"},
    {"csv_17_swordsoul", "17_swordsoul.csv"},
    {"csv_18_tb", "18_tb.csv"},
    {"csv_19_advanturer", "19_advanturer.csv"},
    {"csv_21_artipact", "21_artipact.csv"},
    {"csv_skin", "skin.csv"},
    {"csv_Skin_Collect", "Skin_Collect.csv"},
    {"csv_Mon_Collect", "Mon_Collect.csv"},
    {"csv_Eq_Collect", "Eq_Collect.csv"},
    {"csv_Eq2_Collect", "Eq2_Collect.csv"},
    {"csv_Mat_Collect", "Mat_Collect.csv"},
    {"csv_Wp_Collect", "Wp_Collect.csv"},
    {"csv_Sd_Collect", "Sd_Collect.csv"},
    {"csv_SkinP_Collect", "SkinP_Collect.csv"},
    {"csv_Wp_Pro", "Wp_Pro.csv"},
    {"csv_Sd_Pro", "Sd_Pro.csv"},
    {"csv_Skin_Pro", "Skin_Pro.csv"},
    {"csv_Item", "Item.csv"},
    {"csv_skill", "skill.csv"},
    {"csv_skillPassive", "skillPassive.csv"},
    {"csv_Fastquest", "Fastquest.csv"},
    {"csv_Magicshop", "Magicshop.csv"},
    {"csv_Magicshop2", "Magicshop2.csv"},
    {"csv_Stage", "Stage.csv"},
    {"csv_BossRaid", "BossRaid.csv"},
    {"csv_StagePet", "StagePet.csv"},
    {"csv_Stage4Nazaric", "Stage4Nazaric.csv"},
    {"csv_Stage5", "Stage5.csv"},
    {"csv_Stage6", "Stage6.csv"},
    {"csv_Stage7", "Stage7.csv"},
    {"csv_Stage8", "Stage8.csv"},
    {"csv_Stage9", "Stage9.csv"},
    {"csv_Stage10", "Stage10.csv"},
    {"csv_Stage11", "Stage11.csv"},
};

}  // namespace

DataTables::DataTables()
    : refLanguage("refLanguage"),
      refInforText("refInforText"),
      refWeapon("refWeapon"),
      refShield("refShield"),
      ref3Helmet("ref3Helmet"),
      ref4Glove("ref4Glove"),
      ref5Armor("ref5Armor"),
      ref6Belt("ref6Belt"),
      ref7Wing("ref7Wing"),
      ref8Shoes("ref8Shoes"),
      ref9Neckless("ref9Neckless"),
      ref10Earring("ref10Earring"),
      ref11Ring("ref11Ring"),
      ref12Guarder("ref12Guarder"),
      ref13Jewel("ref13Jewel"),
      ref14Book("ref14Book"),
      ref15Pet("ref15Pet"),
      ref16Honor("ref16Honor"),
      refSwordsoul("refSwordsoul"),
      refTB("refTB"),
      ref19Adv("ref19Adv"),
      refArtipact("refArtipact"),
      refSkin("refSkin"),
      refSkinCollect("refSkinCollect"),
      refMonCollect("refMonCollect"),
      refEqCollect("refEqCollect"),
      refEq2Collect("refEq2Collect"),
      refMatCollect("refMatCollect"),
      refWpCollect("refWpCollect"),
      refSdCollect("refSdCollect"),
      refSkinPCollect("refSkinPCollect"),
      refWpPro("refWpPro"),
      refSdPro("refSdPro"),
      refSkinPro("refSkinPro"),
      refItem("refItem"),
      refSkill("refSkill"),
      refSkillPassive("refSkillPassive"),
      refFastquest("refFastquest"),
      refMagicshop("refMagicshop"),
      refMagicshop2("refMagicshop2"),
      refStage("refStage"),
      refStageBoss("refStageBoss"),
      refStagePet("refStagePet"),
      refStage4Nazaric("refStage4Nazaric"),
      refStage5("refStage5"),
      refStage6("refStage6"),
      refStage7("refStage7"),
      refStage8("refStage8"),
      refStage9("refStage9"),
      refStage10("refStage10"),
      refStage11("refStage11") {}

DataTables::~DataTables() = default;

std::string DataTables::ShippedFileName(std::string_view assetField) {
  for (const auto& table : kShippedTables) {
    if (table.field == assetField) return std::string(table.file);
  }
  throw std::invalid_argument("no shipped table for " + std::string(assetField));
}

void DataTables::BindShippedTables() {
  csv_Language = TextAsset::Shipped(ShippedFileName("csv_Language"));
  csv_Name = TextAsset::Shipped(ShippedFileName("csv_Name"));
  csv_Weapon = TextAsset::Shipped(ShippedFileName("csv_Weapon"));
  csv_2_Sd = TextAsset::Shipped(ShippedFileName("csv_2_Sd"));
  csv_3_helmet = TextAsset::Shipped(ShippedFileName("csv_3_helmet"));
  csv_4_glove = TextAsset::Shipped(ShippedFileName("csv_4_glove"));
  csv_5_armor = TextAsset::Shipped(ShippedFileName("csv_5_armor"));
  csv_6_belt = TextAsset::Shipped(ShippedFileName("csv_6_belt"));
  csv_7_wing = TextAsset::Shipped(ShippedFileName("csv_7_wing"));
  csv_8_shoes = TextAsset::Shipped(ShippedFileName("csv_8_shoes"));
  csv_9_neckless = TextAsset::Shipped(ShippedFileName("csv_9_neckless"));
  csv_10_earring = TextAsset::Shipped(ShippedFileName("csv_10_earring"));
  csv_11_ring = TextAsset::Shipped(ShippedFileName("csv_11_ring"));
  csv_12_guarder = TextAsset::Shipped(ShippedFileName("csv_12_guarder"));
  csv_13_jewel = TextAsset::Shipped(ShippedFileName("csv_13_jewel"));
  csv_14_book = TextAsset::Shipped(ShippedFileName("csv_14_book"));
  csv_15_pet = TextAsset::Shipped(ShippedFileName("csv_15_pet"));
  csv_16_honor = TextAsset::Shipped(ShippedFileName("csv_16_honor"));
  csv_17_swordsoul = TextAsset::Shipped(ShippedFileName("csv_17_swordsoul"));
  csv_18_tb = TextAsset::Shipped(ShippedFileName("csv_18_tb"));
  csv_19_advanturer = TextAsset::Shipped(ShippedFileName("csv_19_advanturer"));
  csv_21_artipact = TextAsset::Shipped(ShippedFileName("csv_21_artipact"));
  csv_skin = TextAsset::Shipped(ShippedFileName("csv_skin"));
  csv_Skin_Collect = TextAsset::Shipped(ShippedFileName("csv_Skin_Collect"));
  csv_Mon_Collect = TextAsset::Shipped(ShippedFileName("csv_Mon_Collect"));
  csv_Eq_Collect = TextAsset::Shipped(ShippedFileName("csv_Eq_Collect"));
  csv_Eq2_Collect = TextAsset::Shipped(ShippedFileName("csv_Eq2_Collect"));
  csv_Mat_Collect = TextAsset::Shipped(ShippedFileName("csv_Mat_Collect"));
  csv_Wp_Collect = TextAsset::Shipped(ShippedFileName("csv_Wp_Collect"));
  csv_Sd_Collect = TextAsset::Shipped(ShippedFileName("csv_Sd_Collect"));
  csv_SkinP_Collect = TextAsset::Shipped(ShippedFileName("csv_SkinP_Collect"));
  csv_Wp_Pro = TextAsset::Shipped(ShippedFileName("csv_Wp_Pro"));
  csv_Sd_Pro = TextAsset::Shipped(ShippedFileName("csv_Sd_Pro"));
  csv_Skin_Pro = TextAsset::Shipped(ShippedFileName("csv_Skin_Pro"));
  csv_Item = TextAsset::Shipped(ShippedFileName("csv_Item"));
  csv_skill = TextAsset::Shipped(ShippedFileName("csv_skill"));
  csv_skillPassive = TextAsset::Shipped(ShippedFileName("csv_skillPassive"));
  csv_Fastquest = TextAsset::Shipped(ShippedFileName("csv_Fastquest"));
  csv_Magicshop = TextAsset::Shipped(ShippedFileName("csv_Magicshop"));
  csv_Magicshop2 = TextAsset::Shipped(ShippedFileName("csv_Magicshop2"));
  csv_Stage = TextAsset::Shipped(ShippedFileName("csv_Stage"));
  csv_BossRaid = TextAsset::Shipped(ShippedFileName("csv_BossRaid"));
  csv_StagePet = TextAsset::Shipped(ShippedFileName("csv_StagePet"));
  csv_Stage4Nazaric = TextAsset::Shipped(ShippedFileName("csv_Stage4Nazaric"));
  csv_Stage5 = TextAsset::Shipped(ShippedFileName("csv_Stage5"));
  csv_Stage6 = TextAsset::Shipped(ShippedFileName("csv_Stage6"));
  csv_Stage7 = TextAsset::Shipped(ShippedFileName("csv_Stage7"));
  csv_Stage8 = TextAsset::Shipped(ShippedFileName("csv_Stage8"));
  csv_Stage9 = TextAsset::Shipped(ShippedFileName("csv_Stage9"));
  csv_Stage10 = TextAsset::Shipped(ShippedFileName("csv_Stage10"));
  csv_Stage11 = TextAsset::Shipped(ShippedFileName("csv_Stage11"));
}

namespace {

// The line breaks of a text, counted in blocks short enough for a count of one byte: the
// compiler then compares many bytes at once, where std::count widens every byte to a 64-bit
// sum and is about ten times slower.
std::size_t CountLineBreaks(std::string_view text) {
  constexpr std::size_t kBlock = 240;  // a multiple of the vector width, under 256
  std::size_t total = 0;
  while (text.size() >= kBlock) {
    unsigned char inBlock = 0;
    for (std::size_t i = 0; i < kBlock; ++i) inBlock += text[i] == '\n' ? 1 : 0;
    total += inBlock;
    text.remove_prefix(kBlock);
  }
  for (const char c : text) total += c == '\n' ? 1 : 0;
  return total;
}

// Hands a table text with the row reader to the splitter. Once the first row has read whole,
// room is made for a row a line, so the rows are not moved again and again as the table
// grows; never more than four times the text's own size. A damaged text of line breaks alone
// is refused at its first row, before any room is made.
template <typename Record, typename Reader>
void LoadText(std::string_view text, std::string_view source, TableDictionary<Record>& table, Reader reader) {
  bool reserved = false;
  const auto rows = [&](std::span<const std::string_view> str) {
    reader(str);
    if (reserved) return;
    reserved = true;
    const std::size_t most = 4 * text.size() / sizeof(typename TableDictionary<Record>::value_type);
    table.Reserve(std::min(CountLineBreaks(text), most));
  };
  MADUtils::CSVLoad_Text(text, rows, source);
}

// Reads the asset's text and loads it. The tables of one load step are read through one
// buffer, so each file is not given fresh memory of its own.
template <typename Record, typename Reader>
void LoadTable(TextBuffer& buffer, const TextAsset& asset, TableDictionary<Record>& table, Reader reader) {
  LoadText(asset.ReadText(buffer), asset.Name(), table, reader);
}

}  // namespace

// Each load step declares its read buffer, `buffer`, before its first LOAD.
#define LOAD(asset, table, reader) \
  LoadTable(buffer, asset, table, [this](std::span<const std::string_view> str) { reader(str); })

void DataTables::LoadTablesBeforeStage() {
  TextBuffer buffer;
  LOAD(csv_Language, refLanguage, AddDictionaryRefLanguage);
  LOAD(csv_Name, refInforText, AddDictionaryRefInforText);
  LOAD(csv_Weapon, refWeapon, AddDictionaryRefWeapon);
  LOAD(csv_2_Sd, refShield, AddDictionaryRefShield);
  LOAD(csv_3_helmet, ref3Helmet, AddDictionaryRef3Helmet);
  LOAD(csv_4_glove, ref4Glove, AddDictionaryRef4Glove);
  LOAD(csv_5_armor, ref5Armor, AddDictionaryRef5Armor);
  LOAD(csv_6_belt, ref6Belt, AddDictionaryRef6Belt);
  LOAD(csv_7_wing, ref7Wing, AddDictionaryRef7Wing);
  LOAD(csv_8_shoes, ref8Shoes, AddDictionaryRef8Shoes);
  LOAD(csv_9_neckless, ref9Neckless, AddDictionaryRef9Neckless);
  LOAD(csv_10_earring, ref10Earring, AddDictionaryRef10Earring);
  LOAD(csv_11_ring, ref11Ring, AddDictionaryRef11Ring);
  LOAD(csv_12_guarder, ref12Guarder, AddDictionaryRef12Guarder);
  LOAD(csv_13_jewel, ref13Jewel, AddDictionaryRef13Jewel);
  LOAD(csv_14_book, ref14Book, AddDictionaryRef14Book);
  LOAD(csv_15_pet, ref15Pet, AddDictionaryRef15Pet);
  LOAD(csv_16_honor, ref16Honor, AddDictionaryRef16Honor);
  LOAD(csv_17_swordsoul, refSwordsoul, AddDictionaryRefSwordsoul);
  LOAD(csv_18_tb, refTB, AddDictionaryRefTB);
  LOAD(csv_19_advanturer, ref19Adv, AddDictionaryRef19Adv);
  LOAD(csv_21_artipact, refArtipact, AddDictionaryRefArtipact);
  LOAD(csv_skin, refSkin, AddDictionaryRefSkin);
  LOAD(csv_Skin_Collect, refSkinCollect, AddDictionaryRefSkinCollect);
  LOAD(csv_Mon_Collect, refMonCollect, AddDictionaryRefMonCollect);
  LOAD(csv_Eq_Collect, refEqCollect, AddDictionaryRefEqCollect);
  LOAD(csv_Eq2_Collect, refEq2Collect, AddDictionaryRefEq2Collect);
  LOAD(csv_Mat_Collect, refMatCollect, AddDictionaryRefMatCollect);
  LOAD(csv_Wp_Collect, refWpCollect, AddDictionaryRefWpCollect);
  LOAD(csv_Sd_Collect, refSdCollect, AddDictionaryRefSdCollect);
  LOAD(csv_SkinP_Collect, refSkinPCollect, AddDictionaryRefSkinPCollect);
  LOAD(csv_Wp_Pro, refWpPro, AddDictionaryRefWpPro);
  LOAD(csv_Sd_Pro, refSdPro, AddDictionaryRefSdPro);
  LOAD(csv_Skin_Pro, refSkinPro, AddDictionaryRefSkinPro);
  LOAD(csv_Item, refItem, AddDictionaryRefItem);
  LOAD(csv_skill, refSkill, AddDictionaryRefSkill);
  LOAD(csv_skillPassive, refSkillPassive, AddDictionaryRefSkillPassive);
  LOAD(csv_Fastquest, refFastquest, AddDictionaryRefFastquest);
  LOAD(csv_Magicshop, refMagicshop, AddDictionaryRefMagicshop);
  LOAD(csv_Magicshop2, refMagicshop2, AddDictionaryRefMagicshop2);
  // -- Collection abilities: refused here, before any rule sums them into a vector.
  CollectionTableCheck::Run(*this);
}

void DataTables::LoadShippedStage() {
  TextBuffer buffer;
  LOAD(csv_Stage, refStage, AddDictionaryRefStage);
}

void DataTables::LoadTablesAfterStage() {
  TextBuffer buffer;
  LOAD(csv_BossRaid, refStageBoss, AddDictionaryRefStageBoss);
  LOAD(csv_StagePet, refStagePet, AddDictionaryRefStagePet);
  LOAD(csv_Stage4Nazaric, refStage4Nazaric, AddDictionaryRefStage4Nazaric);
  LOAD(csv_Stage5, refStage5, AddDictionaryRefStage5);
  LOAD(csv_Stage6, refStage6, AddDictionaryRefStage6);
  LOAD(csv_Stage7, refStage7, AddDictionaryRefStage7);
  LOAD(csv_Stage8, refStage8, AddDictionaryRefStage8);
  LOAD(csv_Stage9, refStage9, AddDictionaryRefStage9);
  LOAD(csv_Stage10, refStage10, AddDictionaryRefStage10);
  LOAD(csv_Stage11, refStage11, AddDictionaryRefStage11);
}

#undef LOAD

void DataTables::ReplaceStage(std::string_view text, std::string_view source) {
  TableDictionary<RefStage> fresh(refStage.Name());
  LoadText(text, source, fresh, [&fresh](std::span<const std::string_view> str) { ReadTableRow(str, fresh); });
  refStage = std::move(fresh);
}

void DataTables::AddDictionaryRefLanguage(std::span<const std::string_view> str) { ReadTableRow(str, refLanguage); }
void DataTables::AddDictionaryRefInforText(std::span<const std::string_view> str) { ReadTableRow(str, refInforText); }
void DataTables::AddDictionaryRefWeapon(std::span<const std::string_view> str) { ReadTableRow(str, refWeapon); }
void DataTables::AddDictionaryRefShield(std::span<const std::string_view> str) { ReadTableRow(str, refShield); }
void DataTables::AddDictionaryRef3Helmet(std::span<const std::string_view> str) { ReadTableRow(str, ref3Helmet); }
void DataTables::AddDictionaryRef4Glove(std::span<const std::string_view> str) { ReadTableRow(str, ref4Glove); }
void DataTables::AddDictionaryRef5Armor(std::span<const std::string_view> str) { ReadTableRow(str, ref5Armor); }
void DataTables::AddDictionaryRef6Belt(std::span<const std::string_view> str) { ReadTableRow(str, ref6Belt); }
void DataTables::AddDictionaryRef7Wing(std::span<const std::string_view> str) { ReadTableRow(str, ref7Wing); }
void DataTables::AddDictionaryRef8Shoes(std::span<const std::string_view> str) { ReadTableRow(str, ref8Shoes); }
void DataTables::AddDictionaryRef9Neckless(std::span<const std::string_view> str) { ReadTableRow(str, ref9Neckless); }
void DataTables::AddDictionaryRef10Earring(std::span<const std::string_view> str) { ReadTableRow(str, ref10Earring); }
void DataTables::AddDictionaryRef11Ring(std::span<const std::string_view> str) { ReadTableRow(str, ref11Ring); }
void DataTables::AddDictionaryRef12Guarder(std::span<const std::string_view> str) { ReadTableRow(str, ref12Guarder); }
void DataTables::AddDictionaryRef13Jewel(std::span<const std::string_view> str) { ReadTableRow(str, ref13Jewel); }
void DataTables::AddDictionaryRef14Book(std::span<const std::string_view> str) { ReadTableRow(str, ref14Book); }
void DataTables::AddDictionaryRef15Pet(std::span<const std::string_view> str) { ReadTableRow(str, ref15Pet); }
void DataTables::AddDictionaryRef16Honor(std::span<const std::string_view> str) { ReadTableRow(str, ref16Honor); }
void DataTables::AddDictionaryRefSwordsoul(std::span<const std::string_view> str) { ReadTableRow(str, refSwordsoul); }
void DataTables::AddDictionaryRefTB(std::span<const std::string_view> str) { ReadTableRow(str, refTB); }
void DataTables::AddDictionaryRef19Adv(std::span<const std::string_view> str) { ReadTableRow(str, ref19Adv); }
void DataTables::AddDictionaryRefArtipact(std::span<const std::string_view> str) { ReadTableRow(str, refArtipact); }
void DataTables::AddDictionaryRefSkin(std::span<const std::string_view> str) { ReadTableRow(str, refSkin); }
void DataTables::AddDictionaryRefSkinCollect(std::span<const std::string_view> str) {
  ReadTableRow(str, refSkinCollect);
}
void DataTables::AddDictionaryRefMonCollect(std::span<const std::string_view> str) { ReadTableRow(str, refMonCollect); }
void DataTables::AddDictionaryRefEqCollect(std::span<const std::string_view> str) { ReadTableRow(str, refEqCollect); }
void DataTables::AddDictionaryRefEq2Collect(std::span<const std::string_view> str) { ReadTableRow(str, refEq2Collect); }
void DataTables::AddDictionaryRefMatCollect(std::span<const std::string_view> str) { ReadTableRow(str, refMatCollect); }
void DataTables::AddDictionaryRefWpCollect(std::span<const std::string_view> str) { ReadTableRow(str, refWpCollect); }
void DataTables::AddDictionaryRefSdCollect(std::span<const std::string_view> str) { ReadTableRow(str, refSdCollect); }
void DataTables::AddDictionaryRefSkinPCollect(std::span<const std::string_view> str) {
  ReadTableRow(str, refSkinPCollect);
}
void DataTables::AddDictionaryRefWpPro(std::span<const std::string_view> str) { ReadTableRow(str, refWpPro); }
void DataTables::AddDictionaryRefSdPro(std::span<const std::string_view> str) { ReadTableRow(str, refSdPro); }
void DataTables::AddDictionaryRefSkinPro(std::span<const std::string_view> str) { ReadTableRow(str, refSkinPro); }
void DataTables::AddDictionaryRefItem(std::span<const std::string_view> str) { ReadTableRow(str, refItem); }
void DataTables::AddDictionaryRefSkill(std::span<const std::string_view> str) { ReadTableRow(str, refSkill); }
void DataTables::AddDictionaryRefSkillPassive(std::span<const std::string_view> str) {
  ReadTableRow(str, refSkillPassive);
}
void DataTables::AddDictionaryRefFastquest(std::span<const std::string_view> str) { ReadTableRow(str, refFastquest); }
void DataTables::AddDictionaryRefMagicshop(std::span<const std::string_view> str) { ReadTableRow(str, refMagicshop); }
void DataTables::AddDictionaryRefMagicshop2(std::span<const std::string_view> str) { ReadTableRow(str, refMagicshop2); }
void DataTables::AddDictionaryRefStage(std::span<const std::string_view> str) { ReadTableRow(str, refStage); }
void DataTables::AddDictionaryRefStageBoss(std::span<const std::string_view> str) { ReadTableRow(str, refStageBoss); }
void DataTables::AddDictionaryRefStagePet(std::span<const std::string_view> str) { ReadTableRow(str, refStagePet); }
void DataTables::AddDictionaryRefStage4Nazaric(std::span<const std::string_view> str) {
  ReadTableRow(str, refStage4Nazaric);
}
void DataTables::AddDictionaryRefStage5(std::span<const std::string_view> str) { ReadTableRow(str, refStage5); }
void DataTables::AddDictionaryRefStage6(std::span<const std::string_view> str) { ReadTableRow(str, refStage6); }
void DataTables::AddDictionaryRefStage7(std::span<const std::string_view> str) { ReadTableRow(str, refStage7); }
void DataTables::AddDictionaryRefStage8(std::span<const std::string_view> str) { ReadTableRow(str, refStage8); }
void DataTables::AddDictionaryRefStage9(std::span<const std::string_view> str) { ReadTableRow(str, refStage9); }
void DataTables::AddDictionaryRefStage10(std::span<const std::string_view> str) { ReadTableRow(str, refStage10); }
void DataTables::AddDictionaryRefStage11(std::span<const std::string_view> str) { ReadTableRow(str, refStage11); }
