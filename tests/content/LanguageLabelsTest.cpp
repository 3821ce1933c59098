/*
 * Checks that the language components put the right text and font on a label for the language in
 * the "Language" setting, and that the culture component changes how numbers are written. Most
 * tests set the language first, then build a label with one component, run a frame and compare
 * what the label shows. The setting has to come before the component, because the component acts
 * on it at creation or in the frame that follows. The culture is shared by the whole process, so
 * the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include "content/templates/PopupTemplates.h"
#include "core/text/Csv_Added.h"
#include "core/text/Culture.h"
#include "core/text/FontManager.h"
#include "core/text/Font_Change.h"
#include "core/text/Language_Active_Ob.h"
#include "core/text/Language_Font.h"
#include "core/text/Language_Name_Csv.h"
#include "core/text/Language_Set.h"
#include "core/text/Language_Set_Csv.h"
#include "core/text/Language_Set_Csv_mix.h"
#include "core/text/Quarnwell_Culture.h"
#include "core/text/Set_Csv_Added.h"
#include "core/text/Set_Csv_Mix.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "tests/content/PopupTestScene.h"

namespace {

class LanguageLabelsTest : public PopupTest {
 protected:
  // The base set-up has to run first: the "Core" object is dereferenced at once to receive the
  // font manager.
  void SetUp() override {
    PopupTest::SetUp();
    AddFontManager(*engine::FindObject("Core"));
  }
  // One test leaves the culture on Russian; without this reset, later tests in the same process
  // would format numbers the Russian way.
  void TearDown() override {
    Culture::SetCurrent(Culture::Id::Invariant);
    PopupTest::TearDown();
  }

  // A label as the scene data sets it, with one language component; acts within a frame.
  template <typename T, typename Init>
  engine::Label& Make(Init init) {
    // The label is added before the language component, which needs one to write to. "as built"
    // and "scene_font" are marker values: seeing them afterwards shows that the component left
    // that part alone.
    auto& o = engine::SceneObject::Create("Label", canvas);
    auto& label = o.AddComponent<engine::Label>([](engine::Label& l) {
      l.SetText("as built");
      l.SetFont("scene_font");
    });
    o.AddComponent<T>(init);
    Frames(1);
    return label;
  }
  static std::pair<std::string, std::string> Shown(const engine::Label& l) { return {l.Text(), l.Font()}; }
};

TEST_F(LanguageLabelsTest, LabelsInEachLanguageTakeTheirTextAndFont) {
  // Only English and Korean are filled in, so language 1 gives "Geom" while Spanish, left empty,
  // falls back to "Sword".
  const auto setOf = [](Language_Set& s) {
    s.ENG = "Sword";
    s.KOR = "Geom";
  };
  // Each pair is the text and font expected from one component: csv from Language_Set_Csv on entry
  // 7, set from Language_Set, font from Language_Font, which changes the font and leaves the text.
  struct Case {
    int language;
    std::pair<std::string, std::string> csv, set, font;
  };
  const std::vector<Case> cases = {
      // English: every component picks entry 0.
      {0, {"Seven", "font_latin"}, {"Sword", "font_latin"}, {"as built", "font_latin"}},
      // Korean: its own column and font.
      {1, {"Ko7", "font_korean"}, {"Geom", "font_korean"}, {"as built", "font_korean"}},
      // Spanish: the direct font is entry 6, the inline label's entry 4, the group's entry 0;
      // the inline label shows English where Spanish was left empty.
      {6, {"Es7", "font_latin"}, {"Sword", "font_chinese_traditional"}, {"as built", "font_latin"}},
      // Chinese is switched off in this table manager: English text, Chinese font.
      {3, {"Seven", "font_chinese_simplified"}, {"Sword", "font_korean"}, {"as built", "font_chinese_simplified"}},
      // Outside 0-9: lookups are empty; the inline and group labels stay as built.
      {12, {"", "scene_font"}, {"as built", "scene_font"}, {"as built", "scene_font"}},
      {-1, {"", "scene_font"}, {"as built", "scene_font"}, {"as built", "scene_font"}},
  };
  // Every case builds three new labels after its language is set, so nothing carries over from the
  // case before. The language number is printed on failure to tell the cases apart.
  for (const auto& c : cases) {
    engine::Settings::SetInt("Language", c.language);
    EXPECT_EQ(Shown(Make<Language_Set_Csv>([](Language_Set_Csv& s) { s.CSVNUM = 7; })), c.csv) << c.language;
    EXPECT_EQ(Shown(Make<Language_Set>(setOf)), c.set) << c.language;
    EXPECT_EQ(Shown(Make<Language_Font>([](Language_Font&) {})), c.font) << c.language;
  }
}

TEST_F(LanguageLabelsTest, ComposedLabelsJoinFixedAndLookedUpTextsWithNothingBetween) {
  engine::Settings::SetInt("Language", 1);
  EXPECT_EQ(Make<Set_Csv_Added>([](Set_Csv_Added& s) {
              s.FOR = "Lv.";
              s.CSVNUM = 7;
            }).Text(),
            "Lv.Ko7");
  EXPECT_EQ(Make<Csv_Added>([](Csv_Added& s) {
              s.F_STRING = "<";
              s.CSVNUM = 8;  // empty Korean cell: no English fallback
              s.B_STRING = ">";
            }).Text(),
            "<>");
  // The parts join in the order FOR, first entry, MID, second entry, BAC. The spaces around the
  // slash come from MID itself.
  EXPECT_EQ(Make<Set_Csv_Mix>([](Set_Csv_Mix& s) {
              s.FOR = "[";
              s.CSVNUM_1 = 7;
              s.MID = " / ";
              s.CSVNUM_2 = 714;
              s.BAC = "]";
            }).Text(),
            "[Ko7 / KoPower]");
  engine::Settings::SetInt("Language", 3);  // switched off: English between the fixed parts
  EXPECT_EQ(Make<Language_Set_Csv_mix>([](Language_Set_Csv_mix& s) {
              s.F_CSV = 7;
              s.M_STRING = "-";
              s.B_CSV = 714;
            }).Text(),
            "Seven-Power");
}

TEST_F(LanguageLabelsTest, LanguageObjectsAndCreationFonts) {
  engine::Settings::SetInt("Language", 2);
  std::vector<engine::SceneObject*> flags;
  auto& holder = engine::SceneObject::Create("Flags", canvas);
  // Ten flags stand for languages 0 to 9, and their place in OB_ACTIVE is the language number:
  // with language 2 only Flag2 stays active.
  for (int i = 0; i < 10; ++i) flags.push_back(&engine::SceneObject::Create("Flag" + std::to_string(i), &holder));
  holder.AddComponent<Language_Active_Ob>([&](Language_Active_Ob& a) {
    for (auto* f : flags) a.OB_ACTIVE.emplace_back(f);
  });
  Frames(1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(flags[static_cast<size_t>(i)]->ActiveSelf(), i == 2) << i;

  // Font_Change acts inside its creation, before any frame.
  auto& o = engine::SceneObject::Create("Title", canvas);
  // The label must exist before Font_Change is added, as no later frame would give the component a
  // second chance. The language is still 2, hence the Japanese font.
  auto& label = o.AddComponent<engine::Label>();
  o.AddComponent<Font_Change>();
  EXPECT_EQ(label.Font(), "font_japanese");
}

TEST_F(LanguageLabelsTest, CultureComponentSwitchesToRussianOnlyWhenAskedAndLogsIt) {
  // With Bool_Ru left unset the component must not touch the culture; the second object sets it
  // and switches.
  engine::SceneObject::Create("Culture").AddComponent<Quarnwell_Culture>();
  Frames(1);
  EXPECT_EQ(Culture::Current().GetId(), Culture::Id::Invariant);
  engine::SceneObject::Create("Culture2").AddComponent<Quarnwell_Culture>([](Quarnwell_Culture& c) {
    c.Bool_Ru = true;
  });
  Frames(1);
  EXPECT_EQ(Culture::Current().GetId(), Culture::Id::Russian);
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "LAN:Invariant Language (Invariant Country)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "LAN:Russian"), lines.end());
  // Money text follows the culture from then on.
  EXPECT_EQ(EffectManager::PowerChangeText(1234567, 0),
            "Power : 1\xC2\xA0"
            "234\xC2\xA0"
            "567 [FF0000](0)[-]");
}

TEST_F(LanguageLabelsTest, NameLabelsReadTheNameTable) {
  engine::Settings::SetInt("Language", 0);
  auto& label = Make<Language_Name_Csv>([](Language_Name_Csv& s) { s.CSVNUM = 1; });
  // The expected text is read from the table, so renaming entry 1 does not break the test.
  EXPECT_EQ(label.Text(), DataTableManager::Instance->Get_Name_Data(1));
  EXPECT_EQ(label.Font(), "font_latin");
}

}  // namespace
