#pragma once
// The 51 data tables of the game with the text each is read from, the language switches,
// and the loading steps. DataTableManager holds this set on the start-up scene; the set is
// kept apart from the scene machinery so a table set can be loaded and read on its own, and
// so code that only asks the manager for a text does not compile the tables. The records are
// only named here: a source that reads a table's rows includes that record's header
// (data/RefSkin.h, data/CountCollectionRow.h, ...), so an edit of one record rebuilds only its
// readers.

#include <span>
#include <string>
#include <string_view>

#include "core/tables/TextAsset.h"
#include "data/TableDictionary.h"
#include "data/TableRecordsFwd.h"
#include "data/TextRow.h"

// Every table's dictionary is compiled once, in the DataTables_*Rows.cpp files.
extern template class TableDictionary<RefLanguage>;
extern template class TableDictionary<RefInforText>;
extern template class TableDictionary<RefWeapon>;
extern template class TableDictionary<RefShield>;
extern template class TableDictionary<Ref3Helmet>;
extern template class TableDictionary<Ref4Glove>;
extern template class TableDictionary<Ref5Armor>;
extern template class TableDictionary<Ref6Belt>;
extern template class TableDictionary<Ref7Wing>;
extern template class TableDictionary<Ref8Shoes>;
extern template class TableDictionary<Ref9Neckless>;
extern template class TableDictionary<Ref10Earring>;
extern template class TableDictionary<Ref11Ring>;
extern template class TableDictionary<Ref12Guarder>;
extern template class TableDictionary<Ref13Jewel>;
extern template class TableDictionary<Ref14Book>;
extern template class TableDictionary<Ref15Pet>;
extern template class TableDictionary<Ref16Honor>;
extern template class TableDictionary<RefSwordsoul>;
extern template class TableDictionary<RefTB>;
extern template class TableDictionary<Ref19Adv>;
extern template class TableDictionary<RefArtipact>;
extern template class TableDictionary<RefSkin>;
extern template class TableDictionary<RefSkinCollect>;
extern template class TableDictionary<RefMonCollect>;
extern template class TableDictionary<RefEqCollect>;
extern template class TableDictionary<RefEq2Collect>;
extern template class TableDictionary<RefMatCollect>;
extern template class TableDictionary<RefWpCollect>;
extern template class TableDictionary<RefSdCollect>;
extern template class TableDictionary<RefSkinPCollect>;
extern template class TableDictionary<RefWpPro>;
extern template class TableDictionary<RefSdPro>;
extern template class TableDictionary<RefItem>;
extern template class TableDictionary<RefSkill>;
extern template class TableDictionary<RefSkill_Passive>;
extern template class TableDictionary<RefFastquest>;
extern template class TableDictionary<RefMagicshop>;
extern template class TableDictionary<RefMagicshop2>;
extern template class TableDictionary<RefStage>;
extern template class TableDictionary<RefStageBoss>;
extern template class TableDictionary<RefStagePet>;
extern template class TableDictionary<RefStage4Nazaric>;
extern template class TableDictionary<RefStage5>;
extern template class TableDictionary<RefStage6>;
extern template class TableDictionary<RefStage7>;
extern template class TableDictionary<RefStage8>;
extern template class TableDictionary<RefStage9>;
extern template class TableDictionary<RefStage10>;
extern template class TableDictionary<RefStage11>;

class DataTableManager;

class DataTables {
 public:
  // Names every table; defined beside the loaders, where the records are complete.
  DataTables();
  ~DataTables();
  DataTables(const DataTables&) = delete;
  DataTables& operator=(const DataTables&) = delete;

  // ---- The tables, in load order, keyed by row id ----
  TableDictionary<RefLanguage> refLanguage;
  TableDictionary<RefInforText> refInforText;
  TableDictionary<RefWeapon> refWeapon;
  TableDictionary<RefShield> refShield;
  TableDictionary<Ref3Helmet> ref3Helmet;
  TableDictionary<Ref4Glove> ref4Glove;
  TableDictionary<Ref5Armor> ref5Armor;
  TableDictionary<Ref6Belt> ref6Belt;
  TableDictionary<Ref7Wing> ref7Wing;
  TableDictionary<Ref8Shoes> ref8Shoes;
  TableDictionary<Ref9Neckless> ref9Neckless;
  TableDictionary<Ref10Earring> ref10Earring;
  TableDictionary<Ref11Ring> ref11Ring;
  TableDictionary<Ref12Guarder> ref12Guarder;
  TableDictionary<Ref13Jewel> ref13Jewel;
  TableDictionary<Ref14Book> ref14Book;
  TableDictionary<Ref15Pet> ref15Pet;
  TableDictionary<Ref16Honor> ref16Honor;
  TableDictionary<RefSwordsoul> refSwordsoul;
  TableDictionary<RefTB> refTB;
  TableDictionary<Ref19Adv> ref19Adv;
  TableDictionary<RefArtipact> refArtipact;
  TableDictionary<RefSkin> refSkin;
  TableDictionary<RefSkinCollect> refSkinCollect;
  TableDictionary<RefMonCollect> refMonCollect;
  TableDictionary<RefEqCollect> refEqCollect;
  TableDictionary<RefEq2Collect> refEq2Collect;
  TableDictionary<RefMatCollect> refMatCollect;
  TableDictionary<RefWpCollect> refWpCollect;
  TableDictionary<RefSdCollect> refSdCollect;
  TableDictionary<RefSkinPCollect> refSkinPCollect;
  TableDictionary<RefWpPro> refWpPro;
  TableDictionary<RefSdPro> refSdPro;
  TableDictionary<RefWpPro> refSkinPro;
  TableDictionary<RefItem> refItem;
  TableDictionary<RefSkill> refSkill;
  TableDictionary<RefSkill_Passive> refSkillPassive;
  TableDictionary<RefFastquest> refFastquest;
  TableDictionary<RefMagicshop> refMagicshop;
  TableDictionary<RefMagicshop2> refMagicshop2;
  TableDictionary<RefStage> refStage;
  TableDictionary<RefStageBoss> refStageBoss;
  TableDictionary<RefStagePet> refStagePet;
  TableDictionary<RefStage4Nazaric> refStage4Nazaric;
  TableDictionary<RefStage5> refStage5;
  TableDictionary<RefStage6> refStage6;
  TableDictionary<RefStage7> refStage7;
  TableDictionary<RefStage8> refStage8;
  TableDictionary<RefStage9> refStage9;
  TableDictionary<RefStage10> refStage10;
  TableDictionary<RefStage11> refStage11;

  // ---- The text each table is read from (scene data) ----
  TextAsset csv_Language;
  TextAsset csv_Name;
  TextAsset csv_Weapon;
  TextAsset csv_2_Sd;
  TextAsset csv_3_helmet;
  TextAsset csv_4_glove;
  TextAsset csv_5_armor;
  TextAsset csv_6_belt;
  TextAsset csv_7_wing;
  TextAsset csv_8_shoes;
  TextAsset csv_9_neckless;
  TextAsset csv_10_earring;
  TextAsset csv_11_ring;
  TextAsset csv_12_guarder;
  TextAsset csv_13_jewel;
  TextAsset csv_14_book;
  TextAsset csv_15_pet;
  TextAsset csv_16_honor;
  TextAsset csv_17_swordsoul;
  TextAsset csv_18_tb;
  TextAsset csv_19_advanturer;
  TextAsset csv_21_artipact;
  TextAsset csv_skin;
  TextAsset csv_Skin_Collect;
  TextAsset csv_Mon_Collect;
  TextAsset csv_Eq_Collect;
  TextAsset csv_Eq2_Collect;
  TextAsset csv_Mat_Collect;
  TextAsset csv_Wp_Collect;
  TextAsset csv_Sd_Collect;
  TextAsset csv_SkinP_Collect;
  TextAsset csv_Wp_Pro;
  TextAsset csv_Sd_Pro;
  TextAsset csv_Skin_Pro;
  TextAsset csv_Item;
  TextAsset csv_skill;
  TextAsset csv_skillPassive;
  TextAsset csv_Fastquest;
  TextAsset csv_Magicshop;
  TextAsset csv_Magicshop2;
  TextAsset csv_Stage;
  TextAsset csv_BossRaid;
  TextAsset csv_StagePet;
  TextAsset csv_Stage4Nazaric;
  TextAsset csv_Stage5;
  TextAsset csv_Stage6;
  TextAsset csv_Stage7;
  TextAsset csv_Stage8;
  TextAsset csv_Stage9;
  TextAsset csv_Stage10;
  TextAsset csv_Stage11;

  // ---- Languages whose column the text lookups may return; English is always allowed ----
  bool EN = false;
  bool KR = false;
  bool JP = false;
  bool CN = false;
  bool CHA2 = false;
  bool FRANCE = false;
  bool SPAIN = false;
  bool GER = false;
  bool POR = false;
  bool RUA = false;

  // ---- Remote normal-mode stage table ----
  bool Down_By_Server = false;        // take the stage table from the spreadsheet export
  std::string URL_GSHEET_STAGE_WAVE;  // the spreadsheet's document id

  // Binds every table to its file of the content pack (ContentDirectory::TablesDirectory()).
  void BindShippedTables();
  // The file name each asset field is bound to by BindShippedTables, e.g. "Weapon.csv".
  static std::string ShippedFileName(std::string_view assetField);

  // The text of row l_num of a text table in the given language index: the empty text for an
  // index outside 0-9, English for a language switched off, the cell as it stands otherwise
  // (an empty cell stays empty). A row the table lacks throws TableKeyError.
  template <typename TextRecord>
  std::string TextIn(const TableDictionary<TextRecord>& table, int l_num, int language) const;

 protected:
  friend class DataTableManager;

  // Loads the tables before the normal-mode stage table (1 to 40), then those after it (42 to 51).
  void LoadTablesBeforeStage();
  void LoadTablesAfterStage();
  // Loads the shipped normal-mode stage table.
  void LoadShippedStage();
  // Replaces the normal-mode stage table by one read from a text. A text that breaks the
  // table rules throws TableLoadError and leaves the table as it was.
  void ReplaceStage(std::string_view text, std::string_view source);

  // Row readers, one per table; each reads one row's cells into its dictionary.
  void AddDictionaryRefLanguage(std::span<const std::string_view> str);
  void AddDictionaryRefInforText(std::span<const std::string_view> str);
  void AddDictionaryRefWeapon(std::span<const std::string_view> str);
  void AddDictionaryRefShield(std::span<const std::string_view> str);
  void AddDictionaryRef3Helmet(std::span<const std::string_view> str);
  void AddDictionaryRef4Glove(std::span<const std::string_view> str);
  void AddDictionaryRef5Armor(std::span<const std::string_view> str);
  void AddDictionaryRef6Belt(std::span<const std::string_view> str);
  void AddDictionaryRef7Wing(std::span<const std::string_view> str);
  void AddDictionaryRef8Shoes(std::span<const std::string_view> str);
  void AddDictionaryRef9Neckless(std::span<const std::string_view> str);
  void AddDictionaryRef10Earring(std::span<const std::string_view> str);
  void AddDictionaryRef11Ring(std::span<const std::string_view> str);
  void AddDictionaryRef12Guarder(std::span<const std::string_view> str);
  void AddDictionaryRef13Jewel(std::span<const std::string_view> str);
  void AddDictionaryRef14Book(std::span<const std::string_view> str);
  void AddDictionaryRef15Pet(std::span<const std::string_view> str);
  void AddDictionaryRef16Honor(std::span<const std::string_view> str);
  void AddDictionaryRefSwordsoul(std::span<const std::string_view> str);
  void AddDictionaryRefTB(std::span<const std::string_view> str);
  void AddDictionaryRef19Adv(std::span<const std::string_view> str);
  void AddDictionaryRefArtipact(std::span<const std::string_view> str);
  void AddDictionaryRefSkin(std::span<const std::string_view> str);
  void AddDictionaryRefSkinCollect(std::span<const std::string_view> str);
  void AddDictionaryRefMonCollect(std::span<const std::string_view> str);
  void AddDictionaryRefEqCollect(std::span<const std::string_view> str);
  void AddDictionaryRefEq2Collect(std::span<const std::string_view> str);
  void AddDictionaryRefMatCollect(std::span<const std::string_view> str);
  void AddDictionaryRefWpCollect(std::span<const std::string_view> str);
  void AddDictionaryRefSdCollect(std::span<const std::string_view> str);
  void AddDictionaryRefSkinPCollect(std::span<const std::string_view> str);
  void AddDictionaryRefWpPro(std::span<const std::string_view> str);
  void AddDictionaryRefSdPro(std::span<const std::string_view> str);
  void AddDictionaryRefSkinPro(std::span<const std::string_view> str);
  void AddDictionaryRefItem(std::span<const std::string_view> str);
  void AddDictionaryRefSkill(std::span<const std::string_view> str);
  void AddDictionaryRefSkillPassive(std::span<const std::string_view> str);
  void AddDictionaryRefFastquest(std::span<const std::string_view> str);
  void AddDictionaryRefMagicshop(std::span<const std::string_view> str);
  void AddDictionaryRefMagicshop2(std::span<const std::string_view> str);
  void AddDictionaryRefStage(std::span<const std::string_view> str);
  void AddDictionaryRefStageBoss(std::span<const std::string_view> str);
  void AddDictionaryRefStagePet(std::span<const std::string_view> str);
  void AddDictionaryRefStage4Nazaric(std::span<const std::string_view> str);
  void AddDictionaryRefStage5(std::span<const std::string_view> str);
  void AddDictionaryRefStage6(std::span<const std::string_view> str);
  void AddDictionaryRefStage7(std::span<const std::string_view> str);
  void AddDictionaryRefStage8(std::span<const std::string_view> str);
  void AddDictionaryRefStage9(std::span<const std::string_view> str);
  void AddDictionaryRefStage10(std::span<const std::string_view> str);
  void AddDictionaryRefStage11(std::span<const std::string_view> str);
};

template <typename TextRecord>
std::string DataTables::TextIn(const TableDictionary<TextRecord>& table, int l_num, int language) const {
  if (language < 0 || language > 9) return {};
  const TextRecord& row = table[l_num];
  switch (language) {
    case 1:
      return KR ? row.KO : row.EN;
    case 2:
      return JP ? row.JP : row.EN;
    case 3:
      return CN ? row.CN : row.EN;
    case 4:
      return CHA2 ? row.CHA2 : row.EN;
    case 5:
      return FRANCE ? row.FRANCE : row.EN;
    case 6:
      return SPAIN ? row.SPAIN : row.EN;
    case 7:
      return GER ? row.GER : row.EN;
    case 8:
      return POR ? row.POR : row.EN;
    case 9:
      return RUA ? row.RUA : row.EN;
    default:
      return row.EN;
  }
}
