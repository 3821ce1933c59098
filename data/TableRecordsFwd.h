#pragma once
// The names of the 51 table records, without their fields: enough to hold a table of them
// (core/tables/DataTables.h). A source that reads a table's rows includes that record's own
// header and reads the table through core/tables/TableOf.h. The records that share one layout are named here, each
// table its own type; their layouts are in the headers beside each group.

// data/TextRow.h
enum class TextTable { Language, InforText };
template <TextTable Table>
class TextRow;
using RefLanguage = TextRow<TextTable::Language>;
using RefInforText = TextRow<TextTable::InforText>;

// One header each, data/RefWeapon.h and so on.
class RefWeapon;
class RefShield;
class Ref3Helmet;
class Ref4Glove;
class Ref5Armor;
class Ref6Belt;
class Ref7Wing;
class Ref8Shoes;
class Ref9Neckless;
class Ref10Earring;
class Ref11Ring;
class Ref12Guarder;
class Ref13Jewel;
class Ref14Book;
class Ref15Pet;
class Ref16Honor;
class RefSwordsoul;
class RefTB;
class Ref19Adv;
class RefArtipact;
class RefSkin;
class RefSkinCollect;
class RefMatCollect;
class RefItem;
class RefSkill;
class RefSkill_Passive;
class RefFastquest;
class RefMagicshop;
class RefMagicshop2;
class RefStage;

// data/EquipmentCollectionRow.h
template <int Set>
class EquipmentCollectionRow;
using RefEqCollect = EquipmentCollectionRow<1>;
using RefEq2Collect = EquipmentCollectionRow<2>;

// data/CountCollectionRow.h
enum class CountTable { MonCollect, WpCollect, SdCollect, SkinPCollect, WpPro, SdPro };
template <CountTable Table>
class CountCollectionRow;
using RefMonCollect = CountCollectionRow<CountTable::MonCollect>;
using RefWpCollect = CountCollectionRow<CountTable::WpCollect>;
using RefSdCollect = CountCollectionRow<CountTable::SdCollect>;
using RefSkinPCollect = CountCollectionRow<CountTable::SkinPCollect>;
// The weapon's and the skin's proficiency steps share this record.
using RefWpPro = CountCollectionRow<CountTable::WpPro>;
using RefSdPro = CountCollectionRow<CountTable::SdPro>;

// data/StageEquipmentDropRow.h
template <int Mode>
class StageEquipmentDropRow;
using RefStageBoss = StageEquipmentDropRow<1>;
using RefStagePet = StageEquipmentDropRow<2>;

// data/StageExtraDropsRow.h
template <int Mode>
class StageExtraDropsRow;
using RefStage4Nazaric = StageExtraDropsRow<4>;
using RefStage5 = StageExtraDropsRow<5>;
using RefStage10 = StageExtraDropsRow<10>;
using RefStage11 = StageExtraDropsRow<11>;

// data/StageFiveMonsterRow.h
template <int Mode>
class StageFiveMonsterRow;
using RefStage6 = StageFiveMonsterRow<6>;
using RefStage7 = StageFiveMonsterRow<7>;
using RefStage8 = StageFiveMonsterRow<8>;
using RefStage9 = StageFiveMonsterRow<9>;
