#pragma once
// The 51 data tables of the game, in load order: the one place a table is named. The table set
// (core/tables/DataTables.h), its loads, its names, the files it is bound to and the compiled
// readers all expand this list, so a new table is one line here and a table's name cannot drift
// from its member.
//
//   TABLE(member, Record, file, reader, phase, compiled)
//     member    the dictionary of DataTables, and the name its lookups report (refWeapon)
//     Record    the record class of its rows, named in data/TableRecordsFwd.h
//     file      the shipped text: the asset field is csv_<file>, the file <file>.csv (csv_2_Sd, "2_Sd.csv")
//     reader    its row reader, DataTables::<reader>
//     phase     when DataTableManager loads it: BeforeStage, Stage (the normal-mode stage table,
//               which may be downloaded instead) or AfterStage
//     compiled  the DataTables_<compiled>Rows.cpp that compiles its dictionary and row reader
//               (Equipment, Collections, Stages), or Shared: its record is another table's,
//               compiled with that table
#define SW_DATA_TABLES(TABLE)                                                                                    \
  TABLE(refLanguage, RefLanguage, Language, AddDictionaryRefLanguage, BeforeStage, Equipment)                    \
  TABLE(refInforText, RefInforText, Name, AddDictionaryRefInforText, BeforeStage, Equipment)                     \
  TABLE(refWeapon, RefWeapon, Weapon, AddDictionaryRefWeapon, BeforeStage, Equipment)                            \
  TABLE(refShield, RefShield, 2_Sd, AddDictionaryRefShield, BeforeStage, Equipment)                              \
  TABLE(ref3Helmet, Ref3Helmet, 3_helmet, AddDictionaryRef3Helmet, BeforeStage, Equipment)                       \
  TABLE(ref4Glove, Ref4Glove, 4_glove, AddDictionaryRef4Glove, BeforeStage, Equipment)                           \
  TABLE(ref5Armor, Ref5Armor, 5_armor, AddDictionaryRef5Armor, BeforeStage, Equipment)                           \
  TABLE(ref6Belt, Ref6Belt, 6_belt, AddDictionaryRef6Belt, BeforeStage, Equipment)                               \
  TABLE(ref7Wing, Ref7Wing, 7_wing, AddDictionaryRef7Wing, BeforeStage, Equipment)                               \
  TABLE(ref8Shoes, Ref8Shoes, 8_shoes, AddDictionaryRef8Shoes, BeforeStage, Equipment)                           \
  TABLE(ref9Neckless, Ref9Neckless, 9_neckless, AddDictionaryRef9Neckless, BeforeStage, Equipment)               \
  TABLE(ref10Earring, Ref10Earring, 10_earring, AddDictionaryRef10Earring, BeforeStage, Equipment)               \
  TABLE(ref11Ring, Ref11Ring, 11_ring, AddDictionaryRef11Ring, BeforeStage, Equipment)                           \
  TABLE(ref12Guarder, Ref12Guarder, 12_guarder, AddDictionaryRef12Guarder, BeforeStage, Equipment)               \
  TABLE(ref13Jewel, Ref13Jewel, 13_jewel, AddDictionaryRef13Jewel, BeforeStage, Equipment)                       \
  TABLE(ref14Book, Ref14Book, 14_book, AddDictionaryRef14Book, BeforeStage, Equipment)                           \
  TABLE(ref15Pet, Ref15Pet, 15_pet, AddDictionaryRef15Pet, BeforeStage, Equipment)                               \
  TABLE(ref16Honor, Ref16Honor, 16_honor, AddDictionaryRef16Honor, BeforeStage, Equipment)                       \
  TABLE(refSwordsoul, RefSwordsoul, 17_swordsoul, AddDictionaryRefSwordsoul, BeforeStage, Equipment)             \
  TABLE(refTB, RefTB, 18_tb, AddDictionaryRefTB, BeforeStage, Equipment)                                         \
  TABLE(ref19Adv, Ref19Adv, 19_advanturer, AddDictionaryRef19Adv, BeforeStage, Equipment)                        \
  TABLE(refArtipact, RefArtipact, 21_artipact, AddDictionaryRefArtipact, BeforeStage, Equipment)                 \
  TABLE(refSkin, RefSkin, skin, AddDictionaryRefSkin, BeforeStage, Collections)                                  \
  TABLE(refSkinCollect, RefSkinCollect, Skin_Collect, AddDictionaryRefSkinCollect, BeforeStage, Collections)     \
  TABLE(refMonCollect, RefMonCollect, Mon_Collect, AddDictionaryRefMonCollect, BeforeStage, Collections)         \
  TABLE(refEqCollect, RefEqCollect, Eq_Collect, AddDictionaryRefEqCollect, BeforeStage, Collections)             \
  TABLE(refEq2Collect, RefEq2Collect, Eq2_Collect, AddDictionaryRefEq2Collect, BeforeStage, Collections)         \
  TABLE(refMatCollect, RefMatCollect, Mat_Collect, AddDictionaryRefMatCollect, BeforeStage, Collections)         \
  TABLE(refWpCollect, RefWpCollect, Wp_Collect, AddDictionaryRefWpCollect, BeforeStage, Collections)             \
  TABLE(refSdCollect, RefSdCollect, Sd_Collect, AddDictionaryRefSdCollect, BeforeStage, Collections)             \
  TABLE(refSkinPCollect, RefSkinPCollect, SkinP_Collect, AddDictionaryRefSkinPCollect, BeforeStage, Collections) \
  TABLE(refWpPro, RefWpPro, Wp_Pro, AddDictionaryRefWpPro, BeforeStage, Collections)                             \
  TABLE(refSdPro, RefSdPro, Sd_Pro, AddDictionaryRefSdPro, BeforeStage, Collections)                             \
  TABLE(refSkinPro, RefWpPro, Skin_Pro, AddDictionaryRefSkinPro, BeforeStage, Shared)                            \
  TABLE(refItem, RefItem, Item, AddDictionaryRefItem, BeforeStage, Collections)                                  \
  TABLE(refSkill, RefSkill, skill, AddDictionaryRefSkill, BeforeStage, Collections)                              \
  TABLE(refSkillPassive, RefSkill_Passive, skillPassive, AddDictionaryRefSkillPassive, BeforeStage, Collections) \
  TABLE(refFastquest, RefFastquest, Fastquest, AddDictionaryRefFastquest, BeforeStage, Collections)              \
  TABLE(refMagicshop, RefMagicshop, Magicshop, AddDictionaryRefMagicshop, BeforeStage, Collections)              \
  TABLE(refMagicshop2, RefMagicshop2, Magicshop2, AddDictionaryRefMagicshop2, BeforeStage, Collections)          \
  TABLE(refStage, RefStage, Stage, AddDictionaryRefStage, Stage, Stages)                                         \
  TABLE(refStageBoss, RefStageBoss, BossRaid, AddDictionaryRefStageBoss, AfterStage, Stages)                     \
  TABLE(refStagePet, RefStagePet, StagePet, AddDictionaryRefStagePet, AfterStage, Stages)                        \
  TABLE(refStage4Nazaric, RefStage4Nazaric, Stage4Nazaric, AddDictionaryRefStage4Nazaric, AfterStage, Stages)    \
  TABLE(refStage5, RefStage5, Stage5, AddDictionaryRefStage5, AfterStage, Stages)                                \
  TABLE(refStage6, RefStage6, Stage6, AddDictionaryRefStage6, AfterStage, Stages)                                \
  TABLE(refStage7, RefStage7, Stage7, AddDictionaryRefStage7, AfterStage, Stages)                                \
  TABLE(refStage8, RefStage8, Stage8, AddDictionaryRefStage8, AfterStage, Stages)                                \
  TABLE(refStage9, RefStage9, Stage9, AddDictionaryRefStage9, AfterStage, Stages)                                \
  TABLE(refStage10, RefStage10, Stage10, AddDictionaryRefStage10, AfterStage, Stages)                            \
  TABLE(refStage11, RefStage11, Stage11, AddDictionaryRefStage11, AfterStage, Stages)
