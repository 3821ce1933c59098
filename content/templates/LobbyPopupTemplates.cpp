/*
 * Builds the level-up popup and the numbered tutorial popups, and registers each through
 * ModalPopup. The builders lay out labels and pictures and store pointers to them in the popup's
 * component. The tutorials share one builder, which differs only by the captured number.
 */
#include "content/templates/LobbyPopupTemplates.h"
#include "content/templates/ModalPopup.h"

#include "content/templates/Templates.h"
#include "core/text/Language_Set_Csv.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Popups.h"

namespace {

// The language-table id of each tutorial's lesson, by tutorial number (scripts/make_tables.py).
constexpr int kLessonTexts = 1322;
// Counts from 0, so the last tutorial is 22. Raising it also needs one more lesson text at the end
// of the id range.
constexpr std::size_t kTutorials = 23;

engine::Label& Line(engine::SceneObject& parent, const char* name, std::string text = "") {
  return engine::SceneObject::Create(name, &parent).AddComponent<engine::Label>([&](engine::Label& l) {
    l.SetText(std::move(text));
  });
}

// The button and its caption sit on one object, and a press sends DesThis to the popup's root.
void Close(engine::SceneObject& root, const char* caption) {
  auto& close = engine::SceneObject::Create("Close", &root);
  close.AddComponent<engine::Button>([&](engine::Button& b) { b.Set(&root, "DesThis"); });
  close.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(caption); });
}

void BuildLevelUp(engine::SceneObject& root) {
  Line(root, "Title", "[ffd700]Level up![-]");
  auto& old = Line(root, "Old");
  auto& next = Line(root, "New");
  // The reward's icon and count share this parent, so they can be hidden as one.
  auto& reward = engine::SceneObject::Create("Reward", &root);
  auto& icon = reward.AddComponent<engine::Sprite>();
  auto& count = Line(reward, "Count");
  auto& lines = engine::SceneObject::Create("Unlocked", &root);
  auto& full = engine::SceneObject::Create("PotionsFull", &root);
  Line(full, "Text", "Potions refilled");
  auto& popup = root.AddComponent<UI_LV_Up>([&](UI_LV_Up& p) {
    p.Label_value_OLD = &old;
    p.Label_value = &next;
    p.Sprite_Get_Mat = &icon;
    p.Label_Get_Mat_Numb = &count;
    p.OB_POTION_FULL = &full;
  });
  // The unlock lines are added in order after the component exists, and start empty.
  for (int i = 0; i < 3; i++) popup.Label_Unlock_Data.Add(&Line(lines, ("Line" + std::to_string(i)).c_str()));
  Close(root, "OK");
}

}  // namespace

std::vector<std::string> LobbyPopupTemplateNames::Tutorials() {
  std::vector<std::string> names;
  for (std::size_t n = 0; n < kTutorials; n++) names.push_back("SMSG_TUTO_" + std::to_string(n));
  return names;
}

void RegisterLobbyPopupTemplates() {
  engine::Templates::Register(LobbyPopupTemplateNames::kLevelUp, ModalPopup(BuildLevelUp));
  const std::vector<std::string> names = LobbyPopupTemplateNames::Tutorials();
  // One number ties the name, the lesson and the type together: n = 5 gives "SMSG_TUTO_5", text id
  // 1327 and Type_This 5. It is captured by value, since the builder runs after the loop has
  // ended.
  for (std::size_t n = 0; n < names.size(); n++)
    engine::Templates::Register(
        names[n], ModalPopup([n](engine::SceneObject& root) {
          Line(root, "Title", "[87ceeb]New![-]");
          Line(root, "Lesson").Object().AddComponent<Language_Set_Csv>([n](Language_Set_Csv& l) {
            // The ids must be consecutive, from 1322 for tutorial 0 to 1344 for tutorial 22.
            l.CSVNUM = kLessonTexts + static_cast<int>(n);
          });
          root.AddComponent<UI_Tuto_Popup>([n](UI_Tuto_Popup& p) { p.Type_This = static_cast<std::int32_t>(n); });
          Close(root, "Got it");
        }));
}
