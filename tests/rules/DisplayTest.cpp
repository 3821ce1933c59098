/*
 * Checks the strings, colours and sprite names that the rules objects produce for the screens:
 * numbers, times, rarity and material looks, labels, counters and quality settings. The shared
 * fixture supplies db, sp and etc together with a table builder, and a test adds the rows its
 * lookups read before it calls them. Several tests walk a list of cases and put one input through
 * more than one lookup, so that the answers are held together. The current culture, the language
 * setting and the RUA flag are state outside the calls, so a test sets them before the call that
 * depends on them.
 */
#include <gtest/gtest.h>

#include "core/tables/DataTables.h"
#include "core/tables/TableOf.h"
#include "core/text/Culture.h"
#include "data/Ref16Honor.h"
#include "data/RefShield.h"
#include "data/RefSkill.h"
#include "data/RefWeapon.h"
#include "engine/Settings.h"
#include "rules/Vocabulary.h"
#include "tests/support/rules/RulesFixture.h"

namespace {

// The two UTF-8 bytes of the no-break space that groups Russian digits. It is joined with + rather
// than written inside the literals, because a hex escape takes in the hex digits after it:
// "\xA0234" would be read as one oversized character.
const std::string kNbsp = "\xC2\xA0";
using V = Vocabulary;

// Adds texts to the common rules fixture. A lookup then answers with the key of the text it chose,
// such as "ui420", so the expectations check which text was picked and not its wording.
class DisplayTest : public RulesFixture {
 protected:
  void SetUp() override {
    RulesFixture::SetUp();
    // Needs the base SetUp to have run. The highest text number expected in these tests is 1294,
    // the rarest drop band, so the count has to stay above that.
    tables.AllTexts(1300);
  }
};

// Rounding comes before grouping: -1500.5 goes away from zero to -1501 and is then grouped, while
// -0.49 rounds to nothing and must not keep its minus sign.
TEST_F(DisplayTest, GoldNumbersInBothCultures) {
  struct Case {
    double x;
    std::string invariant, russian;
  } cases[] = {
      {1234567, "1,234,567", "1" + kNbsp + "234" + kNbsp + "567"},
      {0, "0", "0"},
      {0.3, "0", "0"},  // rounds to nothing: shown as 0
      {-0.49, "0", "0"},
      {0.5, "1", "1"},  // halves away from zero
      {-1500.5, "-1,501", "-1" + kNbsp + "501"},
      {999, "999", "999"},
  };
  // The culture is switched before each call, which also shows that the separator is chosen at
  // call time and not remembered from the call before.
  for (const auto& c : cases) {
    Culture::SetCurrent(Culture::Id::Invariant);
    EXPECT_EQ(db->Get_String_Number_Gold(c.x), c.invariant) << c.x;
    Culture::SetCurrent(Culture::Id::Russian);
    EXPECT_EQ(db->Get_String_Number_Gold(c.x), c.russian) << c.x;
  }
}

// 3725 is 1 × 3600 + 2 × 60 + 5, hence 01:02:05. SecondToTime leaves the hours out when there are
// none, as at 3599.
TEST_F(DisplayTest, TimeTexts) {
  EXPECT_EQ(db->SecondToTime(3725), "01:02:05");  // the hours shown when there are any
  EXPECT_EQ(db->SecondToTime(3599), "59:59");
  // Hours are not wrapped into days: 156 × 3600 is 561600, and the 325 seconds left are 5:25.
  EXPECT_EQ(db->SecondToTime_2_Min_Sec(561925), "156:05:25");
  EXPECT_EQ(db->SecondToTime_2_Min_Sec(59), "00:59");
  EXPECT_EQ(db->SecondToTime_3(3725), "01:02:05");
  EXPECT_EQ(db->SecondToTime_3(36000), "10:00:00");
  EXPECT_EQ(db->SecondToTime_3(360000), "100:00:00");
  // 40000 seconds are 11 hours and 400 seconds; the 6 whole minutes are shown and the other 40
  // seconds are dropped.
  EXPECT_EQ(db->SecondToTime_Min(40000), "11:06M");
  EXPECT_EQ(db->SecondToTime_Min_View(600), "00:10M");
  // Zero and negative times share one fixed text, but its width depends on the method: "0:00" for
  // two of them, "00:00" for the minute form.
  for (int32_t t : {0, -5}) {
    EXPECT_EQ(db->SecondToTime(t), "0:00");
    EXPECT_EQ(db->SecondToTime_3(t), "0:00");
    EXPECT_EQ(db->SecondToTime_Min(t), "00:00");
  }
  Culture::SetCurrent(Culture::Id::Russian);  // times read the same in every culture
  EXPECT_EQ(db->SecondToTime_3(3725), "01:02:05");
}

TEST_F(DisplayTest, PercentViews) {
  struct Case {
    float fraction;
    std::string invariant, russian;
  } cases[] = {
      {0.5f, "50", "50"},
      {0.1234f, "12.34", "12,34"},
      {1.0f, "100", "100"},
      {0.00001f, "0.00", "0,00"},  // a fraction rounded away still shows its two places
      {123.4567f, "12,345.67", "12" + kNbsp + "345,67"},
  };
  for (const auto& c : cases) {
    Culture::SetCurrent(Culture::Id::Invariant);
    EXPECT_EQ(db->View_Persent_Exp_String(c.fraction), c.invariant) << c.fraction;
    Culture::SetCurrent(Culture::Id::Russian);
    EXPECT_EQ(db->View_Persent_Exp_String(c.fraction), c.russian) << c.fraction;
  }
  // The loop ends in the Russian culture, so the culture is set back before the expectations that
  // contain a decimal point.
  Culture::SetCurrent(Culture::Id::Invariant);
  EXPECT_EQ(db->View_Persent_String(5, 0), "100");  // infinity clamps to 1
  EXPECT_EQ(db->View_Persent_String(0, 0), "0");    // not "NaN"
  // A negative share is held at 0, the counterpart of the upper clamp.
  EXPECT_EQ(db->View_Persent_String(-3, 10), "0");
  EXPECT_EQ(db->View_Persent_String(1, 3), "33.33");

  // This one cuts instead of rounding: 12.3456 becomes 12.34, where rounding would give 12.35.
  EXPECT_FLOAT_EQ(db->View_Persent_Exp(0.123456f), 12.34f);
  EXPECT_EQ(db->Get_Persent_Float_To_Int(0.129f), 12);
  EXPECT_EQ(db->Get_Persent_Float_To_Int(-0.129f), -12);  // toward zero
  EXPECT_EQ(db->Persent_10000_to_100(2500), 2500 * 0.01f);
  // Percents are single precision: 10 % (0.01f x 10) of 100 adds 9.
  EXPECT_EQ(static_cast<int32_t>(db->Persent_10000_to_100(10) * 100), 9);
}

// Colours, names, star sprites and gem counts are separate lookups over the same rarity. Rarity 11
// shares the colour of 7 but has no name and no gems, and 0 and 8 show what a rarity outside the
// known ones falls back to: white, an empty name, the plain star and 0.
TEST_F(DisplayTest, RarityLooks) {
  struct Case {
    int32_t rare;
    Color colour;
    std::string name, star;
    int32_t gems;
  } cases[] = {
      {1, V::White, "ui420", "SetStar", 5},
      {2, V::Green, "ui421", "SetStar", 10},
      {3, Color{0, 160 / 255.0f, 1}, "ui422", "SetStar_Rare", 15},
      {4, V::Red, "ui423", "SetStar_Unique", 20},
      {5, V::Magenta, "ui424", "SetStar_Legend", 25},
      {6, Color{1, 235 / 255.0f, 4 / 255.0f}, "ui710", "SetStar", 30},  // 6 and 7 descend
      {7, Color{1, 164 / 255.0f, 0}, "ui709", "SetStar", 50},
      {11, Color{1, 164 / 255.0f, 0}, "", "SetStar", 0},
      {0, V::White, "", "SetStar", 0},
      {8, V::White, "", "SetStar", 0},
  };
  for (const auto& c : cases) {
    // Five expectations share one input, so the trace adds the rarity to whichever of them fails.
    SCOPED_TRACE("rare " + std::to_string(c.rare));
    EXPECT_EQ(db->Get_Color_By_Star(c.rare), c.colour);
    EXPECT_EQ(db->Get_Color_Star(c.rare), c.colour);
    EXPECT_EQ(db->Get_String_Rare_Name(c.rare), c.name);
    EXPECT_EQ(db->Get_String_Star_Send(c.rare), c.star);
    EXPECT_EQ(db->Get_Gem_Book_by_Rare(c.rare), c.gems);
  }
  EXPECT_EQ(db->Get_String_Sprite_Bg_By_Rare(4), "Flame_bg_4");
  EXPECT_EQ(db->Get_String_Sprite_Star_Name_By_Rare(4), "star_full_4");
}

// Types 6, 7 and 8 share one piece icon and take their colour from the rarity of the row they
// point at. The rows at index 3 have rarities 4, 2 and 5, which give red, green and magenta.
TEST_F(DisplayTest, ItemTypeLooks) {
  tables.Add(TableOf<RefWeapon>(tables.Tables()), 3, RefWeapon{.ITEM_RARE = 4})
      .Add(TableOf<RefShield>(tables.Tables()), 3, RefShield{.ITEM_RARE = 2})
      .Add(TableOf<Ref16Honor>(tables.Tables()), 3, Ref16Honor{.ITEM_RARE = 5});
  struct Case {
    int32_t type, index;
    std::string icon;
    Color colour;
  } cases[] = {
      {0, 0, "Icon_Sp", V::Magenta},  // index 0 of materials is the stat points
      {0, 8, "m8", V::Cyan},
      {1, 0, "Icon_Gold", V::Yellow},
      {2, 0, "Icon_Gem", V::Cyan},
      {3, 0, "Icon_Ruby", V::Red},
      {4, 0, "Icon_Bosscoin", V::Magenta},
      {5, 7, "box_7", V::Cyan},
      {6, 3, "Icon_Piece", V::Red},
      {7, 3, "Icon_Piece", V::Green},
      {8, 3, "Icon_Piece", V::Magenta},
      {9, 0, "Icon_Magicstone", V::Magenta},
      {47, 0, "", V::White},
      {10, 1, "", V::White},
  };
  // The last two cases, 47 and 10, have no look of their own: the icon is empty and the colour
  // white, with no error.
  for (const auto& c : cases) {
    EXPECT_EQ(db->Get_Item_Sprite_Name(c.type, c.index), c.icon) << c.type;
    EXPECT_EQ(db->Get_Color_Items(c.type, c.index), c.colour) << c.type;
  }
}

// Colour and rarity are checked side by side because neither follows from the other: 47 is magenta
// but has rarity 1, and the cyan materials have rarity 3 although the colour of that rarity is
// rare3. Indexes 0 and 100 give the fallback, grey with rarity 1.
TEST_F(DisplayTest, MaterialColoursAndRarities) {
  const Color rare3{0, 160 / 255.0f, 1};
  struct Case {
    int32_t index;
    Color colour;
    int32_t rarity;
  } cases[] = {
      {1, V::White, 1},         {7, V::Green, 2},         {8, V::Cyan, 3},          {10, V::Magenta, 5},
      {11, V::White, 1},        {13, V::Cyan, 3},         {20, V::Magenta, 5},      {24, V::White, 1},
      {27, V::Green, 2},        {30, V::Magenta, 5},      {33, V::Cyan, 3},         {45, V::Magenta, 5},
      {46, V::RareColor(6), 6}, {47, V::Magenta, 1},      {51, V::RareColor(7), 1}, {54, V::Magenta, 1},
      {56, V::Grey, 1},         {66, V::White, 1},        {68, rare3, 1},           {70, V::Magenta, 1},
      {79, V::Red, 1},          {81, V::RareColor(6), 1}, {97, V::RareColor(6), 1}, {98, V::Grey, 1},
      {99, V::Magenta, 1},      {0, V::Grey, 1},          {100, V::Grey, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(db->Get_Color_Material(c.index), c.colour) << c.index;
    EXPECT_EQ(db->Get_Rare_Material(c.index), c.rarity) << c.index;
  }
  EXPECT_EQ(db->Get_Sprite_Name_Material(12), "m12");
}

// Names repeat every eleven grades and the bracketed part marks the round: 11 is bare, 12 to 22
// carry ui99, and 23 to 33 carry ui116. So 12 and 23 share the first name, 22 and 33 the last.
// Grade 34 has the first name without brackets, and 0 or less gives ui41.
TEST_F(DisplayTest, AdventurerGrades) {
  EXPECT_EQ(db->Get_String_Advanturer_Grade(23), "ui1020(ui116)");
  EXPECT_EQ(db->Get_String_Advanturer_Grade(11), "ui709");
  EXPECT_EQ(db->Get_String_Advanturer_Grade(12), "ui1020(ui99)");
  EXPECT_EQ(db->Get_String_Advanturer_Grade(22), "ui709(ui99)");
  EXPECT_EQ(db->Get_String_Advanturer_Grade(33), "ui709(ui116)");
  EXPECT_EQ(db->Get_String_Advanturer_Grade(34), "ui1020");
  EXPECT_EQ(db->Get_String_Advanturer_Grade(0), "ui41");
  EXPECT_EQ(db->Get_String_Advanturer_Grade(-4), "ui41");
  EXPECT_EQ(db->Get_Color_Advanturer_Grade(0), V::White);
  EXPECT_EQ(db->Get_Color_Advanturer_Grade(13), Color::Rgb255(115, 115, 115));
  EXPECT_EQ(db->Get_Color_Advanturer_Grade(22), V::RareColor(7));
  EXPECT_EQ(db->Get_Color_Advanturer_Grade(9), V::Magenta);
}

// A triple is the label, the sign before the value and the unit after it. Indexes 1 and 2 share a
// label and differ only in the "%". 0 and 27 lie on either side of the known range and give ui1
// with no sign or unit.
TEST_F(DisplayTest, AbilityLabels) {
  EXPECT_EQ(db->Get_String_Sp_Data(1), (TextTriple{"ui161", "+", ""}));
  EXPECT_EQ(db->Get_String_Sp_Data(2), (TextTriple{"ui161", "+", "%"}));
  EXPECT_EQ(db->Get_String_Sp_Data(26), (TextTriple{"ui931", "+", ""}));
  EXPECT_EQ(db->Get_String_Sp_Data(0), (TextTriple{"ui1", "", ""}));
  EXPECT_EQ(db->Get_String_Sp_Data(27), (TextTriple{"ui1", "", ""}));
  // The ability lists label 16, 18 and 19 differently.
  for (auto [index, equip, list] : {std::tuple{16, 883, 716}, {18, 266, 529}, {19, 274, 530}, {17, 16, 16}}) {
    // 17 is the control case: both lookups give it the same label, while its neighbours 16, 18 and
    // 19 differ.
    EXPECT_EQ(db->Get_String_Sp_Data(index)[0], "ui" + std::to_string(equip));
    EXPECT_EQ(sp->Get_String_Ab_Name_Array(index)[0], "ui" + std::to_string(list));
  }
  // The list lookup leaves index 0 blank, where Get_String_Sp_Data answers ui1.
  EXPECT_EQ(sp->Get_String_Ab_Name_Array(0), (TextTriple{"", "", ""}));
  EXPECT_EQ(sp->Get_String_Sp_Name(3), "name408");
  EXPECT_EQ(sp->Get_String_Sp_Name(0), "");
  EXPECT_EQ(sp->Get_Sprite_Name_Sp(7), "sp_7");
  // Get_Name_Sp and Get_Name_Sp_Value read their text numbers from these arrays, so the entries
  // are filled first. Different numbers show that each method reads its own array.
  sp->Sp_Name_Int[5] = 612;
  sp->Sp_Infor_Int[5] = 1013;
  EXPECT_EQ(sp->Get_Name_Sp(5), "name612");
  EXPECT_EQ(sp->Get_Name_Sp_Value(5), "ui1013");
  // An index outside the array throws and does not return an empty name.
  EXPECT_THROW(sp->Get_Name_Sp(50), std::out_of_range);
}

// The same lookup is repeated while the setting and the flag change, so the language has to be
// worked out on each call.
TEST_F(DisplayTest, TextsFollowThePlayersLanguage) {
  engine::Settings::SetInt("Language", 9);
  EXPECT_EQ(db->Get_String_Rare_Name(1), "ui420");  // Russian switched off: English
  tables.Tables().RUA = true;
  EXPECT_EQ(db->Get_String_Rare_Name(1), "ru:ui420");
  // A language number with no texts behind it gives an empty string, not the English text.
  engine::Settings::SetInt("Language", 12);
  EXPECT_EQ(db->Get_String_Rare_Name(1), "");
}

TEST_F(DisplayTest, OtherNames) {
  // Only row 4 is added. Index 0 means no skill and gives an empty name, while 4 goes through
  // S_NAME to name321.
  tables.Add(TableOf<RefSkill>(tables.Tables()), 4, RefSkill{.S_NAME = 321});
  EXPECT_EQ(db->Get_String_Wolrd_Name(0), "ui995 - 1");
  EXPECT_EQ(db->Get_String_Wolrd_Name(1), "ui994");  // the event dungeons' page
  EXPECT_EQ(db->Get_String_Wolrd_Name(2), "ui996");
  EXPECT_EQ(db->Get_String_Wolrd_Name(3), "ui536");
  // A world number without a text of its own gets this fixed word.
  EXPECT_EQ(db->Get_String_Wolrd_Name(4), "World");
  EXPECT_EQ(db->Get_Color_Wolrd(2), V::Magenta);
  EXPECT_EQ(db->Get_Color_Wolrd(3), V::Green);
  EXPECT_EQ(db->Get_Color_Wolrd(1), V::White);
  EXPECT_EQ(db->Get_String_Skill_Name(0), "");
  EXPECT_EQ(db->Get_String_Skill_Name(4), "name321");
  EXPECT_EQ(db->Get_String_Potion_Ability_Name(2), "ui829");
  EXPECT_EQ(db->Get_String_Potion_Ability_Name(3), "ui1");
  // The text number falls by one from each listed speed to the next, from 734 down to 730. 0.4 and
  // 0.41 stand on opposite sides of the last boundary.
  for (auto [speed, text] : {std::pair{0.1f, 734}, {0.15f, 733}, {0.3f, 732}, {0.4f, 731}, {0.41f, 730}})
    EXPECT_EQ(db->Get_String_Attack_Speed_Name(speed), "ui" + std::to_string(text)) << speed;
  EXPECT_EQ(db->Get_String_Text_Sec(), "ui250");
}

using BareTextsTest = RulesFixture;  // no texts at all

// Runs on the plain fixture, which skips the AllTexts call. World 3 and a 20 percent drop have
// texts in the other tests, so the empty results come from the missing texts and not from the
// inputs.
TEST_F(BareTextsTest, WorldThreeNameAndDropWordingAreEmptyWithoutTheirTexts) {
  EXPECT_EQ(db->Get_String_Wolrd_Name(3), "");
  EXPECT_EQ(etc->Get_String_Drop_Persent_Text(20), "");
}

TEST_F(DisplayTest, FixedColoursAndWidgets) {
  EXPECT_EQ(db->Get_Color_Gray(), Color::Rgb255(109, 109, 109));
  EXPECT_EQ(db->Get_Color_Orange(), Color::Rgb255(199, 119, 0));
  EXPECT_EQ(db->Get_Color_Btn_On(), Color::Rgb255(255, 164, 0));
  EXPECT_EQ(db->Get_Color_Elemental_By_Numb(2), Color::Rgb255(0, 160, 255));
  // A number without an element colour falls back to white; the icon lookup below falls back to an
  // empty name.
  EXPECT_EQ(db->Get_Color_Elemental_By_Numb(6), V::White);
  EXPECT_EQ(db->Get_String_Sprite_Btn_ONOFF_Orange(false), "Btn_Gray_Off");
  EXPECT_EQ(etc->Get_String_Sprite_Btn_ONOFF_Green(true), "Btn_Green_On");
  EXPECT_EQ(etc->Get_Sprite_Name_CheckMark(false), "checkmark_off");
  EXPECT_EQ(etc->Get_Alpha_Deactive(), 0.5f);
  EXPECT_EQ(etc->Get_Sprite_Skill_Icon_Type(1), "Icon_Skill_Buff");
  EXPECT_EQ(etc->Get_Sprite_Skill_Icon_Type(3), "");
  // Compared with the other object's colour and not with numbers, so the two must change together.
  EXPECT_EQ(etc->Get_Color_Skill_Icon_Type(0), db->Get_Color_Orange());
  EXPECT_EQ(etc->Get_Color_Skill_Icon_Type(2), V::Green);
}

// The chance is in percent, and the band number falls as the chance rises. Upper bounds belong to
// the band below them: 15 is still band 3 and 15.01 is band 2.
TEST_F(DisplayTest, DropChanceBands) {
  struct Case {
    float p;
    int32_t band;
    Color colour;
  } cases[] = {
      {0.05f, 6, V::Red},
      {0.1f, 6, V::Red},
      {0.5f, 5, Color{1, 140 / 255.0f, 140 / 255.0f}},
      {5, 4, Color{1, 65 / 255.0f, 65 / 255.0f}},
      {15, 3, V::White},
      {15.01f, 2, Color{160 / 255.0f, 1, 160 / 255.0f}},
      {50.5f, 1, Color{100 / 255.0f, 1, 88 / 255.0f}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(etc->Get_Drop_Text_Type(c.p), c.band) << c.p;
    // Band 6 is text 1294 and band 1 is text 1289.
    EXPECT_EQ(etc->Get_String_Drop_Persent_Text(c.p), "ui" + std::to_string(1288 + c.band)) << c.p;
    EXPECT_EQ(etc->Get_Color_Drop_Persent_Text(c.p), c.colour) << c.p;
  }
  // The way back from a band to one percentage that stands for it; band 0 does not exist and gives
  // 0.
  EXPECT_EQ(etc->Get_Persent_Drop_Text_Type(6), 0.1f);
  EXPECT_EQ(etc->Get_Persent_Drop_Text_Type(5), 0.9f);
  EXPECT_EQ(etc->Get_Persent_Drop_Text_Type(1), 50.0f);
  EXPECT_EQ(etc->Get_Persent_Drop_Text_Type(0), 0.0f);
}

// A [RRGGBB] tag opens a colour and [-] closes it, around the owned amount only. The strings are
// compared exactly, so the case of the hex digits counts too: 99FF66 in one method, 99ff00 in the
// others.
TEST_F(DisplayTest, HaveNeedCounters) {
  EXPECT_EQ(etc->Get_String_Craft_Numbers(5, 10), "[FF0000]5[-] / 10");
  EXPECT_EQ(etc->Get_String_Craft_Numbers(1500, 1000), "[99FF66]1,500[-] / 1,000");
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Green(3, 3), "[99ff00]3[-] / 3");
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Craft(2, 3), "[FF0000]2[-] / 3");
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Quest(2, 3), "[00DDFF]2[-] / 3");
  // While the amount falls short this variant writes no tags at all, and it turns green once the
  // need is met.
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Green_White(2, 3), "2 / 3");
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Green_White(4, 3), "[99ff00]4[-] / 3");
  // The colour is chosen from the raw 0.5, while the text shows it rounded to 1. The test for less
  // than 1 wins over the met need of 0.
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Potion(0.5, 0), "[FF0000]1[-] / 0");  // below 1 is red
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Potion(2, 5), "[00DDFF]2[-] / 5");
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Material_Craft(0, 0, false), "[FF0000]0[-]/0");  // red at 0
  // The last argument decides whether the slash has spaces around it.
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Material_Craft(7, 5, true), "[99ff00]7[-] / 5");
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Material_Craft(4, 5, false), "[00DDFF]4[-]/5");
  Culture::SetCurrent(Culture::Id::Russian);
  EXPECT_EQ(etc->Get_String_Txt_Now_Need_Full_Quest(12000, 3000), "[99ff00]12" + kNbsp + "000[-] / 3" + kNbsp + "000");
}

// Level 0 switches the three effects off, 1 turns on slash and glow, and 2 adds the weather.
TEST_F(DisplayTest, QualitySettings) {
  struct Case {
    int32_t quality, slash, weather, glow;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 1, 1, 1}};
  for (const auto& c : cases) {
    db->Set_Quality_Setting(c.quality);
    // The default of -1 is not an expected value, so a key that was never written fails here and
    // does not pass for 0.
    EXPECT_EQ(engine::Settings::GetInt("Ef_Slash", -1), c.slash);
    EXPECT_EQ(engine::Settings::GetInt("Ef_Weather", -1), c.weather);
    EXPECT_EQ(engine::Settings::GetInt("Ef_UI_Glow", -1), c.glow);
  }
  // The loop has already written the keys. They must be cleared first, or HasKey could not show
  // that 3 and -1 write nothing.
  engine::Settings::DeleteAll();
  db->Set_Quality_Setting(3);
  db->Set_Quality_Setting(-1);
  EXPECT_FALSE(engine::Settings::HasKey("Ef_Slash"));
  EXPECT_FALSE(engine::Settings::HasKey("Ef_Weather"));
}

}  // namespace
