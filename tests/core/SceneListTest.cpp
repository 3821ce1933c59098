#include "core/SceneList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SceneObject.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/HarnessSetup.h"

namespace {

class SceneListTest : public EngineTest {
 protected:
  void Configure(HarnessSetup& setup) override { setup.registerContent = false; }
  bool Logged(const std::string& line) const {
    const auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// Both wordings are read by tests and journeys of their folders: an index outside a list reads as
// nothing and says so in the owner's words; inside, the entry comes back.
TEST_F(SceneListTest, AnIndexOutsideReadsAsNothingInItsOwnersWords) {
  engine::SceneObject& page = engine::SceneObject::Create("Page");
  SceneList<engine::SceneObject> pages("UI_PAGES");
  pages.Set({&page});
  // Filled as the scene data fills it: GCC 12 at -O3 reads a list built from a braced initializer
  // as of known length and warns about the entry past the guard that the outside index never reaches.
  std::vector<engine::Handle<engine::SceneObject>> looks;
  looks.emplace_back(&page);
  const std::vector<std::string> templates{"FX_A"};

  EXPECT_EQ(pages.At(0), &page);
  EXPECT_EQ(scene_list::At(looks, 0, "Item_Chest.OB_EQ_TYPE"), &page);
  EXPECT_EQ(scene_list::NameAt(templates, 0, "ItemManager.FX"), "FX_A");

  EXPECT_EQ(pages.At(1), nullptr);
  EXPECT_EQ(pages.At(-1), nullptr);
  EXPECT_EQ(scene_list::At(looks, 3, "Item_Chest.OB_EQ_TYPE"), nullptr);
  EXPECT_EQ(scene_list::NameAt(templates, -2, "ItemManager.FX"), "");
  for (const char* line : {
           "Error: Lobby: UI_PAGES[1] is out of range (length 1); nothing shown",
           "Error: Lobby: UI_PAGES[-1] is out of range (length 1); nothing shown",
           "Error: Item_Chest.OB_EQ_TYPE[3] is outside the list (length 1)",
           "Error: ItemManager.FX[-2] is outside the list (length 1)",
       })
    EXPECT_TRUE(Logged(line)) << line;
}

}  // namespace
