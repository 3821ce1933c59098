// The weapon and shield upgrade result window: the item, the plus level before and after, the
// success and failure art, and one object per state with the two confirmations in states 3
// and 5.

#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/templates/ModalPopup.h"
#include "content/templates/Templates.h"
#include "core/popups/EffectManager.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/UIEF_Upgrade_Wp.h"

namespace {

// Used for both registration and the factory's field, so the two cannot drift apart.
constexpr const char* kName = "UIEF_Upgrade_Wp";

void Build(engine::SceneObject& root) {
  // Both helpers create a widget and return its component, the form in which the window stores it.
  auto label = [](engine::SceneObject& parent, const char* name, std::string text = {}) {
    return scenes::Text(parent, name, std::move(text)).GetComponent<engine::Label>();
  };
  auto sprite = [](engine::SceneObject& parent, const char* name, std::string art) {
    return scenes::Picture(parent, name, std::move(art)).GetComponent<engine::Sprite>();
  };
  scenes::Text(root, "Title", "Upgrade");
  engine::Sprite* bg = sprite(root, "FrameBg", "frame_bg");
  engine::Sprite* frame = sprite(root, "Frame", "frame");
  engine::Sprite* weapon = sprite(root, "WeaponIcon", "");
  engine::Sprite* shield = sprite(root, "ShieldIcon", "");
  engine::Label* before = label(root, "Plus");
  auto& success = scenes::Text(root, "Success", "Success!");
  auto& fail = scenes::Text(root, "Fail", "Failed");
  // Both outcomes start hidden, so neither shows before the result is known.
  success.SetActive(false);
  fail.SetActive(false);
  std::vector<engine::SceneObject*> states;
  // Order matters: the position here is the state index used below and in UI_STATE_OB. Inserting a
  // name before "Result" would move the buttons and plus labels to the wrong states.
  static const char* kStates[] = {"Charging", "Striking", "Cooling", "Result", "Revealing", "Done"};
  for (const char* s : kStates) states.push_back(&engine::SceneObject::Create(s, &root));
  scenes::Text(*states[0], "Text", "...");
  scenes::Text(*states[1], "Text", "The hammer falls...");
  scenes::Text(*states[2], "Text", "...");
  // The new plus level is written in two places: alone while revealing, and beside the old one in
  // the final state.
  engine::Label* next = label(*states[4], "Next");
  engine::Label* shownBefore = label(*states[5], "Before");
  engine::Label* shownNext = label(*states[5], "After");
  auto& window = root.AddComponent<UIEF_Upgrade_Wp>([&](UIEF_Upgrade_Wp& w) {
    w.Sprite_Icon_WP = weapon;
    w.Sprite_Icon_SD = shield;
    w.Label_Plus = before;
    w.Label_Plus_Next = next;
    w.Label_Plus_SUCCESS = shownBefore;
    w.Label_Plus_Next_SUCCESS = shownNext;
    // The frame comes before its background here, the reverse of their creation order.
    w.Sprite_Frame = {frame, bg};
    w.OB_SUCCESS.Set({&success});
    w.OB_FAIL.Set({&fail});
    for (engine::SceneObject* s : states) w.UI_STATE_OB.Add(s);
  });
  // Each button is a child of its state object, so it can be tapped only while that state is
  // active, yet its click goes to the window on the root.
  scenes::ButtonTo(*states[3], "Check", "See the result", root, "tocheck_btn");
  scenes::ButtonTo(*states[5], "End", "OK", root, "toend");
  // Runs last, once every pointer is set and all six state objects are in the list.
  window.SETUI();
}

}  // namespace

void RegisterUpgradeWindowTemplate() { engine::Templates::Register(kName, ModalPopup(Build)); }

void SetUpgradeWindow(EffectManager& popups) { popups.UIEF_UPGRADE = kName; }
