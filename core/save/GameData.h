/*
 * Keeps the saved game as one macro list and turns that list into code twice: once to declare the
 * members of a struct, once to hand each of them to a caller's function. Because both expansions
 * read the same list, a new entry gets its storage, its default value, its part in the comparison
 * and its visit together, in the same order. The record has no behaviour beyond this: the save
 * service holds one instance, subsystems edit it in place, storing passes the whole record to the
 * encrypted store, and loading assigns a whole new one over it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/GameDataFwd.h"
#include "core/save/SaveArray.h"

// Every member of the save record, in stored order (the order of the JSON text). This list is the
// only place the members are named: the record, its writer, its reader and the tests all expand it.
//   FIELD(no, type, name)          a scalar: int32, int64, double, float, bool or SaveString
//   ARRAY(no, type, name, length)  a SaveArray<type> of the constructor's length
// `no` is the member's position, 1 to 284.
#define SW_GAMEDATA_MEMBERS(FIELD, ARRAY)                   \
  FIELD(1, std::int32_t, Season)                            \
  FIELD(2, SaveString, UserName)                            \
  FIELD(3, SaveString, User_ID)                             \
  FIELD(4, std::int32_t, playerLevel)                       \
  FIELD(5, double, playerExp)                               \
  FIELD(6, std::int32_t, gem)                               \
  FIELD(7, double, gold)                                    \
  FIELD(8, double, sliver)                                  \
  FIELD(9, double, mileage)                                 \
  FIELD(10, double, ruby)                                   \
  FIELD(11, double, magic_stone)                            \
  FIELD(12, std::int32_t, Sp)                               \
  ARRAY(13, std::int32_t, Staus_Abiliy, 10)                 \
  ARRAY(14, std::int32_t, Box_Have, 50)                     \
  FIELD(15, double, Infor_PlayTime)                         \
  FIELD(16, std::int32_t, Infor_KillMonster)                \
  FIELD(17, std::int32_t, Infor_ClearNumber)                \
  FIELD(18, std::int32_t, Infor_ViewVideo)                  \
  FIELD(19, std::int32_t, Infor_Upgrade_Wp)                 \
  FIELD(20, std::int32_t, Infor_Upgrade_Sd)                 \
  ARRAY(21, std::int32_t, Ability_Lv, 100)                  \
  ARRAY(22, std::int32_t, Skill_Rare, 6)                    \
  ARRAY(23, std::int32_t, Skill_Lv, 6)                      \
  ARRAY(24, bool, Skill_Jewel_1, 6)                         \
  ARRAY(25, bool, Skill_Jewel_2, 6)                         \
  ARRAY(26, bool, Skill_Jewel_3, 6)                         \
  ARRAY(27, bool, Skill_Jewel_4, 6)                         \
  ARRAY(28, bool, Skill_Jewel_5, 6)                         \
  ARRAY(29, bool, Skill_Passive, 200)                       \
  ARRAY(30, bool, Skin_Bool, 200)                           \
  ARRAY(31, std::int32_t, Skin_Have, 200)                   \
  ARRAY(32, bool, Skin_Book, 200)                           \
  FIELD(33, std::int32_t, Equiped_Skin)                     \
  ARRAY(34, std::int32_t, Inven_Weapon_Index, 100)          \
  ARRAY(35, std::int32_t, Inven_Weapon_Plus, 100)           \
  ARRAY(36, std::int32_t, Inven_Weapon_Break, 100)          \
  ARRAY(37, bool, Inven_Weapon_Lock, 100)                   \
  ARRAY(38, bool, Weapon_Book, 200)                         \
  ARRAY(39, bool, Weapon_Bool, 200)                         \
  ARRAY(40, std::int32_t, Inven_Shield_Index, 100)          \
  ARRAY(41, std::int32_t, Inven_Shield_Plus, 100)           \
  ARRAY(42, std::int32_t, Inven_Shield_Break, 100)          \
  ARRAY(43, bool, Inven_Shield_Lock, 100)                   \
  ARRAY(44, bool, Shield_Book, 200)                         \
  ARRAY(45, bool, Shield_Bool, 200)                         \
  FIELD(46, std::int32_t, Equiped_3_Helmet)                 \
  ARRAY(47, bool, Eq_3_Helmet_Bool, 200)                    \
  ARRAY(48, std::int32_t, Eq_3_Helmet_Plus, 200)            \
  ARRAY(49, bool, Eq_3_Helmet_Book, 200)                    \
  ARRAY(50, std::int32_t, Eq_3_Have, 200)                   \
  FIELD(51, std::int32_t, Equiped_4_Glove)                  \
  ARRAY(52, bool, Eq_4_Glove_Bool, 200)                     \
  ARRAY(53, std::int32_t, Eq_4_Glove_Plus, 200)             \
  ARRAY(54, bool, Eq_4_Glove_Book, 200)                     \
  ARRAY(55, std::int32_t, Eq_4_Have, 200)                   \
  FIELD(56, std::int32_t, Equiped_5_Armor)                  \
  ARRAY(57, bool, Eq_5_Armor_Bool, 200)                     \
  ARRAY(58, std::int32_t, Eq_5_Armor_Plus, 200)             \
  ARRAY(59, bool, Eq_5_Armor_Book, 200)                     \
  ARRAY(60, std::int32_t, Eq_5_Have, 200)                   \
  FIELD(61, std::int32_t, Equiped_6_Belt)                   \
  ARRAY(62, bool, Eq_6_Belt_Bool, 200)                      \
  ARRAY(63, std::int32_t, Eq_6_Belt_Plus, 200)              \
  ARRAY(64, bool, Eq_6_Belt_Book, 200)                      \
  ARRAY(65, std::int32_t, Eq_6_Have, 200)                   \
  FIELD(66, std::int32_t, Equiped_7_Wing)                   \
  ARRAY(67, bool, Eq_7_Wing_Bool, 200)                      \
  ARRAY(68, std::int32_t, Eq_7_Wing_Plus, 200)              \
  ARRAY(69, bool, Eq_7_Wing_Book, 200)                      \
  ARRAY(70, std::int32_t, Eq_7_Have, 200)                   \
  FIELD(71, std::int32_t, Equiped_8_Shoes)                  \
  ARRAY(72, bool, Eq_8_Shoes_Bool, 200)                     \
  ARRAY(73, std::int32_t, Eq_8_Shoes_Plus, 200)             \
  ARRAY(74, bool, Eq_8_Shoes_Book, 200)                     \
  ARRAY(75, std::int32_t, Eq_8_Have, 200)                   \
  FIELD(76, std::int32_t, Equiped_9_Kneck)                  \
  ARRAY(77, bool, Eq_9_Kneck_Bool, 200)                     \
  ARRAY(78, std::int32_t, Eq_9_Kneck_Plus, 200)             \
  ARRAY(79, bool, Eq_9_Kneck_Book, 200)                     \
  ARRAY(80, std::int32_t, Eq_9_Have, 200)                   \
  FIELD(81, std::int32_t, Equiped_10_Earing)                \
  ARRAY(82, bool, Eq_10_Earing_Bool, 200)                   \
  ARRAY(83, std::int32_t, Eq_10_Earing_Plus, 200)           \
  ARRAY(84, bool, Eq_10_Earing_Book, 200)                   \
  ARRAY(85, std::int32_t, Eq_10_Have, 200)                  \
  FIELD(86, std::int32_t, Equiped_11_Ring)                  \
  ARRAY(87, bool, Eq_11_Ring_Bool, 200)                     \
  ARRAY(88, std::int32_t, Eq_11_Ring_Plus, 200)             \
  ARRAY(89, bool, Eq_11_Ring_Book, 200)                     \
  ARRAY(90, std::int32_t, Eq_11_Have, 200)                  \
  FIELD(91, std::int32_t, Equiped_12_Guarder)               \
  ARRAY(92, bool, Eq_12_Guarder_Bool, 200)                  \
  ARRAY(93, std::int32_t, Eq_12_Guarder_Plus, 200)          \
  ARRAY(94, bool, Eq_12_Guarder_Book, 200)                  \
  ARRAY(95, std::int32_t, Eq_12_Have, 200)                  \
  FIELD(96, std::int32_t, Equiped_13_Jewel)                 \
  ARRAY(97, bool, Eq_13_Jewel_Bool, 200)                    \
  ARRAY(98, std::int32_t, Eq_13_Jewel_Plus, 200)            \
  ARRAY(99, bool, Eq_13_Jewel_Book, 200)                    \
  ARRAY(100, std::int32_t, Eq_13_Have, 200)                 \
  FIELD(101, std::int32_t, Equiped_14_MagicBook)            \
  ARRAY(102, bool, Eq_14_MagicBook_Bool, 200)               \
  ARRAY(103, std::int32_t, Eq_14_MagicBook_Plus, 200)       \
  ARRAY(104, bool, Eq_14_MagicBook_Book, 200)               \
  ARRAY(105, std::int32_t, Eq_14_Have, 200)                 \
  FIELD(106, std::int32_t, Equiped_15_Pet)                  \
  ARRAY(107, bool, Eq_15_Pet_Bool, 200)                     \
  ARRAY(108, std::int32_t, Eq_15_Pet_Plus, 200)             \
  ARRAY(109, bool, Eq_15_Pet_Book, 200)                     \
  ARRAY(110, std::int32_t, Eq_15_Have, 200)                 \
  FIELD(111, std::int32_t, Equiped_16_Honor)                \
  ARRAY(112, bool, Eq_16_Honor_Bool, 200)                   \
  ARRAY(113, std::int32_t, Eq_16_Honor_Plus, 200)           \
  ARRAY(114, bool, Eq_16_Honor_Book, 200)                   \
  ARRAY(115, std::int32_t, Eq_16_Have, 200)                 \
  ARRAY(116, bool, Artipact_Bool, 500)                      \
  ARRAY(117, std::int32_t, Artipact_Have, 500)              \
  ARRAY(118, bool, Artipact_Book, 500)                      \
  ARRAY(119, double, Material_Have, 100)                    \
  ARRAY(120, std::int32_t, Potion_Have, 10)                 \
  ARRAY(121, std::int32_t, Potion_Have_Warehouse, 10)       \
  ARRAY(122, std::int32_t, Now_Ticket, 10)                  \
  ARRAY(123, float, Ticket_Time, 10)                        \
  ARRAY(124, std::int32_t, Max_stageclear, 20)              \
  FIELD(125, std::int32_t, Max_Chapter)                     \
  ARRAY(126, std::int32_t, Star_Dungeon_0_Normal, 500)      \
  ARRAY(127, bool, Star_Reward_Star_10_Normal, 50)          \
  ARRAY(128, bool, Star_Reward_Star_20_Normal, 50)          \
  ARRAY(129, bool, Star_Reward_Star_30_Normal, 50)          \
  ARRAY(130, float, LastTime_Buff, 20)                      \
  ARRAY(131, float, LastTime_Etc, 10)                       \
  ARRAY(132, std::int32_t, material_etc, 100)               \
  ARRAY(133, std::int32_t, INAPP, 20)                       \
  FIELD(134, std::int32_t, INAPP_BUY)                       \
  ARRAY(135, bool, GOALPACK_END, 20)                        \
  FIELD(136, bool, SYS_AUTOSKILL)                           \
  ARRAY(137, bool, Tutorial_Unlock_InGame, 200)             \
  FIELD(138, std::int32_t, Tutorial_Number)                 \
  FIELD(139, bool, FIRST_CRAFT_WP)                          \
  FIELD(140, bool, FIRST_GET_SKIN)                          \
  FIELD(141, bool, FIRST_GET_SKIN_RARE)                     \
  FIELD(142, bool, FIRST_GET_WP)                            \
  FIELD(143, bool, FIRST_GET_SD)                            \
  ARRAY(144, bool, Red_On_Equipment, 17)                    \
  ARRAY(145, bool, Red_On_Skins, 7)                         \
  ARRAY(146, std::int32_t, Magic_Shop_Index, 6)             \
  ARRAY(147, std::int32_t, Magic_Shop_Numb, 6)              \
  ARRAY(148, bool, Magic_Shop_Buyed, 6)                     \
  ARRAY(149, bool, Quest_Gift, 200)                         \
  ARRAY(150, bool, Quest_LV_Quest_End_Level, 500)           \
  ARRAY(151, std::int32_t, QuestLv, 100)                    \
  ARRAY(152, std::int32_t, QuestLv_Normal, 100)             \
  ARRAY(153, std::int32_t, Quest_Daily_Value, 100)          \
  ARRAY(154, bool, Quest_Daily_End, 100)                    \
  FIELD(155, std::int32_t, Now_Day)                         \
  ARRAY(156, bool, Get_Reward_7_Day, 7)                     \
  FIELD(157, std::int64_t, Saved_7_Day_Time_long)           \
  FIELD(158, std::int64_t, Saved_Time_Offline)              \
  FIELD(159, bool, Offline_Working)                         \
  FIELD(160, float, Delay_Stream_7Day)                      \
  FIELD(161, float, Delay_Stream_Mine)                      \
  FIELD(162, bool, First_7Day)                              \
  FIELD(163, bool, First_Mine)                              \
  FIELD(164, bool, First_Upgrade_Wp)                        \
  ARRAY(165, bool, Weapon_Collection_8, 200)                \
  ARRAY(166, bool, Weapon_Collection_9, 200)                \
  ARRAY(167, bool, Weapon_Collection_10, 200)               \
  ARRAY(168, bool, Shield_Collection_6, 200)                \
  ARRAY(169, bool, Shield_Collection_7, 200)                \
  ARRAY(170, bool, Shield_Collection_8, 200)                \
  ARRAY(171, float, Random_Numb, 100)                       \
  FIELD(172, std::int32_t, Random_Numb_Num)                 \
  FIELD(173, bool, Logined_Once)                            \
  FIELD(174, std::int32_t, MERGE_NUM)                       \
  FIELD(175, std::int32_t, DAY7_GET_NUM)                    \
  FIELD(176, float, Delay_Stream_Cloud)                     \
  ARRAY(177, std::int32_t, KILL_MON, 500)                   \
  FIELD(178, std::int32_t, Cloud_Load_Today)                \
  FIELD(179, std::int32_t, Cloud_Load_Total_Numb)           \
  ARRAY(180, std::int32_t, TICKET_DAILY_USED, 20)           \
  ARRAY(181, bool, MONSTER_COLLECTION, 500)                 \
  ARRAY(182, std::int32_t, MONSTER_COLLECTION_LV, 500)      \
  ARRAY(183, bool, WP_COLLECTION, 200)                      \
  ARRAY(184, bool, EQ_COLLECTION, 200)                      \
  ARRAY(185, bool, MATERIAL_COLLECTION, 500)                \
  ARRAY(186, std::int32_t, MATERIAL_COLLECTION_LV, 500)     \
  FIELD(187, std::int32_t, VIP_IAP)                         \
  FIELD(188, std::int32_t, Equiped_17_Swordsoul)            \
  ARRAY(189, bool, Eq_17_Swordsoul_Bool, 200)               \
  ARRAY(190, std::int32_t, Eq_17_Swordsoul_Plus, 200)       \
  ARRAY(191, bool, Eq_17_Swordsoul_Book, 200)               \
  ARRAY(192, std::int32_t, Eq_17_Swordsoul_Have, 200)       \
  FIELD(193, std::int32_t, Equiped_18_Tb)                   \
  ARRAY(194, bool, Eq_18_Tb_Bool, 100)                      \
  ARRAY(195, std::int32_t, Eq_18_Tb_Plus, 100)              \
  ARRAY(196, bool, Eq_18_Tb_Book, 100)                      \
  ARRAY(197, std::int32_t, Eq_18_Tb_Have, 100)              \
  FIELD(198, std::int32_t, TB_DRAW_LV)                      \
  FIELD(199, std::int32_t, TB_DRAW_EXP)                     \
  ARRAY(200, bool, Oneday_Shop_Buyed, 100)                  \
  ARRAY(201, std::int32_t, Eq_15_Pet_Level, 200)            \
  ARRAY(202, std::int32_t, Eq_15_Pet_Exp, 200)              \
  ARRAY(203, bool, Fast_Quest, 100)                         \
  FIELD(204, std::int32_t, Fast_Quest_Now_index)            \
  ARRAY(205, std::int32_t, Fast_Quest_Now_Value, 100)       \
  ARRAY(206, bool, Bool_Advanturer, 100)                    \
  FIELD(207, std::int32_t, Now_Advanturer)                  \
  ARRAY(208, bool, MONSTER_SOUL_COLLECTION, 500)            \
  ARRAY(209, std::int32_t, MONSTER_SOUL_COLLECTION_LV, 500) \
  ARRAY(210, std::int32_t, MONSTER_SOUL_MATERIAL, 500)      \
  FIELD(211, std::int32_t, Equiped_Monster_Soul)            \
  ARRAY(212, std::int32_t, Skin_Lv, 200)                    \
  FIELD(213, std::int32_t, Reward_Ads_View)                 \
  ARRAY(214, std::int32_t, Eq_17_Soul_Level, 200)           \
  ARRAY(215, std::int32_t, Eq_17_Soul_Exp, 200)             \
  ARRAY(216, std::int32_t, Eq_1_Wp_Level, 500)              \
  ARRAY(217, std::int32_t, Eq_1_Wp_Exp, 500)                \
  ARRAY(218, std::int32_t, Eq_2_Sd_Level, 500)              \
  ARRAY(219, std::int32_t, Eq_2_Sd_Exp, 500)                \
  ARRAY(220, std::int32_t, Eq_Skin_Level, 200)              \
  ARRAY(221, std::int32_t, Eq_Skin_Exp, 200)                \
  ARRAY(222, std::int32_t, Equiped_20_Rune, 5)              \
  ARRAY(223, bool, Eq_20_Rune_Bool, 1000)                   \
  ARRAY(224, std::int32_t, Eq_20_Rune_Lv, 1000)             \
  ARRAY(225, bool, Eq_20_Rune_Book, 1000)                   \
  ARRAY(226, std::int32_t, Eq_20_Rune_Have, 1000)           \
  ARRAY(227, bool, Eq_20_Locked, 1000)                      \
  ARRAY(228, std::int32_t, Eq_20_Rune_Plus, 1000)           \
  FIELD(229, std::int32_t, Power)                           \
  ARRAY(230, bool, GOALPACK_2_END, 20)                      \
  ARRAY(231, bool, GOALPACK_3_END, 20)                      \
  ARRAY(232, bool, GOALPACK_4_END, 20)                      \
  ARRAY(233, bool, GOALPACK_5_END, 20)                      \
  ARRAY(234, double, Wp_Break_Soul, 200)                    \
  ARRAY(235, bool, WP_Break_COLLECTION, 200)                \
  ARRAY(236, std::int32_t, WP_Break_COLLECTION_LV, 200)     \
  ARRAY(237, double, Sd_Break_Soul, 200)                    \
  ARRAY(238, bool, SD_Break_COLLECTION, 200)                \
  ARRAY(239, std::int32_t, SD_Break_COLLECTION_LV, 200)     \
  ARRAY(240, double, Eq_Soul_Rare, 20)                      \
  ARRAY(241, bool, Skin_Piece_COLLECTION, 200)              \
  ARRAY(242, std::int32_t, Skin_Piece_COLLECTION_LV, 200)   \
  ARRAY(243, std::int32_t, Skill_Lv_Passive, 200)           \
  ARRAY(244, std::int32_t, Avator_Piece, 500)               \
  FIELD(245, std::int32_t, Infor_Draw_Eq)                   \
  FIELD(246, std::int32_t, Infor_Craft_Eq)                  \
  FIELD(247, std::int32_t, Infor_Upgrade_Eq)                \
  FIELD(248, std::int32_t, Infor_Break_Eq)                  \
  ARRAY(249, bool, Skill_Passive_2, 100)                    \
  ARRAY(250, std::int32_t, Skill_Lv_Passive_2_1, 100)       \
  ARRAY(251, std::int32_t, Skill_Lv_Passive_2_2, 100)       \
  ARRAY(252, std::int32_t, Skill_Lv_Passive_2_3, 100)       \
  ARRAY(253, bool, GOALPACK_1_FREE_END, 20)                 \
  ARRAY(254, bool, GOALPACK_2_FREE_END, 20)                 \
  ARRAY(255, bool, GOALPACK_3_FREE_END, 20)                 \
  ARRAY(256, bool, GOALPACK_4_FREE_END, 20)                 \
  ARRAY(257, bool, GOALPACK_5_FREE_END, 20)                 \
  ARRAY(258, bool, Eq_13_Charm_Bool, 1000)                  \
  ARRAY(259, bool, Eq_13_Charm_Book, 1000)                  \
  ARRAY(260, bool, Eq_13_Charm_Equiped, 1000)               \
  ARRAY(261, std::int32_t, Eq_13_Charm_Plus, 1000)          \
  ARRAY(262, std::int32_t, Eq_13_Charm_Have, 1000)          \
  ARRAY(263, std::int32_t, Potion_Lv, 10)                   \
  ARRAY(264, std::int32_t, Potion_Plus, 10)                 \
  ARRAY(265, std::int32_t, Potion_Rare, 10)                 \
  ARRAY(266, bool, Potion_Jewel_0_Red, 6)                   \
  ARRAY(267, bool, Potion_Jewel_1_Green, 6)                 \
  ARRAY(268, bool, Potion_Jewel_2_Pupple, 6)                \
  ARRAY(269, bool, Potion_Jewel_3_Blue, 6)                  \
  ARRAY(270, std::int32_t, Equiped_21_Artifact, 10)         \
  ARRAY(271, std::int32_t, Artipact_Plus, 500)              \
  ARRAY(272, bool, Book_Advanturer, 100)                    \
  ARRAY(273, std::int32_t, TICKET_DAILY_BUYED, 20)          \
  ARRAY(274, std::int32_t, Weapon_Pro_Level, 200)           \
  ARRAY(275, float, Weapon_Pro_Exp, 200)                    \
  ARRAY(276, std::int32_t, Shield_Pro_Level, 200)           \
  ARRAY(277, float, Shield_Pro_Exp, 200)                    \
  ARRAY(278, std::int32_t, Skin_Pro_Level, 200)             \
  ARRAY(279, float, Skin_Pro_Exp, 200)                      \
  ARRAY(280, std::int32_t, Soul_Pro_Level, 200)             \
  ARRAY(281, float, Soul_Pro_Exp, 200)                      \
  ARRAY(282, std::int32_t, Pet_Pro_Level, 200)              \
  ARRAY(283, float, Pet_Pro_Exp, 200)                       \
  FIELD(284, float, Infor_Total_PlayTime)

// The whole saved game. Plain data: subsystems edit the members in place and then ask the save
// service to store it. Reach it through the save service each time (a load replaces it).
struct GameData {
// The list calls one helper macro per kind of entry, so FIELD(4, std::int32_t, playerLevel)
// becomes std::int32_t playerLevel{}; here. The empty braces matter: without them a number or bool
// of a record made on the stack would start indeterminate, and BuildStartingRecord, which sets
// only the members a new game needs, counts on the others being zero. The helper ignores `no`, so
// the place of an entry in the list, not its number, decides the order of the members. A type with
// a comma in it would split into two macro arguments; give such a type an alias first.
#define SW_GAMEDATA_DECLARE_FIELD(no, type, name) type name{};
// ARRAY(22, std::int32_t, Skill_Rare, 6) becomes SaveArray<std::int32_t> Skill_Rare{"Skill_Rare",
// 6}; because #name turns the identifier into text, the array is given its own name, and renaming
// a member changes that text too. The length is a constructor argument and not part of the type,
// so arrays of 6 and of 100 ints have the same type and the compiler does not tell them apart.
// Callers rely on these lengths: the save service keeps boss coins at index 99 of Material_Have,
// its last slot of 100, and to_RedOn_Equipments compares its index with Length(), 17, so 16 is the
// highest it writes.
#define SW_GAMEDATA_DECLARE_ARRAY(no, type, name, length) SaveArray<type> name{#name, length};
  // The entries have no separators between them, so each helper must bring its own closing
  // semicolon. C++ initialises members in the order declared here, Season first and
  // Infor_Total_PlayTime last. The helpers are undefined right after use, while the list macro
  // stays defined for the other code that expands it. Putting an entry in the middle moves each
  // later member in the stored order. Adding one at the end needs a backslash on the line that was
  // last, and MemberCount is a separate literal, so it has to be raised by hand, from 284 to 285
  // for one new member.
  SW_GAMEDATA_MEMBERS(SW_GAMEDATA_DECLARE_FIELD, SW_GAMEDATA_DECLARE_ARRAY)
#undef SW_GAMEDATA_DECLARE_FIELD
#undef SW_GAMEDATA_DECLARE_ARRAY

  static constexpr int MemberCount = 284;

  // Arrays at their lengths and all zero, false or null, except the worn skin.
  GameData() { Equiped_Skin = 1; }

  // Compares member by member in declaration order and stops at the first difference; a new list
  // entry joins in without any edit here, provided its type has an == of its own. C++20 derives !=
  // from it. The scalar floats and doubles are compared exactly, with no tolerance, and a NaN in
  // one of them makes a record unequal even to its own copy. The timers count as well: OnFrame
  // adds the frame's time to members such as Infor_PlayTime, so copies taken a few frames apart
  // normally differ although the player changed nothing.
  bool operator==(const GameData&) const = default;

  // Calls visit(name, member) for every member in stored order; `member` is a reference to the
  // scalar or SaveArray, const when `record` is.
  template <class Record, class Visit>
  static void ForEachMember(Record& record, Visit&& visit) {
// FIELD(7, double, gold) becomes visit(std::string_view("gold"), record.gold); so the expansion
// needs variables called `record` and `visit` in scope. The view points at a string literal, which
// lives as long as the program, so a visitor may keep it after the walk. The name is the
// identifier itself, so renaming a member changes what visitors see. The entry's type is not
// passed on: the visitor gets it from the argument, and must accept each scalar type in the list.
// Take the value by its own type: an int64 such as Saved_Time_Offline turned into a double is no
// longer exact above 2^53.
#define SW_GAMEDATA_VISIT_FIELD(no, type, name) visit(std::string_view(#name), record.name);
// The body matches the scalar helper; a second macro is needed because an ARRAY entry has four
// arguments and a FIELD entry three. An array is visited whole, in one call: Red_On_Equipment
// arrives once as a SaveArray<bool>, not as 17 separate bools, and going through its elements is
// the visitor's work. The list's length is dropped here, so a visitor that needs it asks the array
// through Length(). Arrays occur with int32, bool, float and double elements, so a visitor usually
// tells them from scalars at compile time, by overloads or a generic lambda with if constexpr.
#define SW_GAMEDATA_VISIT_ARRAY(no, type, name, length) visit(std::string_view(#name), record.name);
    // This unrolls into one plain call per list entry, with no loop and no table, and the compiler
    // checks the visitor against each member type. The same visitor object is called throughout
    // and is not moved from, so state it holds carries over: a lambda that counts its calls ends
    // at 284. Results are ignored, so a visitor cannot end the walk by returning; it has to skip
    // the remaining members itself or throw. A throw leaves the members already written as they
    // are, so when filling a record that may fail, fill a separate one and assign it once
    // complete.
    SW_GAMEDATA_MEMBERS(SW_GAMEDATA_VISIT_FIELD, SW_GAMEDATA_VISIT_ARRAY)
#undef SW_GAMEDATA_VISIT_FIELD
#undef SW_GAMEDATA_VISIT_ARRAY
  }
};
